// The song-list menu's items about tags, information, files and playlists:
// the second half of the chain of item texts (letter case aside, the first
// equal one wins). Nearly every item hands its work to the list, the
// playlists or a window; "File Info..." builds its box here.
#include "ui/main/maw.h"

#include "base/files/fileops.h"
#include "model/files/filelookup.h"
#include "base/globals/globalobjects.h"
#include "model/lists/openfailed.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskinlarge.h"
#include "ui/dialogs/silenttrackwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/library/itunessave.h"
#include "ui/library/librarycontainer.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/listcommands/fileinfotext.h"
#include "ui/main/listcommands/songlistmenucontext.h"
#include "ui/registry/mawra.h"

#include <functional>

using platform::Ref;

namespace {

using ListRef = Ref<songListsc>;

// What an item acts on: the window, the menu's list (possibly nothing), the
// picked item and the row that was right-clicked.
struct Context {
    // The first three members are references to things owned by the caller, so a Context is good
    // only while its action runs. An action that keeps something for later must copy the Ref, not
    // the Context.
    maw& window;
    const ListRef& list;
    const Ref<DMenuitem>& item;
    std::int64_t clickedRow;
};

// The special entries go to the main playlist's list, whatever list the
// menu was opened on.
void insertSpecial(std::int64_t kind)
{
    // The table passes kind 1 for a playlist pause, 3 for a fade out and 4 for a fade out with a
    // new recording file.
    if (mawra::sublist)
        mawra::sublist->InsertSpecialTrack(kind, QString(), 0);
}

// `keepBPM` is 0 for the plain item and 1 for the one that keeps the BPM; it is passed on as the
// option's value.
void rereadTags(const Context& c, std::int64_t keepBPM)
{
    if (c.list)
        c.list->option(QStringLiteral("tags"), keepBPM);
}

// The two numbers that tell Copycolumnastext what to copy are stored in the menu item's Tag and
// tag2, not in its text. Without the item there is nothing to go by, so both the list and the item
// are required.
void copyColumn(const Context& c, bool withDuplicates)
{
    if (!c.list || !c.item)
        return;
    c.list->Copycolumnastext(c.item->Tag.IntegerValue(), c.item->tag2.IntegerValue(), withDuplicates);
}

// Only opens the dialog; nothing is inserted here. The action text is set before Show, so the
// dialog already carries it when it appears.
void insertText(const Context&)
{
    auto dialog = namewinSkinLarge::instance();
    dialog->Construct(nullptr);
    dialog->action = QStringLiteral("insert text");
    dialog->Show();
}

void insertSilentTrack(const Context&)
{
    const Ref<SilentTrackWin> dialog = SilentTrackWin::instance();
    dialog->Construct();
    dialog->Show();
}

// Listed under "File Location" in the report of files that failed to open.
// Only the report is wanted: the entry is not counted as a failed load and
// stays in the main playlist.
void fileLocation(const Context& c)
{
    if (const Ref<plit> entry = songlistmenu::firstSelected(c.list))
        prefmo::openFailedwinAdd(false, entry, -77, 0);
}

void fileInfo(const Context& c)
{
    const Ref<plit> entry = songlistmenu::firstSelected(c.list);
    if (!entry)
        return;
    Song& song = *entry->oso;
    song.FindTime(2, nullptr);
    // The tags are read only when the song has no artist yet, which spares a second read for songs
    // already filled in. The info text is built after this step, so it can include what was just
    // read.
    if (song.artist().isEmpty())
        entry->option(QStringLiteral("tags"), 1);
    c.window.interf->DisplayBoxnm(songlistmenu::fileInfoText(song), 12, 1200, nullptr, 2);
}

// `mode` is 0 for "Song Info..." and 1 for "Comment..."; both act on the first selected entry
// only.
void songInfo(const Context& c, std::int64_t mode)
{
    if (const Ref<plit> entry = songlistmenu::firstSelected(c.list))
        playbackOptions::songInfo(entry, mode);
}

// With no row selected, the right-clicked row goes.
void remove(const Context& c)
{
    if (!c.list)
        return;
    // RemoveSelected works on the selection, so the clicked row must be set before it. With
    // nothing selected and a click on row 7, listn gets 7 first. An existing selection is kept as
    // it is, even if the click was on a row outside it.
    if (c.list->Selcount() < 1)
        c.list->listn(true, c.clickedRow);
    c.list->RemoveSelected(0);
}

// `mode` is 1 for aliases and 2 for real copies. The playlist's name is passed along, so a list
// that has no current tab or no playlist in it is left alone.
void copyFiles(const Context& c, std::int64_t mode)
{
    if (!c.list || !c.list->Current || !c.list->Current->playlist)
        return;
    Globals::SavePlaylistToItunes(c.list->Current->playlist->Name(), c.list, mode);
}

void selectInArtworkBrowser(const Context& c)
{
    const Ref<plit> entry = songlistmenu::firstSelected(c.list);
    if (!entry)
        return;
    const Ref<artworkbrowserdev>& panel = ArtworkModule::artworkbrowserdevp;
    // A visible separate browser window takes precedence over the one in the library area. The
    // return stands outside the inner test, so the library's browser is not tried even when the
    // visible window has no view.
    if (panel && panel->s_Visibleget()) {
        if (panel->view)
            panel->view->SelectItem(entry);
        return;
    }
    const Ref<LibraryContainer>& library = mawra::libraryarea;
    // The library's ArtworkBrowser may hold another type or nothing, so its type is checked before
    // the cast.
    if (library && platform::IsA<ArtworkBrowserClasssc>(library->ArtworkBrowser))
        platform::Cast<ArtworkBrowserClasssc>(library->ArtworkBrowser)->SelectItem(entry);
}

void showInFinder(const Context& c)
{
    const Ref<plit> entry = songlistmenu::firstSelected(c.list);
    if (!entry)
        return;
    // The file is looked up from the entry at this moment; when no file is found, nothing is
    // revealed.
    if (const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0))
        Globals::Reveal(file, false);
}

struct TagFileChoice {
    const char* text;
    std::function<void(const Context&)> run;
};

// The table is built on the first call and then kept for the rest of the run. Whole texts are
// compared, so "Copy Column as Text" does not catch "Copy Column as Text with Duplicates" even
// though it stands before it.
const std::vector<TagFileChoice>& tagFileChoices()
{
    static const std::vector<TagFileChoice> table = {
        {"Re-read Tags", [](const Context& c) { rereadTags(c, 0); }},
        {"Copy Column as Text", [](const Context& c) { copyColumn(c, false); }},
        {"Copy Column as Text with Duplicates", [](const Context& c) { copyColumn(c, true); }},
        {"Re-read Tags (keep BPM)", [](const Context& c) { rereadTags(c, 1); }},
        {"Reverse Order",
         [](const Context& c) {
             // As with shuffling, the list is loaded again after its order has changed, not
             // before.
             if (c.list) {
                 c.list->Reverseorder();
                 c.list->Load(-1);
             }
         }},
        {"Insert Silent Track...", insertSilentTrack},
        {"Insert Text...", insertText},
        {"Insert Pause Playlist", [](const Context&) { insertSpecial(1); }},
        {"Insert Fade Out", [](const Context&) { insertSpecial(3); }},
        {"Insert Fade Out & New Rec File", [](const Context&) { insertSpecial(4); }},
        {"Detect BPM", [](const Context& c) { maw::CalculateSelectionBPM(false, c.list); }},
        {"File Location...", fileLocation},
        {"File Info...", fileInfo},
        {"Song Info...", [](const Context& c) { songInfo(c, 0); }},
        {"Comment...", [](const Context& c) { songInfo(c, 1); }},
        {"Remove", remove},
        {"Copy Files as Aliases to...", [](const Context& c) { copyFiles(c, 1); }},
        {"Copy Files to...", [](const Context& c) { copyFiles(c, 2); }},
        {"Copy Playlist as Text",
         [](const Context& c) {
             if (c.list)
                 c.list->CopyPlaylistAsText();
         }},
        {"New Playlist From Selection", [](const Context& c) { maw::NewPlaylistFromSelection(c.list); }},
        {"Select in Artwork Browser", selectInArtworkBrowser},
        {"Duplicate",
         [](const Context& c) {
             if (c.list)
                 c.list->DuplicateSelection();
         }},
        {"Add to Main Playlist",
         [](const Context& c) { maw::AddToPlaylist(Globals::MasterPlaylist, c.list, mawra::sublist, 0); }},
        {"Add to Top of Main Playlist",
         [](const Context& c) { maw::AddToPlaylist(Globals::MasterPlaylist, c.list, mawra::sublist, 1); }},
        {"Add to Requests",
         [](const Context& c) { maw::AddToPlaylist(Globals::RequestsPlaylist, c.list, mawra::requestsbox, 0); }},
        {"Move to Requests", [](const Context&) { maw::MoveBetweenRequestsAndPlaylist(); }},
        {"Move to the Playlist", [](const Context&) { maw::MoveBetweenRequestsAndPlaylist(); }},
        {"Show in Finder", showInFinder},
    };
    return table;
}

} // namespace

// The text alone decides which action runs; the menu adds only the picked item and the clicked
// row. The result tells whether a text matched, not whether the action did something: with a null
// list most actions return at once and the result is still true.
bool maw::songlistMenuChoiceMore(const Ref<DMenu>& menu, const QString& text, const ListRef& list)
{
    // Stays null when there is no menu or its picked index is out of range. Actions that read the
    // item, such as copyColumn, must test it.
    Ref<DMenuitem> item;
    if (menu) {
        const std::int64_t picked = menu->SelectedItem();
        if (picked >= 0 && picked < menu->CoUNT())
            item = menu->Items[std::size_t(picked)];
    }
    // The context refers to the local `item` and to the caller's `list`, both of which outlive the
    // call to `run` below. The clicked row is -1 when there is no menu.
    const Context context{*this, list, item, menu ? menu->extra2.IntegerValue() : -1};
    for (const TagFileChoice& choice : tagFileChoices())
        if (text.compare(QLatin1String(choice.text), Qt::CaseInsensitive) == 0) {
            choice.run(context);
            return true;
        }
    return false;
}
