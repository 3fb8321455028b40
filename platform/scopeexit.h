// Runs an action when the scope it was made in is left, by return or by an
// exception: the second half of a pair of calls that must always follow the
// first (an unlock after a lock).
#pragma once

#include <utility>

namespace platform {

template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() noexcept(false) { action_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action_;
};

} // namespace platform
