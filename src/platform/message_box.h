#pragma once
#include <functional>
#include <string>

// Shows a message to the player (cp1251 text). Every message is also written as one line to
// standard error. The SDL backend adds a real dialog; tests install a recorder.
using TMessageHandler = std::function<void(const std::string& cp1251Text)>;

void ShowMessage(const std::string& cp1251Text);
// Replaces the dialog part of ShowMessage; an empty handler leaves only the standard-error line.
void SetMessageHandler(TMessageHandler handler);
