/*
 * Turns each co_await in a routine into an order to its RoutineTask and then suspends the
 * coroutine. Handles hold the task weakly, so their calls do nothing once it is gone.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace bw {

using Promise = Routine::promise_type;
using Phase = RoutineTask::Phase;

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

void Promise::unhandled_exception() {
  // Rethrows the exception in flight so that Guarded can catch and report it; the routine then
  // ends as if it had returned.
  Guarded([] { throw; });
}

Promise::Wait Promise::await_transform(Seconds wait) {
  task->Wait(Phase::Frame, wait.amount);
  return {};
}

Promise::Wait Promise::await_transform(NextFrame) { return await_transform(Seconds{0}); }

Promise::Wait Promise::await_transform(EndOfFrame) {
  task->Wait(Phase::EndOfFrame, 0);
  return {};
}

Promise::Wait Promise::await_transform(Until wait) {
  // Asked at once: a yes makes await_ready true, and the routine runs on without suspending.
  if (wait.isDone()) return {.isOver = true};
  task->Wait(Phase::Frame, 0, std::move(wait.isDone));
  return {};
}

Promise::Wait Promise::await_transform(Routine step) {
  task->Push(std::move(step));
  return {};
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->isStopped = true;
}

void RoutineHandle::Suspend() const {
  if (const auto task = task_.lock()) task->isSuspended = true;
}

void RoutineHandle::Resume() const {
  const auto task = task_.lock();
  // The flag is cleared before advancing, so resuming a routine that is not suspended cannot cut
  // its wait short.
  if (task && std::exchange(task->isSuspended, false)) World::Current().scheduler().Advance(*task);
}

}  // namespace bw
