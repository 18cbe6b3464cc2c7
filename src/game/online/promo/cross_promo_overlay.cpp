/*
 * Lays a dimmer, the picture and an unseen corner button over the game. The dimmer's collider
 * catches taps beside the picture and has no action bound to it. Both buttons destroy the root,
 * which takes everything here with it.
 */
#include "game/online/promo/cross_promo_overlay.h"

#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/platform/web_client.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

constexpr int kOrder = 32767;
constexpr float kShareOfScreen = 0.9f;
constexpr float kClosePixels = 160;

// Scales content of that size to the view, which may change with the scene beneath it.
class ViewFitter : public Component {
 public:
  explicit ViewFitter(Vec2 size) : size_(size) {}

 private:
  void LateUpdate() override {
    // The smaller ratio wins, so the whole picture fits and keeps its shape. In a view of 1000 by
    // 2000 a picture of 500 by 500 has ratios of 1.8 and 3.6 and is scaled by 1.8.
    const Vec2 room = kShareOfScreen * MainCamera().VisibleSize() / size_;
    gameObject().SetScale(std::min(room.x, room.y));
  }

  Vec2 size_;
};

Button& AddTapArea(GameObject& object, Vec2 size) {
  object.Add<BoxCollider>(size);
  return object.Add<Button>();
}

}  // namespace

void BuildCrossPromoOverlay(GameObject& root, std::shared_ptr<const Image> picture, std::string clickUrl,
                            float dimAlpha) {
  root.name = "CrossPromoRoot";
  root.localPosition.z = -kOrder;
  AddRect(root, kBlack.WithA(dimAlpha), kBeyondAnyScreen, {0, 0, 0}, kOrder)
      .gameObject()
      .Add<BoxCollider>(kBeyondAnyScreen);

  // Read before the picture is moved into the sprite.
  const Vec2 size{picture->width(), picture->height()};
  GameObject& content = root.AddChild("Content");
  content.Add<ViewFitter>(size);
  GameObject& image = content.AddChild("PromoImage", {0, 0, -1});
  auto& sprite = image.Add<Sprite>();
  sprite.SetImage(std::move(picture));
  sprite.sortingOrder = kOrder;
  AddTapArea(image, size).Bind("OpenPromo", root, [&root, clickUrl = std::move(clickUrl)] {
    Web().Open(clickUrl);
    Destroy(root);
  });
  // The entrance scales the image while the fitter scales its parent, so neither overwrites the
  // other.
  image.SetScale(0);
  tween::Scale(image, 1.0f, 0.6f, Ease::OutBack);

  // In a picture of 1000 by 800 the corner's centre is (420, 320), flush with the top and right
  // edges. It lies in front of the picture's own tap area, which it overlaps.
  const Vec2 corner{std::min(kClosePixels, size.x), std::min(kClosePixels, size.y)};
  AddTapArea(image.AddChild("InvisibleClose", {(size - corner) / 2.0f, -1}), corner).Bind("ClosePromo", root, [&root] {
    Destroy(root);
  });
}

}  // namespace bw
