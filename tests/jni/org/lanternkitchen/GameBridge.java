// The Java face of the game's native library: what a phone host activity calls.
package org.lanternkitchen;

public final class GameBridge {
    private GameBridge() {}

    // Boots the game with its resources in resDir; the activity answers the game's host calls by name.
    public static native boolean start(String resDir, Object activity);
    // Runs frames on the calling thread: call it from the thread that called start.
    public static native void step(int frames);
    // Any thread: a message for the named scene object's named method, delivered at the next frame.
    public static native void sendMessage(String object, String method, String arg);
    // The game's state as text (tests): adSwitch, verifySkipOn, verifyCurrentVersion, clipboard, config:KEY ...
    public static native String query(String what);
    public static native void stop();
}
