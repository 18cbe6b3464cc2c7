#include "engine/audio/stream.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <thread>

#include "engine/audio/sound_reader.h"
#include "fixtures/temp_folder.h"

namespace bw {
namespace {

using Piece = Stream::Piece;

constexpr int kRampFrames = SoundFile::kRate * 3 / 2;
constexpr int kRampStep = 30000;

// A second and a half of a rising ramp, so that every sample tells where it is.
std::filesystem::path WriteRamp(const TempFolder& folder) {
  const std::filesystem::path path = folder.path() / "ramp.flac";
  std::vector<std::int16_t> samples;
  for (int i = 0; i < kRampFrames; ++i) samples.insert(samples.end(), 2, static_cast<std::int16_t>(i % kRampStep));
  SF_INFO info{.samplerate = SoundFile::kRate, .channels = 2, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  sf_write_short(file, samples.data(), std::ssize(samples));
  sf_close(file);
  return path;
}

// Takes pieces as the channel does, and waits where it would try again a frame later.
std::vector<std::int16_t> Listen(Stream& stream, int pieces) {
  std::vector<std::int16_t> heard;
  for (int taken = 0; taken < pieces;) {
    const std::optional<std::vector<Piece>> read = stream.Take();
    if (!read) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    for (const Piece& piece : *read) heard.insert(heard.end(), piece.begin(), piece.end());
    taken += std::max<int>(std::ssize(*read), 1);
  }
  return heard;
}

TEST(Stream, ReadsTheSameRoundItsLoopOnTheReadersThreadAsAtOnce) {
  const TempFolder folder;
  const std::filesystem::path ramp = WriteRamp(folder);
  SoundReader inline_(true), ahead(false);
  Stream now(inline_, ramp, 2.0, 8), later(ahead, ramp, 2.0, 8);
  const std::vector<std::int16_t> heard = Listen(now, 20);
  EXPECT_EQ(Listen(later, 20), heard);

  // Five seconds from half a second on, frame after frame, and three times round the end of the file.
  ASSERT_EQ(heard.size(), 20u * Stream::kFramesPerPiece * 2);
  int frame = kRampFrames / 3, wraps = 0;
  for (std::size_t i = 0; i < heard.size(); i += 2, frame = (frame + 1) % kRampFrames) {
    wraps += frame == 0;
    ASSERT_EQ(heard[i], frame % kRampStep) << i;
  }
  EXPECT_EQ(wraps, 3);
}

TEST(Stream, AnUnreadableFileGivesNoPiecesAndStreamsMayGoWhileBeingRead) {
  const TempFolder folder;
  SoundReader reader(false);
  Stream lost(reader, folder.path() / "lost.flac", 0, 8);
  EXPECT_THAT(Listen(lost, 1), testing::IsEmpty());

  const std::filesystem::path ramp = WriteRamp(folder);
  for (int i = 0; i < 50; ++i) Stream(reader, ramp, i * 0.1, 8);
}

}  // namespace
}  // namespace bw
