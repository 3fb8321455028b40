// The slow pass's automix button icon: both automix buttons show the stop
// icon while the program mixes on its own and a main deck plays, the start
// icon otherwise. The icons are swapped only when the wanted one differs
// from the one set last, so a pass without a change costs at most two deck
// queries and no redraw.
#include "ui/main/scheduler/slowpassparts.h"

#include "model/transitions/mixsettings.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/controls/genbutra.h"

using platform::Ref;

void maw::SlowTimer_AutomixIcon()
{
    // Deck B is asked only when deck A does not play, neither deck in
    // manual mixing.
    const Ref<ppla> deckA = slowpass::mainDeck(*this, 0);
    const Ref<ppla> deckB = slowpass::mainDeck(*this, 1);
    if (!deckA || !deckB)
        return;
    const bool stopWanted = Globals::mmoAS() && (deckA->IsPlaying() || deckB->IsPlaying());
    // lastsetstopicon is true while the start icon is set.
    if (lastsetstopicon == !stopWanted)
        return;
    const Ref<maincontrolssc> panel = slowpass::mainControls(*this);
    if (!panel)
        return;
    lastsetstopicon = !stopWanted;
    const QString picture = stopWanted ? QStringLiteral("stopiconmask") : QStringLiteral("starticonmask");
    for (const Ref<genbutra>& button : panel->automixb) {
        button->SetIcon(imageModul::giff(picture, QString(), 0, QString(), false));
        button->Draw(nullptr, false, false);
    }
}
