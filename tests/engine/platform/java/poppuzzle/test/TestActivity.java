package poppuzzle.test;

import android.view.Window;

// Stand-in for the game's activity: its window.
public class TestActivity {
  public Window getWindow() {
    Screen.record("getWindow");
    return new Window();
  }
}
