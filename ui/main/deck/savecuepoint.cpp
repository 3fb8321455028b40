// The save-cue-point buttons of the two main on-screen decks: each has the
// eject button's face and shape with the save-cue-point icon, and its click
// stores the play position of the player its deck shows at that moment as
// the start point of the loaded entry.
#include "ui/main/maw.h"

#include "model/decks/ppla.h"
#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void maw::SaveCuePointButtonWD_openevent(const Ref<basicbuttonsc>& button)
{
    button->PicR(ProGrophics::dpejectbutton);
    button->icon = imageModul::giff(QStringLiteral("dsavecuepointicon"));
    button->picmask = imageModul::giffe(QStringLiteral("dejectbuttonmask"));
}

void maw::SaveCuePointButtonWD_action(const Ref<basicbuttonsc>&, std::int64_t index)
{
    // The binding of on-screen decks follows the mix mode and the
    // now-playing deck, so the player is looked up at the click.
    mawra::GuiPlayer(index)->saveAsStartT();
}
