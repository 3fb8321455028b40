/*
 * Collects new places for missing audio files and writes them into the document that lacks them.
 * load turns the paths into pairs of old and new path, AddFolder fills in the new ones, and Done
 * copies them into the entries whose path equals the old one. Row numbers of FileList are indexes
 * into item, so the two must be refilled together. The document is reached through clp or
 * saveopts, which the opener sets; clp comes first when both are set.
 */
#include "ui/library/missing/singlerelocatewin.h"

#include "app/system/chooserservice.h"
#include "base/common/module1.h"
#include "base/common/texthelpers.h"
#include "base/files/paths.h"
#include "composition/complayer.h"
#include "composition/complayerpart.h"
#include "input/keytests.h"
#include "model/lists/playlistsaveopts.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/songs/songfromfile.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/missing/missinglabels.h"
#include "ui/library/missing/relocatelist.h"

#include <QSet>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

SharedDialog<SingleRelocateWin>& sharedSingleRelocateWin()
{
    static SharedDialog<SingleRelocateWin> holder;
    return holder;
}

Ref<dialogbutton> relocateButton(const QString& caption, std::int64_t width)
{
    auto button = New<dialogbutton>(caption);
    button->wid = width;
    button->hei = 22;
    return button;
}

// Paths and folders are compared without regard to letter case, as load does when it drops
// duplicates.
bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

Ref<SingleRelocateWin> SingleRelocateWin::instance() { return sharedSingleRelocateWin().instance(); }

bool SingleRelocateWin::exists() { return sharedSingleRelocateWin().exists(); }

SingleRelocateWin::SingleRelocateWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    FileListView = New<relocatelist::View>();
    FileListView->wid = 900;
    FileListView->hei = 218;
    FileListView->HScrollBar = nullptr;
    FileListView->ScrollBar->wid = 18;
    FileListView->ScrollBar->hei = 16;
    FileList = New<relocatelist::List>();
    FileList->requiresselection = 1;
    // The list asks back here for each text it paints, so a changed pair shows after a mere redraw
    // of the list.
    FileList->rowText = [this](std::int64_t row) { return rowText(row); };
    donebutton = relocateButton(QStringLiteral("Refresh"), 126);
    OnClick(donebutton, [this] { Done(1); });
    AddFolderButton = relocateButton(QStringLiteral("Relocate..."), 146);
    OnClick(AddFolderButton, [this] { AddFolderButton_UpActionValid(); });
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    Bar->hasxb = 0;
    LocationCaption = missinglabels::make(
        QStringLiteral("Files are missing, select a file then click 'Relocate', relocated are marked *"), 590, 18, 11);
    donebutton2 = relocateButton(QStringLiteral("Close"), 126);
    OnClick(donebutton2, [this] { Done(0); });
}

bool SingleRelocateWin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, LocationCaption, 16, 29, false, false);
    Main->adder(0, AddFolderButton, 791, 26, false, false);
    Main->adder(0, FileListView, 16, 55, false, false);
    Main->adder(0, FileListView->ScrollBar, 0, 0, false, false);
    // The buttons stand 12 pixels below the list, which ends at 55 + 218 = 273: top is 218 + 67 =
    // 285.
    const std::int64_t top = FileListView->hei + 67;
    Main->adder(0, donebutton, Width() - donebutton->wid - 16, top, false, false);
    // Placed to the left of donebutton with a gap of 9 pixels: at a width of 950 it covers 673 to
    // 799, and donebutton starts at 808.
    Main->adder(0, donebutton2, Width() - donebutton->wid - donebutton2->wid - 25, top, false, false);
    return false;
}

void SingleRelocateWin::Construct(const QStringList& paths)
{
    Bar->wid = Width();
    ConstructCanvas();
    relocatelist::setUp(*FileListView, FileList);
    // Follows setUp, so the rows go into a list that already has its host, column and row height.
    load(paths);
    Main->focusedcontrol(FileListView);
    Main->DrawAll(nullptr, false, 0);
    FileList->Draw(-1);
}

void SingleRelocateWin::load(const QStringList& paths)
{
    item.clear();
    QSet<QString> taken;
    for (const QString& path : paths) {
        // "/Music/A.mp3" and "/music/a.mp3" give the same key, so only the first makes a row, in
        // its own spelling.
        const QString key = path.toLower();
        if (taken.contains(key))
            continue;
        taken.insert(key);
        item.append(New<srelocate>(path));
    }
    FileList->DeleteAllRows(false);
    // No row is current after a refill, so "Relocate..." does nothing until the user selects one.
    FileList->cur = -1;
    FileList->AddRows(item.size());
}

QString SingleRelocateWin::folderPart(const QString& path)
{
    // "/Music/Old/a.mp3" gives "/Music/Old/", ready to have a file name appended.
    return Module1::leftR(path, MoreGlobals::nthFieldc(path, QStringLiteral("/")), 0);
}

QString SingleRelocateWin::rowText(std::int64_t row) const
{
    if (row < 0 || row >= item.size())
        return {};
    const Ref<srelocate>& pair = item[row];
    QString path = pair->reloc.isEmpty() ? pair->orig : pair->reloc;
    // Works on a copy for display; the pair keeps its prefix, which Done needs to match the
    // document's paths.
    path.remove(QStringLiteral("file://localhost"), Qt::CaseInsensitive);
    QString text = Globals::PathRev(path);
    if (!pair->reloc.isEmpty())
        text.prepend(QLatin1Char('*'));
    return text.replace(QStringLiteral("%20"), QStringLiteral(" "));
}

void SingleRelocateWin::AddFolderButton_UpActionValid()
{
    if (FileList->cur < 0)
        return;
    // The first choice starts at the desktop, later ones in the folder of the file chosen last.
    // Cancelling leaves that folder as it was.
    if (!relocatef)
        relocatef = platform::SpecialFolder::Desktop();
    const Ref<FolderItem> file = FileBrowserModule::UIGetopenfolderitem(relocatef, QString(), 1, QString());
    if (!file)
        return;
    relocatef = file->Parent();
    AddFolder(file);
}

void SingleRelocateWin::AddFolder(const Ref<FolderItem>& file)
{
    const std::int64_t row = FileList->cur;
    if (row < 0 || row >= item.size())
        return;
    const Ref<Song> song = Globals::FileToSong(file, false);
    if (!song)
        return;
    const QString newPath = song->path();
    // Set before the loop below, which skips pairs that have a new path. The selected row thus
    // takes the chosen file's own name even if it differs from the old one, and choosing again for
    // the same row replaces the earlier choice.
    item[row]->reloc = newPath;
    const QString oldFolder = folderPart(item[row]->orig);
    const QString newFolder = folderPart(newPath);
    // If "/Old/a.mp3" was moved to "/New/a.mp3", then "/Old/b.mp3" becomes "/New/b.mp3", while
    // "/Old/Sub/c.mp3" stays as it is because its folder is "/Old/Sub/". Whether the files exist
    // in the new folder is not looked at here.
    for (const Ref<srelocate>& pair : item) {
        if (pair->reloc.isEmpty() && sameText(folderPart(pair->orig), oldFolder))
            pair->reloc = newFolder + MoreGlobals::nthFieldc(pair->orig, QStringLiteral("/"));
    }
    FileList->Draw(-1);
}

void SingleRelocateWin::Done(std::int64_t mode)
{
    // Holds the window until the function returns, since closing it may drop the other references.
    const Ref<SingleRelocateWin> keep = platform::Self(this);
    // Each path is read anew for every pair: a path one pair changed is
    // compared in its new form with the following ones.
    if (clp) {
        for (const Ref<clFolder>& folder : clp->fold)
            for (const Ref<compLayerPart>& part : folder->part)
                for (const Ref<complayerLayer>& layer : part->layer)
                    for (const Ref<srelocate>& pair : item) {
                        const Ref<plit>& entry = layer->item;
                        // Layers without an entry, entries without an oso and pairs not relocated
                        // yet are passed over, so a partly filled list can be applied.
                        if (entry && entry->oso && !pair->reloc.isEmpty() && sameText(entry->oso->path(), pair->orig))
                            entry->oso->path(pair->reloc);
                    }
    } else if (saveopts && saveopts->list) {
        for (const Ref<plit>& entry : saveopts->list->itemvalue)
            for (const Ref<srelocate>& pair : item)
                if (entry->oso && !pair->reloc.isEmpty() && sameText(entry->Path(), pair->orig))
                    entry->Path(pair->reloc);
    }
    if (mode == 1) {
        if (clp) {
            // A true result means files are still missing and leaves the window open.
            if (!clp->missingCheck())
                close();
        } else if (const Ref<playlistSaveOpts> document = saveopts) {
            // The local reference keeps the document alive across both calls, whatever becomes of
            // saveopts meanwhile. Loading goes on only when nothing is missing any more.
            if (!document->missingCheck()) {
                document->loaded(1);
                close();
            }
        }
        return;
    }
    // Here the document is not checked again: it goes on loading even if some files are still
    // missing.
    if (const Ref<playlistSaveOpts> document = saveopts)
        document->loaded(1);
    close();
}

void SingleRelocateWin::close()
{
    // Done and closeRequested both end here, so the links back from the list and its scroll bar
    // are cut before the window closes.
    FileList->owner = nullptr;
    FileListView->ScrollBar->Owner = nullptr;
    CloseWindow();
}

void SingleRelocateWin::keydown(const QString& key)
{
    if (Globals::IsReturn(key))
        Done(0);
}
