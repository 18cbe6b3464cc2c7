#pragma once

#include <string>

namespace bw {

// Says something to the player in a message window of the desktop's own, and waits until they close it. Where there
// is no display it does nothing. For what must be said before the game has a window, or when it cannot have one.
void ShowOnDesktop(const std::string& title, const std::string& text);

}  // namespace bw
