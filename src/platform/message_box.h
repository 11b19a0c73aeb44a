#pragma once
#include <functional>
#include <string>

// Shows a message to the player (cp1251 text). Every message is also written as one line to
// standard error. The SDL backend adds a real dialog; tests install a recorder.
using TMessageHandler = std::function<void(const std::string& cp1251Text)>;

void ShowMessage(const std::string& cp1251Text);
// Shows a text-table message whose %s is a file name as the system gave it (UTF-8, or any
// bytes): the dialog gets it through cp1251, where a character it cannot hold shows as '?';
// the standard-error line keeps the name exactly as given, so it still identifies the file.
void ShowFileMessage(const std::string& cp1251Format, const std::string& fileName);
// Replaces the dialog part of ShowMessage; an empty handler leaves only the standard-error line.
void SetMessageHandler(TMessageHandler handler);
