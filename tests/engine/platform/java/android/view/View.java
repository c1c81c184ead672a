package android.view;

import poppuzzle.test.Screen;

// Stand-in for the decor view: its window insets exist once it is attached to the window.
public class View {
  public WindowInsets getRootWindowInsets() {
    Screen.record("getRootWindowInsets");
    return Screen.attached ? new WindowInsets() : null;
  }
}
