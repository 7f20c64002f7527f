package com.tallowbay.util;

import java.util.ArrayDeque;
import java.util.Deque;

/** Keeps the game's latest error reports until a crash reporting service collects them. */
public final class TBAndroidOrreryHelper {
  private static final int MAX_REPORTS = 100;
  private static final Deque<String> reports = new ArrayDeque<>();

  private TBAndroidOrreryHelper() {}

  public static synchronized void reportException(String message, String stackTrace) {
    if (reports.size() == MAX_REPORTS) reports.removeFirst();
    reports.addLast(message + "\n" + stackTrace);
  }

  /** The reports since the last call, oldest first: each a message, a line break and a stack. */
  public static synchronized String[] takeReports() {
    String[] taken = reports.toArray(new String[0]);
    reports.clear();
    return taken;
  }
}
