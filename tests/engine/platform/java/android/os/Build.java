package android.os;

// Stand-in for the framework class: only the API level, which the tests set.
public class Build {
  public static class VERSION {
    public static int SDK_INT = 28;
  }
}
