#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace bw {

// Decodes a baked sound piece by piece, on any thread. One that cannot be read has no frames.
class SoundFile {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  explicit SoundFile(const std::filesystem::path& path);

  std::int64_t frames() const { return frames_; }
  bool IsReadable() const { return frames_ > 0; }
  // A time beyond the end wraps round.
  void Seek(double seconds);
  // Up to `frames` more frames, interleaved: fewer at the end of the file.
  std::vector<std::int16_t> Read(std::int64_t frames);

 private:
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
  std::int64_t frames_ = 0;
};

}  // namespace bw
