// The song list's construction and its small links: whether a browser shows
// beside it, and the change notices it passes on.
#include "ui/lists/songlistsc.h"

#include "platform/dictionary.h"
#include "ui/lists/songlist/itemcontainer.h"
#include "ui/lists/tlisttimeadd.h"

using platform::New;

songListsc::songListsc() = default;

songListsc::~songListsc() = default;

void songListsc::Construct()
{
    listTimeAdd = New<tlistTimeAdd>();
    listTimeAdd->lister = platform::Self(this);
    // Folder paths name files, so they compare exactly.
    FolderlistnDict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
    FolderScrollpositionDict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
    for (std::size_t i = 0; i < BrowserDict.size(); ++i) {
        BrowserDict[i] = New<platform::Dictionary>();
        Browsercounts[i] = New<platform::Dictionary>();
    }
    for (platform::Ref<ItemContainer>& phase : PhaseItems)
        phase = New<ItemContainer>();
}

bool songListsc::BrowserVisible()
{
    if (weblist)
        return true;
    return BrowserVisiblee();
}

void songListsc::callchange() { Changee(false); }

void songListsc::CallPlaylistChanged() { PlaylistChangedA(); }
