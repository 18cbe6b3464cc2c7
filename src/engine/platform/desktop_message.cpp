#include "engine/platform/desktop_message.h"

#include <SDL.h>

#include <string_view>

namespace bw {
namespace {

// The variable's value, empty when it is not set.
std::string_view Environment(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value ? value : "";
}

// SDL would try X even when asked for no window at all, and a message that nobody can see would wait for ever.
bool HasDisplay() {
  const std::string_view driver = Environment("SDL_VIDEODRIVER");
  if (driver == "offscreen" || driver == "dummy") return false;
  return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty();
}

}  // namespace

void ShowOnDesktop(const std::string& title, const std::string& text) {
  // Should it fail, standard error has said it already.
  if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace bw
