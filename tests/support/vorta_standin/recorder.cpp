/*
 * Keeps, behind one mutex, a log of the calls made to the exports and the answers a test has
 * chosen for them. A Call writes its line piece by piece as arguments are added; finish() then
 * logs the line and decides whether the call fails, and result(), textResult() and outputs() look
 * up what was stored under the export's name. The first integer argument doubles as the lookup
 * key, so arguments have to be added before an answer is asked for. The standin_ functions are the
 * test's side of the same state: they arm failures and answers beforehand and read the log by
 * index afterwards.
 */
#include "recorder.h"

#include "control.h"

#include <charconv>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace standin {

namespace {

struct Failure {
    int remaining;  // calls until the failing one (1 = the next)
    // 0 makes finish() throw and 1 makes it return false; with any other value the entry is used
    // up but the call succeeds.
    int how;
};

struct State {
    std::mutex mutex;
    std::deque<std::string> log;
    std::unordered_map<const void*, int> handles;
    // A multimap, so one export can have several failures armed at once, each with its own
    // countdown.
    std::multimap<std::string, Failure> failures;
    std::map<std::string, double> results;
    std::map<std::pair<std::string, long long>, double> keyedResults;
    std::map<std::pair<std::string, long long>, std::string> texts;
    std::map<std::string, std::deque<std::vector<double>>> outputs;
    // Handles a freeing export was given, and the calls that passed one
    // afterwards; neither is emptied by standin_clear.
    std::unordered_set<const void*> freed;
    std::vector<std::string> freedUses;
};

State& state()
{
    static State* s = new State;  // outlives every caller, also at exit
    return *s;
}

template <class T>
std::string shortest(T value)
{
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back as the same T. A float
    // is therefore formatted as a float: 0.1f is logged as 0.1, not with the longer digits of its
    // double value.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace

Call::Call(const char* name) : name_(name), line_(std::string(name) + "(") {}

void Call::argument(const std::string& text)
{
    if (!first_)
        line_ += ", ";
    first_ = false;
    line_ += text;
}

void Call::text(const char* value)
{
    argument(value == nullptr ? std::string("null") : "\"" + std::string(value) + "\"");
}

void Call::pointer(const void* value)
{
    if (value == nullptr) {
        argument("null");
        return;
    }
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto found = s.handles.find(value);
    // Handles are logged by number, such as #3, and other addresses as ptr, so that the log
    // doesn't depend on where memory was allocated.
    argument(found == s.handles.end() ? std::string("ptr") : "#" + std::to_string(found->second));
    // The line is still incomplete here, so the use is only flagged; finish() records it with the
    // full text.
    if (s.freed.contains(value))
        usesFreed_ = true;
}

void Call::release(const void* handle)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Pointers that newHandle() didn't hand out are ignored.
    if (s.handles.contains(handle))
        s.freed.insert(handle);
}

void Call::flag(bool value) { argument(value ? "true" : "false"); }
void Call::real(double value) { argument(shortest(value)); }
void Call::real(float value) { argument(shortest(value)); }
void Call::integer(long long value)
{
    if (!keyed_) {
        keyed_ = true;
        key_ = value;
    }
    argument(std::to_string(value));
}

bool Call::finish()
{
    State& s = state();
    int how = -1;
    {
        std::lock_guard lock(s.mutex);
        s.log.push_back(line_ + ")");
        // Has to follow the push_back, since it copies the finished line from the end of the log.
        if (usesFreed_)
            s.freedUses.push_back(s.log.back());
        auto [begin, end] = s.failures.equal_range(name_);
        for (auto it = begin; it != end;) {
            // Every failure armed for this name counts down on each call. With 1 and 3 armed, the
            // first call fires one and leaves the other at 2, which then fires on the third call.
            // If two fire together, the later one in the map decides.
            if (--it->second.remaining == 0) {
                how = it->second.how;
                it = s.failures.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (how == 0)
        throw std::runtime_error(std::string("injected failure of ") + name_);
    return how != 1;
}

double Call::result() const
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    // A value stored for this key goes before the one stored for the name alone.
    if (keyed_) {
        auto keyed = s.keyedResults.find({name_, key_});
        if (keyed != s.keyedResults.end())
            return keyed->second;
    }
    auto found = s.results.find(name_);
    return found == s.results.end() ? 0.0 : found->second;
}

const char* Call::textResult() const
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Unlike result(), there is no fallback to the name alone.
    if (!keyed_)
        return "";
    auto found = s.texts.find({name_, key_});
    return found == s.texts.end() ? "" : found->second.c_str();
}

Outputs Call::outputs() const
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto found = s.outputs.find(name_);
    if (found == s.outputs.end() || found->second.empty())
        return Outputs({});
    // Each queued set serves one call, the oldest first.
    std::vector<double> values = std::move(found->second.front());
    found->second.pop_front();
    return Outputs(std::move(values));
}

void* newHandle()
{
    void* block = std::calloc(1, 4096);
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Entries are never removed from the map, not even by standin_clear, so numbers run 1, 2, 3
    // and none is given twice.
    const int id = int(s.handles.size()) + 1;
    s.handles.emplace(block, id);
    return block;
}

} // namespace standin

using standin::state;

VORTA_API int standin_count(void)
{
    std::lock_guard lock(state().mutex);
    return int(state().log.size());
}

VORTA_API const char* standin_call(int index)
{
    std::lock_guard lock(state().mutex);
    if (index < 0 || index >= int(state().log.size()))
        return "";
    // A deque leaves its strings in place when it grows at the end, so the pointer outlasts
    // further logging, until standin_clear.
    return state().log[std::size_t(index)].c_str();
}

VORTA_API int standin_handle(const void* handle)
{
    std::lock_guard lock(state().mutex);
    auto found = state().handles.find(handle);
    // 0 can stand for an unknown pointer because numbering starts at 1.
    return found == state().handles.end() ? 0 : found->second;
}

VORTA_API int standin_freed_use_count(void)
{
    std::lock_guard lock(state().mutex);
    return int(state().freedUses.size());
}

VORTA_API const char* standin_freed_use(int index)
{
    std::lock_guard lock(state().mutex);
    if (index < 0 || index >= int(state().freedUses.size()))
        return "";
    return state().freedUses[std::size_t(index)].c_str();
}

VORTA_API void standin_forget_freed_uses(void)
{
    std::lock_guard lock(state().mutex);
    state().freedUses.clear();
}

VORTA_API void standin_clear(void)
{
    std::lock_guard lock(state().mutex);
    state().log.clear();
    state().failures.clear();
    state().results.clear();
    state().keyedResults.clear();
    state().texts.clear();
    state().outputs.clear();
}

VORTA_API void standin_fail(const char* name, int nth, int how)
{
    // A count below 1 would drop past zero on the first call and never fire.
    if (name == nullptr || nth < 1)
        return;
    std::lock_guard lock(state().mutex);
    state().failures.emplace(name, standin::Failure{nth, how});
}

VORTA_API void standin_result(const char* name, double value)
{
    if (name == nullptr)
        return;
    std::lock_guard lock(state().mutex);
    state().results[name] = value;
}

VORTA_API void standin_result_at(const char* name, long long key, double value)
{
    if (name == nullptr)
        return;
    std::lock_guard lock(state().mutex);
    state().keyedResults[{name, key}] = value;
}

VORTA_API void standin_text(const char* name, long long key, const char* text)
{
    if (name == nullptr)
        return;
    std::lock_guard lock(state().mutex);
    state().texts[{name, key}] = text == nullptr ? "" : text;
}

VORTA_API void standin_output(const char* name, const double* values, int count)
{
    if (name == nullptr || count < 0)
        return;
    std::lock_guard lock(state().mutex);
    // Adds to the queue. A count of 0 queues an empty set, which takes one call's turn and leaves
    // its out-parameters alone.
    state().outputs[name].emplace_back(values, values + count);
}
