package android.content.res;

import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.TreeSet;
import poppuzzle.test.Screen;

// Stand-in for the APK's asset manager: lists the names directly inside a folder of the package the
// test set (files and folders alike; nothing for a file or a missing folder), as the framework does.
public final class AssetManager {
  public String[] list(String path) throws IOException {
    Screen.record("list(" + path + ")");
    if (path.equals(Screen.refuseList)) throw new IOException("cannot list " + path);
    String prefix = path.isEmpty() ? "" : path + "/";
    TreeSet<String> names = new TreeSet<>();
    for (String file : Screen.packageFiles) {
      if (!file.startsWith(prefix) || file.length() == prefix.length()) continue;
      String rest = file.substring(prefix.length());
      int slash = rest.indexOf('/');
      names.add(slash < 0 ? rest : rest.substring(0, slash));
    }
    List<String> listed = new ArrayList<>(names);
    return listed.toArray(new String[0]);
  }
}
