// Loading the song list: showing a view, filling the rows from its playlist
// and the entry lookups that go with the rows. So far the list is filled
// straight from the playlist, every entry a row in playlist order.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "ui/lists/plitlivie.h"
#include "ui/lists/tlisttimeadd.h"

using platform::Ref;

void songListsc::AddToPhase(const Ref<::plit>&, std::int64_t) {}

void songListsc::AlbumFilter(const Ref<platform::Object>&) {}

Ref<platform::Object> songListsc::AlbumFilter() const { return nullptr; }

void songListsc::folderBack() {}

std::int64_t songListsc::bNonvisiblePosition(std::int64_t row) const
{
    if (VisibleItem.empty())
        return 0;
    if (row <= 0)
        return VisibleItem.front();
    if (row >= std::int64_t(VisibleItem.size()))
        return VisibleItem.back() + 1;
    return VisibleItem[std::size_t(row)];
}

bool songListsc::CheckDrawerList(const Ref<plitlivie>& view) { return CheckDrawerListe(view); }

void songListsc::Clean()
{
    for (std::int64_t n = 1; n <= 5; ++n)
        RemoveFirstAction(n);
}

void songListsc::ClearNonRealTime()
{
    rTopRow = 0;
    topRowChanged();
    Draw(-1);
}

Ref<plitli> songListsc::CurrentZembrio() const { return Current ? Current->playlist : nullptr; }

Ref<iTunesplitli> songListsc::CurrentiTunes() const { return nullptr; }

std::int64_t songListsc::FirstAvailable() const
{
    for (std::int64_t row = 0; row < std::int64_t(VisibleItem.size()); ++row)
        if (const Ref<::plit> entry = plit(row); entry && entry->action() <= 0)
            return row;
    return -1;
}

bool songListsc::HasSong(const Ref<Song>& song) const
{
    for (std::int64_t row = 0; row < std::int64_t(VisibleItem.size()); ++row)
        if (const Ref<::plit> entry = plit(row); entry && entry->Song() == song)
            return true;
    return false;
}

std::int64_t songListsc::itemlistn(std::int64_t from, const Ref<::plit>& entry) const
{
    for (std::int64_t row = std::max<std::int64_t>(from, 0); row < std::int64_t(VisibleItem.size()); ++row)
        if (plit(row) == entry)
            return row;
    return -1;
}

bool songListsc::Library() const { return false; }

std::int64_t songListsc::listnAudio() { return -1; }

void songListsc::listnAudio(std::int64_t) {}

void songListsc::listnAudioT(std::int64_t) {}

void songListsc::Load(std::int64_t mode)
{
    loadmode = mode;
    LoadStraight();
}

void songListsc::LoadBrowser(std::int64_t mode)
{
    if (Current)
        ClearSelection();
    Load(mode);
}

void songListsc::LoadLastPhase() {}

void songListsc::LoadLibraryWithSearch(const QString&) {}

void songListsc::LoadPhase(std::int64_t) {}

void songListsc::LoadPlaylist(const Ref<plitlivie>& view, std::int64_t mode)
{
    Current = view;
    originalindexcount = 0;
    UndoStateFollow();
    Load(mode);
}

void songListsc::LoadPlaylistMode(const Ref<plitlivie>& view, std::int64_t mode) { LoadPlaylist(view, mode); }

void songListsc::LoadStraight()
{
    VisibleItem.clear();
    audioro.clear();
    const QList<Ref<::plit>> entries =
        Current && Current->playlist ? Current->playlist->Items() : QList<Ref<::plit>>();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        VisibleItem.push_back(i);
        if (entries[i] && entries[i]->action() == 0)
            audioro.push_back(i);
    }
    if (listTimeAdd)
        listTimeAdd->reset();
    ListCount(std::int64_t(VisibleItem.size()));
    Draw(-1);
}

bool songListsc::folderopen() { return false; }

bool songListsc::OriginalSortOrder() const { return true; }

Ref<::plit> songListsc::plitn(std::int64_t offset) { return plit(listn() + offset); }

songListsc::Entries songListsc::plits() { return Selectedplits(); }

Ref<::plit> songListsc::prelistenNext(const Ref<::plit>&) const { return nullptr; }

void songListsc::Update() { Load(-1); }

void songListsc::UpdateBrowser(std::int64_t n) { UpdateBrowsere(n); }

void songListsc::setGroupingType(const QString&, const platform::Variant&) {}

QString songListsc::selectedGroupingType(const platform::Variant&) const { return {}; }
