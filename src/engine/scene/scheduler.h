#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A started routine, with the chain of routines that it is awaiting.
class Task : public Object {
public:
    Task(Component& owner, Routine routine);

    bool running() const { return !over; }
    void resume();
    void stop();
    void suspend(Routine::Frame frame, Wait wait);
    bool isDue(bool atEndOfFrame, std::uint64_t endOfFramePass) const;

private:
    friend class Scheduler;

    Ref<Component> owner;
    Routine outermost;
    Routine::Frame innermost;
    Wait::Kind waitKind = Wait::Kind::RealTime;
    double dueTime = 0;
    std::uint64_t waitBegan = 0;  // the frame; for an end-of-frame wait, the pass
    bool executing = false, over = false;
};

/// Keeps what components have put off until later: delayed calls, routines and tweens.
class Scheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void stopRoutinesOfInactiveNodes();

    void delay(Component& owner, std::function<void()> action, float seconds,
               std::string_view name);
    void cancelCalls(const Component& owner, std::string_view name);

    Tween& add(std::unique_ptr<Tween> tween);
    void cancelTweens(const Component& owner);

    /// Delayed calls, then routines, then tweens.
    void runDue();
    void runEndOfFrame();
    std::uint64_t endOfFramePass() const { return passes; }

private:
    struct DelayedCall {
        Ref<Component> owner;  // none once it has run or been cancelled
        std::function<void()> action;
        double dueTime;
        std::int64_t frame;
        std::string_view name;
    };

    void runCalls();
    void runRoutines(bool atEndOfFrame);
    void runTweens();

    std::vector<DelayedCall> calls;
    std::vector<std::unique_ptr<Task>> tasks;
    std::vector<std::unique_ptr<Tween>> tweens;
    std::uint64_t passes = 0;
};

}  // namespace engine
