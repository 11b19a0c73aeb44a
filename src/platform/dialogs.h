#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/dib.h"

class THost;

// The player's dialogs, one at a time as modal dialogs come: message boxes and the about box.
// The host shows each and may answer at once or on a later pass of its loop; the next one waits
// until then. While a dialog is open or waiting, the main window neither ticks nor takes input.
class TDialogs {
public:
    // Without a host, messages go to standard error only and the about box does not open.
    explicit TDialogs(THost* host);
    ~TDialogs();
    TDialogs(const TDialogs&) = delete;
    TDialogs& operator=(const TDialogs&) = delete;

    // A message box with a cp1251 text. The text is also written as one line to standard
    // error, so that a terminal user and a script see it.
    void ShowMessage(const std::string& cp1251Text);
    // A text-table message whose %s is a file name as the system gave it (UTF-8, or any bytes):
    // the box gets it through cp1251, where a character it cannot hold shows as '?'; the
    // standard-error line keeps the name exactly as given, so it still identifies the file.
    void ShowFileMessage(const std::string& cp1251Format, const std::string& fileName);
    void ShowAboutBox();
    // A dialog is open or waiting for its turn.
    bool Open() const;
    // Runs `then` once no dialog is open or waiting: at once when none is.
    void WhenClosed(std::function<void()> then);

    // The about box's pictures; an empty one is drawn as the layout's stand-in.
    TDIB AboutLogo;
    TDIB AboutPortrait;

private:
    struct TQueue;
    void Queue(const std::string& cp1251Text);
    void ShowNext();

    THost* FHost;
    std::shared_ptr<TQueue> FQueue;  // shared with the answers the host still holds
};

// One line on standard error: the message in UTF-8 with its line breaks turned into spaces.
void WriteMessageLine(const std::string& cp1251Text);
void WriteUtf8MessageLine(const std::string& utf8Text);
