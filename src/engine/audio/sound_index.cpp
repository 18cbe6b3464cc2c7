/*
 * Turns index.json into a map from sound names to their facts, with each file's path joined to the
 * given folder.
 */
#include "engine/audio/sound_index.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace bw {

SoundIndex LoadSoundIndex(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "index.json";
  try {
    // A file that is not there fails here as empty input. A missing or mistyped field throws too,
    // so one bad entry empties the whole index.
    const auto entries = nlohmann::json::parse(std::ifstream(file));
    SoundIndex index;
    for (const auto& [name, entry] : entries.items()) {
      index[name] = {.name = name,
                     .file = folder / entry.at("file").get<std::string>(),
                     .category = entry.at("music").get<bool>() ? AudioCategory::Music : AudioCategory::Sound,
                     .seconds = entry.at("seconds").get<double>(),
                     .loops = entry.at("loops").get<bool>()};
    }
    return index;
  } catch (const nlohmann::json::exception&) {
    ReportProblem("missing or damaged asset: " + file.string());
    return {};
  }
}

}  // namespace bw
