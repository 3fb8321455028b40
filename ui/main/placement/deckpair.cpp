// The deck pair devices: one control per main deck side by side on one row,
// deck A's in the first column, deck B's in the second, the row as high as
// deck A's control. "Decks AB" and "Decks n" place the two player panels and
// then the waveform band and the rows under the decks; "Decks AB Alternative
// Times" and "Decks AB Alternative Buttons" place the time displays or the
// button strips of the bottom wave decks, unless the tab shows the whole
// small deck layout.
#include "ui/main/maw.h"

#include "platform/text.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/registry/mawra.h"
#include "ui/main/placement/placementhelpers.h"

#include <array>

using placementhelpers::columnLeft;
using platform::Ref;
using platform::TextEquals;

namespace {

bool tabShows(const QString& device)
{
    for (const QString& entry : Globals::ctab->Shown)
        if (TextEquals(entry, device))
            return true;
    return false;
}

} // namespace

bool maw::UpdUIAddDevDeckPair(const QString& name, std::int64_t& top, std::int64_t, std::int64_t)
{
    const bool times = TextEquals(name, QStringLiteral("Decks AB Alternative Times"));
    const bool buttons = TextEquals(name, QStringLiteral("Decks AB Alternative Buttons"));
    const bool players = !times && !buttons;

    std::array<Ref<sc>, 2> pair;
    for (std::size_t deck = 0; deck < 2; ++deck) {
        if (players)
            pair[deck] = mawra::playerbackground(std::int64_t(deck));
        else if (buttons)
            pair[deck] = mawra::wavedeckbottom[deck];
        else
            pair[deck] = mawra::wavedeckbottom[deck]->wavedeckdisplay;
    }
    if (pair[0]->s_Visibleget())
        return true;
    if (!players && tabShows(QStringLiteral("Decks AB Alternative")))
        return true;
    if (players) {
        mawra::playerbackground(0)->mtab = 1;
        mawra::playerbackground(1)->mtab = 1;
    }

    if (!updUItestifhidden(pair[0])) {
        pair[0]->s_visible(false, true);
        pair[1]->s_visible(false, true);
        pair[0]->lef = tabl;
        pair[0]->topp = top;
        pair[1]->lef = columnLeft(tabl, 1);
        pair[1]->topp = top;
        top += pair[0]->hei;
    }

    // The waveform band and the rows under the decks follow the deck row,
    // also when the user hid the decks themselves.
    if (players) {
        if (!placementhelpers::tabOption(11))
            UpdUIAddDev(QStringLiteral("Waveforms"), top, 0, 0);
        UpdUIAddDev(QStringLiteral("decks __"), top, 0, 0);
    }
    return false;
}
