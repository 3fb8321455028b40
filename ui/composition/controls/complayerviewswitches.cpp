// "FX w Rep", "Lock FXP", "Mono" and "Set": the current part's effect
// automation across repeats and its effect-point lock, and the selected
// track's mono switch and start point (taken from its player's position).
#include "ui/composition/view/complayerview.h"

#include "composition/complayerpart.h"
#include "model/decks/ppla.h"
#include "ui/composition/view/viewnames.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::switchButtons(const QString& name, std::int64_t code)
{
    using clview::is;
    if (code != 2)
        return std::nullopt;
    const bool fxRepeat = is(name, "FX w Rep"), lock = is(name, "Lock FXP"), mono = is(name, "Mono"),
               start = is(name, "Set");
    if (!fxRepeat && !lock && !mono && !start)
        return std::nullopt;
    const Ref<compLayerPart> p = Curp();
    if (!p)
        return std::nullopt;
    if (fxRepeat) {
        p->fxwRepeat(1 - p->fxwRepeatv);
    } else if (lock) {
        clp->undoStore(QStringLiteral("lock/unlock effect points"), 0);
        p->lockFXP(!p->lockFXP());
    } else if (const Ref<complayerLayer> l = p->selLayer()) {
        if (mono) {
            l->mono(1 - l->mono());
        } else {
            clp->undoStore(QStringLiteral("track start set"), 0);
            if (const Ref<ppla> player = l->pla())
                player->saveAsStart(-1, QString());
        }
    }
    return std::nullopt;
}
