package android.view;

import poppuzzle.test.Screen;

// Stand-in for the window insets: the display cutout, null on a screen without one.
public class WindowInsets {
  public DisplayCutout getDisplayCutout() {
    Screen.record("getDisplayCutout");
    return Screen.cutout == null ? null : new DisplayCutout(Screen.cutout);
  }
}
