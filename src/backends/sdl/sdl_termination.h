#pragma once

// SIGINT, SIGTERM and SIGHUP (Ctrl+C, a desktop logging out, its terminal closed) end the game
// in order: the handler only notes the request, and the window's loops close the window when
// they see it, so no file is left half written. SDL shows a message box in a child process and
// waits for it; a request that comes while a box is up takes the box down at once instead of
// waiting behind it.

// Installs the handlers; called before SDL starts, which then leaves them in place of its own
// (those would wait behind a message box).
void InstallTerminationHandlers();
bool TerminationRequested();

// Held while SDL shows a message box: the process SDL forks meanwhile is the box, and it ends
// on a termination request, or when the game itself ends.
class TMessageBoxChild {
public:
    TMessageBoxChild();
    ~TMessageBoxChild();
    TMessageBoxChild(const TMessageBoxChild&) = delete;
    TMessageBoxChild& operator=(const TMessageBoxChild&) = delete;
};
