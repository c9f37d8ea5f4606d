#pragma once

// SIGINT, SIGTERM and SIGHUP ask the game to quit like closing its window: the frame loop finishes
// the frame, the quit hooks run and the process exits 0. Only SIGKILL skips the quit path.
class QuitSignals {
public:
    // Installs the handlers; call before the window opens, so the video library keeps them.
    static void Install();
    // Whether one of the signals arrived since Install.
    static bool Requested();
    // Blocks until a signal arrives (or Wake); for a thread that acts on a quit at once.
    static void Wait();
    // Lets one Wait return without a signal.
    static void Wake();
};
