// "Set Len", "Cue Length" and "Cue Len Test". "Set Len" sets the current
// part's length from the play position within the part; with Shift from
// the selected track's player (its distance from the item's start point at
// the speed it plays); a right click opens the part-length menu instead.
// "Cue Length" switches the document's cue-length mode and cues the part
// again; "Cue Len Test" only switches its flag.
#include "ui/composition/view/complayerview.h"

#include "base/system/keyboardstate.h"
#include "composition/complayerpart.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "ui/composition/view/viewnames.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::lengthButtons(const QString& name, std::int64_t code, const Ref<sc>& control)
{
    using clview::is;
    if (code != 2)
        return std::nullopt;
    compLayer& c = *clp;
    if (is(name, "Set Len")) {
        c.undoStore(QStringLiteral("set part length"), 0);
        const Ref<compLayerPart> p = Curp();
        if (!p)
            return std::nullopt;
        if (Keyboard::AsyncShiftKey()) {
            c.undoStore(QStringLiteral("set part length pla"), 0);
            // Without a track's player there is nothing to measure: the
            // length stays as it was.
            const Ref<ppla> player = c.pla();
            if (!player)
                return std::nullopt;
            const Ref<pplastate> state = player->pst();
            double d = player->Position(0) - player->StartTime(0);
            if (state && state->reverse == 1)
                d = player->StartTime(0) - player->Position(0);
            p->lenFromScaled(d / player->OutputTempo());
            lenpDrawN();
        } else if (RightClick()) {
            ShowLenMenu(control, QStringLiteral("set len menu"));
        } else {
            p->lenFromScaled(c.partPositionSecs());
        }
        lenpDrawN();
    } else if (is(name, "Cue Length")) {
        c.CueLengthMode(1 - c.cuelengthmodev);
        c.CuePart(false, 0);
        if (const Ref<deckaltviewsc> deck = plaview.Get())
            if (deck->bm)
                deck->bm->DrawAllControls2();
    } else if (is(name, "Cue Len Test")) {
        c.cuelengthtestmode = 1 - c.cuelengthtestmode;
    }
    return std::nullopt;
}
