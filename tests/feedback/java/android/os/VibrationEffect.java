package android.os;

import java.util.Arrays;
import poppuzzle.test.Calls;

// Stand-in for the framework's effects, with the framework's argument checks.
public class VibrationEffect {
  public static final int DEFAULT_AMPLITUDE = -1;

  private final String description;

  protected VibrationEffect(String description) {
    this.description = description;
  }

  public static VibrationEffect createOneShot(long milliseconds, int amplitude) {
    if (milliseconds <= 0) throw new IllegalArgumentException("timing must be positive");
    if (amplitude != DEFAULT_AMPLITUDE && (amplitude < 1 || amplitude > 255)) {
      throw new IllegalArgumentException("amplitude must either be DEFAULT_AMPLITUDE or between 1 and 255");
    }
    Calls.record("createOneShot(" + milliseconds + "," + amplitude + ")");
    return new VibrationEffect("OneShot(" + milliseconds + "," + amplitude + ")");
  }

  public static VibrationEffect createWaveform(long[] timings, int[] amplitudes, int repeat) {
    if (timings.length != amplitudes.length) {
      throw new IllegalArgumentException("timing and amplitude arrays must be of equal length");
    }
    if (repeat < -1 || repeat >= timings.length) throw new IllegalArgumentException("repeat index out of range");
    String text = Arrays.toString(timings) + "," + Arrays.toString(amplitudes) + "," + repeat;
    Calls.record("createWaveform(" + text + ")");
    return new VibrationEffect("Waveform(" + text + ")");
  }

  @Override
  public String toString() {
    return description;
  }
}
