package korvalith.engine;

import java.io.IOException;
import java.nio.file.Path;

/** The application's one activity. */
public final class Activity {
  Activity() {}

  public String getPackageName() {
    return "com.tallowbay.korvalith";
  }

  /** The activity's own preferences. They are private to the application in every mode. */
  public Preferences getPreferences(int mode) throws IOException {
    return new Preferences(Path.of(Player.dataDirectory(), "activity.properties"));
  }
}
