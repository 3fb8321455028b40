// The auto-pause cycle of one player: it plays a passage of a set length,
// pauses, plays the same passage again after a wait, repeats that a set
// number of times, and after a further wait goes on from where the first
// play of the passage stopped, where the next passage begins. Its panel
// (pausermousesc.h) copies the settings in, chooses the target and steps it
// on every fast pass of the main window. While the picture window shows a
// movie, the same cycle drives that window's movie player too.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class ppla;

class pausermouse : public platform::Object {
public:
    // Back to the first play of a passage, not yet begun; the target deck
    // must start the cycle again (its reset1 0). The repeat count done, the
    // marks and the movie's flag stay.
    void reset();
    // One step on the main thread: the movie first, then the target deck.
    // A deck is left alone until it is seen playing; from then on the
    // phases run on wall-clock time, whether or not it still plays.
    void timer();
    // The movie step of timer.
    void timermp();

    // The settings, in seconds, and the repeat count: a passage is played
    // again max(1, repeatx - 1) times.
    double continueaftersecs = 0;
    double pauseaftersecs = 0;
    double repeataftersecs = 0;
    std::int64_t repeatx = 0;
    bool enabled = false;
    // The target; may be empty.
    platform::Ref<ppla> pla;

    // The running cycle: the microsecond time stamp at which the phase
    // began (0 not yet begun), the phase (0 first play, 1 wait before a
    // repeat, 2 repeat, 3 wait before going on), the repeats played, and the
    // start of the current passage and of the next one (seconds).
    double counter = 0;
    std::int64_t state = 0;
    std::int64_t repeatcounter = 0;
    double posmarksta = 0;
    double posmark = 0;

private:
    // The setting that measures the phase, in seconds.
    double phaseSetting() const;
    // The phase after a repeat ends, with the repeat counted.
    std::int64_t afterRepeat();
};
