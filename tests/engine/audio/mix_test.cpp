#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/sound_file.h"
#include "engine/audio/sound_index.h"
#include "engine/platform/assets.h"
#include "loudness/loudness.h"

// Measures the baked sounds as the game plays them, with the settings at 100%, against the targets of the mix that
// assets/sound/README.md gives.
namespace bw {
namespace {

using loudness::Loudness;

std::vector<std::string> Names(const std::string& list) {
  std::istringstream words(list);
  return {std::istream_iterator<std::string>(words), {}};
}

// The volumes that the game asks for: menu_music.cpp, heist_music.cpp, guild_master_controller.cpp and
// hideout_controller.cpp. Every other sound plays at 1.
const std::map<std::string, double> kThemeVolumes = {
    {"theme", 0.6},         {"gameTheme", 0.5},        {"gameThemeContract", 0.5},
    {"gameThemeEnd", 0.75}, {"guildMasterTheme", 0.7}, {"hideoutTheme", 0.35}};

// A button, a card or a step, and what else is played over each theme.
const std::map<std::string, std::vector<std::string>> kOverMusic = {
    {"theme", {"button", "menuRope", "menuAppear", "DoorClosed"}},
    {"guildMasterTheme", {"button", "cardSelection", "cardFlip", "menuRope", "inventoryAdd", "keyTurn"}},
    {"hideoutTheme", {"button", "menuRope", "hideoutSelectThief"}},
    {"gameTheme", {"step", "cardSelection", "cardFlip", "turn1", "treasure", "tooltipBook"}},
    {"gameThemeContract", {"step", "cardSelection", "cardFlip", "turn1", "treasure", "tooltipBook"}},
    {"gameThemeEnd", {"button", "resultscreen", "menuAppear", "coinResult", "inventoryAdd"}},
};

// What a heist sounds like from move to move. The gems are left out: they fall in a shower, dozens at a time.
const std::vector<std::string> kHeist = Names(
    "cardSelection cardFlip turn1 turn5 turn9 step treasure confirmIconSound tooltipBook Sneak Hide "
    "Traitor Torch TorchExtinguish DoorClosed exit playerFreeSneak playerNoSneakPoints inventoryAdd "
    "inventoryArm inventoryRemove DisarmTrap ChestLocked ChestPickup ChestValue guardSuspicousVoice "
    "overseerSuspicousVoice wolfSuspicousVoice owlSuspicousVoice WaterArrow RopeArrow NoiseArrow Cloak "
    "BlackJack Boots BlindingPowder NumbingPoison RagePoison FocusPotion ClimbingGloves GuildSymbol "
    "ShadowOil");
// What turns a heist: a trap, an alarm, a win or a loss.
const std::vector<std::string> kHeistEvents = Names(
    "AlarmTrap LightTrap NoiseTrap guardAlarmVoice guardAlarmSound overseerAlarmVoice overseerAlarmSound "
    "wolfAlarmVoice wolfAlarmSound owlAlarmVoice owlAlarmSound levelDone playerDead playerBoardClear");
// Where the sound is quiet enough for a hole in it to be heard.
const std::vector<std::string> kQuietLoops = Names("sleep guildMasterLockpick");

constexpr double kThemesApart = 1;
constexpr double kMusicUnder = 6;
constexpr double kHeistApart = 3;
constexpr double kEventsAbove = 3;
// The quietest 400 ms of a quiet loop is room tone: never digital silence, and well under the loop.
constexpr double kRoomToneLowest = -75;
constexpr double kRoomToneUnder = 12;

double Decibels(double volume) { return 20 * std::log10(volume); }

// Each sound is measured once, at the volume it is played at.
class Mix : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const SoundIndex index = LoadSoundIndex(AssetFolder() / "sound");
    for (const auto& [name, sound] : index) {
      SoundFile file(sound.file);
      const std::vector<std::int16_t> samples = file.Read(file.frames());
      std::vector<float> wave(samples.begin(), samples.end());
      for (float& sample : wave) sample /= 32768;
      Loudness measured = loudness::Measure(wave, sound.loops);
      const auto volume = kThemeVolumes.find(name);
      if (volume != kThemeVolumes.end()) {
        for (double* value : {&measured.integrated, &measured.loudest, &measured.quietest}) {
          *value += Decibels(volume->second);
        }
      }
      measured_.emplace(name, measured);
    }
  }

  static const Loudness& At(const std::string& name) {
    const auto found = measured_.find(name);
    if (found == measured_.end()) throw std::runtime_error("no such sound: " + name);
    return found->second;
  }

  static std::pair<double, double> LoudestRange(const std::vector<std::string>& names) {
    const auto [quietest, loudest] = std::ranges::minmax(names, {}, [](const auto& name) { return At(name).loudest; });
    return {At(quietest).loudest, At(loudest).loudest};
  }

  static inline std::map<std::string, Loudness> measured_;
};

TEST_F(Mix, EveryThemePlaysAsLoudAsTheOthers) {
  std::vector<std::pair<double, std::string>> themes;
  for (const auto& [name, volume] : kThemeVolumes) themes.emplace_back(At(name).integrated, name);
  std::ranges::sort(themes);
  std::string table;
  for (const auto& [lufs, name] : themes) table += fmt::format("{} {:.1f} LUFS; ", name, lufs);
  EXPECT_LE(themes.back().first - themes.front().first, kThemesApart) << table;
}

TEST_F(Mix, MusicStaysUnderWhatIsPlayedOverIt) {
  for (const auto& [theme, effects] : kOverMusic) {
    const double moment = At(theme).loudest;
    for (const std::string& effect : effects) {
      EXPECT_GE(At(effect).loudest - moment, kMusicUnder)
          << fmt::format("{} at its loudest {:.1f} LUFS, {} {:.1f}", theme, moment, effect, At(effect).loudest);
    }
  }
}

TEST_F(Mix, AHeistsEffectsStandTogetherAndItsEventsJustAboveThem) {
  const auto [quietest, loudest] = LoudestRange(kHeist);
  EXPECT_LE(loudest - quietest, kHeistApart) << fmt::format("from {:.1f} to {:.1f} LUFS", quietest, loudest);
  for (const std::string& name : kHeistEvents) {
    EXPECT_GE(At(name).loudest, quietest) << name;
    EXPECT_LE(At(name).loudest, loudest + kEventsAbove) << name;
  }
}

TEST_F(Mix, QuietLoopsHaveRoomToneAndNeverFallSilent) {
  for (const std::string& name : kQuietLoops) {
    EXPECT_GT(At(name).quietest, kRoomToneLowest) << name;
    EXPECT_LT(At(name).quietest, At(name).integrated - kRoomToneUnder) << name;
  }
}

}  // namespace
}  // namespace bw
