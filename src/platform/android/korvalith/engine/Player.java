package korvalith.engine;

/** The engine as the Java side sees it. */
public final class Player {
  public static final Activity currentActivity = new Activity();

  private Player() {}

  /**
   * Has the engine call a method of the components on the scene object of that name, on its main
   * thread, in the next frame. May be called from any thread.
   */
  public static native void sendMessage(String objectName, String methodName, String argument);

  /** The application's persistent data directory. */
  static native String dataDirectory();

  /** The directory of the application's native libraries. */
  public static String libraryDirectory() {
    return System.getProperty("korvalith.library.directory");
  }
}
