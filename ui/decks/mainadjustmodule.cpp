/*
 * Keeps the master tempo state and passes it on to the decks. Choosing a preset only replaces the
 * stored set-up; the decks follow when updatePlayers runs. The preset is dereferenced without a
 * check when its name is asked for, so init or tempo_setpreset must come first.
 */
#include "ui/decks/mainadjustmodule.h"

#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/registry/mawra.h"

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
    // An unnamed set-up is shown by the text of its type.
    const tempoModeSetup& preset = *tempo_preset;
    return preset.name.isEmpty() ? preset.typeStr(preset.typeval) : preset.name;
}

void tempo_setpreset(std::int64_t type, const platform::Ref<tempoModeSetup>& setup)
{
    // A given set-up is duplicated, so the master preset is a separate object from the caller's;
    // type counts only when no set-up is given.
    tempo_preset = setup ? setup->Duplicate() : Module2::tempoModeDefaultGet(type);
}

namespace {

void refreshView(const platform::Ref<tempoModifiersc>& view)
{
    if (view && view->s_Visibleget())
        view->viewrefresh(0);
}

// Redraws the panel's children of those names, while the panel is shown.
void redrawNamed(const platform::Ref<sc>& panel, std::initializer_list<const char*> names)
{
    // A null panel, or one that is no container, gives null here and nothing is redrawn.
    const platform::Ref<scContainer> container(std::dynamic_pointer_cast<scContainer>(panel.shared()));
    if (!container || !container->s_Visibleget())
        return;
    for (const char* name : names)
        for (const platform::Ref<sc>& control : container->Controls)
            if (control && control->s_name == QLatin1String(name))
                control->Draw(nullptr, false, false);
}

} // namespace

void updatePlayers(std::int64_t mode)
{
    // A copy: a deck's update may construct or drop deck objects.
    const QList<platform::WeakRef<ppla>> registered = pla;
    for (const platform::WeakRef<ppla>& entry : registered) {
        const platform::Ref<ppla> player = entry.Get();
        if (!player)
            continue;
        player->tempoModeUpdate();
        player->Rate();
        player->updtempomodifier = 1;
    }
    // Mode 1 stops once the decks are updated; other values go on to redraw the visible views.
    if (mode == 1)
        return;
    refreshView(Module2::tempoModifierView);
    for (const platform::Ref<tempoModifiersc>& view : Module2::tempoModifierViewA)
        refreshView(view);
    redrawNamed(mawra::cfmixerp, {"deckBPM0", "deckBPM1"});
    redrawNamed(mawra::mainadjustp, {"masterDeckBPM0", "masterDeckBPM1"});
}

} // namespace mainadjustmodule
