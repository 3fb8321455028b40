/*
 * Casts the hosted list to a song list; null when it isn't one.
 */
#include "ui/kit/lists/plistertsyd.h"

#include "ui/kit/lists/plistersuper.h"
#include "ui/lists/songlistsc.h"

platform::Ref<songListsc> plistertsyd::hostedSongList() const
{
    return platform::Ref<songListsc>(std::dynamic_pointer_cast<songListsc>(Item.shared()));
}
