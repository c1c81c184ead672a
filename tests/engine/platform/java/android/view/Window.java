package android.view;

// Stand-in for the activity's window: hands out its decor view.
public class Window {
  public View getDecorView() {
    poppuzzle.test.Screen.record("getDecorView");
    return new View();
  }
}
