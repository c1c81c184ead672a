package poppuzzle.test;

import android.os.Vibrator;

// Stand-in for the game's activity: serves the vibrator service by its name.
public class TestActivity {
  public Object getSystemService(String name) {
    Calls.record("getSystemService(" + name + ")");
    return Calls.serviceAvailable && "vibrator".equals(name) ? new Vibrator() : null;
  }
}
