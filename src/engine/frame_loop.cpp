#include "engine/frame_loop.h"

#include <chrono>
#include <thread>

#include "engine/app.h"
#include "engine/platform/window.h"

namespace bw {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// After a stall the game goes on from where it was, rather than jumping past its animations. A minimised game steps
// this rarely too: often enough to finish what it is sending.
constexpr Duration kLongestFrame{0.1};

void Deliver(Window::Events events) {
  for (InputEvent& event : events.input) Input().Push(std::move(event));
  if (events.focus) Device::Current().onFocus.Emit(*events.focus);
  if (events.quit) Device::Current().Quit();
}

}  // namespace

void RunFrameLoop(App& app, Window& window) {
  Device& device = Device::Current();
  Clock::time_point previous = Clock::now();
  Clock::time_point due = previous;
  while (!device.wantsToQuit()) {
    Deliver(window.PollEvents());
    device.isMinimized = window.isMinimized();
    const Clock::time_point now = Clock::now();
    app.Step(std::min<Duration>(now - std::exchange(previous, now), kLongestFrame).count());
    // The last frame was rasterised beside this step, and this one will be beside the next.
    window.Show();
    window.Paint();

    const Duration period = device.isMinimized ? kLongestFrame : Duration(1.0 / device.targetFrameRate);
    due = std::max(due + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace bw
