/*
 * Reads a figure's baked JSON into plain structs and blends the key poses of its tracks. A missing
 * field or an unknown ease throws out of the readers up to LoadClipAsset, which drops the
 * half-read figure and reports it. Whatever loads stays in a static map, whose nodes do not move,
 * so the references handed out last.
 */
#include "engine/graphics/clip_asset.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/graphics/clip.h"
#include "engine/platform/assets.h"

namespace bw {
namespace {

using nlohmann::json;

std::filesystem::path ClipFolder() { return AssetFolder() / "art" / "clips"; }

ClipTrack ReadTrack(const json& source) {
  static const std::map<std::string, Ease> eases{{"smooth", Ease::InOutSine}, {"linear", Ease::Linear},
                                                 {"in", Ease::InQuad},        {"out", Ease::OutQuad},
                                                 {"back", Ease::OutBack},     {"bounce", Ease::OutBounce}};
  ClipTrack track{.part = source.at("part")};
  for (const json& key : source.at("keys")) {
    // A key is seven numbers and then the name of its ease: the array takes the first seven,
    // back() the name.
    const auto [frame, x, y, turn, scaleX, scaleY, alpha] = key.get<std::array<float, 7>>();
    track.keys.push_back({frame, {{x, y}, turn, {scaleX, scaleY}, alpha}, eases.at(key.back())});
  }
  return track;
}

ClipSequence ReadSequence(const json& source) {
  ClipSequence sequence{source.at("name"), source.at("frames"), source.at("loop"), source.at("shown"),
                        source.at("hidden")};
  for (const json& track : source.at("tracks")) sequence.tracks.push_back(ReadTrack(track));
  return sequence;
}

ClipAsset::Part ReadPart(const json& source) {
  const auto [x, y] = source.at("at").get<std::array<float, 2>>();
  ClipAsset::Part part{
      source.at("name"), source.at("parent"), {x, y}, source.value("sprite", ""), source.value("clip", "")};
  for (const json& sequence : source.value("sequences", json::array())) {
    part.sequences.push_back(ReadSequence(sequence));
  }
  return part;
}

}  // namespace

PartPose ClipTrack::At(float frame) const {
  // The first key after `frame`, so keys must be sorted by frame. A frame right on a key starts
  // from that key, and the divisor below is above zero.
  const auto to = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (to == keys.begin()) return to->pose;
  const Key& from = *std::prev(to);
  if (to == keys.end()) return from.pose;
  // With keys at 1 and 11, frame 6 gives 5 / 10 = 0.5 before easing.
  const float t = Evaluate(to->ease, (frame - from.frame) / (to->frame - from.frame));
  const PartPose &a = from.pose, &b = to->pose;
  // OutBack overshoots 1, which could push alpha out of its range.
  return {Lerp(a.shift, b.shift, t), Lerp(a.turn, b.turn, t), Lerp(a.scale, b.scale, t),
          Clamp01(Lerp(a.alpha, b.alpha, t))};
}

const ClipAsset& LoadClipAsset(std::string_view name) {
  static std::map<std::string, ClipAsset, std::less<>> loaded;
  // One part with one default sequence, as the first part must be a clip.
  static const ClipAsset empty{.parts = {{.sequences = {{}}}}};
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  try {
    ClipAsset asset{.name = std::string(name)};
    for (const json& part : json::parse(std::ifstream(ClipFolder() / (asset.name + ".json")))) {
      asset.parts.push_back(ReadPart(part));
    }
    return loaded.emplace(name, std::move(asset)).first->second;
  } catch (const std::exception&) {
    // A failure is not stored, so the next call tries the file again.
    ReportProblem(fmt::format("missing clip: {}", name));
    return empty;
  }
}

std::vector<std::string> ClipNames() {
  std::vector<std::string> names;
  std::error_code noFolder;
  // Given an error code, a missing folder yields no names rather than an exception.
  for (const auto& file : std::filesystem::directory_iterator(ClipFolder(), noFolder)) {
    names.push_back(file.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace bw
