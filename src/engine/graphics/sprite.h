#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/renderer.h"

namespace bw {

class Image;
struct SpriteArt;

// Shows one picture of the art, with the picture's pivot on the object. Mirror it with a negative scale.
class Sprite : public Renderer {
 public:
  explicit Sprite(std::string_view name = {}) { SetSprite(name); }

  // Adds its light to what lies behind it: for glows.
  bool additive = false;

  // The empty name shows nothing; an unknown one is also reported as a problem.
  void SetSprite(std::string_view name);
  const std::string& spriteName() const { return name_; }
  // Shows a picture that is not part of the art: centred, one unit to the pixel.
  void SetImage(std::shared_ptr<const Image> image);
  // In the object's own units.
  virtual Vec2 size() const;

  void Draw(DrawList& list, const Affine& toWorld) override;

 protected:
  // Null while it shows no art.
  const SpriteArt* art() const { return art_; }

 private:
  std::string name_;
  const SpriteArt* art_ = nullptr;
  std::shared_ptr<const Image> image_;
};

// Stretches its picture to `dimensions`, centred on the object, and keeps the picture's slice borders as they are.
class SlicedSprite : public Sprite {
 public:
  explicit SlicedSprite(std::string_view name = {}, Vec2 size = {0, 0}) : Sprite(name), dimensions(size) {}

  Vec2 dimensions;

  Vec2 size() const override { return dimensions; }
  void Draw(DrawList& list, const Affine& toWorld) override;
};

// Repeats its picture over `dimensions`, centred on the object, starting at the top left.
class TiledSprite : public Sprite {
 public:
  explicit TiledSprite(std::string_view name = {}, Vec2 size = {0, 0}) : Sprite(name), dimensions(size) {}

  Vec2 dimensions;

  Vec2 size() const override { return dimensions; }
  void Draw(DrawList& list, const Affine& toWorld) override;
};

// A rectangle of plain `color`, centred on the object.
class ColorRect : public Renderer {
 public:
  explicit ColorRect(Vec2 size = {0, 0}) : dimensions(size) {}

  Vec2 dimensions;

  void Draw(DrawList& list, const Affine& toWorld) override;
};

}  // namespace bw
