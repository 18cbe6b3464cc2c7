/*
 * Plays the game inside the bench's own process and turns its frame times, resident memory and
 * speed into table rows. The measuring functions give the driver a callback that receives a step,
 * must run it, and can time, count or draw around it; FirstPicture passes none. The callbacks hold
 * references to local counters and to the window, so these are declared before the driver and
 * outlive it. Bots then play numbered heists, and the number settles castle and equipment, so a
 * run meets the same series each time.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <map>
#include <set>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/window.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "measures.h"
#include "process.h"
#include "support/bot.h"

namespace bw::bench {
namespace {

constexpr glm::ivec2 kScreen{720, 1280};
// The game time that one step covers, in milliseconds. Delay and the windowless speed both measure
// real time against it.
constexpr double kFramePeriod = 1000.0 / Driver::kStepsPerSecond;

// The wins are stored before Start, so whatever Start runs can already read them; the tutorial
// counts as done only afterwards.
void StartAsRegular(Driver& game) {
  Prefs().SetInt(pref::kTotalWins, 50);
  game.Start();
  Prefs().SetBool(pref::kTutorialDone, true);
}

// Castles and equipment take turns.
void EnterHeist(Driver& game, int number) {
  // Heist 0 takes cards 0, 1 and 2, heist 3 takes 9, 10 and 11, and heist 4 begins again at 0.
  // Four heists in a row thus use all twelve once, and a heist never holds the same card twice.
  const auto card = [number](int slot) { return (3 * number + slot) % 12; };
  // The choice comes before the change of scene, so that it stands when the heist opens.
  ChooseHeist({.castle = number % kCastleCount, .loadout = fmt::format("{},{},{}", card(0), card(1), card(2))});
  game.GoToScene(scene::kGame);
}

// Up to and including the result screen. Given `read`, the bot holds a card of each type that is not in it yet.
void PlayHeist(Driver& game, int number, std::set<CardType>* read = nullptr) {
  Bot bot(game, Bot::Style::Careful, number);
  if (read) bot.ReadEachNewType(*read);
  bot.PlayHeist();
  game.Wait(8);
}

// Every sound once, and every theme for a moment, so that no first play goes unmeasured.
void PlayEachSound(Driver& game) {
  for (const auto& [name, sound] : Audio().sounds()) {
    // A sound that is already playing needs no first play, and a looping one would be cut off by
    // the Stop below.
    if (Audio().IsPlaying(name)) continue;
    Audio().Play(name);
    game.Wait(0.1);
    // Loops would play on under the rest of the measurement; other sounds end by themselves.
    if (sound.loops) Audio().Stop(name, 0.1f);
  }
}

// The times of a run of frames, in milliseconds.
struct FrameTimes {
  // The update and the draw calls, with handing them to the rasteriser: all but the wait for it.
  std::vector<double> own;
  // With the wait for the rasteriser and the X server: from one frame shown to the next.
  std::vector<double> whole;

  // As the game's own loop runs: the last frame is rasterised beside the step, and shown after it.
  void Add(Window& window, const std::function<void()>& step) {
    // This stopwatch spans the whole frame, the one below just Show, where the waiting happens. If
    // the frame takes 9 ms and Show 8.5 of them, the game's own work is 0.5 ms. Show must come
    // before Paint: it presents the picture handed over by the previous call, and Paint then hands
    // over the one this step has made.
    const Stopwatch stopwatch;
    window.PollEvents();
    step();
    const Stopwatch showing;
    window.Show();
    const double shown = showing.Milliseconds();
    window.Paint();
    whole.push_back(stopwatch.Milliseconds());
    own.push_back(whole.back() - shown);
  }

  // By how much these frames would have held up a game that runs in real time.
  double Delay() const {
    // A quick frame does not make up for a slow one. With a period of 16 ms, frames of 10, 50 and
    // 20 ms give 0 + 34 + 4 = 38 ms.
    double delay = 0;
    for (const double time : whole) delay += std::max(0.0, time - kFramePeriod);
    return delay;
  }
};

// The slower of the two scenes decides. Both need at least one frame, since Percentile throws on
// an empty list. Of 200 frames it picks the 198th in order, so the two slowest do not count.
Row OwnWorkRow(const FrameTimes& heist, const FrameTimes& menu) {
  const double inHeist = Percentile(heist.own, 99), inMenu = Percentile(menu.own, 99);
  return {"the game's own work per frame",
          fmt::format("99th percentile {:.2f} ms in a heist, {:.2f} ms in the main menu", inHeist, inMenu),
          "under 1 ms", std::max(inHeist, inMenu) < 1};
}

// How the player sees a scene, once it shows, and how long the change to it takes.
struct SceneFrames {
  // Gathered over all visits to the scene, without the frames of the change to it.
  FrameTimes frames;
  // The largest Delay of a change among the visits.
  double slowestChange = 0;
};

Row SceneRow(const std::string& name, const SceneFrames& scene) {
  // A scene that MeasureFrames visits needs an entry here, or the lookup below throws.
  static const std::map<std::string, std::string> kPlaces{
      {scene::kIntro, "the intro"},
      {scene::kMain, "the main menu"},
      {scene::kMap, "the map"},
      {scene::kLessons, "the lessons"},
      {scene::kGuildMaster, "the guild master"},
      {scene::kHideout, "the hideout"},
      {scene::kGame, "a heist, with a card of each type held and each sound played once"}};
  const std::vector<double>& whole = scene.frames.whole;
  const double usual = Percentile(whole, 99), longest = Percentile(whole, 100), change = scene.slowestChange;
  return {fmt::format("frames at 720x1280 in {}, and the change to it", kPlaces.at(name)),
          fmt::format("99th percentile {:.1f} ms, longest {:.0f} ms; {:.0f} ms beyond the change's fades and waits",
                      usual, longest, change),
          "under 16.7 ms; none over 33 ms; under 200 ms", usual < 16.7 && longest <= 33 && change < 200};
}

}  // namespace

// Compares the highest memory of the first twelve heists with an empty window's, and with that of
// the last twelve to find growth.
Rows MeasureMemory() {
  // Twelve is a multiple of the four heists after which equipment repeats, so the first and the
  // last block carry the same equipment.
  constexpr int kWarmUpHeists = 12, kHeists = 200;
  // Drawing every frame would take an hour, and load the same pictures.
  constexpr int kFramesPerPicture = 150;

  // The lambda's end kills the empty window, so it is gone before the game's own opens.
  const double empty = [] {
    const Process window("empty-window");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    return ResidentMebibytes(window.id());
  }();

  Window window("Brasswick", kScreen);
  int frames = 0;
  double peak = 0;
  const auto runFrame = [&](const std::function<void()>& step) {
    step();
    // Frames 1 to 149 return here and frame 150 is drawn, but the loading scene is drawn
    // throughout. Returning also skips the memory reading, so the peak comes from drawn frames.
    if (++frames % kFramesPerPicture != 0 && scenes::ActiveName() != scene::kLoad) return;
    if (window.Paint()) window.Show();
    peak = std::max(peak, ResidentMebibytes(getpid()));
  };
  Driver game({.audio = AudioMode::Device, .runFrame = runFrame});
  StartAsRegular(game);
  for (const char* name : {scene::kMain, scene::kMap}) {
    game.GoToScene(name);
    // Any 150 frames in a row include one that is drawn, whatever the count stood at.
    game.Step(kFramesPerPicture);
  }

  std::vector<double> peaks;
  for (int number = 0; number < kWarmUpHeists + kHeists; ++number) {
    EnterHeist(game, number);
    // Reset after the heist has opened, so that the peak leaves out the loading.
    peak = 0;
    PlayHeist(game, number);
    peaks.push_back(peak);
    if (peaks.size() % kWarmUpHeists == 0) {
      const double highest = Percentile({peaks.end() - kWarmUpHeists, peaks.end()}, 100);
      fmt::print(stderr, "  up to heist {:3}: {:.1f} MiB, plus {:.1f}\n", peaks.size(), highest, highest - empty);
    }
  }
  const double early = Percentile({peaks.begin(), peaks.begin() + kWarmUpHeists}, 100);
  const double late = Percentile({peaks.end() - kWarmUpHeists, peaks.end()}, 100);
  const double growth = 100 * (late / early - 1);
  return {{"memory in a heist at 720x1280",
           fmt::format("{:.0f} MiB, an empty window's {:.0f} plus {:.0f}; {:+.1f}% after {} heists", early, empty,
                       early - empty, growth, kHeists),
           "plus 80 MiB at most; under 2% more", early - empty <= 80 && growth < 2}};
}

Rows MeasureFrames() {
  constexpr int kHeists = 3;
  Window window("Brasswick", kScreen);
  // The callback adds to whatever this holds at the moment; visit swaps its contents to steer
  // frames to a change or to a scene.
  FrameTimes current;
  Driver game({.audio = AudioMode::Device, .runFrame = [&](const auto& step) { current.Add(window, step); }});
  StartAsRegular(game);

  std::vector<std::string> order;
  std::map<std::string, SceneFrames> inScene;
  const auto visit = [&](const std::function<void()>& enter, const std::function<void()>& stay) {
    // Drops what came before, so that the delay covers this change alone.
    current = {};
    enter();
    const double change = current.Delay();
    const std::string name = scenes::ActiveName();
    // The map sorts by name, so the order of first visits is kept apart for the table.
    if (!inScene.contains(name)) order.push_back(name);
    SceneFrames& scene = inScene[name];
    scene.slowestChange = std::max(scene.slowestChange, change);
    // Earlier frames of the same scene move in, the stay adds to them, and all move back at the
    // end. The figures printed for the third heist therefore cover all three.
    current = std::move(scene.frames);
    stay();
    fmt::print(
        stderr,
        "  {:<17} change {:3.0f} ms; frames: median {:4.1f}, 99th {:4.1f}, longest {:3.0f}; own work: 99th {:.2f}\n",
        name, change, Percentile(current.whole, 50), Percentile(current.whole, 99), Percentile(current.whole, 100),
        Percentile(current.own, 99));
    scene.frames = std::move(current);
  };
  const auto lookAround = [&game] {
    // Drags from (110, 490) to (610, 790), twice back, then once more forward, so the movements
    // cancel out.
    for (const float way : {1.0f, -1.0f, -1.0f, 1.0f}) {
      const Vec2 from = Vec2(kScreen) / 2.0f - way * Vec2{250, 150};
      game.Drag(from, Vec2(kScreen) - from);
      game.Wait(2);
    }
  };

  visit([&] { game.WaitForScene(scene::kIntro); }, [&] { game.Wait(18); });
  for (const char* name : {scene::kMain, scene::kMap, scene::kLessons, scene::kGuildMaster, scene::kHideout}) {
    visit([&] { game.GoToScene(name); }, lookAround);
  }
  // Shared by the heists, so that a later one holds just the card types that the earlier ones did
  // not.
  std::set<CardType> read;
  for (int number = 0; number < kHeists; ++number) {
    visit([&] { EnterHeist(game, number); },
          [&] {
            if (number == 0) PlayEachSound(game);
            PlayHeist(game, number, &read);
          });
  }
  Rows rows{OwnWorkRow(inScene[scene::kGame].frames, inScene[scene::kMain].frames)};
  for (const std::string& name : order) rows.push_back(SceneRow(name, inScene[name]));
  return rows;
}

// Needs no window. The picture is taken right after Start, while the driver still lives.
// MeasureLaunch compares rows of it with the desktop, so the size must be that of the game's
// window there.
Bitmap FirstPicture(glm::ivec2 screen) {
  Driver game({.game = {.screenWidth = screen.x, .screenHeight = screen.y}});
  game.Start();
  return Graphics::Current().Screenshot();
}

Rows MeasureWindowless() {
  constexpr int kHeists = 24;
  int frames = 0;
  const auto runFrame = [&frames](const std::function<void()>& step) {
    step();
    ++frames;
  };
  // Started before the driver is made, so starting up counts against the speed.
  const Stopwatch stopwatch;
  Driver game({.runFrame = runFrame});
  StartAsRegular(game);
  for (int number = 0; number < kHeists; ++number) {
    EnterHeist(game, number);
    PlayHeist(game, number);
  }
  // Game time over real time: with a period of 16 ms, 600,000 frames are 9,600 seconds of play,
  // and done in 24 seconds they make 400 times.
  const double speed = frames * kFramePeriod / stopwatch.Milliseconds();
  return {{"windowless play", fmt::format("{:.0f} times real time", speed), "at least 300 times", speed >= 300}};
}

}  // namespace bw::bench
