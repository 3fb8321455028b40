#include "ui/decks/panel/editorcontainer.h"

#include "ui/library/playlistcontainer.h"
#include "ui/main/controls/advancedbuttonra.h"
#include "ui/main/mawra.h"

void editorcontainer::Construct()
{
    if (mawra::playlistarea)
        playb = mawra::playlistarea->editorplaybutton;
    scContainer::Construct();
}

void editorcontainer::timer()
{
    if (mawra::SwitchDeckKeysv == lastSwitchDeckKeys)
        return;
    lastSwitchDeckKeys = mawra::SwitchDeckKeysv;
    ++keybselRedraws;
    if (keybsel)
        keybsel->Refresh();
}
