package com.android.keyboard;

import korvalith.engine.Player;

/**
 * A text input bar with a send button, above the system's keyboard. Nothing is drawn: whatever
 * stands in for the user calls the {@code on...} methods.
 */
public final class AndroidKeyboard {
  private static boolean open;
  private static boolean done;
  private static boolean canceled;
  private static String text = "";
  private static int height;
  private static float[] layout = new float[5];

  private AndroidKeyboard() {}

  public static synchronized void open() {
    open = true;
    done = false;
    canceled = false;
  }

  public static synchronized void close() {
    open = false;
    height = 0;
  }

  public static synchronized boolean isOpen() {
    return open;
  }

  /** True once the system has slid the keyboard in. */
  public static synchronized boolean isVisible() {
    return open && height > 0;
  }

  public static synchronized boolean isDone() {
    return done;
  }

  public static synchronized boolean isCanceled() {
    return canceled;
  }

  public static synchronized String getText() {
    return text;
  }

  public static synchronized void setText(String newText) {
    text = newText == null ? "" : newText;
  }

  /** In pixels. */
  public static synchronized int getKeyboardHeight() {
    return height;
  }

  public static synchronized void setInputAndSendBtnLayout(
      float leftPadding,
      float inputAreaWidth,
      float sendButtonWidth,
      float rightPadding,
      float inputAreaHeight) {
    layout =
        new float[] {leftPadding, inputAreaWidth, sendButtonWidth, rightPadding, inputAreaHeight};
  }

  /** The five measures of the input bar, in the order in which they are set. */
  public static synchronized float[] getLayout() {
    return layout.clone();
  }

  public static synchronized void onHeightChanged(int pixels) {
    height = pixels;
  }

  public static synchronized void onDone() {
    done = true;
    close();
  }

  public static synchronized void onCanceled() {
    canceled = true;
    close();
  }

  public static void onSendButtonPressed() {
    Player.sendMessage("AndroidKeyboard", "OnSendButtonClick", "");
  }
}
