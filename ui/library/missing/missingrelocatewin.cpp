/*
 * Lets the user move whole folders of missing entries at once. load keeps the records in item and
 * derives folder rows from their paths into TempArray, whose two groups the list shows one after
 * the other through SelItem and rowText. AddFolder takes the selected row's path as the old prefix
 * and rewrites both the entries and the rows of one group, so the list shows the change before
 * anything is checked. Done then has the checker test the entries again and closes the window.
 * Construct must attach the list to its view before load adds rows to it.
 */
#include "ui/library/missing/missingrelocatewin.h"

#include "app/system/chooserservice.h"
#include "base/files/paths.h"
#include "input/keytests.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/missing/missinglabels.h"
#include "ui/library/missing/relocatelist.h"
#include "ui/library/missingfileschecker.h"

#include <QSet>

#include <algorithm>
#include <optional>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

SharedDialog<MissingRelocateWin>& sharedFolderRelocateWin()
{
    static SharedDialog<MissingRelocateWin> holder;
    return holder;
}

const QString fileScheme = QStringLiteral("file://");

// A folder or path text with the host form "localhost/..." written as the
// plain "/...", so that both stored forms compare alike.
QString withoutHost(const QString& path)
{
    static const QString host = QStringLiteral("localhost/");
    // Cuts one character less than the host text, so the slash stays: "localhost/Music/" becomes
    // "/Music/".
    return path.startsWith(host, Qt::CaseInsensitive) ? path.mid(host.size() - 1) : path;
}

// The rest of the path under the folder (both without the scheme), or
// nothing when it does not lie there.
std::optional<QString> restUnder(const QString& path, const QString& folder)
{
    const QString plain = withoutHost(path);
    const QString base = withoutHost(folder);
    // Letter case is ignored in the comparison, but the rest keeps its own spelling:
    // "localhost/Music/Rock/a.mp3" under "/music/" gives "Rock/a.mp3". The folder rows load makes
    // end in "/", so "/Music/" does not match "/Music2/a.mp3". A path equal to the folder gives an
    // empty rest, which still counts as a match, unlike nullopt.
    if (!plain.startsWith(base, Qt::CaseInsensitive))
        return std::nullopt;
    return plain.mid(base.size());
}

} // namespace

Ref<MissingRelocateWin> MissingRelocateWin::instance() { return sharedFolderRelocateWin().instance(); }

bool MissingRelocateWin::exists() { return sharedFolderRelocateWin().exists(); }

MissingRelocateWin::MissingRelocateWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    Bar->hasxb = 0;
    LocationCaption =
        missinglabels::make(QStringLiteral("First select item from the list, then select 'Replace'"), 400, 18, 11);
    AddFolderButton = New<dialogbutton>(QStringLiteral("Select Replacement..."));
    AddFolderButton->wid = 146;
    AddFolderButton->hei = 22;
    OnClick(AddFolderButton, [this] { AddFolderButton_UpActionValid(); });
    FileListView = New<relocatelist::View>();
    FileListView->wid = 940;
    FileListView->hei = 218;
    FileListView->HScrollBar = nullptr;
    FileListView->ScrollBar->wid = 18;
    FileListView->ScrollBar->hei = 218;
    FileList = New<relocatelist::List>();
    FileList->requiresselection = 1;
    // The list holds no texts of its own; it asks for them by row number, so a changed path shows
    // at the next draw.
    FileList->rowText = [this](std::int64_t row) { return rowText(row); };
    donebutton = New<dialogbutton>(QStringLiteral("OK"));
    donebutton->wid = 126;
    donebutton->hei = 22;
    OnClick(donebutton, [this] {
        // The guard is lifted before Done, because closeRequested refuses to close while it is
        // set; Return does the same in keydown.
        window()->dontclose1 = false;
        Done();
    });
}

bool MissingRelocateWin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, LocationCaption, 16, 29, false, false);
    Main->adder(0, AddFolderButton, 831, 26, false, false);
    Main->adder(0, FileListView, 16, 55, false, false);
    Main->adder(0, FileListView->ScrollBar, 0, 0, false, false);
    Main->adder(0, donebutton, Width() - donebutton->wid - 16, FileListView->hei + 67, false, false);
    return false;
}

void MissingRelocateWin::Construct(const QList<Ref<MissingCheckItem>>& items)
{
    if (const Ref<MissingFilesChecker> checker = MissingFilesChecker::missfile)
        checker->addAsLast();
    rowfoldericon = imageModul::giffAsIcon(QStringLiteral("drowfoldericon"), Colormods::gettextcolor);
    FileList->icon = rowfoldericon;
    Bar->wid = Width();
    ConstructCanvas();
    // The list is tied to its view before load calls AddRows on it, and drawing waits until the
    // rows are there.
    relocatelist::setUp(*FileListView, FileList);
    load(items, 0);
    Main->focusedcontrol(FileListView);
    Main->DrawAll(nullptr, false, 0);
    FileList->Draw(-1);
    relocatemod::MissingRelocateWinOpen = true;
}

void MissingRelocateWin::load(const QList<Ref<MissingCheckItem>>& items, std::int64_t group)
{
    // A group outside the two slots of TempArray is refused before any record is stored.
    if (group < 0 || group >= std::int64_t(TempArray.size()))
        return;
    Ref<missingarr>& rows = TempArray[std::size_t(group)];
    if (!rows)
        rows = New<missingarr>();
    QSet<QString> seen;
    QList<Ref<MissingCheckItem>> made;
    for (const Ref<MissingCheckItem>& record : items) {
        record->sep = QStringLiteral("/");
        // Records without an entry or song are kept here too; they only give no folder rows, and
        // AddFolder skips them by the same test.
        item.append(record);
        if (!record->item || !record->item->oso)
            continue;
        QString path = record->item->oso->path1;
        path.remove(fileScheme, Qt::CaseInsensitive);
        path.remove(QStringLiteral("d://"), Qt::CaseInsensitive);
        const QStringList pieces = path.split(QLatin1Char('/'));
        // A path from the root keeps its leading "/", so that its rows
        // match the entries stored that way.
        QString folder = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
        // Stops before the last piece, which is the file name. "/Music/Rock/a.mp3" splits into "",
        // "Music", "Rock" and "a.mp3"; the empty piece is skipped, and the rows are "/Music/" and
        // "/Music/Rock/".
        for (qsizetype n = 0; n + 1 < pieces.size(); ++n) {
            if (pieces[n].isEmpty())
                continue;
            folder += pieces[n] + QLatin1Char('/');
            // Only the key is in lower case; the row keeps the spelling in which the folder was
            // first met.
            const QString key = folder.toLower();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            auto row = New<MissingCheckItem>();
            row->path = folder;
            row->sep = QStringLiteral("/");
            made.append(row);
        }
    }
    // Shorter folder paths first; rows of one length keep their order.
    std::stable_sort(made.begin(), made.end(), [](const Ref<MissingCheckItem>& a, const Ref<MissingCheckItem>& b) {
        return a->path.size() < b->path.size();
    });
    // Only the new rows were sorted, and they go after those already in the group, so earlier rows
    // keep their places.
    rows->item.append(made);
    FileList->AddRows(made.size());
}

Ref<MissingCheckItem> MissingRelocateWin::SelItem(std::int64_t row) const
{
    const Ref<missingarr>& first = TempArray[0];
    // last is -1 when the first group is missing, so row 0 then falls to the second group. With 5
    // rows in the first group last is 4, and row 5 becomes index 0 of the second. A negative row
    // passes neither range test and gives nothing.
    const std::int64_t last = first ? first->item.size() - 1 : -1;
    if (row >= 0 && row <= last)
        return first->item[row];
    const Ref<missingarr>& second = TempArray[1];
    const std::int64_t index = row - last - 1;
    if (second && index >= 0 && index < second->item.size())
        return second->item[index];
    return nullptr;
}

QString MissingRelocateWin::rowText(std::int64_t row) const
{
    const Ref<MissingCheckItem> record = SelItem(row);
    // A row number without a record gives an empty text.
    if (!record)
        return {};
    return Globals::pathDisp(record->path) + (record->updated == 1 ? QStringLiteral(" *") : QString());
}

void MissingRelocateWin::AddFolderButton_UpActionValid()
{
    // Without a selected row there is no folder to replace, so the chooser is not opened.
    if (FileList->cur < 0)
        return;
    const Ref<FolderItem> folder = FileBrowserModule::UIselectFolder(nullptr, QString(), 1, QString(), 0, nullptr);
    // No folder from the chooser leaves the entries and rows as they are.
    if (folder)
        AddFolder(folder, 0);
}

void MissingRelocateWin::AddFolder(const Ref<FolderItem>& folder, std::int64_t group)
{
    const Ref<MissingCheckItem> current = SelItem(FileList->cur);
    if (!current || !folder || group < 0 || group >= std::int64_t(TempArray.size()))
        return;
    // A copy is needed: current is itself one of the rows rewritten below, and the rows after it
    // must still be compared with the old path.
    const QString old = current->path;
    QString target = folder->URLPath();
    target.remove(fileScheme, Qt::CaseInsensitive);
    for (const Ref<MissingCheckItem>& record : item) {
        if (!record->item || !record->item->oso)
            continue;
        const QString stored = record->item->oso->path1;
        // Only paths stored with the scheme are rewritten; it is taken off for the comparison and
        // put back in front of the new path.
        if (!stored.startsWith(fileScheme, Qt::CaseInsensitive))
            continue;
        const QString plain = QString(stored).remove(fileScheme, Qt::CaseInsensitive);
        if (const std::optional<QString> rest = restUnder(plain, old))
            record->item->Path(fileScheme + target + *rest);
    }
    if (const Ref<missingarr>& rows = TempArray[std::size_t(group)]) {
        for (const Ref<MissingCheckItem>& row : rows->item) {
            // The selected row matches itself with an empty rest, so it takes the new folder as
            // its path and is marked along with the rows below it.
            const std::optional<QString> rest = restUnder(row->path, old);
            if (!rest)
                continue;
            if (!rest->startsWith(row->sep) && !target.endsWith(row->sep))
                target += row->sep;
            row->path = target + *rest;
            row->updated = 1;
        }
    }
    FileList->Draw(-1);
}

void MissingRelocateWin::Done()
{
    // Keeps this object alive through the recheck, which may let go of the window; Close still has
    // to run on it afterwards.
    const Ref<MissingRelocateWin> keep = platform::Self(this);
    if (const Ref<MissingFilesChecker> checker = MissingFilesChecker::missfile)
        checker->recheck();
    Close();
}

void MissingRelocateWin::Close()
{
    // Makes a second call harmless, as when the checker has already closed the window during Done.
    if (IsClosed())
        return;
    // The links from the list and the scroll bar back to their owner are cut while both still
    // exist, before the window closes.
    FileList->owner = nullptr;
    FileListView->ScrollBar->Owner = nullptr;
    relocatemod::MissingRelocateWinOpen = false;
    CloseWindow();
}

void MissingRelocateWin::keydown(const QString& key)
{
    if (Globals::IsReturn(key)) {
        // Lifted here for the same reason as in the OK button's handler; other keys do nothing, so
        // Escape does not end the relocation here.
        window()->dontclose1 = false;
        Done();
    }
}

void MissingRelocateWin::closeRequested()
{
    // Only OK or Return end the relocation while the guard is set.
    if (window()->dontclose1)
        return;
    Close();
}
