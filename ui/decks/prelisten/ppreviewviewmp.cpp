/*
 * Shows a movie player's position as one strip and turns presses and drags into play, cue and
 * position changes. Update copies the movie's state into form, posint and label and asks for a
 * drawing; DrawContent paints the time and cursor and stores the values that ContentChanged
 * compares. Dragger writes the movie's position but not posint, so the cursor takes its new place
 * after the next Update.
 */
#include "ui/decks/prelisten/ppreviewviewmp.h"

#include "base/common/timetext.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "platform/numbers.h"
#include "ui/decks/deckviews.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"

#include <algorithm>

using platform::Ref;

namespace {

// The track's frame begins at this x; presses from one pixel further seek.
constexpr std::int64_t kTrackLeft = 60;

} // namespace

void ppreviewViewmp::Constructor() { helpWheret = QStringLiteral("Prelisten Player"); }

// The track's left edge at 60 plus 2 pixels left free at the right.
std::int64_t ppreviewViewmp::janaWid() const { return wid - 62; }

void ppreviewViewmp::Update()
{
    if (!mp)
        return;
    movp& movie = *mp;
    const double p = movie.position;
    form = Globals::FormTimeH(p, 2);
    // The mark is part of form, so ContentChanged notices a start or stop without a flag of its
    // own.
    if (movie.ispl)
        form += QStringLiteral(">");
    // With wid 262 the track is 200 wide; second 30 of 120 gives 50, so the cursor stands at x
    // 110.
    posint = movie.duration > 0 ? platform::Trunc(p / movie.duration * double(janaWid())) : 0;
    label = movie.title;
    Draw(nullptr, false, false);
}

bool ppreviewViewmp::ContentChanged() { return form != lastform || posint != lastposint || label != oldLabel; }

void ppreviewViewmp::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Colormods::getbackcolor);
    g->fillEntire();
    g->ForeColor(MoreGlobals::ListColors[15]);
    if (mp && mp->hascontent()) {
        g->TextFont(Globals::ListTextFont);
        g->TextSize(12);
        g->DrawStrTC(form, 0, 2, 18);
        if (wid > kTrackLeft) {
            g->ForeColor(Colormods::JoinColors(Colormods::gettextcolor, Colormods::getbackcolor));
            g->DrawRect(kTrackLeft, 2, janaWid(), hei - 4);
            if (mp->duration > 0)
                g->DrawLine(kTrackLeft + posint, 2, kTrackLeft + posint, hei - 2);
        }
    }
    lastposint = posint;
    lastform = form;
    oldLabel = label;
}

bool ppreviewViewmp::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (!mp || !mp->hascontent())
        return false;
    if (x >= kTrackLeft + 1) {
        Dragger(x);
        return true;
    }
    if (RightClick())
        mp->Cue();
    else
        mp->Playpause();
    Draw(nullptr, false, false);
    return false;
}

void ppreviewViewmp::MouseDrag(std::int64_t x, std::int64_t) { Dragger(x); }

void ppreviewViewmp::Dragger(std::int64_t x)
{
    if (!mp)
        return;
    movp& movie = *mp;
    // A track of no width (a strip of 62 pixels) counts as one pixel wide.
    const double track = double(std::max<std::int64_t>(1, janaWid()));
    // The reverse of the sum in Update: with a track 200 wide and a duration of 120, x 160 gives
    // second 60. A drag left of the track stops at 0.
    movie.position = std::max(0.0, double(x - kTrackLeft) / track * movie.duration);
    Draw(nullptr, false, false);
}
