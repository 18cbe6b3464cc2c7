#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace bw {

enum class AudioCategory { Sound, Music };

// What the baker knows about one sound, so that nothing has to be decoded to tell when it ends.
struct SoundInfo {
  std::string name;
  std::filesystem::path file;
  AudioCategory category = AudioCategory::Sound;
  double seconds = 0;
  bool loops = false;
};

using SoundIndex = std::map<std::string, SoundInfo, std::less<>>;

// Reads index.json of a folder of baked sounds. A missing or damaged one is a reported problem and has no sounds.
SoundIndex LoadSoundIndex(const std::filesystem::path& folder);

}  // namespace bw
