/*
 * Sets the master tempo state and pushes it to the decks. init and tempo_setpreset change only the
 * shared variables; no deck is touched until updatePlayers walks the registry. A set-up must
 * exist, from either of them, before gettempopresetname reads it.
 */
#include "model/decks/mainadjustmodule.h"

#include "model/bridge/mainwindowrequests.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"

namespace mainadjustmodule {

void init()
{
    pitchv = 0;
    ratev = 1;
    tempov = 1;
    tempo_preset = Module2::tempoModeDefaultGet(playbackOptions::tempoModeDefaultType(QString()));
}

QString gettempopresetname()
{
    const tempoModeSetup& preset = *tempo_preset;
    return preset.name.isEmpty() ? preset.typeStr(preset.typeval) : preset.name;
}

void tempo_setpreset(std::int64_t type, const platform::Ref<tempoModeSetup>& setup)
{
    // Duplicated so that later edits to the caller's set-up leave the master one alone.
    tempo_preset = setup ? setup->Duplicate() : Module2::tempoModeDefaultGet(type);
}

void updatePlayers(std::int64_t mode)
{
    // A copy: a deck's update may construct or drop deck objects.
    const QList<platform::WeakRef<ppla>> registered = pla;
    for (const platform::WeakRef<ppla>& entry : registered) {
        // The strong reference keeps the deck alive through its update; a deck already gone gives
        // nothing.
        const platform::Ref<ppla> player = entry.Get();
        if (!player)
            continue;
        player->tempoModeUpdate();
        player->Rate();
        player->updtempomodifier = 1;
    }
    if (mode == 1)
        return;
    mainwindow::requests().TempoViewsRefresh();
}

} // namespace mainadjustmodule
