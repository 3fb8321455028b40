/*
 * Walks the composition documents and clears the references that their background decks and
 * players hold back to them, so the cycles no longer keep either side alive.
 */
#include "ui/main/assembly/backgrounddecks.h"

#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/wave/wavec.h"

namespace assembly {

void releaseBackgroundDecks()
{
    for (const platform::Ref<compLayer>& document : Globals::complayerp) {
        if (!document || !document->clextp)
            continue;
        clext& extras = *document->clextp;
        // This copy keeps the view alive until its parts are unlinked, even once the document's
        // own reference is cleared below.
        if (const platform::Ref<deckaltviewsc> view = extras.bkfilepla_view) {
            view->clp = nullptr;
            if (view->tempom)
                view->tempom->clp = nullptr;
            for (const platform::Ref<wavec>& wave : {view->wave, view->wave2})
                if (wave)
                    wave->clp = nullptr;
            if (view->pla)
                view->pla->clp = nullptr;
            extras.bkfilepla_view = nullptr;
        }
        // Runs without a view too, since the players refer to the document themselves.
        for (const platform::Ref<ppla>& player : {extras.bkfilepla, extras.plav})
            if (player)
                player->clp = nullptr;
    }
}

} // namespace assembly
