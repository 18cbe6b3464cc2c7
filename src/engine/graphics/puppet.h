#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/clip_asset.h"

namespace bw {

class Clip;
class Sprite;

// The objects of one built figure, which its clips move. It sits on the figure's outermost object.
class Puppet final : public Component {
 public:
  explicit Puppet(const ClipAsset& asset) : asset_(asset) {}

  const ClipAsset& asset() const { return asset_; }

  // Makes the parts, with their sprites and clips.
  void Build();
  void Show(int part, bool isShown);
  void Place(int part, const PartPose& pose);

  // Brings the parts to where their clips have them now, in their colours. Only drawing needs this, so a figure that
  // nobody sees costs nothing.
  void Pose();

 private:
  struct Part {
    Ref<GameObject> object;
    Ref<Sprite> sprite;
    // The nearest one at or above the part.
    Ref<Clip> clip;
    float alpha = 1;
    // With that of the parts above.
    float totalAlpha = 1;
  };

  const ClipAsset& asset_;
  std::vector<Part> parts_;
  std::vector<Ref<Clip>> clips_;
};

}  // namespace bw
