/*
 * Flattens one variant of a rigged drawing into a JSON list of parts and cuts the shapes between
 * them into sprites. The walk goes from the root inwards, and a part is known by its index in the
 * list, which parents, sequences and tracks refer to. Sequences are written only after the whole
 * walk, because they may mention any part of the figure.
 */
#include "art/cutter.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace bw::bake {
namespace {

// Copies a part and the parts around it, empty, for the sake of what their content inherits.
pugi::xml_node CopyShell(pugi::xml_node part, pugi::xml_document& into) {
  // Recurses outwards first, so the shells nest as in the source: a part within a part gets the
  // outermost element, then the outer part, then itself. The innermost shell is returned to take
  // the shapes.
  auto outer = IsPart(part) ? CopyShell(part.parent(), into) : into.root();
  auto shell = outer.append_child(part.name());
  for (const auto attribute : part.attributes()) shell.append_copy(attribute);
  for (const auto style : part.children("style")) shell.append_copy(style);
  return shell;
}

}  // namespace

BakedClip Cutter::Cut() {
  AddPart(variant_.file.root(), kNoParent);
  for (const auto& [name, found] : byName_) {
    const auto& [index, part] = found;
    for (const Sequence* sequence : variant_.Sequences(part)) {
      parts_[index]["sequences"].push_back(WriteSequence(part, *sequence));
    }
  }
  return {variant_.Expand(variant_.rig.name), variant_.file.path(), parts_.dump()};
}

void Cutter::AddPart(pugi::xml_node part, int parent) {
  // A part that no clip of this variant switches is left out along with everything inside it.
  if (part.attribute("data-in") && !variant_.Switcher(part)) return;
  const std::string name = PartName(part);
  const int index = parts_.size();
  if (!byName_.try_emplace(name, index, part).second) throw std::runtime_error("two parts are called " + name);

  const auto clip = variant_.rig.clips.find(name);
  const Point pivot = Pivot(part), outer = Pivot(part.parent());
  // The list may carry a clip's name, but byName_ keeps the part's own, which is what tracks are
  // looked up by.
  parts_.push_back({{"name", clip == variant_.rig.clips.end() ? name : variant_.Expand(clip->second.name)},
                    {"parent", parent},
                    {"at", {pivot.x - outer.x, outer.y - pivot.y}}});
  // Reached by index each time, since a reference into the list would not survive the entries
  // added later.
  if (const auto guest = part.attribute("data-clip")) parts_[index]["clip"] = variant_.Expand(guest.value());
  AddContent(part, index);
}

// Each run of shapes between inner parts is one sprite. The first is on the part itself, which is drawn before them.
void Cutter::AddContent(pugi::xml_node part, int index) {
  const auto children = DrawnChildren(part);
  for (auto next = children.begin(); next != children.end();) {
    if (IsPart(*next)) {
      AddPart(*next++, index);
      continue;
    }
    // The position of the run's first child. For shape, shape, part, shape the runs are layers 0
    // and 3. If a part comes first there is no layer 0, and the part itself carries no sprite.
    const int layer = next - children.begin();
    const auto end = std::find_if(next, children.end(), IsPart);
    const std::string sprite = CutOut(part, {next, end}, layer);
    if (layer == 0) {
      parts_[index]["sprite"] = sprite;
    } else {
      // This entry is not in byName_, so no track or switch can address it; it simply hangs on its
      // part.
      parts_.push_back({{"name", sprite}, {"parent", index}, {"at", {0, 0}}, {"sprite", sprite}});
    }
    next = end;
  }
}

std::string Cutter::CutOut(pugi::xml_node part, const std::vector<pugi::xml_node>& shapes, int layer) {
  const std::string name =
      fmt::format("{}.{}.{}.{}", variant_.Expand("{figure}"), PartName(part), layer, variant_.look.palette);
  // The name holds only figure, part, layer and palette, so a cut that agrees in all four reuses
  // the sprite already made.
  if (std::ranges::count(cutOuts_, name, &Picture::name) > 0) return name;
  pugi::xml_document document;
  auto shell = CopyShell(part, document);
  for (const auto shape : shapes) shell.append_copy(shape);
  cutOuts_.push_back(variant_.shared.Compose(variant_.file, document.document_element(), variant_.look.palette, name));
  cutOuts_.back().pivot = Pivot(part);
  return name;
}

Cutter::Json Cutter::WriteSequence(pugi::xml_node clip, const Sequence& sequence) const {
  Json shown = Json::array(), hidden = Json::array(), tracks = Json::array();
  for (const auto& [name, found] : byName_) {
    const auto& [index, part] = found;
    // A part switched by this clip lands in exactly one of the two lists, and a part with another
    // switcher in neither.
    if (variant_.Switcher(part) == clip) (IsListedIn(part, sequence.name) ? shown : hidden).push_back(index);
    const auto track = sequence.tracks.find(name);
    // The loop runs over the parts, so a track for one that this variant left out is not written.
    if (track == sequence.tracks.end()) continue;
    Json keys = Json::array();
    for (const Key& key : track->second) {
      // Read by position, so the order matters. SVG has y pointing down and turns clockwise, hence
      // the signs: y 5 and turn 30 become -5 and -30.
      keys.push_back({key.frame, key.x, -key.y, -key.turn, key.scaleX, key.scaleY, key.alpha, key.ease});
    }
    tracks.push_back({{"part", index}, {"keys", std::move(keys)}});
  }
  return {{"name", sequence.name}, {"frames", sequence.frames}, {"loop", sequence.loop},
          {"shown", shown},        {"hidden", hidden},          {"tracks", tracks}};
}

}  // namespace bw::bake
