#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <ranges>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/sound_file.h"
#include "engine/platform/assets.h"
#include "game/heist/heist_music.h"
#include "game/shell/scene_names.h"
#include "loudness/loudness.h"
#include "support/game_test.h"
#include "support/heist_player.h"

// Measures the baked sounds as the game plays them, with the settings at 100%, against the targets of the mix that
// assets/sound/README.md gives. Themes are heard through the game's own mixer, where the game plays them; every
// effect named here plays at the level of its file.
namespace bw {
namespace {

using loudness::Loudness;

std::vector<std::string> Names(const std::string& list) {
  std::istringstream words(list);
  return {std::istream_iterator<std::string>(words), {}};
}

// A button, a card or a step, and what else is played over each theme.
const std::map<std::string, std::vector<std::string>> kOverMusic = {
    {"theme", Names("button menuRope menuAppear DoorClosed")},
    {"guildMasterTheme", Names("button cardSelection cardFlip menuRope inventoryAdd keyTurn")},
    {"hideoutTheme", Names("button menuRope hideoutSelectThief")},
    {"gameTheme", Names("step cardSelection cardFlip turn1 treasure tooltipBook")},
    {"gameThemeContract", Names("step cardSelection cardFlip turn1 treasure tooltipBook")},
    {"gameThemeEnd", Names("button resultscreen menuAppear coinResult inventoryAdd")},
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

// A sound's file, at the volume of 1.
Loudness Measure(const std::string& name) {
  const SoundIndex index = LoadSoundIndex(AssetFolder() / "sound");
  const SoundInfo& sound = index.at(name);
  SoundFile file(sound.file);
  const std::vector<std::int16_t> samples = file.Read(file.frames());
  std::vector<float> wave(samples.begin(), samples.end());
  for (float& sample : wave) sample /= 32768;
  return loudness::Measure(wave, sound.loops);
}

std::pair<double, double> LoudestRange(const std::vector<std::string>& names) {
  std::vector<double> loudest;
  for (const std::string& name : names) loudest.push_back(Measure(name).loudest);
  const auto [low, high] = std::ranges::minmax(loudest);
  return {low, high};
}

class Mix : public GameTest {
 protected:
  Mix() { NewProfile({.audio = AudioMode::Loopback}); }

  // Hears one whole round of the theme that the game is playing, alone: the effects are muted and the ambiences
  // stopped, and what was playing before has faded away.
  void HearTheme(const std::string& name) {
    for (const auto& [theme, effects] : kOverMusic) ASSERT_EQ(Audio().IsPlaying(theme), theme == name) << theme;
    Audio().SetMuted(AudioCategory::Sound, true);
    for (const char* ambience : {"atmo2", "atmo3", "atmoNight"}) Audio().Stop(ambience);
    Listen(kFadesOut);
    loudness::Meter meter;
    Listen(LoadSoundIndex(AssetFolder() / "sound").at(name).seconds, [&meter](auto mix) { meter.Feed(mix); });
    themes_.emplace(name, meter.Result(/*loops=*/true));
    Audio().SetMuted(AudioCategory::Sound, false);
  }

  std::map<std::string, Loudness> themes_;

 private:
  static constexpr double kFadesOut = 2;
  static constexpr int kFramesPerStep = SoundFile::kRate / Driver::kStepsPerSecond;

  // Runs the sound on for `seconds` of the game's clock, and hands `hear` the mix of each frame.
  static void Listen(double seconds, const std::function<void(std::span<const float>)>& hear = {}) {
    for (int step = 0; step < std::lround(seconds * Driver::kStepsPerSecond); ++step) {
      const std::vector<float> mix = Audio().Render(kFramesPerStep);
      if (hear) hear(mix);
      Audio().Update(1.0f / Driver::kStepsPerSecond);
    }
  }
};

// As the pause menu's quit does.
void LeaveHeist() {
  heist_music::StopTheme(0);
  heist_music::StopExitTheme();
}

TEST_F(Mix, ThemesPlayAsLoudAsEachOtherAndUnderWhatIsPlayedOverThem) {
  HeistPlayer heist(*game);
  heist.Enter();
  HearTheme("gameTheme");
  heist_music::StopTheme(0);
  heist_music::PlayExitTheme();
  HearTheme("gameThemeEnd");
  LeaveHeist();
  heist.Enter({.mode = GameMode::Contract, .thief = ContractThief::NoTakeBacks});
  HearTheme("gameThemeContract");
  LeaveHeist();
  for (const auto& [scene, theme] : {std::pair{scene::kMain, "theme"},
                                     {scene::kGuildMaster, "guildMasterTheme"},
                                     {scene::kHideout, "hideoutTheme"}}) {
    game->GoToScene(scene);
    HearTheme(theme);
  }

  const auto [quietest, loudest] = std::ranges::minmax(themes_ | std::views::values, {}, &Loudness::integrated);
  std::string table;
  for (const auto& [name, heard] : themes_) table += fmt::format("{} {:.1f} LUFS; ", name, heard.integrated);
  EXPECT_LE(loudest.integrated - quietest.integrated, kThemesApart) << table;
  for (const auto& [theme, effects] : kOverMusic) {
    const double moment = themes_.at(theme).loudest;
    for (const std::string& effect : effects) {
      const double strike = Measure(effect).loudest;
      EXPECT_GE(strike - moment, kMusicUnder)
          << fmt::format("{} at its loudest {:.1f} LUFS, {} {:.1f}", theme, moment, effect, strike);
    }
  }
}

TEST(MixOfAHeist, EffectsStandTogetherAndEventsJustAboveThem) {
  const auto [quietest, loudest] = LoudestRange(kHeist);
  EXPECT_LE(loudest - quietest, kHeistApart) << fmt::format("from {:.1f} to {:.1f} LUFS", quietest, loudest);
  for (const std::string& name : kHeistEvents) {
    const double strike = Measure(name).loudest;
    EXPECT_GE(strike, quietest) << name;
    EXPECT_LE(strike, loudest + kEventsAbove) << name;
  }
}

TEST(MixOfQuietLoops, HaveRoomToneAndNeverFallSilent) {
  for (const std::string& name : kQuietLoops) {
    const Loudness heard = Measure(name);
    EXPECT_GT(heard.quietest, kRoomToneLowest) << name;
    EXPECT_LT(heard.quietest, heard.integrated - kRoomToneUnder) << name;
  }
}

}  // namespace
}  // namespace bw
