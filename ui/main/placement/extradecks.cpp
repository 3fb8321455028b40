// The extra deck devices "Deck C" to "Deck G (Transition Samples)": the
// deck's view with the strip under it, and for decks C, D and E the loop
// row (with the deck's strip beside the loop view) and the tempo-modifier
// row when the tab asks for them. Each row is placed by itself, so a row
// already shown or hidden does not keep the later ones out.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "base/values/tabclass.h"

namespace {

// The deck index of the device name, -1 for none.
std::int64_t deckIndex(const QString& name)
{
    static const char* const names[] = {"Deck C", "Deck D", "Deck E", "Deck F (Transition Samples)",
                                        "Deck G (Transition Samples)"};
    for (std::int64_t i = 0; i < std::int64_t(std::size(names)); ++i)
        if (platform::TextEquals(name, QLatin1String(names[i])))
            return i;
    return -1;
}

} // namespace

bool maw::UpdUIAddDevExtraDeck(const QString& name, std::int64_t& top, std::int64_t, std::int64_t)
{
    const std::int64_t i = deckIndex(name);
    if (i < 0)
        return false;
    const platform::Ref<deckaltviewsc> view = platform::At(playbackOptions::deckaltview, i);
    UpdUIAddDevM(top, view, nullptr);
    UpdUIAddDevM(top, view->bm, nullptr);
    // Decks F and G play transition samples and have no rows beneath.
    if (i > 2)
        return false;
    const TabClass& tab = *Globals::ctab;
    if (platform::At(tab.boolv, 12 + i))
        UpdUIAddDevM(top, platform::At(playbackOptions::loopViewAlt, i), view->lpp);
    if (platform::At(tab.boolv, 9 + i))
        UpdUIAddDevM(top, platform::At(Module2::tempoModifierViewA, i), nullptr);
    return false;
}
