#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/sound_file.h"

namespace bw {

class SoundReader;

// A looping sound, read by the reader a piece at a time and always a piece ahead of what has been taken, so that
// playing it never waits for its file.
class Stream {
 public:
  using Piece = std::vector<std::int16_t>;
  static constexpr int kFramesPerPiece = SoundFile::kRate / 4;

  // Begins with the first `pieces` from `startTime` on; a time beyond the end wraps round.
  Stream(SoundReader& reader, const std::filesystem::path& file, double startTime, int pieces);

  // The pieces read since the last call, and begins to read one more. None while they are still being read; an empty
  // list when the file cannot be read.
  std::optional<std::vector<Piece>> Take();

 private:
  // What the reader's thread works on, and only ever one job at a time.
  struct Source;

  SoundReader& reader_;
  std::shared_ptr<Source> source_;
  std::future<std::vector<Piece>> reading_;
};

}  // namespace bw
