package korvalith.engine;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.HashMap;
import java.util.Map;
import java.util.Objects;
import java.util.Properties;

/** Strings by key, kept in a file. */
public final class Preferences {
  private final Path file;
  private final Properties values = new Properties();

  Preferences(Path file) throws IOException {
    this.file = file;
    if (Files.exists(file)) {
      try (InputStream input = Files.newInputStream(file)) {
        values.load(input);
      }
    }
  }

  public String getString(String key, String fallback) {
    return values.getProperty(key, fallback);
  }

  public Editor edit() {
    return new Editor();
  }

  /** Collects changes, which take effect together. */
  public final class Editor {
    private final Map<String, String> changes = new HashMap<>();

    private Editor() {}

    /** A null value removes the key. */
    public Editor putString(String key, String value) {
      changes.put(Objects.requireNonNull(key, "key"), value);
      return this;
    }

    /** Whether the changes reached the disk. */
    public boolean commit() {
      changes.forEach((key, value) -> values.compute(key, (sameKey, oldValue) -> value));
      changes.clear();
      try {
        save();
        return true;
      } catch (IOException failure) {
        return false;
      }
    }
  }

  private void save() throws IOException {
    Path draft = file.resolveSibling(file.getFileName() + ".new");
    try (OutputStream output = Files.newOutputStream(draft)) {
      values.store(output, null);
    }
    Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
  }
}
