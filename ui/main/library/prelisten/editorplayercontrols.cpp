// The main window's handlers of the editor player's controls: the timeline
// display seeks the player when the mouse is released on it, the editor
// wave keeps the timeline's shown position in step, and the save-cue-point
// button stores the player's position as the entry's start point.
#include "ui/main/maw.h"

#include "model/decks/ppla.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void maw::EditorDisplay_SetPosition(const Ref<EditorDisplayClasssc>&, double seconds)
{
    // One step, no fade; the player keeps it short of the file's end.
    mawra::editorplayer->Position(false, false, 0, seconds);
}

void maw::EditorWave_PositionChange(const Ref<wavec>&, double seconds, bool)
{
    // The wave has moved its player itself where its option says so.
    EditorDisplay->Position(seconds);
}

void maw::EditorSaveCuePointButton_openevent(const Ref<basicbuttonsc>& button)
{
    button->PicR(ProGrophics::dpejectbutton);
    button->picmask = imageModul::giffe(QStringLiteral("dejectbuttonmask"));
    button->icon = imageModul::giff(QStringLiteral("dsavecuepointicon"));
}

void maw::EditorSaveCuePointButton_action(const Ref<basicbuttonsc>&)
{
    mawra::editorplayer->saveAsStart(-1, QString());
}
