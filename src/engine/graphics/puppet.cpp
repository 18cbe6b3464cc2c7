/*
 * Turns a ClipAsset into a tree of objects and poses it for drawing. Build walks the asset's parts
 * in order, so a parent has to come before its children. Pose then lets the clips move the parts
 * and works out their colours. Show and Place skip parts whose object is gone.
 */
#include "engine/graphics/puppet.h"

#include "engine/graphics/clip.h"
#include "engine/graphics/sprite.h"

namespace bw {

void Puppet::Build() {
  parts_.reserve(asset_.parts.size());
  for (const ClipAsset::Part& source : asset_.parts) {
    Part part{.object = gameObject()};
    // Part 0 is the puppet's own object; the others hang below their parent and inherit its clip
    // unless they bring their own.
    if (!parts_.empty()) {
      const Part& parent = parts_[source.parent];
      part = {.object = parent.object->AddChild(source.name, {source.at, 0}), .clip = parent.clip};
    }
    if (!source.sprite.empty()) part.sprite = part.object->Add<Sprite>(source.sprite);
    if (!source.guest.empty()) BuildClip(part.object->AddChild(source.guest), source.guest);
    if (!source.sequences.empty()) part.clip = clips_.emplace_back(part.object->Add<Clip>(*this, source.sequences));
    parts_.push_back(part);
  }
  for (const auto& clip : clips_) clip->Play(clip->sequence());
}

void Puppet::Show(int part, bool isShown) {
  if (GameObject* object = parts_[part].object) object->SetActive(isShown);
}

void Puppet::Place(int part, const PartPose& pose) {
  GameObject* object = parts_[part].object;
  if (!object) return;
  object->localPosition = {asset_.parts[part].at + pose.shift, 0};
  object->localRotation = pose.turn;
  object->localScale = pose.scale;
  parts_[part].alpha = pose.alpha;
}

void Puppet::Pose() {
  for (const Clip* clip : clips_) {
    if (clip && clip->gameObject().activeInHierarchy()) clip->MoveParts();
  }
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    Part& part = parts_[i];
    // Parents come first, so their total is ready: 0.5 below a total of 0.5 gives 0.25.
    if (i > 0) part.totalAlpha = part.alpha * parts_[asset_.parts[i].parent].totalAlpha;
    if (part.sprite && part.clip) part.sprite->color = part.clip->color().WithA(part.clip->color().a * part.totalAlpha);
  }
}

}  // namespace bw
