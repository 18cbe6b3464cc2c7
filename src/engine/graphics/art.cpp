/*
 * Turns the sprite index into a map from name to sprite, built whole in the constructor and only
 * read afterwards. Find and Require look names up there and hand out pointers that the map owns. A
 * sprite's own file is opened only in Rasterize, at each call.
 */
#include "engine/graphics/art.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/graphics/packed_bitmap.h"
#include "engine/platform/files.h"

namespace bw {
namespace {

Vec2 Pair(const nlohmann::json& list, int x = 0, int y = 1) {
  return {list.at(x).get<float>(), list.at(y).get<float>()};
}

std::shared_ptr<const SpriteArt> ReadSprite(const nlohmann::json& entry, const std::filesystem::path& folder) {
  auto sprite = std::make_shared<SpriteArt>();
  sprite->file = folder / entry.at("file").get<std::string>();
  sprite->bounds = Rect::Around(Pair(entry.at("center")), Pair(entry.at("size")));
  sprite->isOpaque = entry.value("opaque", false);
  sprite->isThreadSafe = true;
  if (entry.contains("slice")) {
    enum { kLeft, kTop, kRight, kBottom };
    // The list runs left, top, right, bottom, while a border pairs x with y: [10, 20, 30, 40]
    // gives a low border of (10, 40) and a high one of (30, 20).
    sprite->lowBorder = Pair(entry["slice"], kLeft, kBottom);
    sprite->highBorder = Pair(entry["slice"], kRight, kTop);
  }
  return sprite;
}

}  // namespace

Bitmap SpriteArt::Rasterize(glm::ivec2 size) const {
  std::ifstream stream(file, std::ios::binary);
  return Unpack(stream, size);
}

Art::Art(const std::filesystem::path& folder) {
  try {
    const auto index = nlohmann::json::parse(ReadFile(folder / "index.json").value_or(""));
    // An entry that lacks a field throws before its name is stored, so the sprites read earlier
    // stay and the rest are absent.
    for (const auto& [name, entry] : index.at("sprites").items()) sprites_[name] = ReadSprite(entry, folder);
  } catch (const nlohmann::json::exception&) {
    ReportProblem("missing or damaged asset: art/index.json");
  }
}

const SpriteArt* Art::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second.get();
}

const SpriteArt* Art::Require(std::string_view name) const {
  const SpriteArt* sprite = Find(name);
  if (!sprite && !name.empty()) ReportProblem("missing sprite: " + std::string(name));
  return sprite;
}

}  // namespace bw
