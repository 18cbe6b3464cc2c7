/*
 * Picks what a sprite shows and adds it to the draw list as one or more rectangles. A plain Sprite
 * holds either art, found by name, or an image, and setting one drops the other. The sliced and
 * tiled kinds draw only art, cutting it into pieces that share one paint.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"

namespace bw {
namespace {

// The corners of the nine slices along the diagonal of `area`.
std::array<Vec2, 4> Cuts(const Rect& area, Vec2 lowBorder, Vec2 highBorder) {
  return {area.min, area.min + lowBorder, area.max - highBorder, area.max};
}

Rect Slice(const std::array<Vec2, 4>& cuts, int column, int row) {
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

void Sprite::SetSprite(std::string_view name) {
  // Comes before the early return: SetImage leaves the name empty, so clearing the sprite after it
  // would otherwise keep the image.
  image_ = nullptr;
  if (name == name_) return;
  name_ = name;
  art_ = Graphics::Current().art().Require(name_);
}

void Sprite::SetImage(std::shared_ptr<const Image> image) {
  SetSprite({});
  image_ = std::move(image);
}

Vec2 Sprite::size() const {
  if (image_) return image_->bounds.size();
  return art_ ? art_->bounds.size() : Vec2{0, 0};
}

void Sprite::Draw(DrawList& list, const Affine& toWorld) {
  if (image_) list.Add(*image_, toWorld, color, additive);
  if (art_) list.Add(*art_, toWorld, color, additive);
}

void SlicedSprite::Draw(DrawList& list, const Affine& toWorld) {
  if (!art()) return;
  // The low and high borders may differ. Borders of 10 and 10 in a width of 10 give a squeeze of
  // 0.5, so both shrink to 5 and the middle column has no width. The tiny minimum avoids dividing
  // by zero where there are no borders.
  const Vec2 low = art()->lowBorder, high = art()->highBorder, artSize = art()->bounds.size();
  // Borders that leave no room for the middle shrink.
  const Vec2 squeeze = glm::min(dimensions / glm::max(low + high, 1e-6f), 1.0f);
  const auto areas = Cuts(Rect::Around({0, 0}, dimensions), low * squeeze, high * squeeze);
  // Unsqueezed, since the slices still take the same parts of the picture.
  const auto uvs = Cuts(DrawList::kWhole, low / artSize, high / artSize);
  const auto paint = DrawList::Paint::For(art(), toWorld, additive);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      list.Add(paint, Slice(areas, column, row), Slice(uvs, column, row), toWorld, color);
    }
  }
}

void TiledSprite::Draw(DrawList& list, const Affine& toWorld) {
  if (!art()) return;
  const Rect area = Rect::Around({0, 0}, dimensions);
  const Vec2 tile = art()->bounds.size();
  const glm::ivec2 count = glm::ceil(dimensions / tile);
  auto paint = DrawList::Paint::For(art(), toWorld, additive);
  // With several tiles along an axis, soft edges would show as seams between them.
  paint.softEdges = {paint.softEdges.x && count.x == 1, paint.softEdges.y && count.y == 1};
  const auto corner = [&](int column, int row) { return Vec2{area.min.x, area.max.y} + tile * Vec2{column, -row}; };
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      // The last column and row are cut off at the area: a width of 2.5 with tiles 1 wide makes 3
      // columns, the last with a share of 0.5. Texture coordinates keep the tile's left and top,
      // where y is 1.
      const Rect shown = area.Intersect({corner(column, row + 1), corner(column + 1, row)});
      const Vec2 share = shown.size() / tile;
      list.Add(paint, shown, {{0, 1 - share.y}, {share.x, 1}}, toWorld, color);
    }
  }
}

void ColorRect::Draw(DrawList& list, const Affine& toWorld) {
  list.Add({}, Rect::Around({0, 0}, dimensions), DrawList::kWhole, toWorld, color);
}

}  // namespace bw
