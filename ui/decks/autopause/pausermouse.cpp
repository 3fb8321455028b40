/*
 * Steps the cycle by polling: a call of timer measures how long the current phase has lasted and,
 * once its length is over, stops or starts the player and moves on to the next phase. The movie
 * step runs before the deck step, and both use the same counter, state and marks. A player's
 * reset1 tells whether the cycle has taken it up: at 0 the step waits for play to begin, then
 * starts at phase 0.
 */
#include "ui/decks/autopause/pausermouse.h"

#include "model/decks/ppla.h"
#include "model/library/picmod.h"
#include "ui/dialogs/picwin.h"
#include "platform/clock.h"
#include "ui/decks/deckviews.h"

namespace {

// A deck's phases run this much longer than their setting: the faded stop
// and the start take their time on a deck.
constexpr double kDeckExtraSecs = 1.2;

bool runOut(double since, double length) { return (platform::Microseconds() - since) / 1000000.0 > length; }

} // namespace

void pausermouse::reset()
{
    counter = 0;
    state = 0;
    if (pla)
        pla->reset1 = 0;
}

double pausermouse::phaseSetting() const
{
    switch (state) {
    case 1:
        return repeataftersecs;
    case 3:
        return continueaftersecs;
    default:
        return pauseaftersecs;
    }
}

std::int64_t pausermouse::afterRepeat()
{
    // With repeatx 4 the counter reaches 1, 2 and 3: the first two lead to another wait, the third
    // to the wait before going on.
    ++repeatcounter;
    return repeatcounter < repeatx - 1 ? 1 : 3;
}

void pausermouse::timer()
{
    if (!enabled) {
        reset();
        return;
    }
    timermp();
    if (!pla)
        return;
    ppla& deck = *pla;
    if (deck.reset1 == 0) {
        if (!deck.IsPlaying())
            return;
        deck.reset1 = 1;
        counter = 0;
        state = 0;
    }
    const double length = phaseSetting() + kDeckExtraSecs;
    // Time and passage start are taken together, so the phase is measured from the position noted
    // here.
    if (counter == 0) {
        counter = platform::Microseconds();
        posmarksta = deck.Position(0);
    }
    if (!runOut(counter, length))
        return;
    switch (state) {
    case 0:
        deck.stopfaded(0);
        // Taken in phase 0 and left alone by the repeats, so going on later starts where the first
        // play stopped.
        posmark = deck.Position(0);
        counter = platform::Microseconds();
        repeatcounter = 0;
        state = 1;
        break;
    case 1:
        // Started first, then moved: the move clears reset1, set back here.
        deck.Play();
        deck.Position(false, false, 0, posmarksta);
        deck.reset1 = 1;
        counter = platform::Microseconds();
        state = 2;
        break;
    case 2:
        deck.stopfaded(0);
        counter = platform::Microseconds();
        state = afterRepeat();
        break;
    default:
        deck.Play();
        deck.Position(false, false, 0, posmark);
        deck.reset1 = 1;
        // The next passage starts at this mark; counter is not 0 from here on, so the position is
        // not read again for it.
        posmarksta = posmark;
        counter = platform::Microseconds();
        state = 0;
        break;
    }
}

void pausermouse::timermp()
{
    if (!picmod::picwinopen || !picwin::mp || !picwin::mp->hascontent())
        return;
    movp& movie = *picwin::mp;
    if (movie.reset1 == 0) {
        if (!movie.ispl)
            return;
        movie.reset1 = 1;
        counter = 0;
        state = 0;
    }
    // No extra time for the movie: a setting of 10 s lasts 10 s here and 11.2 s on the deck.
    const double length = phaseSetting();
    if (counter == 0) {
        counter = platform::Microseconds();
        posmarksta = movie.position;
    }
    if (!runOut(counter, length))
        return;
    // The position is set on the platform control itself, which leaves the
    // player's reset1 as it is.
    switch (state) {
    case 0:
        movie.Stop();
        posmark = movie.position;
        counter = platform::Microseconds();
        repeatcounter = 0;
        state = 1;
        break;
    case 1:
        movie.Play();
        movie.position = posmarksta;
        counter = platform::Microseconds();
        state = 2;
        break;
    case 2:
        movie.Stop();
        counter = platform::Microseconds();
        state = afterRepeat();
        break;
    default:
        movie.Play();
        movie.position = posmark;
        posmarksta = posmark;
        counter = platform::Microseconds();
        state = 0;
        break;
    }
}
