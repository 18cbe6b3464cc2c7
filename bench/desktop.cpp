#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include <memory>
#include <thread>

#include "fixtures/temp_folder.h"
#include "measures.h"
#include "process.h"

namespace bw::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kLaunches = 15;

// The bench's own desktop, which is white wherever no window has drawn.
class Desktop {
 public:
  Desktop() {
    if (!display_) throw std::runtime_error("no display: run this as ./dev bench");
  }

  void AwaitPicture(bool isShown = true) {
    for (const Stopwatch waited; IsCenterWhite() == isShown; std::this_thread::sleep_for(500us)) {
      if (waited.Milliseconds() > 30'000) throw std::runtime_error("a window did not come or go");
    }
  }

 private:
  bool IsCenterWhite() {
    Screen* screen = DefaultScreenOfDisplay(display_.get());
    XImage* image =
        XGetImage(display_.get(), screen->root, screen->width / 2, screen->height / 2, 1, 1, AllPlanes, ZPixmap);
    const bool isWhite = XGetPixel(image, 0, 0) == screen->white_pixel;
    XDestroyImage(image);
    return isWhite;
  }

  std::unique_ptr<Display, decltype(&XCloseDisplay)> display_{XOpenDisplay(nullptr), XCloseDisplay};
};

std::vector<std::string> GameOptions(const TempFolder& profile) {
  return {"--screen", "720x1280", "--data-dir", profile.path()};
}

double TimeLaunch(Desktop& desktop, const std::string& program, const std::vector<std::string>& options) {
  desktop.AwaitPicture(false);
  const Stopwatch stopwatch;
  const Process process(program, options);
  desktop.AwaitPicture();
  return stopwatch.Milliseconds();
}

}  // namespace

Rows MeasureLaunch() {
  Desktop desktop;
  const TempFolder profile;
  std::vector<double> emptyTimes, gameTimes;
  for (int i = 0; i < kLaunches; ++i) {
    emptyTimes.push_back(TimeLaunch(desktop, "empty-window", {}));
    gameTimes.push_back(TimeLaunch(desktop, "brasswick", GameOptions(profile)));
  }
  const double empty = Percentile(emptyTimes, 50), game = Percentile(gameTimes, 50);
  return {{"launch to first picture",
           fmt::format("{:.0f} ms, {:.2f} times an empty window's {:.0f} ms", game, game / empty, empty),
           "at most 1.5 times", game <= 1.5 * empty}};
}

// During the intro, which has a moving picture and music.
Rows MeasureMinimised() {
  Desktop desktop;
  const TempFolder profile;
  desktop.AwaitPicture(false);
  const Process game("brasswick", GameOptions(profile));
  desktop.AwaitPicture();
  std::this_thread::sleep_for(3s);
  // Unmapping is what a window manager does to minimise.
  if (std::system("xdotool search --name '^Brasswick$' windowunmap") != 0) throw std::runtime_error("cannot minimise");
  std::this_thread::sleep_for(1s);

  const Stopwatch stopwatch;
  const double before = game.CpuMilliseconds();
  std::this_thread::sleep_for(10s);
  const double percent = 100 * (game.CpuMilliseconds() - before) / stopwatch.Milliseconds();
  return {{"CPU while minimised", fmt::format("{:.2f}% of a core", percent), "under 1%", percent < 1}};
}

}  // namespace bw::bench
