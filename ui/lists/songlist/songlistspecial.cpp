// The main playlist's special entries (pause, fade-out, text), its start
// entry, the change notice every edit of a song list ends with, following an
// entry's search link and making an entry's row current.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/library/groupingmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// The title a special entry of the kind carries; kind 2 carries its text.
QString specialTitle(std::int64_t kind, const QString& text)
{
    // Kinds 3 and 5 share a title, so only the song's Action tells them apart. A kind not listed
    // here gets an empty title.
    switch (kind) {
    case 1:
        return QStringLiteral("Pause Playlist");
    case 2:
        return text;
    case 3:
    case 5:
        return QStringLiteral("Fade Out");
    case 4:
        return QStringLiteral("Fade Out & New Rec File");
    default:
        return {};
    }
}

void refreshFadeView()
{
    if (mawra::fadeview)
        mawra::fadeview->SetView(-1, 0);
}

} // namespace

void songListsc::InsertSpecialTrack(std::int64_t kind, const QString& text, std::int64_t position)
{
    auto song = New<Song>();
    song->Action = kind;
    song->LibraryUniqueID = GroupingModule::lastUniqueIdp();
    song->SetTitle(specialTitle(kind, text));
    if (kind == 2)
        song->path1 = text;
    const auto entry = New<::plit>(song);
    // Position 1 asks for the row right behind TopRowNonAudio(); other values ask for the row
    // below the current one. With listn() at 4 that is row 5; with -1 the sum is 0 and is raised
    // to 1.
    const std::int64_t row = position == 1 ? TopRowNonAudio() + 1 : std::max<std::int64_t>(1, listn() + 1);
    bInsertRow(row, entry, false, false, false);
    SpecialTrackInserted(kind);
}

void songListsc::SetPlaylistStart(std::int64_t first)
{
    // A first of -1 starts the search at the current row. If that is -1 as well, plit(-1) gives
    // nothing and the loop moves on to row 0.
    const std::int64_t from = first == -1 ? listn() : first;
    std::int64_t start = -1;
    for (std::int64_t row = from; row < std::int64_t(VisibleItem.size()); ++row) {
        const Ref<::plit> entry = plit(row);
        if (entry && entry->oso && entry->oso->Action == 0) {
            start = row;
            break;
        }
    }
    std::int64_t audioIndex = -1;
    if (start >= 0) {
        // audioro holds entry indexes, not display rows, so the row goes through VisibleItem
        // first. With audioro {4, 0, 2} and an entry index of 0, audioIndex becomes 1.
        const auto found = std::find(audioro.begin(), audioro.end(), VisibleItem[std::size_t(start)]);
        if (found != audioro.end())
            audioIndex = std::int64_t(found - audioro.begin());
    }
    // When no song stands at or below the starting row, audioIndex is still -1 and the start falls
    // back to the first audio entry.
    rTopRow = std::max<std::int64_t>(0, audioIndex);
    topRowChanged();
    Draw(-1);
    PlaylistChangedA();
    refreshFadeView();
}

void songListsc::PlaylistChangedA()
{
    PlaylistChanged();
    UpdateStatusBar();
    topRowChanged();
    const std::int64_t audio = ListCountAudio();
    // audioNavi counts from rTopRow, so it has to stay below audio - rTopRow. With 5 audio entries
    // and rTopRow 3, a value of 2 is cut to 1; with none left it becomes 0.
    if (audioNavi >= audio - rTopRow) {
        audioNavi = std::max<std::int64_t>(0, audio - rTopRow - 1);
        listnAudioT(audioNavi);
    }
    if (this == mawra::sublist.get())
        refreshFadeView();
}

void songListsc::SetPlaylistChanged() { PlaylistChangedA(); }

void songListsc::PlaylistLink(const Ref<::plit>& entry)
{
    if (!entry || !entry->oso)
        return;
    LoadLibraryWithSearch(entry->oso->path());
}

void songListsc::SetItemAslistn(std::int64_t hint, const Ref<::plit>& entry)
{
    const std::int64_t row = itemlistn(hint, entry);
    if (row != -1)
        listn(true, row);
}

