package android.view;

import poppuzzle.test.Screen;

// Stand-in for the display cutout: the safe insets in pixels, any of which can be made to throw.
public class DisplayCutout {
  private final int[] safe;

  DisplayCutout(int[] safe) {
    this.safe = safe.clone();
  }

  public int getSafeInsetLeft() {
    return side("getSafeInsetLeft", 0);
  }

  public int getSafeInsetTop() {
    return side("getSafeInsetTop", 1);
  }

  public int getSafeInsetRight() {
    return side("getSafeInsetRight", 2);
  }

  public int getSafeInsetBottom() {
    return side("getSafeInsetBottom", 3);
  }

  private int side(String name, int index) {
    Screen.record(name);
    if (name.equals(Screen.refuse)) throw new IllegalStateException(name + " refused by the test");
    return safe[index];
  }
}
