// The song list's edit and file verbs: cut, copy and paste of entries
// through the program's own list clipboard (Globals::songlistCopy, which
// holds copies so that a paste can be repeated), the list as text on the
// system clipboard, printing, and the hand-over of the shown playlist to
// iTunes or a file copy. On paste, iTunes track data on the system
// clipboard ("itun") adds its tracks after the list clipboard's copies.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "app/library/import/drops/itunesdropparser.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "platform/gui/clipboard.h"
#include "ui/library/itunessave.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/printing/listboxprinter.h"

using platform::Ref;

namespace {

// The platform's end of line, after every line of a list's text.
const QString endOfLine = QStringLiteral("\n");

const QString itunesDataType = QStringLiteral("itun");

} // namespace

// Cut removes the selection and leaves the list clipboard as the last copy
// made it.
void songListsc::Event_Cut() { RemoveSelected(0); }

void songListsc::Event_EditCopy() { editcopyn(0); }

void songListsc::Event_EditPaste()
{
    if (!Current || !Current->playlist)
        return;
    const Ref<plitli> playlist = Current->playlist;
    if (Module2::IsLibraryPlaylist(playlist) || !Module2::IsEditablePlaylist(playlist))
        return;
    Entries entries;
    for (const Ref<::plit>& copied : Globals::songlistCopy)
        if (copied)
            entries.push_back(copied->Duplicate(QString()));
    // Any program may offer data of this type; what does not read as
    // iTunes tracks adds none.
    if (platform::clipboard::RawDataAvailable(itunesDataType)) {
        iTunesDropParser parser;
        parser.Parse(platform::clipboard::RawData(itunesDataType));
        for (std::int64_t i = 0; i <= parser.Ubound(); ++i)
            entries.push_back(parser.Items(i));
    }
    const std::int64_t last = Lastselected();
    const std::int64_t row = last >= 0 ? last + 1 : ListCount();
    bInsertRows(row, entries, false, false, false, false);
}

void songListsc::Event_FilePrint()
{
    const Ref<ListboxPrinter> printer = platform::New<ListboxPrinter>();
    printer->Print(platform::Self(this));
}

// The commands that save the shown playlist to iTunes or copy its files act
// on this list while it shows a playlist.
void songListsc::Event_FileSaveSelectedPlaylisttoiTunes(std::int64_t mode)
{
    if (Current && Current->playlist)
        Globals::SavePlaylistToItunes(Current->playlist->Name(), platform::Self(this), mode);
}

// The picture list's own set of copies, which "Remove Copied" reads.
void songListsc::Copy()
{
    copieditems.clear();
    for (const Ref<::plit>& entry : Selectedplits())
        copieditems.push_back(entry->Duplicate(QString()));
}

// One line per row, selected or not: artist, " - " and title, or the
// title alone.
void songListsc::CopyPlaylistAsText()
{
    if (ListCount() == 0)
        return;
    QString text;
    for (std::int64_t row = 0; row < ListCount(); ++row) {
        const Ref<::plit> entry = plit(row);
        if (!entry)
            continue;
        text += entry->artistandtitleprog() + endOfLine;
    }
    platform::clipboard::SetText(text);
}

// The selected rows, or every row with mode 1, become the list clipboard;
// with no row to copy it stays as it was.
void songListsc::editcopyn(std::int64_t mode)
{
    if (ListCount() == 0)
        return;
    Entries entries;
    if (mode == 1) {
        for (std::int64_t row = 0; row < ListCount(); ++row)
            if (const Ref<::plit> entry = plit(row))
                entries.push_back(entry);
    } else {
        entries = Selectedplits();
    }
    if (entries.empty())
        return;
    Globals::songlistCopy.clear();
    for (const Ref<::plit>& entry : entries)
        Globals::songlistCopy.append(entry->Duplicate(QString()));
}
