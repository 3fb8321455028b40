// What the deck's playlist-files menu reads, made present and empty for a
// test whose controls open that menu, and put back as it was afterwards:
// the last import, the drawer list, the play log, a main playlist of no
// rows (while none stands in mawra::sublist), and the further deck views
// and composition editors' deck views, without decks. A test fills what it
// needs after making one.
#pragma once

#include "base/globals/globalobjects.h"
#include "model/lists/plitli.h"
#include "model/transitions/playbackoptions.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/decks/deckaltview.h"
#include "ui/registry/mawra.h"

#include <array>

namespace guitest {

class PlaylistFilesSources {
public:
    PlaylistFilesSources()
        : lists_{Globals::LastImportPlaylist, Globals::DrawerListTemp, Globals::RecentlyPlayed},
          views_(playbackOptions::deckaltview), editorViews_(playbackOptions::deckaltviewcomp),
          mainList_(mawra::sublist)
    {
        Globals::LastImportPlaylist = platform::New<plitli>();
        Globals::DrawerListTemp = platform::New<plitli>();
        Globals::RecentlyPlayed = platform::New<plitli>();
        for (auto* views : {&playbackOptions::deckaltview, &playbackOptions::deckaltviewcomp})
            for (platform::Ref<deckaltviewsc>& view : *views)
                view = platform::New<deckaltviewsc>();
        if (!mawra::sublist) {
            mawra::sublist = platform::New<songListsc>();
            mawra::sublist->Current = platform::New<plitlivie>(platform::New<plitli>());
        }
    }
    ~PlaylistFilesSources()
    {
        Globals::LastImportPlaylist = lists_[0];
        Globals::DrawerListTemp = lists_[1];
        Globals::RecentlyPlayed = lists_[2];
        playbackOptions::deckaltview = views_;
        playbackOptions::deckaltviewcomp = editorViews_;
        mawra::sublist = mainList_;
    }
    PlaylistFilesSources(const PlaylistFilesSources&) = delete;
    PlaylistFilesSources& operator=(const PlaylistFilesSources&) = delete;

private:
    std::array<platform::Ref<plitli>, 3> lists_;
    std::array<platform::Ref<deckaltviewsc>, 5> views_;
    std::array<platform::Ref<deckaltviewsc>, 5> editorViews_;
    platform::Ref<songListsc> mainList_;
};

} // namespace guitest
