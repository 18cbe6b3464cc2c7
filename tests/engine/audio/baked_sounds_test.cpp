/*
 * Checks the game's finished sound files against the index that describes them. One test reads
 * each file whole and measures its length, loudness, offset and opening, and for loops the join as
 * well. The other holds named loops to a minimum length. Samples are 16-bit with the channels
 * interleaved, so lengths in samples count every channel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <span>

#include "engine/audio/sound_file.h"
#include "engine/audio/sound_index.h"
#include "engine/platform/assets.h"

namespace bw {
namespace {

using Samples = std::span<const std::int16_t>;

constexpr int kSamplesPerSecond = SoundFile::kRate * SoundFile::kChannels;

// Decibels relative to full scale: a peak of 16384 is half of 32768, or about -6. Silence gives
// minus infinity and so fails the lower bound. The signs turn both values into int, so that
// negating -32768 does not overflow and max sees one type.
double PeakDecibels(Samples samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return 20 * std::log10(std::max(-lowest, +highest) / 32768.0);
}

// The largest step between neighbouring frames, over the first twentieth of a second.
int LargestEarlyStep(Samples samples) {
  int largest = 0;
  // Starts at the second frame and looks back one frame, so that each sample is compared with its
  // own channel.
  for (int i = SoundFile::kChannels; i < kSamplesPerSecond / 20; ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - SoundFile::kChannels]));
  }
  return largest;
}

// The jump from the last frame back to the first, in the first channel, may be no larger than the
// steps that the sound itself makes as it opens.
void ExpectSeamless(Samples samples) {
  EXPECT_LE(std::abs(samples.front() - samples.last(SoundFile::kChannels).front()), LargestEarlyStep(samples));
}

TEST(BakedSounds, EachIsAudibleUnclippedAndItsOwn) {
  const SoundIndex index = LoadSoundIndex(AssetFolder() / "sound");
  ASSERT_FALSE(index.empty());
  std::set<std::vector<std::int16_t>> openings;
  for (const auto& [name, sound] : index) {
    SCOPED_TRACE(name);
    SoundFile file(sound.file);
    const std::vector<std::int16_t> samples = file.Read(file.frames());
    ASSERT_NEAR(static_cast<double>(samples.size()) / kSamplesPerSecond, sound.seconds, 0.001);
    EXPECT_GT(PeakDecibels(samples), -32);
    EXPECT_LT(PeakDecibels(samples), -1);
    // A sox sweep that has gone wrong shows as an offset from zero.
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / std::ssize(samples) / 32768, 0, 0.01);
    const Samples opening = Samples(samples).first(std::min<size_t>(samples.size(), kSamplesPerSecond));
    // The set refuses a duplicate, so two sounds with the same first second fail here, even if
    // they differ later.
    EXPECT_TRUE(openings.emplace(opening.begin(), opening.end()).second);
    if (sound.loops) ExpectSeamless(samples);
    // A loop declared longer than its score would end in a hole.
    if (sound.category == AudioCategory::Music) EXPECT_GT(PeakDecibels(Samples(samples).last(kSamplesPerSecond)), -45);
  }
}

TEST(BakedSounds, LoopsOutlastTheOffsetsTheyAreStartedAt) {
  const SoundIndex index = LoadSoundIndex(AssetFolder() / "sound");
  // The least length of each loop, in seconds. A name that the index lacks makes at() throw, which
  // fails the test.
  const std::pair<const char*, double> shortest[] = {
      {"theme", 200},           {"gameTheme", 60},    {"gameThemeEnd", 60},       {"gameThemeContract", 60},
      {"guildMasterTheme", 60}, {"hideoutTheme", 30}, {"guildMasterLockpick", 14}};
  for (const auto& [name, seconds] : shortest) {
    EXPECT_GE(index.at(name).seconds, seconds) << name;
    EXPECT_TRUE(index.at(name).loops) << name;
  }
}

}  // namespace
}  // namespace bw
