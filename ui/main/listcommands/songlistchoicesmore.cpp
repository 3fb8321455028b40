// The song-list menu's items about tags, information, files and playlists.
#include "ui/main/maw.h"

bool maw::songlistMenuChoiceMore(const platform::Ref<DMenu>&, const QString&, const platform::Ref<songListsc>&)
{
    return false;
}
