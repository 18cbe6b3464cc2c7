/*
 * Reads a looping sound through jobs on the reader: the constructor asks for the first pieces, and
 * each Take that gets some asks for one more.
 */
#include "engine/audio/stream.h"

#include "engine/audio/sound_reader.h"

namespace bw {

struct Stream::Source {
  std::filesystem::path path;
  double startTime;
  std::optional<SoundFile> file;

  std::vector<Piece> Read(int count) {
    // Opened within the first job, so that the cost falls on the reader.
    if (!file) {
      file.emplace(path);
      file->Seek(startTime);
    }
    std::vector<Piece> pieces;
    if (!file->IsReadable()) return pieces;
    while (std::ssize(pieces) < count) {
      Piece& piece = pieces.emplace_back(file->Read(kFramesPerPiece));
      // An empty piece means that the end was reached: go back to the start.
      if (!piece.empty()) continue;
      file->Seek(0);
      piece = file->Read(kFramesPerPiece);
    }
    return pieces;
  }
};

Stream::Stream(SoundReader& reader, const std::filesystem::path& file, double startTime, int pieces)
    : reader_(reader), source_(std::make_shared<Source>(Source{file, startTime, std::nullopt})) {
  reading_ = reader_.Read([source = source_, pieces] { return source->Read(pieces); });
}

std::optional<std::vector<Stream::Piece>> Stream::Take() {
  if (!IsReady(reading_)) return std::nullopt;
  std::vector<Piece> pieces = reading_.get();
  // Asked for only after the last job has answered, so no two read the source at once.
  if (!pieces.empty()) reading_ = reader_.Read([source = source_] { return source->Read(1); });
  return pieces;
}

}  // namespace bw
