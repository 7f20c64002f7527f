package com.tallowbay.util;

import korvalith.engine.Player;

/** Tells the host where its native libraries were installed. */
public final class TBNativeHelper {
  private TBNativeHelper() {}

  public static String getNativeLibPath() {
    return Player.libraryDirectory();
  }
}
