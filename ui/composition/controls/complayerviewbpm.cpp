// The BPM display "bpm": it shows the current part's tempo as heard, takes
// a dragged or typed tempo, and a right click opens the tempo menu:
// "Halve", "Double" and candidate tempos (the composition's common tempo,
// the deck view player's, the current part's length tempo, the player's
// output tempo, the tapped tempo), each text once, each item carrying its
// tempo unrounded. Every change stores the undo step "set bpm" first.
#include "ui/composition/view/complayerview.h"

#include "base/common/numbertext.h"
#include "composition/complayerpart.h"
#include "model/decks/ppla.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/mawra.h"

using platform::New;
using platform::Ref;
using platform::Variant;

Variant complayerview::bpmField(const Variant& value, std::int64_t code, const Ref<sc>& control)
{
    compLayer& c = *clp;
    const Ref<compLayerPart> p = Curp();
    if (code == 0)
        return p ? Variant(p->bpmScaled()) : Variant();
    if (code == 2) {
        c.undoStore(QStringLiteral("set bpm"), 0);
        c.setBPM(value.DoubleValue(), 0);
        return Variant();
    }
    if (code != 35)
        return Variant();
    c.undoStore(QStringLiteral("set bpm"), 0);
    auto menu = New<DMenu>();
    menu->AddItem(QStringLiteral("Halve"), QString());
    menu->AddItem(QStringLiteral("Double"), QString());
    menu->addsep();
    const double reference = c.getBPM();
    const Ref<deckaltviewsc> deck = plaview.Get();
    const Ref<ppla> player = deck ? deck->pla : nullptr;
    struct Candidate {
        double tempo;
        bool always;
        const char* suffix;
    };
    std::vector<Candidate> candidates = {{c.CommonBPM(), false, ""}, {player ? player->BPM() : 0, false, ""}};
    if (p)
        candidates.push_back({p->lenBPMInfo(), false, " (Current Len)"});
    candidates.push_back({player ? player->outBPM() : 0, false, ""});
    candidates.push_back({mawra::TappedBPM(), true, ""});
    QStringList offered;
    for (const Candidate& k : candidates) {
        if (k.tempo == 0 || (!k.always && k.tempo == reference))
            continue;
        const QString text = Globals::FormatBPM(k.tempo, 1);
        if (offered.contains(text))
            continue;
        offered.append(text);
        menu->AddItem(text + QLatin1String(k.suffix), QString());
        menu->LastItem()->Tag = Variant(k.tempo);
    }
    showMenuAt(menu, control, QStringLiteral("bpm menu"));
    return Variant(true);
}
