package poppuzzle.test;

import java.util.ArrayList;
import java.util.List;

// The phone the stand-ins play, set by each test, and what reached them, in order.
public final class Screen {
  public static boolean attached = true;
  public static int[] cutout = null;  // left, top, right, bottom; null: no cutout
  public static String refuse = null;  // a DisplayCutout getter that throws
  public static String[] packageFiles = new String[0];  // the APK's assets, '/' separated
  public static String refuseList = null;  // a folder whose listing throws

  private static final List<String> calls = new ArrayList<>();

  private Screen() {}

  public static void set(int sdk, boolean isAttached, int[] safeInsets, String refused) {
    calls.clear();
    android.os.Build.VERSION.SDK_INT = sdk;
    attached = isAttached;
    cutout = safeInsets;
    refuse = refused;
  }

  public static void pack(String[] files, String refusedFolder) {
    calls.clear();
    packageFiles = files.clone();
    refuseList = refusedFolder;
  }

  public static void record(String call) {
    calls.add(call);
  }

  public static String[] take() {
    String[] taken = calls.toArray(new String[0]);
    calls.clear();
    return taken;
  }
}
