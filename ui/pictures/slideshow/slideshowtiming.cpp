// The slideshow's clock: one tick of the slideshow window's 26 ms timer.
// It works out how far the picture on screen has got (since its switch in
// the timed mode, since the playing track's start point in the audio
// modes), cross-fades the next picture in over the fade length after the
// display end, fades the picture out while the playing deck fades out, and
// moves the show on one row once the cross-fade is over. It draws nothing
// itself: it sets the fade values and asks for a redraw.
#include "ui/pictures/slideshow/slideshowview.h"

#include "base/globals/globalsettings.h"
#include "model/decks/mawradecks.h"
#include "model/decks/pplarecords.h"
#include "model/lists/imgdata.h"
#include "model/lists/imglistsetup.h"
#include "model/lists/plit.h"
#include "platform/clock.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picaltsc.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// The number of pictures per track of an audio mode; 0 for the timed mode.
std::int64_t picturesPerTrack(const QString& item)
{
    for (std::int64_t n = 1; n <= 4; ++n)
        if (item == QStringLiteral("Audio x%1").arg(n))
            return n;
    return 0;
}

} // namespace

void slideShowView::timer()
{
    const Ref<piclistsc> panel = weblist.Get();
    if (!panel || !panel->plist || !view[0] || !view[1])
        return;
    const Ref<imgListSetup> setup = panel->Setup();
    songListsc& list = *panel->plist;

    // A slot without an entry or picture data uses the settings' lengths.
    const Ref<plit> current = slotEntry(0);
    const std::array<double, 10> slide =
        current && current->imgDatap ? current->imgDatap->slide : std::array<double, 10>{};

    const std::int64_t n = picturesPerTrack(setup->intvStr(5, -1));
    double e = 0, L = 0, F = 0, O = 0, G = 0;
    std::int64_t k = 0;
    Ref<ppla> playing;
    if (n == 0) {
        L = slide[3] == 0 ? setup->DefaultLengthSecs() : slide[3];
        F = slide[4] == 0 ? setup->DefaultFadesecs() : slide[4];
        e = (platform::Microseconds() - Pos_set) / 1000000.0;
    } else {
        playing = mawra::deckPlayer(Globals::NowPlaying);
        const Ref<ppla> other = mawra::deckPlayer(Globals::otherdeck);
        if (!playing || !other || !playing->fadeinfop || !other->fadeinfop)
            return;
        const double S = playing->StartTime(0);
        e = playing->Position(0) - S;
        L = playing->fadeinfop->fadeinStart - S;
        O = playing->fadeinfop->fadeOutStart - S;
        G = playing->fadeinfop->fadeOutLength;
        F = other->fadeinfop->fadeinLength;
        if (setup->intv[2] == 0) {
            F = 0;
            G = 0;
        }
        if (n >= 2) {
            const double s = L / double(n);
            // Before the start point, or with no room for slots, the first
            // slot counts.
            const std::int64_t slot = s > 0 && e >= 0 ? std::int64_t(std::floor(e / s)) % n : 0;
            k = slot;
            if (axNpos == -1 || axNf == 0) {
                if (axNpos != -1)
                    axNpos = slot;
                axNf = -1;
            }
            L = L / double(n) * double(axNpos + 1);
            O = O / double(n) * double(axNpos + 1);
            if (axNpos < n - 1) {
                F = F / double(n);
                G = G / double(n);
            }
        }
    }
    outf = -1;
    if (L == -1)
        return;
    if (e > L + F) {
        bool change = true;
        if (n == 1)
            change = playing->TheItem != axSwitPl;
        else if (n >= 2)
            change = k != axNSwitN || playing->TheItem != axSwitPl;
        if (!change)
            return;
        axNf = 0;
        if (n >= 1)
            axSwitPl = playing->TheItem;
        axNSwitN = k;
        if (setup->intv[4] == 0 && list.listn() == list.ListCount() - 1) {
            if (setup->intv[1] == 0) {
                panel->StartStop(0);
                return;
            }
            reachedEnd = 1;
        }
        std::swap(view[0], view[1]);
        crossf = 0;
        const std::int64_t row = list.listn();
        list.listn(true, row == list.ListCount() - 1 ? 0 : row + 1);
        Load(1, 0);
        Pos_set = platform::Microseconds();
        redraw();
        return;
    }
    bool faded = false;
    if (e > L) {
        axNf = 1;
        crossf = std::min(1.0, (e - L) / F);
        faded = true;
    }
    if (O != 0 && e > O) {
        axNf = 1;
        outf = G == 0 ? 0 : 1 - std::min(1.0, (e - O) / G);
        faded = true;
    }
    if (faded)
        redraw();
}
