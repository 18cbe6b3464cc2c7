#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace bw {

struct RoutineTask;

// What a routine can wait for. Each but Until gives up at least the rest of the current step.
struct Seconds {
  float amount;
};
struct NextFrame {};
// Resumes after the frame's updates and before it is drawn; from there, at the next frame's end.
struct EndOfFrame {};
// Asks once per frame, and does not wait at all when the answer is already yes.
struct Until {
  std::function<bool()> isDone;
};

// A timed routine. Calling one does nothing yet: hand it to StartRoutine to let it run beside the caller, or co_await
// it to run it as a step of the caller. A routine that is a member of a component ends when that component is
// destroyed or goes back to its pool, so `this` is always valid in it. Arguments go by value, objects as Ref.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  Frame Release() { return std::exchange(frame_, {}); }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

struct Routine::promise_type {
  struct Wait : std::suspend_always {
    bool isOver = false;
    bool await_ready() const noexcept { return isOver; }
  };

  promise_type() = default;
  template <class Self, class... Args>
    requires std::derived_from<Self, Object>
  explicit promise_type(const Self& object, const Args&...) : self(object), hasSelf(true) {}

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  Wait await_transform(Seconds wait);
  Wait await_transform(NextFrame wait);
  Wait await_transform(EndOfFrame wait);
  Wait await_transform(Until wait);
  Wait await_transform(Routine step);

  Lifetime self;
  bool hasSelf = false;
  RoutineTask* task = nullptr;
};

// Controls a started routine. Every operation is harmless once the routine is over.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  // True also while suspended.
  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;
  // Holds the routine where it stands. Resume lets it go on at once, without the rest of its wait.
  void Suspend() const;
  void Resume() const;

 private:
  std::weak_ptr<RoutineTask> task_;
};

}  // namespace bw
