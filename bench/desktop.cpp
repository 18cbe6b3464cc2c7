#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <thread>

#include "engine/graphics/bitmap.h"
#include "fixtures/temp_folder.h"
#include "measures.h"
#include "process.h"

namespace bw::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kLaunches = 15;
constexpr glm::ivec2 kScreen{720, 1280};
// Enough to tell a picture from a clear colour and from the frames that follow it, cheaply enough to look often.
constexpr int kSampledRows = 16;
// Per channel, on average; what differs within a picture is its flickering lights and random stars.
constexpr double kLeeway = 6;

// Rows across the middle of the desktop, where a window of kScreen opens.
using Sampled = std::vector<std::vector<std::uint32_t>>;

// The bench's own desktop, which is white wherever no window has drawn.
class Desktop {
 public:
  Desktop() {
    if (!display_) throw std::runtime_error("no display: run this as ./dev bench");
  }

  // Until a window shows anything at all, or until it has gone.
  void AwaitPicture(bool isShown = true) {
    Await([&] { return IsCenterWhite() != isShown; });
  }
  // Until a window shows that picture.
  void AwaitPicture(const Sampled& picture) {
    Await([&] { return Difference(Sample(), picture) < kLeeway; });
  }

  static Sampled Sample(const Bitmap& picture) {
    Sampled rows;
    for (int row = 0; row < kSampledRows; ++row) {
      const auto first = picture.pixels.begin() + RowAt(row) * picture.size.x;
      rows.emplace_back(first, first + picture.size.x);
    }
    return rows;
  }

 private:
  static int RowAt(int index) { return (2 * index + 1) * kScreen.y / (2 * kSampledRows); }

  static double Difference(const Sampled& shown, const Sampled& expected) {
    double sum = 0;
    for (std::size_t row = 0; row < shown.size(); ++row) {
      for (std::size_t x = 0; x < shown[row].size(); ++x) {
        for (const int shift : {0, 8, 16}) {
          sum += std::abs(static_cast<int>(shown[row][x] >> shift & 0xff) -
                          static_cast<int>(expected[row][x] >> shift & 0xff));
        }
      }
    }
    return sum / (3.0 * kSampledRows * kScreen.x);
  }

  void Await(const std::function<bool()>& isDone) {
    for (const Stopwatch waited; !isDone(); std::this_thread::sleep_for(500us)) {
      if (waited.Milliseconds() > 30'000) throw std::runtime_error("a window did not come, show or go");
    }
  }

  std::uint32_t Pixel(XImage* image, int x) { return XGetPixel(image, x, 0) & 0xffffff; }

  Sampled Sample() {
    Screen* screen = DefaultScreenOfDisplay(display_.get());
    const glm::ivec2 corner = (glm::ivec2{screen->width, screen->height} - kScreen) / 2;
    Sampled rows;
    for (int row = 0; row < kSampledRows; ++row) {
      XImage* image =
          XGetImage(display_.get(), screen->root, corner.x, corner.y + RowAt(row), kScreen.x, 1, AllPlanes, ZPixmap);
      auto& pixels = rows.emplace_back();
      for (int x = 0; x < kScreen.x; ++x) pixels.push_back(Pixel(image, x));
      XDestroyImage(image);
    }
    return rows;
  }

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
  return {"--screen", fmt::format("{}x{}", kScreen.x, kScreen.y), "--data-dir", profile.path()};
}

// Until `isShown`.
double TimeLaunch(Desktop& desktop, const std::string& program, const std::vector<std::string>& options,
                  const std::function<void()>& awaitShown) {
  desktop.AwaitPicture(false);
  const Stopwatch stopwatch;
  const Process process(program, options);
  awaitShown();
  return stopwatch.Milliseconds();
}

}  // namespace

// The empty window's first frame, against the first that shows the game's own picture.
Rows MeasureLaunch() {
  const Sampled picture = Desktop::Sample(FirstPicture(kScreen));
  Desktop desktop;
  const TempFolder profile;
  std::vector<double> emptyTimes, gameTimes;
  for (int i = 0; i < kLaunches; ++i) {
    emptyTimes.push_back(TimeLaunch(desktop, "empty-window", {}, [&] { desktop.AwaitPicture(); }));
    gameTimes.push_back(TimeLaunch(desktop, "brasswick", GameOptions(profile), [&] { desktop.AwaitPicture(picture); }));
  }
  const double empty = Percentile(emptyTimes, 50), game = Percentile(gameTimes, 50);
  return {{"launch to the game's own first picture",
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
