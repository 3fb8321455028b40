// Duplicates of the selected objects of one of the editor's lists, inserted
// after the last selected one under unique names, as one undo step; with
// "continue" each part copy's tracks start where its source's tracks end.
#include "ui/composition/view/complayerview.h"

#include "composition/complayercopy.h"
#include "composition/complayermod.h"
#include "composition/complayerpart.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"

#include <algorithm>

using platform::Ref;

// The buffer is filled before anything changes, so an empty selection ends the call without an
// undo step. The insertion then goes through listEdit, the refreshes follow it, and the "continue"
// shift comes afterwards.
void complayerview::Duplicate(std::int64_t list, const QString& modeText)
{
    // Lists 1 and 3 hold the layers of a part, so without that part there is no array to insert
    // into.
    if (!clp || list < 0 || list > 4 || ((list == 1 || list == 3) && !clp->partOfLayers(list)))
        return;
    const std::vector<Ref<compLayerObj>> objects = clp->listArr(list);
    auto buffer = platform::New<compLayerCopy>();
    buffer->clp = clp;
    for (const Ref<compLayerObj>& each : objects)
        if (each && each->selected)
            buffer->add(each, 0);
    if (buffer->Count() == 0)
        return;
    clp->undoStore(QStringLiteral("duplicate"), 0);
    compLayerPart* owner = clp->partOfLayers(list).get();
    clp->listEdit(list, [&](std::vector<Ref<compLayerObj>>& entries) {
        // The position has to be read before deselectArr clears the selection it is found from.
        // With at = 3, three copies are handed positions 3, 4 and 5, which keeps their order.
        const std::int64_t at = complayermod::arrLastSel(entries);
        complayermod::deselectArr(entries);
        for (std::int64_t j = 0; j < buffer->Count(); ++j)
            complayermod::arrPasteRename(entries, at + j, buffer->items[std::size_t(j)], -1, owner, clp, nullptr);
    });
    if (const Ref<compLayerList> shown = clp->list(list))
        shown->Update(1);
    clp->cp_updateLayers(1);
    if (modeText == QLatin1String("continue")) {
        for (const Ref<compLayerObj>& each : buffer->items) {
            const Ref<compLayerPart> part = complayerview::asA<compLayerPart>(each);
            if (!part)
                continue;
            for (std::size_t j = 0; j < part->layer.size(); ++j) {
                const Ref<complayerLayer>& track = part->layer[j];
                const Ref<ppla> player = track->pla();
                // A track whose player is in an active loop keeps its start.
                if (player && player->state_loopactive())
                    continue;
                const Ref<plit>& entry = track->item;
                if (!entry || !entry->pst())
                    continue;
                const double start = entry->StartTime(1, false);
                const double tempo = entry->pst()->outputtempo();
                // The part's length in seconds is multiplied by the track's tempo to give the
                // distance played in the file: 8 seconds at tempo 1.5 advance 12. With
                // scaleLengthToRatev at 1, the first track takes the plain length and the others
                // the scaled length times their tempo.
                double advance = 0;
                if (part->scaleLengthToRatev == 1)
                    advance = j == 0 ? part->lenSecs() : part->lenSecsScaled() * tempo;
                else
                    advance = part->lenSecs() * tempo;
                // A reversed track runs towards the beginning, so its start moves back and stops
                // at zero: from 10 with an advance of 12 it becomes 0, while a forward track goes
                // to 22.
                const double moved = entry->pst()->reverse == 1 ? std::max(0.0, start - advance) : start + advance;
                entry->pst()->saveAsStart(entry, moved, QStringLiteral("nolink"), platform::Self(clp));
                if (player)
                    player->Cue(start, false, 0);
            }
        }
    }
    clp->listChange(list);
}
