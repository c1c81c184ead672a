package poppuzzle.test;

import java.util.ArrayList;
import java.util.List;

// What reached the stand-in Android classes, in order, and how they are told to behave.
public final class Calls {
  public static boolean serviceAvailable = true;
  public static boolean hasVibrator = true;
  public static boolean hasAmplitudeControl = true;
  public static boolean refuseVibrate = false;

  private static final List<String> calls = new ArrayList<>();

  private Calls() {}

  public static void record(String call) {
    calls.add(call);
  }

  public static void vibrate(String call) {
    if (refuseVibrate) throw new SecurityException("vibrating requires android.permission.VIBRATE");
    record(call);
  }

  public static String[] take() {
    String[] taken = calls.toArray(new String[0]);
    calls.clear();
    return taken;
  }

  public static void reset(int sdk) {
    calls.clear();
    android.os.Build.VERSION.SDK_INT = sdk;
    serviceAvailable = true;
    hasVibrator = true;
    hasAmplitudeControl = true;
    refuseVibrate = false;
  }
}
