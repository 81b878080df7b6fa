#pragma once
#include <string>

namespace eng {

// A box of its own on the display with one sentence and an OK button, for a program that has no
// window (yet) to say it in: it returns once the player closes the box. A log line where no box
// could be shown.
void showMessageBox(const std::string& title, const std::string& text);

}  // namespace eng
