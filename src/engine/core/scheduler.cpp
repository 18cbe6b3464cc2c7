/*
 * Keeps each started routine as a stack of coroutine steps and resumes the innermost one whenever
 * its wait is over. Start runs a new task at once up to its first wait; Run later collects the due
 * tasks and sends them through Advance again. Wait stamps the task with the current pass, and Run
 * opens a new pass before it resumes anything, so a wait begun during a Run is left for a later
 * one. Stopping only marks a task; its frames live until Sweep.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace bw {

void RoutineTask::Push(Routine step) {
  steps.push_back(step.Release());
  steps.back().promise().task = this;
}

void RoutineTask::Unwind(std::size_t depth) {
  isDone = {};  // It may point into the innermost step.
  for (; steps.size() > depth; steps.pop_back()) steps.back().destroy();
}

void RoutineTask::Wait(Phase until, float seconds, std::function<bool()> condition) {
  World& world = World::Current();
  phase = until;
  deadline = world.now() + seconds;
  isDone = std::move(condition);
  pass = world.scheduler().pass();
}

bool RoutineTask::DropOrphanedSteps() {
  // Starts at 1 because the outermost step's component is the task's owner, which IsOver checks.
  for (std::size_t depth = 1; depth < steps.size(); ++depth) {
    const Routine::promise_type& step = steps[depth].promise();
    if (step.hasSelf && !step.self.Holds()) {
      Unwind(depth);
      return true;
    }
  }
  return false;
}

RoutineHandle Scheduler::Start(Routine routine, const Object& starter) {
  const auto task = std::make_shared<RoutineTask>();
  task->Push(std::move(routine));
  const Routine::promise_type& promise = task->steps.front().promise();
  task->owner = promise.hasSelf ? promise.self : Lifetime(starter);
  // Listed before its first run, so that a StopAll during that run finds it.
  tasks_.push_back(task);
  Advance(*task);
  return RoutineHandle(task);
}

void Scheduler::StopAll(const Object& owner) {
  for (const auto& task : tasks_) task->isStopped |= task->owner.owner() == &owner;
}

void Scheduler::Advance(RoutineTask& task) {
  if (task.isExecuting || task.IsOver()) return;
  task.DropOrphanedSteps();
  task.isExecuting = true;
  // Entering and leaving a step is no wait, so the loop ends only when the innermost step really waits.
  while (!task.steps.empty()) {
    // When a step awaits another, the top of the stack changes and the loop enters the new step;
    // an unchanged top means a real wait.
    const Routine::Frame step = task.steps.back();
    step.resume();
    if (step.done()) {
      task.Unwind(task.steps.size() - 1);
    } else if (step == task.steps.back()) {
      break;
    }
  }
  task.isExecuting = false;
}

void Scheduler::Run(RoutineTask::Phase phase, double now) {
  due_.clear();
  for (const auto& task : tasks_) {
    const bool isDue = task->phase == phase && task->deadline <= now + clock::kTolerance;
    // A Frame wait begun since BeginFrame is left for the next frame, while an EndOfFrame wait
    // begun in LateUpdate still ends in this one.
    if (isDue && (phase == RoutineTask::Phase::EndOfFrame || task->pass != pass_)) due_.push_back(task.get());
  }
  // Deadlines that differ only by rounding count as equal.
  if (due_.size() > 1) {
    std::ranges::stable_sort(due_, {},
                             [now](const RoutineTask* task) { return std::lround((task->deadline - now) * 1e4); });
  }
  const std::uint64_t thisPass = ++pass_;
  for (RoutineTask* task : due_) {
    if (task->IsOver() || task->isSuspended || task->pass == thisPass) continue;
    // Dropping steps also clears isDone, so the step that awaited them is ready at once.
    task->DropOrphanedSteps();
    bool isReady = !task->isDone;
    if (!isReady) {
      task->isStopped = true;  // Stays so when the question fails.
      Guarded([&] {
        isReady = task->isDone();
        task->isStopped = false;
      });
    }
    if (isReady) Advance(*task);
  }
}

void Scheduler::Sweep() {
  // Freed only after the list is whole again: a local's destructor may start a routine.
  std::vector<std::shared_ptr<RoutineTask>> over;
  for (auto& task : tasks_) {
    if (task->IsOver()) over.push_back(std::move(task));
  }
  if (!over.empty()) std::erase(tasks_, nullptr);
}

}  // namespace bw
