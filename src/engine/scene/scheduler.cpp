/*
 * Runs work that components put off, and connects coroutines to it. A waiting routine records in
 * its Task which frame to resume and when; the scheduler's passes test that and resume it.
 * Callbacks may add or cancel work during a pass, so loops go by index, cancelling only marks an
 * entry, and marked entries are erased once the pass is over.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// So that a wait of one second takes sixty steps and not, by rounding, sixty-one.
constexpr double timeSlack = 1e-5;

}  // namespace

void Routine::WaitAwaiter::await_suspend(Frame frame) const {
    frame.promise().task->suspend(frame, wait);
}

// Returning the callee's frame runs it at once. It gets the caller's task, so that its own waits
// reach the same Task, and the caller, to which its end returns.
Routine::Frame Routine::CallAwaiter::await_suspend(Frame caller) const {
    callee.promise().task = caller.promise().task;
    callee.promise().caller = caller;
    return callee;
}

// Rethrows in the caller, at its `co_await`. If uncaught there, the failure climbs one routine at
// a time to the outermost, where `Task::resume` reports it.
void Routine::CallAwaiter::await_resume() const {
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Frame frame) const noexcept {
    if (frame.promise().caller) return frame.promise().caller;
    // The outermost routine has no caller, so control goes back to `Task::resume`.
    return std::noop_coroutine();
}

RoutineHandle::RoutineHandle(Task& started) : task(started) {}

RoutineHandle::operator bool() const {
    return task && task->running();
}

void RoutineHandle::stop() const {
    if (task) task->stop();
}

Task::Task(Component& owner, Routine routine)
    : owner(owner), outermost(std::move(routine)), innermost(outermost.frame) {
    // The routine must own a frame, since its promise is written here. Awaited routines get the
    // task from their caller.
    innermost.promise().task = this;
}

void Task::resume() {
    executing = true;
    innermost.resume();
    executing = false;
    if (const auto failure = outermost.frame.promise().failure) {
        guarded("a routine of " + typeName(typeid(*owner.get())),
                [&] { std::rethrow_exception(failure); });
    }
    // `over` may have been set while the routine ran, when `stop` had to leave the frames alone.
    // They are freed now.
    if (over || outermost.frame.done()) stop();
}

void Task::stop() {
    over = true;
    // Destroying a frame that is still executing is undefined, so a routine that stops itself is
    // only marked here.
    if (!executing) outermost = {};
}

void Task::suspend(Routine::Frame frame, Wait wait) {
    innermost = frame;
    waitKind = wait.kind;
    if (wait.kind == Wait::Kind::EndOfFrame) {
        // A wait begun before pass 5 records 4 and ends in pass 5; one begun during pass 5 records
        // 5 and ends in pass 6.
        waitBegan = World::current().scheduler.endOfFramePass();
        return;
    }
    waitBegan = std::uint64_t(Time::frameCount());
    dueTime = wait.duration - timeSlack +
              (wait.kind == Wait::Kind::ScaledTime ? Time::preciseTime() : Time::preciseRealTime());
}

bool Task::isDue(bool atEndOfFrame, std::uint64_t endOfFramePass) const {
    if (over || executing || atEndOfFrame != (waitKind == Wait::Kind::EndOfFrame)) return false;
    if (atEndOfFrame) return waitBegan < endOfFramePass;
    const double now =
        waitKind == Wait::Kind::ScaledTime ? Time::preciseTime() : Time::preciseRealTime();
    // The frame test matters for short waits: with a duration of 0 the due time has already
    // passed, yet the routine must not resume in the same frame.
    return now >= dueTime && waitBegan < std::uint64_t(Time::frameCount());
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    Task& task = *tasks.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
    // Runs up to the first wait before returning. A routine that never waits has ended by then,
    // and its handle reads as false.
    task.resume();
    return RoutineHandle{task};
}

void Scheduler::stopRoutines(const Component& owner) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->owner.get() == &owner) tasks[i]->stop();
    }
}

void Scheduler::stopRoutinesOfInactiveNodes() {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const Component* owner = tasks[i]->owner;
        if (owner && !owner->node().activeInHierarchy()) tasks[i]->stop();
    }
}

void Scheduler::delay(Component& owner, std::function<void()> action, float seconds,
                      std::string_view name) {
    const double dueTime = Time::preciseTime() + seconds - timeSlack;
    // The name is stored as a view, so its text must outlive the call.
    calls.push_back({owner, std::move(action), dueTime, Time::frameCount(), name});
}

void Scheduler::cancelCalls(const Component& owner, std::string_view name) {
    for (DelayedCall& call : calls) {
        if (call.owner.get() == &owner && (name.empty() || call.name == name)) call.owner = nullptr;
    }
}

Tween& Scheduler::add(std::unique_ptr<Tween> tween) {
    return *tweens.emplace_back(std::move(tween));
}

void Scheduler::cancelTweens(const Component& owner) {
    for (const auto& tween : tweens) {
        if (tween->owner.get() == &owner) tween->cancel();
    }
}

void Scheduler::runDue() {
    runCalls();
    runRoutines(false);
    runTweens();
}

void Scheduler::runEndOfFrame() {
    // Raised first, so that waits begun earlier in this frame count as older than this pass.
    ++passes;
    runRoutines(true);
}

void Scheduler::runCalls() {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        DelayedCall& call = calls[i];
        if (!call.owner || Time::preciseTime() < call.dueTime || call.frame == Time::frameCount())
            continue;
        // Marked as spent before it runs. After the action, `call` may refer to moved storage and
        // must not be used.
        call.owner = nullptr;
        const auto action = std::move(call.action);  // it may add calls and so move this one
        guarded("a delayed call", action);
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::runRoutines(bool atEndOfFrame) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->owner && tasks[i]->isDue(atEndOfFrame, passes)) tasks[i]->resume();
    }
    std::erase_if(tasks, [](const auto& task) { return task->over || !task->owner; });
}

void Scheduler::runTweens() {
    // The count is fixed up front, so a tween added by another one takes its first step in the
    // next pass.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (!tween.over && tween.owner) guarded("a tween", [&] { tween.advance(); });
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->over || !tween->owner; });
}

}  // namespace engine
