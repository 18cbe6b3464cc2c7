/*
 * Turns one rigged drawing into clips, cut-out sprites, previews and stills. AddFigure reads the
 * rig, checks its names against the drawing, then goes through the looks and states, giving each
 * Variant to Cutter for the clip and to Still for the pictures. Still works on a copy of the
 * drawing, in which Settle drops the parts that don't show and poses the rest before
 * SharedArt::Compose makes the picture. The checks come first because posing relies on what they
 * establish.
 */
#include "art/figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "art/cutter.h"

namespace bw::bake {
namespace {

// In data-in: the part belongs to the figure's stills.
constexpr const char* kStill = "still";

// The root is tested by itself because find_node looks only below it. The answer is empty if no
// part has the name.
pugi::xml_node FindPart(pugi::xml_node root, const std::string& name) {
  if (name == PartName(root)) return root;
  return root.find_node([&name](pugi::xml_node node) { return IsPart(node) && PartName(node) == name; });
}

// A misspelt name would otherwise only show as something that fails to move or to appear.
void CheckNames(const SvgFile& file, const Rig& rig) {
  const auto require = [&file](const std::string& part) {
    if (!FindPart(file.root(), part)) throw std::runtime_error("there is no part " + part);
  };
  // Names are gathered from all clips before any data-in is checked, so a part may list a sequence
  // of whichever clip.
  std::set<std::string> sequences{kStill};
  for (const auto& [part, clip] : rig.clips) {
    require(part);
    for (const Sequence& sequence : clip.sequences) {
      sequences.insert(sequence.name);
      if (sequence.tracks.contains("root")) throw std::runtime_error("only the game moves the root");
      for (const auto& [moved, keys] : sequence.tracks) require(moved);
    }
  }
  // Settle goes down from part to part only, and Place appends a transform, so neither a plain
  // group in between nor a transform of the part's own would work.
  for (const auto& match : file.root().select_nodes("//*[@data-part or @data-in]")) {
    const auto part = match.node();
    if (!IsPart(part) || part.attribute("transform") || (part.parent() != file.root() && !IsPart(part.parent()))) {
      throw std::runtime_error(
          fmt::format("<{} data-part=\"{}\"> must be named, have no transform and lie directly in a part", part.name(),
                      part.attribute("data-part").value()));
    }
    for (const std::string& sequence : Words(part.attribute("data-in"))) {
      if (!sequences.contains(sequence)) throw std::runtime_error("there is no sequence " + sequence);
    }
  }
}

// The key at which a sequence settles: where its loop begins, or else its last.
const Key& SettledKey(const Sequence& sequence, const std::vector<Key>& keys) {
  // With keys at 1, 5 and 9 and a loop to 5, upper_bound finds 9 and the key before it, 5, is
  // taken. If all keys lie later, the first stands in, so `keys` must not be empty.
  const auto after = std::ranges::upper_bound(keys, sequence.loop ? sequence.loop : sequence.frames, {}, &Key::frame);
  return after == keys.begin() ? *after : *std::prev(after);
}

void Place(pugi::xml_node part, const Key& key) {
  const auto [x, y] = Pivot(part);
  // SVG applies these from right to left: the pivot goes to the origin, the part is scaled and
  // turned there, then put back with the key's offset. A pivot at (10, 20) with x = 5 ends at (15,
  // 20).
  part.append_attribute("transform") = fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {})",
                                                   x + key.x, y + key.y, key.turn, key.scaleX, key.scaleY, -x, -y)
                                           .c_str();
  if (key.alpha == 1) return;
  // The key's alpha multiplies what was drawn: 0.5 at alpha 0.5 gives 0.25. The old attribute goes
  // first, or the element would have two.
  const double drawn = part.attribute("opacity").as_double(1);
  part.remove_attribute("opacity");
  part.append_attribute("opacity") = drawn * key.alpha;
}

bool IsInStill(const Variant& variant, pugi::xml_node part) {
  if (!part.attribute("data-in") || IsListedIn(part, kStill)) return true;
  const auto clip = variant.Switcher(part);
  return clip && IsListedIn(part, variant.Sequences(clip).front()->name);
}

// Leaves a part and those in it as their first sequences settle them.
void Settle(const Variant& variant, pugi::xml_node part) {
  // DrawnChildren answers a separate list, so removing a child doesn't upset the loop.
  for (const auto child : DrawnChildren(part)) {
    if (!IsPart(child)) continue;
    if (IsInStill(variant, child)) {
      Settle(variant, child);
    } else {
      part.remove_child(child);
    }
  }
  // The children are settled by now, so a part that an inner clip has placed has its transform and
  // keeps it. Parts removed above aren't found and are passed over.
  const auto sequences = variant.Sequences(part);
  if (sequences.empty()) return;
  for (const auto& [name, keys] : sequences.front()->tracks) {
    const auto moved = FindPart(part, name);
    if (moved && !moved.attribute("transform")) Place(moved, SettledKey(*sequences.front(), keys));
  }
}

Picture Still(const Variant& variant, const std::string& name, const std::string& backdrop = {}) {
  pugi::xml_document document;
  auto root = document.append_copy(variant.file.root());
  Settle(variant, root);
  // The first child is drawn first and so lies behind the figure.
  if (!backdrop.empty()) root.prepend_child("use").append_attribute("href") = backdrop.c_str();
  return variant.shared.Compose(variant.file, root, variant.look.palette, name);
}

}  // namespace

void AddFigure(const SharedArt& shared, const SvgFile& file, Catalog& catalog) {
  const Rig rig =
      ReadRig(file.path().parent_path() / fmt::format("{}.json", file.root().attribute("data-rig").value()));
  CheckNames(file, rig);
  std::set<std::string> stills;
  std::vector<Picture> cutOuts;
  for (const Rig::Look& look : rig.looks) {
    for (const std::string& state : rig.states) {
      const Variant variant{shared, file, rig, state, look};
      catalog.clips.push_back(Cutter(variant, cutOuts).Cut());
      catalog.previews.push_back(Still(variant, catalog.clips.back().name, rig.backdrop));
      const std::string still = variant.Expand(file.root().attribute("data-still").value());
      // Several variants can expand to the same still name; the first one supplies the picture.
      if (!still.empty() && stills.insert(still).second) catalog.stills.push_back(Still(variant, still));
    }
  }
  // Only now, as each Cutter needs the sprites of those before it for sharing.
  std::ranges::move(cutOuts, std::back_inserter(catalog.cutOuts));
}

}  // namespace bw::bake
