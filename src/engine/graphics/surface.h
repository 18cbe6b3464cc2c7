#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/graphics/owned.h"
#include "engine/graphics/painter.h"

namespace bw {

// An SDL window with its renderer and textures, on the desktop or off screen.
class Surface : public Service<Surface> {
 public:
  enum class Kind { Desktop, Offscreen };
  using Meanwhile = std::function<void(glm::ivec2 screen)>;

  // Without a `screen` size it picks one that suits the desktop. Opening takes long, so `meanwhile` runs beside it,
  // on another thread, given the screen's size; then the pictures of the World's frame are unpacked there too, for
  // the first frame to show. Throws std::runtime_error when it cannot open, or what `meanwhile` threw.
  Surface(Kind kind, const std::string& title, std::optional<glm::ivec2> screen, const Meanwhile& meanwhile = {});

  glm::ivec2 screen() const { return screen_; }
  // From a point of the window to a pixel of the screen, which it shows as large as fits.
  Vec2 ToScreen(Vec2 point) const;
  TextureCache& textures() { return painter_.textures(); }
  // From the bytes of a PNG, for title bars and switchers. A damaged one is reported, and the window goes without.
  void SetIcon(std::string_view png);

  // False when some art was left out for a later frame; a desktop window leaves out art that is new to a scene.
  bool Paint(const DrawList& list, Color background = kBlack);
  void ShowNewArtLater(bool isLater) { painter_.showsNewArtLater = isLater; }
  // Starts the rasteriser on what has been painted, so that it works while the caller goes on. Show waits for it.
  void Rasterise();
  // What has been painted goes to one of these two.
  void Show();
  Bitmap Read();

 private:
  // SDL's video system, for as long as this lasts.
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Vec2 WindowSize() const;
  glm::ivec2 OutputSize() const;
  Rect Viewport() const;

  Video video_;
  glm::ivec2 screen_;
  std::future<std::vector<TextureCache::Unpacked>> meanwhile_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Painter painter_;
  decltype(&glFlush) flush_ = nullptr;
};

}  // namespace bw
