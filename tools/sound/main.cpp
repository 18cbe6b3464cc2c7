// bake-sound bake SOURCES OUT: turns scores and recipes into a FLAC file for each sound, and an index of them.

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "common/parallel.h"
#include "common/stamps.h"
#include "sound/render.h"

namespace bw::bake {
namespace {

// Raise this with any change to the baker that alters what it makes.
constexpr const char* kRevision = "3\n";

// Answers the sound's entry in the index.
nlohmann::json BakeSound(const Sound& sound, Stamps& stamps) try {
  const std::string file = sound.name + ".flac";
  const std::string seconds = stamps.Make(file, kRevision + sound.fingerprint, [&sound](const Path& path) {
    const Wave wave = Render(sound);
    wave.WriteFlac(path);
    return std::to_string(wave.seconds());
  });
  return {{"file", file}, {"seconds", std::stod(seconds)}, {"music", sound.music}, {"loops", sound.loopSeconds > 0}};
} catch (const std::exception& error) {
  throw std::runtime_error(sound.name + ": " + error.what());
}

void Bake(const Path& sources, const Path& out) {
  std::vector<Sound> sounds = ReadSounds(sources);
  // The longest go first, so that no core is left with one at the end.
  std::ranges::stable_sort(sounds, std::greater(), &Sound::loopSeconds);

  Stamps stamps(out);
  std::vector<nlohmann::json> entries(sounds.size());
  ParallelFor(sounds.size(), [&](size_t i) { entries[i] = BakeSound(sounds[i], stamps); });

  auto index = nlohmann::json::object();
  for (size_t i = 0; i < sounds.size(); ++i) index[sounds[i].name] = entries[i];
  stamps.Write("index.json", index.dump(1));
  stamps.RemoveStale();
  if (stamps.madeCount() > 0) fmt::print("Baked {} of {} sounds\n", stamps.madeCount(), sounds.size());
}

}  // namespace
}  // namespace bw::bake

int main(int argc, char** argv) try {
  if (argc != 4 || std::string_view(argv[1]) != "bake") throw std::runtime_error("usage: bake-sound bake SOURCES OUT");
  bw::bake::Bake(argv[2], argv[3]);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
