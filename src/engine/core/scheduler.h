#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace bw {

// A started routine: its stack of steps, innermost last, and what the innermost waits for.
struct RoutineTask {
  enum class Phase { Frame, EndOfFrame };

  ~RoutineTask() { Unwind(0); }
  void Push(Routine step);
  // Drops the steps from `depth` inwards.
  void Unwind(std::size_t depth);
  void Wait(Phase until, float seconds, std::function<bool()> condition = {});
  bool IsOver() const { return isStopped || steps.empty() || !owner.Holds(); }
  // Drops the steps whose component has gone; the step that awaited them goes on.
  bool DropOrphanedSteps();

  std::vector<Routine::Frame> steps;
  Lifetime owner;
  Phase phase = Phase::Frame;
  double deadline = 0;
  std::function<bool()> isDone;
  // The scheduler's pass in which the wait began; it cannot end in the same one.
  std::uint64_t pass = 0;
  bool isExecuting = false;
  bool isSuspended = false;
  bool isStopped = false;
};

// Resumes routines when their waits are over: the earliest deadline first, equal ones in start order.
class Scheduler {
 public:
  RoutineHandle Start(Routine routine, const Object& starter);
  void StopAll(const Object& owner);
  // Runs the task up to its next wait.
  void Advance(RoutineTask& task);

  void BeginFrame() { ++pass_; }
  void Run(RoutineTask::Phase phase, double now);
  // Frees the routines that are over, which runs the destructors of their locals.
  void Sweep();
  std::uint64_t pass() const { return pass_; }

 private:
  std::vector<std::shared_ptr<RoutineTask>> tasks_;  // In start order.
  std::vector<RoutineTask*> due_;
  std::uint64_t pass_ = 0;
};

}  // namespace bw
