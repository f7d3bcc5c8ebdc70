#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine MenuManager::ShowC(float delay) {
//       co_await WaitForSeconds{delay};
//       ...
//   }
//   StartCoroutine(ShowC(0.4f));
//
// Routines are member functions taking their arguments by value; a routine
// never captures locals of its caller by reference.
#include <coroutine>
#include <exception>
#include <memory>

namespace platform {

class Component;
struct RoutineState;

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, FixedUpdate, Routine };

struct WaitForSeconds {
    float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

// Handle of a started routine: StopCoroutine takes it, and a routine can
// wait for another with `co_await handle;`.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;  // set once started
        WaitKind waitKind = WaitKind::None;
        double resumeAt = 0;       // Seconds: the time to resume at
        long long waitFrame = 0;   // the frame the wait started in
        std::shared_ptr<RoutineState> waitFor;  // Routine: the routine awaited

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(const Coroutine& other);
        // A nested routine: started on the same owner, and this one waits for it.
        Awaiter await_transform(Routine nested);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    std::coroutine_handle<promise_type> Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    std::coroutine_handle<promise_type> handle_;
};

// The scheduler's view of one running routine.
struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Component* owner = nullptr;  // cleared when the owner goes away
    bool running = false;        // inside resume() right now
    bool stopRequested = false;
    bool done = false;
};

}  // namespace platform
