#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace bw {

class Surface;

// The game's window. The screen keeps its size for the run; a window of another shape shows it between black bars.
class Window {
 public:
  // What has happened since the last poll. Positions are pixels of the screen.
  struct Events {
    std::vector<InputEvent> input;
    bool quit = false;
    // Set when the window has gained or lost the focus.
    std::optional<bool> focus;
  };

  // Without a `screen` size it is the tallest 9:16 that suits the desktop. Opening takes long, so `meanwhile` runs
  // beside it, on another thread, given the screen's size. Throws std::runtime_error, with a line for the player, when
  // there is no display, or what `meanwhile` threw.
  explicit Window(const std::string& title, std::optional<glm::ivec2> screen = {},
                  const std::function<void(glm::ivec2 screen)>& meanwhile = {});
  ~Window();

  // For the Camera.
  glm::ivec2 screenSize() const;
  bool isMinimized() const { return isMinimized_; }

  // Sleeps up to `waitSeconds` for the first event.
  Events PollEvents(double waitSeconds = 0);
  // Makes the World's draw calls and starts the rasteriser on them, unless the window is minimised or shows just that
  // already; answers whether it did. A frame painted before and not yet shown is shown first.
  bool Paint();
  // Shows what Paint drew, once it is rasterised, unless it shows already. It does not wait for the display, so the
  // caller paces the frames. A caller that steps the next frame first has the rasteriser work beside it.
  void Show();

 private:
  void Translate(const SDL_Event& event, Events& events);
  void Track(const SDL_WindowEvent& event, Events& events);

  std::unique_ptr<Surface> surface_;
  DrawList frame_, shown_;
  bool isMinimized_ = false;
  bool isDamaged_ = true;
  bool isPainted_ = false;
};

}  // namespace bw
