// The device "Decks AB Alternative": the compact form of the two main decks,
// each a small wave-deck display over a bar of deck buttons. With "Wider
// Waves" off the two decks stand side by side, the displays on one row and
// the bars on the next; with it on each deck takes a row of its own, its
// display in the first column and its bar in the second. The waveform band
// goes between (unless the tab's "Waveform" option keeps it away from the
// decks), then the rows under the decks.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/registry/mawra.h"
#include "ui/main/placement/placementhelpers.h"

using placementhelpers::columnLeft;
using placementhelpers::showAt;

bool maw::UpdUIAddDevSmallDecks(const QString&, std::int64_t& top, std::int64_t, std::int64_t)
{
    wavedeckbottomsc& barA = *mawra::wavedeckbottom[0];
    wavedeckbottomsc& barB = *mawra::wavedeckbottom[1];
    wavedeckdisplaysc& displayA = *barA.wavedeckdisplay;
    wavedeckdisplaysc& displayB = *barB.wavedeckdisplay;
    if (displayA.s_Visibleget())
        return true;

    const std::int64_t second = columnLeft(tabl, 1);
    const bool withWaveforms = !placementhelpers::tabOption(11);
    if (!Globals::widerwaves) {
        if (!updUItestifhidden(barA.wavedeckdisplay)) {
            displayA.s_visible(false, true);
            displayB.s_visible(false, true);
            displayA.lef = tabl;
            displayA.topp = top;
            displayB.lef = second;
            displayB.topp = top;
            top += displayA.hei;
        }
        if (withWaveforms)
            UpdUIAddDev(QStringLiteral("Waveforms"), top, 0, 0);
        if (!updUItestifhidden(mawra::wavedeckbottom[0])) {
            barA.s_visible(false, true);
            barB.s_visible(false, true);
            barA.lef = tabl;
            barA.topp = top;
            barB.lef = second;
            barB.topp = top;
            top += barA.hei;
        }
    } else {
        // Deck A's row is as high as its bar; with the bar hidden, as high
        // as its display, so that the next row never covers the display.
        const bool displayPlaced = !updUItestifhidden(barA.wavedeckdisplay);
        if (displayPlaced)
            showAt(displayA, tabl, top);
        if (!updUItestifhidden(mawra::wavedeckbottom[0])) {
            showAt(barA, second, top);
            top += barA.hei;
        } else if (displayPlaced) {
            top += displayA.hei;
        }
        if (withWaveforms)
            UpdUIAddDev(QStringLiteral("Waveforms"), top, 0, 0);
        if (!updUItestifhidden(barB.wavedeckdisplay)) {
            showAt(displayB, tabl, top);
            showAt(barB, second, top);
            top += barB.hei;
        }
    }

    // The help labels name the part of the layout, also for the controls
    // the user hid.
    for (wavedeckbottomsc* bar : {&barA, &barB}) {
        bar->wavedeckdisplay->helpWheret = QStringLiteral("Small Decks Top");
        bar->helpWheret = QStringLiteral("Small Decks Bottom");
    }
    UpdUIAddDev(QStringLiteral("decks __"), top, 0, 0);
    return false;
}
