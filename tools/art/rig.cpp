/*
 * Reads a rig's JSON file into clips, sequences and keys. ReadRig takes the file apart from the
 * outside in, down to ReadKey, and each level fills in defaults and rejects what it can't use. The
 * JSON type keeps the order of the file, which matters: keys must ascend as written, and a clip's
 * first sequence is the one that stills show.
 */
#include "art/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "art/svg_file.h"

namespace bw::bake {
namespace {

using Json = nlohmann::ordered_json;

// What a key leaves unsaid stays as it was at the key before.
Key ReadKey(const Json& json, Key key) {
  // `key` is a copy of the key before, and these point into that copy, so only the fields that are
  // named change.
  const std::map<std::string, double*> numbers{{"x", &key.x},           {"y", &key.y},           {"turn", &key.turn},
                                               {"scaleX", &key.scaleX}, {"scaleY", &key.scaleY}, {"alpha", &key.alpha}};
  // Unlike the pose, the ease isn't carried over.
  key.ease = Key().ease;
  for (const auto& [field, value] : json.items()) {
    if (numbers.contains(field)) {
      *numbers.at(field) = value;
    } else if (field == "scale") {
      // Sets both axes; if scaleX or scaleY is given as well, the later one in the file wins.
      key.scaleX = key.scaleY = value;
    } else if (field == "ease" && std::set<std::string>{"linear", "in", "out", "back", "bounce"}.contains(value)) {
      key.ease = value;
    } else {
      throw std::runtime_error(fmt::format("a key cannot have \"{}\": {}", field, value.dump()));
    }
  }
  return key;
}

// Either keys by frame, or one pose for the whole sequence.
std::vector<Key> ReadTrack(const Json& json, const Sequence& sequence) {
  // The first value tells the two forms apart: {"x": 3} holds a number and is a pose, {"1": {"x":
  // 3}} holds an object and is a set of keys. An empty track gives one key that leaves the part as
  // drawn.
  if (json.empty() || !json.front().is_object()) return {ReadKey(json, {})};
  std::vector<Key> keys;
  for (const auto& [frame, pose] : json.items()) {
    // Frame 0 for the start makes 1 the lowest frame allowed. A name that isn't a number reads as
    // 0 and is refused too.
    const Key before = keys.empty() ? Key{.frame = 0} : keys.back();
    keys.push_back(ReadKey(pose, before));
    keys.back().frame = std::atoi(frame.c_str());
    if (keys.back().frame <= before.frame || keys.back().frame > sequence.frames) {
      throw std::runtime_error(fmt::format("frame {} is out of place in {}", frame, sequence.name));
    }
  }
  if (sequence.loop > 0) {
    // With 20 frames, a loop to 5 and keys at 1, 5 and 12, the pose of key 5 is repeated at frame
    // 21, so the part is back in place when the loop starts over.
    const auto after = std::ranges::upper_bound(keys, sequence.loop, {}, &Key::frame);
    Key closing = after == keys.begin() ? *after : *std::prev(after);
    closing.frame = sequence.frames + 1;
    closing.ease = keys.back().ease == "linear" ? "linear" : Key().ease;
    keys.push_back(closing);
  }
  return keys;
}

Sequence ReadSequence(const std::string& name, const Json& json) {
  // Read ahead of the tracks, wherever they stand in the file, because ReadTrack checks its keys
  // against them.
  Sequence sequence{.name = name, .frames = json.value("frames", 1), .loop = json.value("loop", 0)};
  if (sequence.frames < 1 || sequence.loop < 0 || sequence.loop > sequence.frames) {
    throw std::runtime_error(name + " has no such frames");
  }
  for (const auto& [part, track] : json.items()) {
    if (part != "frames" && part != "loop") sequence.tracks[part] = ReadTrack(track, sequence);
  }
  return sequence;
}

RigClip ReadClip(const std::string& part, const Json& json) {
  RigClip clip{.name = json.value("name", part)};
  for (const auto& [name, sequence] : json.items()) {
    if (name != "name") clip.sequences.push_back(ReadSequence(name, sequence));
  }
  // One unnamed sequence of a single frame, so that a clip has at least one to show.
  if (clip.sequences.empty()) clip.sequences.emplace_back();
  return clip;
}

}  // namespace

Rig ReadRig(const Path& file) try {
  const Json json = Json::parse(ReadFile(file));
  Rig rig{.name = json.value("name", "{figure}"),
          .states = json.value("states", std::vector<std::string>{""}),
          .backdrop = json.value("backdrop", "")};
  const Json looks = json.value("looks", Json{{"", SharedArt::kDefaultPalette}});
  for (const auto& [name, palette] : looks.items()) rig.looks.push_back({name, palette});
  for (const auto& [part, clip] : json.at("clips").items()) rig.clips[part] = ReadClip(part, clip);
  // Leaves a root clip from the file alone, and otherwise adds one that doesn't move.
  rig.clips.try_emplace("root", ReadClip("root", Json::object()));
  return rig;
} catch (const std::exception& error) {
  // Puts the file's name before errors from all levels, JSON parsing included.
  throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
}

}  // namespace bw::bake
