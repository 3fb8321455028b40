// Keeps the transitions along a song list up to date: walks the list's audio
// rows and has the transition computation rebuild each hand-over, on demand
// and on deadlines. The main window makes one for its main song list and
// drives its deadlines from its timer pass (CheckUpdate).
//
// Deadlines count in ticks (1/60 s) of the platform's tick counter; one is
// due once the count has reached it. A pass never waits for decoding: it
// stops at the first entry whose file is not ready and resumes 40 ticks later
// from that row.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>

class fadtem;
class songListsc;
class ttransiReset;

class ttransiResetList : public platform::Object {
public:
    // Kinds of pass.
    static constexpr std::int64_t kResume = 0;  // go on with an unfinished pass
    static constexpr std::int64_t kNow = 1;     // start the hand-over to the next entry now
    static constexpr std::int64_t kFull = 2;    // every row
    static constexpr std::int64_t kOne = 3;     // the navigation row only

    explicit ttransiResetList(const platform::Ref<songListsc>& list);

    // Runs a due deadline, the full pass before the resumed one; at most one
    // pass per call.
    void CheckUpdate();
    // A full pass `delay` ticks from now, replacing a pending one.
    void timedReset(std::int64_t delay);
    // One pass of the kind, with the template (or nothing).
    void update(std::int64_t kind, const platform::Ref<fadtem>& templ);

    // The row a full or resumed pass works at, -1 when none is pending.
    std::int64_t finishedList = 0;
    // The song list, held weakly: the list holds this object.
    platform::WeakRef<songListsc> list;
    // 0: the full pass, 1: the resumed pass; 0 = no deadline.
    std::array<std::int64_t, 2> timed{0, 0};
    platform::Ref<ttransiReset> tt;

private:
    // A deadline `delay` ticks from now; never 0, which means none.
    static std::int64_t deadline(std::int64_t delay);
    static bool due(std::int64_t deadline);
};
