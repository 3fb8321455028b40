// The two relocate windows. The folder relocate window: its rows, one per
// folder level of the missing paths, the replacement of a folder in the
// entries and rows, and the road from the missing files window through a
// folder choice to the re-check. The single relocate window of a playlist
// document: one row per path, a relocated file taking its folder neighbours
// along, Refresh and Close writing the paths into the document.
#include "missingtest.h"

#include "model/lists/playlistsaveopts.h"
#include "tests/ui/songlist/painttest.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/missing/relocatelist.h"
#include "ui/main/assembly/playlistdocumentinstall.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The two windows share the row positions of rowAt and the scripted chooser, so one fixture serves
// both. Tests either fill a folder window directly from made-up records or reach it through a real
// check of the library.
class RelocateWindows : public missingtest::Fixture {
protected:
    // The records of a check that found these stored paths missing.
    static QList<Ref<MissingCheckItem>> records(const QStringList& paths)
    {
        QList<Ref<MissingCheckItem>> made;
        // The last argument numbers the records from 0, since made.size() is read before the
        // append.
        for (const QString& path : paths)
            made.append(New<MissingCheckItem>(entryAt(path), nullptr, made.size()));
        return made;
    }
    // The rows as shown, so a replaced folder comes back with its " *" ending and must be compared
    // with it.
    static QStringList rowPaths(const MissingRelocateWin& window)
    {
        QStringList paths;
        for (std::int64_t row = 0; row < window.FileList->ListCount(); ++row)
            paths.append(window.rowText(row));
        return paths;
    }
    // Bypasses the checker: the rows come from the records alone, and no file needs to exist.
    static Ref<MissingRelocateWin> folderWindow(const QList<Ref<MissingCheckItem>>& items)
    {
        const Ref<MissingRelocateWin> window = MissingRelocateWin::instance();
        window->Construct(items);
        window->Show();
        return window;
    }
    // The centre of a list row on the window's canvas.
    static QPoint rowAt(std::int64_t row) { return QPoint(16 + 300, 55 + int(row) * 16 + 8); }
    void chooseRow(const DrawnDialog& window, relocatelist::List& list, std::int64_t row)
    {
        // Row 2, for example, is clicked at (316, 95): 16 + 300 across and 55 + 2 * 16 + 8 down.
        click(window.Main->canvas(), rowAt(row));
        // A failed ASSERT leaves this helper but not the calling test, which runs on with the
        // wrong row.
        ASSERT_EQ(list.cur, row);
    }
    static void answerChooser(const QString& path)
    {
        // The path is captured by value because the chooser is called after this function has
        // returned.
        FileBrowserModule::SetChooser(
            [path](const FileBrowserModule::ChooserRequest&) { return New<FolderItem>(path); });
    }
};

TEST_F(RelocateWindows, FolderRowsAreEachLevelOnceShorterFirst)
{
    const struct {
        QStringList stored, rows;
    } cases[] = {
        {{"file://localhost/Music/Old/x.mp3", "file://localhost/Music/Old/Sub/y.mp3", "file://localhost/Music/z.mp3"},
         {"localhost/", "localhost/Music/", "localhost/Music/Old/", "localhost/Music/Old/Sub/"}},
        // Paths from the root keep their leading "/".
        {{"file:///Users/x/a.mp3"}, {"/Users/", "/Users/x/"}},
        // Letter case aside, spelled as first met; blanks shown.
        {{"file://localhost/My%20Music/a.mp3", "file://localhost/my%20music/b.mp3"},
         {"localhost/", "localhost/My Music/"}},
        {{"file://a.mp3", "file://"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.join(' ').toStdString());
        const Ref<MissingRelocateWin> window = folderWindow(records(c.stored));
        EXPECT_EQ(rowPaths(*window), c.rows);
        // Records are kept even when they give no row: the last case has two items and an empty
        // list.
        EXPECT_EQ(window->item.size(), c.stored.size());
        // Closed in each round so that the next case does not fill a window that is still open.
        window->Close();
        settle();
    }
}

TEST_F(RelocateWindows, AReplacedFolderMovesItsEntriesAndRows)
{
    const QString disk = dir.filePath(QStringLiteral("Disk/Old"));
    const QString other = dir.filePath(QStringLiteral("Other"));
    // The target folders exist but stay empty: AddFolder rewrites paths here and no re-check looks
    // for the files.
    QDir().mkpath(disk);
    QDir().mkpath(other);
    // The last record names the same folder as the first two but without "localhost", which gives
    // that folder two rows.
    const QList<Ref<MissingCheckItem>> items =
        records({"file://localhost/Music/Old/x.mp3", "file://localhost/Music/Old/Sub/y.mp3",
                 "file://localhost/Music/z.mp3", "file:///Music/Old/w.mp3"});
    const Ref<MissingRelocateWin> window = folderWindow(items);
    ASSERT_EQ(rowPaths(*window), (QStringList{"/Music/", "localhost/", "/Music/Old/", "localhost/Music/",
                                              "localhost/Music/Old/", "localhost/Music/Old/Sub/"}));
    // Reads the paths anew at each call. The window was given these same records, so what it
    // changes in their entries shows here.
    const auto stored = [&] {
        QStringList paths;
        for (const Ref<MissingCheckItem>& record : items)
            paths.append(record->item->Path());
        return paths;
    };

    // Both stored forms of the folder move, whichever row names it.
    window->FileList->cur = 4;
    // Row 4 is "localhost/Music/Old/". What follows the folder is kept, so Old/Sub/y.mp3 ends up
    // as Sub/y.mp3 below the new folder, while z.mp3 lies outside it and stays.
    window->AddFolder(New<FolderItem>(disk), 0);
    EXPECT_EQ(stored(), (QStringList{"file://" + disk + "/x.mp3", "file://" + disk + "/Sub/y.mp3",
                                     "file://localhost/Music/z.mp3", "file://" + disk + "/w.mp3"}));
    // Rows keep their places and are not merged, so rows 2 and 4 now read the same. The subfolder
    // row changes with its parent, and the star marks a replaced row.
    EXPECT_EQ(rowPaths(*window), (QStringList{"/Music/", "localhost/", disk + "/ *", "localhost/Music/",
                                              disk + "/ *", disk + "/Sub/ *"}));

    // The moved row chosen again takes the same entries further.
    window->FileList->cur = 2;
    // Row 2 began as "/Music/Old/" but now stands for the first replacement. The entries must be
    // matched by that present folder, since none of them holds the old one any more.
    window->AddFolder(New<FolderItem>(other), 0);
    EXPECT_EQ(stored(), (QStringList{"file://" + other + "/x.mp3", "file://" + other + "/Sub/y.mp3",
                                     "file://localhost/Music/z.mp3", "file://" + other + "/w.mp3"}));
    window->Close();
}

TEST_F(RelocateWindows, FromTheMissingFilesWindowThroughAFolderToTheRecheck)
{
    // Two forms of one old folder, a file that is not in the new one, and
    // one elsewhere.
    makeFile(QStringLiteral("new/x/a.wav"));
    makeFile(QStringLiteral("new/x/b.wav"));
    // Ends in "/" so that it can be compared with a row's text and joined to a file name. The
    // folder is never made, which is why its files count as missing.
    const QString oldFolder = dir.filePath(QStringLiteral("old/x/"));
    const QStringList stored{"file://localhost" + oldFolder + "a.wav", "file://" + oldFolder + "b.wav",
                             "file://" + oldFolder + "d.wav", url(QStringLiteral("gone/c.wav"))};
    for (const QString& path : stored)
        library()->itemvalue.append(entryAt(path));
    MissingFilesChecker::missfile = New<MissingFilesChecker>();
    // The window is up when this returns; no waiting is needed before the check below.
    MissingFilesChecker::missfile->checkAll(library(), 0);
    ASSERT_TRUE(MissingFilesWin::exists());
    const Ref<MissingFilesWin> missing = MissingFilesWin::instance();
    EXPECT_EQ(missing->nummissingtext->TextValue, QStringLiteral("4 files are missing."));

    click(missing->Main->canvas(), *missing->relocatebuttonm);
    // The button swaps the windows: the missing files window goes as the relocate window comes.
    EXPECT_FALSE(MissingFilesWin::exists());
    ASSERT_TRUE(MissingRelocateWin::exists());
    const Ref<MissingRelocateWin> window = MissingRelocateWin::instance();
    EXPECT_TRUE(relocatemod::MissingRelocateWinOpen);
    EXPECT_EQ(window->window()->size(), QSize(990, 320));
    // Only OK ends it now.
    window->window()->close();
    // The close request just above was refused, so the window is still showing.
    EXPECT_TRUE(window->window()->isVisible());

    // The row without "localhost" is chosen on purpose: a.wav is stored in the other form and has
    // to move as well. indexOf gives -1 for no match, hence the ASSERT before the row is used.
    const qsizetype row = rowPaths(*window).indexOf(oldFolder);
    ASSERT_GE(row, 0);
    chooseRow(*window, *window->FileList, row);
    const QImage chosen = grab(window->window());
    // Samples the row 300 pixels right of the click, at x = 616, and accepts a near colour instead
    // of an exact one.
    const QColor bar = chosen.pixelColor(rowAt(row) + QPoint(300, 0));
    EXPECT_LT(painttest::colourDistance(bar, imageModul::ListColor_BackSel()), 90)
        << "the current row as the selection bar";
    // The answer must be in place before the click, which asks for the folder at once.
    answerChooser(dir.filePath(QStringLiteral("new/x")));
    click(window->Main->canvas(), *window->AddFolderButton);
    const QString newFolder = dir.filePath(QStringLiteral("new/x/"));
    // The chooser's folder has no closing "/", yet the row has one, as every folder row does.
    EXPECT_EQ(window->rowText(row), newFolder + QStringLiteral(" *"));
    EXPECT_EQ(library()->itemvalue[0]->Path(), "file://" + newFolder + "a.wav") << "the localhost form moves too";
    EXPECT_EQ(library()->itemvalue[1]->Path(), "file://" + newFolder + "b.wav");
    guitest::saveScreen(missingtest::label, QStringLiteral("folder-relocate"), grab(window->window()));

    // OK: the re-check lists what is still missing, with its old path back.
    click(window->Main->canvas(), *window->donebutton);
    EXPECT_FALSE(MissingRelocateWin::exists());
    EXPECT_FALSE(relocatemod::MissingRelocateWinOpen);
    ASSERT_TRUE(MissingFilesWin::exists());
    // Of the four, a.wav and b.wav were found in new/x; d.wav and c.wav remain.
    EXPECT_EQ(MissingFilesWin::instance()->nummissingtext->TextValue, QStringLiteral("2 files are missing."));
    // The replacement had moved this entry to new/x/d.wav as well, since it works by folder and
    // not by file; the re-check undoes that.
    EXPECT_EQ(library()->itemvalue[2]->Path(), stored[2]) << "not found in the new folder: back where it was";
    EXPECT_EQ(library()->itemvalue[3]->Path(), stored[3]);
    EXPECT_EQ(library()->itemvalue[0]->Path(), "file://" + newFolder + "a.wav");

    // Remove after the re-check takes them out of the library itself.
    click(MissingFilesWin::instance()->Main->canvas(), *MissingFilesWin::instance()->DoneButton);
    // The entries for a.wav and b.wav are left.
    EXPECT_EQ(library()->itemvalue.size(), 2);
}

TEST_F(RelocateWindows, BothStoredFormsOfAFolderMoveAndTheRecheckFindsNone)
{
    makeFile(QStringLiteral("new/x/a.wav"));
    makeFile(QStringLiteral("new/x/b.wav"));
    const QString oldFolder = dir.filePath(QStringLiteral("old/x/"));
    library()->itemvalue = {entryAt("file://localhost" + oldFolder + "a.wav"),
                            entryAt("file://" + oldFolder + "b.wav")};
    MissingFilesChecker::missfile = New<MissingFilesChecker>();
    MissingFilesChecker::missfile->checkAll(library(), 0);
    ASSERT_TRUE(MissingFilesWin::exists());
    // Called directly instead of through the button, so the missing files window stays open behind
    // the relocate window and the re-check has one to close.
    MissingFilesChecker::missfile->relocateM();
    const Ref<MissingRelocateWin> window = MissingRelocateWin::instance();
    // The reverse of the test above: here the "localhost" row is chosen and the plain form has to
    // follow. A missing row would give -1, caught on the next line.
    window->FileList->cur = rowPaths(*window).indexOf("localhost" + oldFolder);
    ASSERT_GE(window->FileList->cur, 0);
    window->AddFolder(New<FolderItem>(dir.filePath(QStringLiteral("new/x"))), 0);
    // Return does the same as a click on OK.
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_FALSE(MissingRelocateWin::exists());
    EXPECT_FALSE(MissingFilesWin::exists()) << "the re-check closes the open missing files window";
    ASSERT_TRUE(NoMissingFilesWin::exists());
    EXPECT_EQ(library()->itemvalue[0]->Path(), url(QStringLiteral("new/x/a.wav")));
    EXPECT_EQ(library()->itemvalue[1]->Path(), url(QStringLiteral("new/x/b.wav")));
}

TEST_F(RelocateWindows, SingleRelocateRowsOnePerPathWithTheFileNameFirst)
{
    const Ref<SingleRelocateWin> window = SingleRelocateWin::instance();
    // Five paths: one without a scheme, three spellings of one file and a bare name.
    window->Construct({"/Volumes/Old/Music/My%20Song.mp3", "file:///Volumes/Old/a.mp3",
                       "file://localhost/Volumes/Old/a.mp3", "FILE:///volumes/old/A.mp3", "b.mp3"});
    window->Show();
    ASSERT_EQ(window->item.size(), 4) << "letter case aside, a path once";
    EXPECT_EQ(window->item[1]->orig, QStringLiteral("file:///Volumes/Old/a.mp3")) << "the first spelling";
    EXPECT_EQ(window->FileList->ListCount(), 4);
    // The name is percent-decoded and followed by its folders from the top down.
    EXPECT_EQ(window->rowText(0), QStringLiteral("My Song.mp3   : Volumes: Old: Music"));
    EXPECT_EQ(window->rowText(1), QStringLiteral("a.mp3   : Volumes: Old"));
    EXPECT_EQ(window->rowText(2), QStringLiteral("a.mp3   : Volumes: Old"));
    // The row's text follows the replacement as soon as there is one, with a star in front.
    window->item[0]->reloc = QStringLiteral("/Volumes/New/Music/My Song.mp3");
    EXPECT_EQ(window->rowText(0), QStringLiteral("*My Song.mp3   : Volumes: New: Music"));
}

TEST_F(RelocateWindows, ADocumentsFileRelocatedTakesItsFolderAlong)
{
    InstallPlaylistDocumentView();
    makeFile(QStringLiteral("new/a.wav"));
    makeFile(QStringLiteral("new/b.wav"));
    // The last path differs from the first in letter case alone, so the four entries give three
    // rows.
    const QStringList stored{url(QStringLiteral("old/a.wav")), url(QStringLiteral("old/b.wav")),
                             url(QStringLiteral("other/c.wav")), url(QStringLiteral("OLD/A.wav"))};
    auto document = New<playlistSaveOpts>();
    document->mainMode = false;
    document->list = New<plitli>();
    for (const QString& path : stored)
        document->list->itemvalue.append(entryAt(path));
    // The one entry given such a name; finding it in nameList at the end shows that the document
    // finished loading.
    document->list->itemvalue[2]->oso->rareMade().name2 = QStringLiteral("copy of c");

    ASSERT_TRUE(document->missingCheck());
    ASSERT_TRUE(SingleRelocateWin::exists());
    const Ref<SingleRelocateWin> window = SingleRelocateWin::instance();
    EXPECT_EQ(window->saveopts, document);
    EXPECT_EQ(window->window()->size(), QSize(950, 320));
    ASSERT_EQ(window->item.size(), 3);

    // Nothing chosen: Relocate... asks nothing.
    int asked = 0;
    Ref<FolderItem> startedIn;
    // Counts the calls, notes the starting folder and gives the same file each time. It refers to
    // locals of this test, so it must not be called after the test ends; TearDown removes it.
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) {
        ++asked;
        startedIn = request.initial;
        return New<FolderItem>(dir.filePath(QStringLiteral("new/a.wav")));
    });
    click(window->Main->canvas(), *window->AddFolderButton);
    // The click came before any row was chosen, so the chooser was not opened.
    EXPECT_EQ(asked, 0);

    chooseRow(*window, *window->FileList, 0);
    click(window->Main->canvas(), *window->AddFolderButton);
    ASSERT_EQ(asked, 1);
    EXPECT_EQ(startedIn->NativePath(), platform::SpecialFolder::Desktop()->NativePath()) << "the first time";
    EXPECT_EQ(window->item[0]->reloc, url(QStringLiteral("new/a.wav")));
    EXPECT_EQ(window->item[1]->reloc, url(QStringLiteral("new/b.wav"))) << "its folder neighbour follows";
    // c.wav lies in another folder, so choosing a new place for a.wav does not touch it.
    EXPECT_TRUE(window->item[2]->reloc.isEmpty());
    const QImage shot = grab(window->window());
    guitest::saveScreen(missingtest::label, QStringLiteral("single-relocate-rows"), shot);
    EXPECT_LT(painttest::colourDistance(shot.pixelColor(rowAt(0) + QPoint(300, 0)), imageModul::ListColor_BackSel()),
              90);
    // Row 2 is not the chosen one, so it must show the list's own colour, compared exactly.
    EXPECT_EQ(shot.pixelColor(rowAt(2) + QPoint(300, 0)),
              QColor(imageModul::ListColor_Mod().red, imageModul::ListColor_Mod().green,
                     imageModul::ListColor_Mod().blue));

    // Refresh: the paths go in (both spellings of a), the check finds c
    // still missing and fills the same window again.
    click(window->Main->canvas(), *window->donebutton);
    ASSERT_TRUE(SingleRelocateWin::exists());
    // The window is refilled, not replaced, so the reference taken earlier stays good for the rest
    // of the test.
    EXPECT_EQ(SingleRelocateWin::instance(), window);
    EXPECT_EQ(document->list->itemvalue[0]->Path(), url(QStringLiteral("new/a.wav")));
    // This entry had no row of its own; it is reached through the row of a.wav because letter case
    // is ignored.
    EXPECT_EQ(document->list->itemvalue[3]->Path(), url(QStringLiteral("new/a.wav")));
    EXPECT_EQ(document->list->itemvalue[1]->Path(), url(QStringLiteral("new/b.wav")));
    // The items were rebuilt, so index 0 now means c.wav, which was item 2 before.
    ASSERT_EQ(window->item.size(), 1);
    EXPECT_EQ(window->item[0]->orig, stored[2]);
    EXPECT_TRUE(document->nameList.isEmpty()) << "the document's loading waits";

    // The chooser now starts in the last file's folder; Return closes and
    // lets the document finish loading with c still missing.
    chooseRow(*window, *window->FileList, 0);
    click(window->Main->canvas(), *window->AddFolderButton);
    // The folder of the file chosen last has taken the place of the desktop.
    EXPECT_EQ(startedIn->NativePath(), dir.filePath(QStringLiteral("new")));
    // Unlike Refresh, Return ends the window although nothing checks the new path first.
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_FALSE(SingleRelocateWin::exists());
    EXPECT_EQ(document->list->itemvalue[2]->Path(), url(QStringLiteral("new/a.wav")))
        << "the replacement is written whether or not it is the right file";
    EXPECT_EQ(document->nameList, QStringList{"copy of c"});
}

} // namespace
