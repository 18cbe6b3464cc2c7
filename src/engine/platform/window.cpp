/*
 * Turns SDL events into the game's input and decides when a frame needs painting. PollEvents
 * drains the queue through Translate, which leaves window events to Track. Track keeps
 * isMinimized_ and isDamaged_, by which Paint skips a hidden window or an unchanged frame.
 * isPainted_ links Paint and Show: it marks a frame that is drawn but not yet on the display.
 */
#include "engine/platform/window.h"

#include "engine/graphics/surface.h"
#include "engine/platform/assets.h"

namespace bw {
namespace {

using Kind = InputEvent::Kind;

// Back acts on the release, the others on the press. A held Backspace repeats, while a held Enter
// counts once.
std::optional<Kind> KeyAction(const SDL_KeyboardEvent& key) {
  const bool isDown = key.state == SDL_PRESSED;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return isDown ? std::nullopt : std::optional(Kind::Back);
    case SDLK_BACKSPACE: return isDown ? std::optional(Kind::Backspace) : std::nullopt;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return isDown && !key.repeat ? std::optional(Kind::Enter) : std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> screen,
               const std::function<void(glm::ivec2 screen)>& meanwhile)
    : surface_(std::make_unique<Surface>(Surface::Kind::Desktop, title, screen, meanwhile)) {
  // A missing one is reported by the read.
  if (const std::string icon = ReadAsset("icon.png"); !icon.empty()) surface_->SetIcon(icon);
}

// Defined here because destroying the unique_ptr needs the complete Surface, which the header only
// declares.
Window::~Window() = default;

glm::ivec2 Window::screenSize() const { return surface_->screen(); }

Window::Events Window::PollEvents(double waitSeconds) {
  Events events;
  // With a null event SDL leaves what it finds in the queue for the loop below. A wait of 0.016
  // becomes 16 milliseconds; less than one millisecond becomes 0.
  if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  return events;
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::Translate(const SDL_Event& event, Events& events) {
  const auto point = [&](Kind kind, int x, int y, float notches = 0) {
    events.input.push_back({kind, surface_->ToScreen({x, y}), notches});
  };
  switch (event.type) {
    case SDL_QUIT: events.quit = true; break;
    case SDL_WINDOWEVENT: Track(event.window, events); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      point(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      // Movement counts only while the left button is held, like a finger on the glass; hovering
      // gives no input.
      if (event.motion.state & SDL_BUTTON_LMASK) point(Kind::Move, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEWHEEL: point(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY); break;
    case SDL_TEXTINPUT: events.input.push_back({.kind = Kind::Text, .text = event.text.text}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto action = KeyAction(event.key)) events.input.push_back({*action});
      break;
    default: break;
  }
}

void Window::Track(const SDL_WindowEvent& event, Events& events) {
  switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: isMinimized_ = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    // A window that comes back must also be painted anew, hence the fall-through.
    case SDL_WINDOWEVENT_MAXIMIZED: isMinimized_ = false; [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: isDamaged_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.focus = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Several changes of focus in one poll leave the last one here, while a Cancel is queued for
      // each loss.
      events.focus = false;
      // The release would go to another window.
      events.input.push_back({Kind::Cancel});
      break;
    default: break;
  }
}

bool Window::Paint() {
  if (isMinimized_) return false;
  frame_.Collect();
  // The lists are compared when the window is undamaged; a damaged one is painted even if nothing
  // in the frame has changed.
  if (!std::exchange(isDamaged_, false) && frame_ == shown_) return false;
  Show();
  // What was left out is painted again once it is there.
  isDamaged_ = !surface_->Paint(frame_);
  surface_->Rasterise();
  isPainted_ = true;
  // shown_ now holds the list just painted, for the next comparison, and frame_ the older one, to
  // be collected afresh.
  std::swap(frame_, shown_);
  return true;
}

void Window::Show() {
  if (std::exchange(isPainted_, false)) surface_->Show();
}

}  // namespace bw
