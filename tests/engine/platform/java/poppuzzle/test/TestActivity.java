package poppuzzle.test;

import android.content.res.AssetManager;
import android.view.Window;

// Stand-in for the game's activity: its window and the APK's assets.
public class TestActivity {
  public AssetManager getAssets() {
    return new AssetManager();
  }

  public Window getWindow() {
    Screen.record("getWindow");
    return new Window();
  }
}
