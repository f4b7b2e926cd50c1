#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Task;

/// What a routine waits for: `co_await seconds(1);`.
struct Wait {
    enum class Kind { ScaledTime, RealTime, EndOfFrame } kind;
    float duration = 0;
};

/// A wait for time never ends in the frame in which it began.
constexpr Wait seconds(float duration) {
    return {Wait::Kind::ScaledTime, duration};
}
constexpr Wait realSeconds(float duration) {
    return {Wait::Kind::RealTime, duration};
}
constexpr Wait nextFrame() {
    return realSeconds(0);
}
/// The end of this frame; of the next, when this one is already ending.
constexpr Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A function that can wait. It does nothing until a component starts it (`startRoutine`) or
/// another routine awaits it (`co_await other();`). Take parameters by value, and never make a
/// capturing lambda a routine: neither would outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct WaitAwaiter : std::suspend_always {
        Wait wait;
        void await_suspend(Frame frame) const;
    };
    struct CallAwaiter : std::suspend_always {
        Frame callee;
        Frame await_suspend(Frame caller) const;
        void await_resume() const;
    };
    struct ReturnAwaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    struct promise_type {
        Task* task = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        ReturnAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        WaitAwaiter await_transform(Wait wait) { return {{}, wait}; }
        CallAwaiter await_transform(const Routine& callee) { return {{}, callee.frame}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Task;
    explicit Routine(Frame started) : frame(started) {}

    Frame frame;
};

/// A started routine. It is false once the routine has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task& started);

    explicit operator bool() const;
    /// Does nothing when it is not running. A routine that stops itself ends at its next wait.
    void stop() const;

private:
    Ref<Task> task;
};

}  // namespace engine
