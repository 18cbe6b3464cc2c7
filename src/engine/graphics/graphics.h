#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/graphics/art.h"
#include "engine/graphics/line_renderer.h"

namespace bw {

class Surface;
class Text;

// What the renderers share. It must outlive the World. It needs no display, and costs next to nothing until
// something is really drawn.
class Graphics : public Service<Graphics> {
 public:
  // Reads the baked art of AssetFolder(), or that of another folder.
  Graphics();
  explicit Graphics(const std::filesystem::path& artFolder);
  ~Graphics();

  const Art& art() const { return art_; }
  std::map<std::string, EndCap, std::less<>> endCaps;
  // Whenever a text is created, or gets another content or font.
  Signal<Text&> onTextChanged;
  // Gives each particle system its own seed.
  std::uint32_t particleSystemsMade = 0;

  // Draws the World as MainCamera() sees it, without a window, over `background`. Both throw std::runtime_error when
  // that fails.
  Bitmap Screenshot(Color background = kBlack);
  // Makes Screenshot leave out art that is new to a scene that shows, as a window does, and tell whether it did.
  bool showsNewArtLater = false;
  bool wasLastShotWhole = true;
  void SaveScreenshot(const std::filesystem::path& png);

 private:
  Art art_;
  std::unique_ptr<Surface> offscreen_;
};

}  // namespace bw
