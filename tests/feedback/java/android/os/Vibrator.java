package android.os;

import java.util.Arrays;
import poppuzzle.test.Calls;

// Stand-in for the vibrator service: records what it is asked and answers as Calls is configured.
public class Vibrator {
  public boolean hasVibrator() {
    Calls.record("hasVibrator()");
    return Calls.hasVibrator;
  }

  public boolean hasAmplitudeControl() {
    Calls.record("hasAmplitudeControl()");
    return Calls.hasAmplitudeControl;
  }

  public void vibrate(long milliseconds) {
    Calls.vibrate("vibrate(" + milliseconds + ")");
  }

  public void vibrate(long[] pattern, int repeat) {
    if (repeat < -1 || repeat >= pattern.length) throw new ArrayIndexOutOfBoundsException(repeat);
    Calls.vibrate("vibrate(" + Arrays.toString(pattern) + "," + repeat + ")");
  }

  public void vibrate(VibrationEffect effect) {
    Calls.vibrate("vibrate(" + effect + ")");
  }
}
