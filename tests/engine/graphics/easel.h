#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/graphics/build.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/packed_bitmap.h"
#include "engine/platform/files.h"
#include "fixtures/stage.h"
#include "fixtures/temp_folder.h"

namespace bw {

inline constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kUnpainted = 0xff000000;

// A stage that really draws, with a few sprites of 40 by 40 that are easy to read back.
class Easel : public Stage {
 protected:
  Easel() : graphics(BakeArt(folder.path())) {}

  void Draw() { screen = graphics.Screenshot(); }
  // Of the last drawing.
  std::uint32_t PixelAt(float x, float y) const {
    const glm::ivec2 pixel = camera.WorldToScreen({x, y, 0});
    return screen.at(pixel.x, pixel.y);
  }
  // In world space, around all that is not black.
  Rect PaintedArea() const {
    Rect area = Rect::None();
    for (int y = 0; y < screen.size.y; ++y) {
      for (int x = 0; x < screen.size.x; ++x) {
        if (screen.at(x, y) != kUnpainted) area = area.Including(camera.ScreenToWorld({x + 0.5f, y + 0.5f}));
      }
    }
    return area.Grown(0.5f);
  }

  TempFolder folder;
  Graphics graphics;
  GameObject& root = NewObject();
  Bitmap screen;

 private:
  static std::filesystem::path BakeArt(const std::filesystem::path& art) {
    constexpr int kSide = 40;
    std::vector<std::string> entries;
    const auto bake = [&](std::string_view name, std::string_view fields, auto paint,
                          glm::ivec2 size = {kSide, kSide}) {
      Bitmap bitmap(size);
      for (int i = 0; i < size.x * size.y; ++i) bitmap.pixels[i] = paint(i % size.x, i / size.x);
      EXPECT_TRUE(WriteFile(art / fmt::format("{}.sprite", name), Pack(bitmap)));
      entries.push_back(
          fmt::format(R"("{0}": {{"file": "{0}.sprite", "size": [{2}, {3}], {1}}})", name, fields, size.x, size.y));
    };
    bake("red", R"("center": [0, 0], "opaque": true)", [](int, int) { return kRed; });
    bake("halfBlue", R"("center": [0, 0])", [](int, int) { return 0x80000080; });
    // Its pivot is the middle of its left edge.
    bake("tip", R"("center": [20, 0])", [](int, int) { return kGreen; });
    // A red border of 10 on the left and a green one of 16 on top.
    bake("frame", R"("center": [0, 0], "slice": [10, 16, 0, 0])", [](int x, int y) {
      return x < 10 ? kRed : y < 16 ? kGreen : kBlue;
    });
    // Not marked opaque, so it shares a texture with others.
    bake("redPatch", R"("center": [0, 0])", [](int, int) { return kRed; }, {60, 60});
    // Larger than a frame's worth of texture: red on top, blue below.
    bake("wide", R"("center": [0, 0])", [](int, int y) { return y < 250 ? kRed : kBlue; }, {700, 500});
    EXPECT_TRUE(WriteFile(art / "index.json", fmt::format(R"({{"sprites": {{{}}}}})", fmt::join(entries, ","))));
    return art;
  }
};

}  // namespace bw
