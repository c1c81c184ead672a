package poppuzzle.test;

import android.os.VibrationEffect;

// A VibrationEffect class that lost createWaveform, as a stripped or broken framework might.
public class VibrationEffectWithoutWaveform {
  public static VibrationEffect createOneShot(long milliseconds, int amplitude) {
    return VibrationEffect.createOneShot(milliseconds, amplitude);
  }
}
