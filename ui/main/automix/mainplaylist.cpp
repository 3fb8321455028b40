// The main window's acts on the main playlist as a whole: showing the
// now-playing deck anew and saving the playlist under a name.
#include "ui/main/maw.h"

#include "app/globals/globalobjects.h"
#include "model/lists/plitli.h"
#include "ui/library/tabmodule.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/main/mawra.h"

void maw::NowPlayingChanged()
{
    ++NowPlayingChangedCount;
    if (mawra::sublist)
        mawra::sublist->UpdateAll();
}

void maw::SaveAutolist(const QString& name)
{
    const platform::Ref<plitli> saved = Globals::CreateNewZembrioPlaylist(name);
    const platform::Ref<plitli>& main = Globals::MasterPlaylist;
    for (std::int64_t i = 0; i <= main->Ubound(); ++i)
        saved->AddItem(main->Item(i), false, false);
    tabmodule::playlistAppend(saved);
}
