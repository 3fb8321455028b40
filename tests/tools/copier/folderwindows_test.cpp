// The watched folders window and the folder-add progress window on real
// offscreen windows, driven by QTest clicks and keys: the rows' texts and
// colours, Remove, Add a Folder, OK and Return with and without folders,
// the progress window's counts, its Stop and its refused close; grabs of
// both.
#include "copiertest.h"

#include "base/globals/globalsettings.h"
#include "app/library/playlistfiles.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/library/folders/checkfornewfilesparts.h"
#include "ui/library/folders/checkfornewfileswin.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/filebrowserwin.h"
#include "ui/library/singlefilebrowserwin.h"
#include "model/library/watchedfolders.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Two windows are driven here as a user would drive them: clicks and keys go to the canvas, and
// the results are read back from the library's list, the windows' fields and the recorded actions.
// The watched folders tests edit the array of the one empty library that the base fixture puts in
// place. The progress tests queue requests on Globals::threadsuip and then call timed(), which
// carries them to the window. Replaced globals and hooks are put back after each test, so anything
// a new test changes must be restored in TearDown too.
class WatchedFolders : public copiertest::Fixture {
protected:
    void SetUp() override
    {
        // The base goes first, so the empty library and the fresh queue are in place before the
        // playlist and the check hook are swapped.
        copiertest::Fixture::SetUp();
        savedLastAdded = Globals::LastImportPlaylist;
        Globals::LastImportPlaylist = Globals::Newlastimportplaylist();
        // Counts instead of scanning, so a test can tell whether OK started a check. The lambda
        // holds this, so TearDown has to clear it before the fixture goes away.
        CheckForNewFilesWin::CheckForNewFiles = [this] { ++checks; };
    }
    void TearDown() override
    {
        // A test that stopped early may leave its window open; it is finished while the hook, the
        // playlist and the test library still stand. exists() is asked first because instance()
        // makes a window when there is none.
        if (CheckForNewFilesWin::exists())
            CheckForNewFilesWin::instance()->Done();
        FileBrowserModule::SetChooser({});
        CheckForNewFilesWin::CheckForNewFiles = {};
        Globals::LastImportPlaylist = savedLastAdded;
        copiertest::Fixture::TearDown();
    }
    static Ref<CheckForNewFilesWin> open()
    {
        // instance() gives the object; its controls and rows come with Construct, so that runs
        // before Show and before a test touches any control.
        const Ref<CheckForNewFilesWin> window = CheckForNewFilesWin::instance();
        window->Construct();
        window->Show();
        return window;
    }
    // Returns a reference, so assigning to it or clearing it edits the library's own list and not
    // a copy.
    static QList<Ref<FolderItem>>& watched() { return tabmodule::CheckForNewFilesArray(); }
    // The middle of a row on the canvas: rows are 16 high and start at y 55, so row 1 is hit at y
    // 55 + 16 + 8 = 79.
    QPoint rowAt(int row) const { return QPoint(16 + 200, 55 + row * 16 + 8); }

    Ref<plitli> savedLastAdded;
    int checks = 0;
};

TEST_F(WatchedFolders, RowsShowThePathsWithoutTheURLForm)
{
    // Both the localhost form and the one with an empty host lose their prefix. %20 becomes a
    // space, while %C3%A9 stays encoded in the shown text.
    const struct {
        QString url, shown;
    } cases[] = {
        {"file://localhost/a%20b", "/a b"},
        {"file:///music/new%20files", "/music/new files"},
        {"file:///caf%C3%A9", "/caf%C3%A9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckForNewFilesWin::rowText(FolderItem::FromURLPath(c.url)), c.shown) << c.url;
    EXPECT_EQ(CheckForNewFilesWin::rowText(nullptr), QString());
}

TEST_F(WatchedFolders, RemoveAddAndOkEditTheLibrarysOwnList)
{
    // Filled before the window opens, so the three rows must come from its construction. One entry
    // is in URL form, two are native paths.
    watched() = {FolderItem::FromURLPath("file://localhost/a%20b"), New<FolderItem>("/music/b"),
                 New<FolderItem>("/music/c")};
    const Ref<CheckForNewFilesWin> window = open();
    EXPECT_EQ(window->window()->size(), QSize(532, 320));
    EXPECT_EQ(window->FileList->ListCount(), 3);
    EXPECT_EQ(QPoint(int(window->donebutton->lef), int(window->donebutton->topp)), QPoint(390, 285));

    // Row 0 (even) and row 1 (odd) take the two list colours, at a point
    // right of any text.
    const QImage before = grab(window->window());
    const auto rgb = [](platform::Color c) { return QColor(c.red, c.green, c.blue).rgb(); };
    // y 67 lies in row 0 (55 to 70) and y 83 in row 1 (71 to 86).
    EXPECT_EQ(before.pixel(400, 55 + 12), rgb(imageModul::ListColor_Mod()));
    EXPECT_EQ(before.pixel(400, 55 + 16 + 12), rgb(imageModul::ListColor_Back()));
    guitest::saveScreen(copiertest::label, QStringLiteral("watchedfolders"), before);

    // Remove with no current row changes nothing; then row 1 goes.
    click(window->Main->canvas(), *window->RemoveButton);
    EXPECT_EQ(watched().size(), 3);
    click(window->Main->canvas(), rowAt(1));
    // Remove acts on the current row, so the rest makes sense only if the click selected row 1.
    ASSERT_EQ(window->current(), 1);
    click(window->Main->canvas(), *window->RemoveButton);
    ASSERT_EQ(watched().size(), 2) << "the library's list changes at once";
    // With /music/b gone, /music/c has moved up from index 2 to index 1.
    EXPECT_EQ(watched()[1]->NativePath(), QStringLiteral("/music/c"));
    EXPECT_EQ(window->FileList->ListCount(), 2);

    // Nothing is ignored; the same folder twice gives two rows.
    window->AddFolder(nullptr);
    window->AddFolder(New<FolderItem>("/music/b"));
    window->AddFolder(New<FolderItem>("/music/b"));
    EXPECT_EQ(watched().size(), 4);
    EXPECT_EQ(window->FileList->ListCount(), 4);

    // "Add a Folder" hands over to the chooser and hides the window; a
    // cancelled chooser brings it back unchanged, a chosen folder is added
    // through the main window's action buffer.
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered);
        // Emptied in each round, so that the count of 1 below covers this round's action alone.
        scripted.actions.clear();
        // A null answer stands for a cancelled chooser.
        FileBrowserModule::SetChooser([answered](const FileBrowserModule::ChooserRequest&) {
            return answered ? New<FolderItem>("/music/new") : nullptr;
        });
        click(window->Main->canvas(), *window->AddFolderButton);
        ASSERT_TRUE(SingleFileBrowserWin::exists());
        EXPECT_EQ(SingleFileBrowserWin::instance()->action, QStringLiteral("check for new files folder"));
        EXPECT_FALSE(window->window()->isVisible());
        // The answer does not come back within the click, so events are run for up to 100 x 20 ms,
        // two seconds, until the window shows again.
        for (int i = 0; i < 100 && !window->window()->isVisible(); ++i)
            QTest::qWait(20);
        // The chooser posts its action, or the action's cancel.
        ASSERT_EQ(scripted.actions.size(), 1);
        EXPECT_EQ(scripted.actions[0].Action, answered ? QStringLiteral("check for new files folder")
                                                       : QStringLiteral("check for new files folder cancel"));
        // The scripted main window just records the action, so the test hands it on itself; this
        // is the step that adds the folder, taking the list from 4 to 5. A cancel needs no such
        // step, as the window is already back.
        if (answered)
            EXPECT_TRUE(CheckForNewFilesWin::ChooserAction(scripted.actions[0].Action));
        EXPECT_TRUE(window->window()->isVisible());
        EXPECT_EQ(watched().size(), answered ? 5 : 4);
        EXPECT_EQ(window->FileList->ListCount(), answered ? 5 : 4);
    }
    FileBrowserModule::SetChooser({});
    EXPECT_FALSE(CheckForNewFilesWin::ChooserAction("another action"));

    // Return runs OK: the check starts and "Last Added" is emptied.
    Globals::LastImportPlaylist->itemvalue.append(New<plit>());
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_TRUE(window->closed());
    EXPECT_FALSE(CheckForNewFilesWin::exists());
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(Globals::LastImportPlaylist->itemvalue.size(), 0);
    EXPECT_EQ(watched().size(), 5);
}

TEST_F(WatchedFolders, OkWithAnEmptyListStartsNoCheck)
{
    // With no folders, OK still closes the window but skips the whole check: the counter stays 0
    // and the entry in "Last Added" is kept.
    watched().clear();
    const Ref<CheckForNewFilesWin> window = open();
    Globals::LastImportPlaylist->itemvalue.append(New<plit>());
    // Qt reports the keypad key as Key_Enter and the main one as Key_Return; the window answers to
    // the second.
    QTest::keyClick(window->Main->canvas(), Qt::Key_Enter);
    EXPECT_FALSE(window->closed()) << "Enter is not Return";
    click(window->Main->canvas(), *window->donebutton);
    EXPECT_TRUE(window->closed());
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(Globals::LastImportPlaylist->itemvalue.size(), 1);
}

class FolderAddProgress : public copiertest::Fixture {
protected:
    void TearDown() override
    {
        // openWindow() gives null when no window is open, whereas instance() would make one.
        // Closer is needed because a plain close is refused.
        if (const Ref<faddwin> window = faddwin::openWindow())
            window->Closer();
        // The stop flag is global and pressing Stop leaves it set, so it would carry over into the
        // next test.
        Globals::StopFileImportThread = false;
        copiertest::Fixture::TearDown();
    }
};

TEST_F(FolderAddProgress, CountsStopAndTheRefusedClose)
{
    const Ref<faddwin> window = faddwin::instance();
    window->ConstructMe();
    window->Show();
    EXPECT_EQ(window->window()->size(), QSize(308, 194));
    // Kind 6 brings the total, 4, which becomes the bar's maximum. Each kind 4 with false counts
    // one found, five in all; kind 4 with true ends the finding; kind 5 counts one processed.
    Globals::threadsuip->add(6, false, 4, {}, nullptr, {});
    for (int i = 0; i < 5; ++i)
        Globals::threadsuip->add(4, false, 0, {}, nullptr, {});
    Globals::threadsuip->add(4, true, 0, {}, nullptr, {});
    Globals::threadsuip->add(5, false, 0, {}, nullptr, {});
    Globals::threadsuip->timed();
    EXPECT_EQ(window->findingcount->TextValue, QStringLiteral("5")) << "finding complete shows the exact count";
    EXPECT_EQ(window->actionfield1->TextValue, QStringLiteral("Found..."));
    EXPECT_EQ(window->processingcount->TextValue, QString()) << "held back by the shared throttle";
    clock.advanceTicks(61);
    // The count held back earlier was not lost, just not shown: this second request brings it to
    // 2, and the bar stands at 2 of 4.
    Globals::threadsuip->add(5, false, 0, {}, nullptr, {});
    Globals::threadsuip->timed();
    EXPECT_EQ(window->processingcount->TextValue, QStringLiteral("2"));
    EXPECT_EQ(window->ProgressBar1->value, 2.0);
    EXPECT_EQ(window->ProgressBar1->maximum, 4.0);
    window->Main->DrawAll(nullptr, false, 0);
    guitest::saveScreen(copiertest::label, QStringLiteral("folderadd"), grab(window->window()));

    EXPECT_FALSE(window->window()->close()) << "no close before Closer";
    EXPECT_TRUE(window->window()->isVisible());

    // Stop on mouse-down; without the file browser the window stays up.
    // "Stop" is 106 x 22 at 103, 160.
    const QPoint stop(103 + 53, 160 + 11);
    QTest::mousePress(window->Main->canvas(), Qt::LeftButton, {}, stop);
    EXPECT_TRUE(Globals::StopFileImportThread);
    QTest::mouseRelease(window->Main->canvas(), Qt::LeftButton, {}, stop);
    EXPECT_EQ(faddwin::openWindow(), window);

    // Kind 2 ends the job and closes the window. The test's own reference keeps the object alive,
    // so its fields can still be read afterwards.
    Globals::threadsuip->add(2, false, 0, {}, nullptr, {});
    Globals::threadsuip->timed();
    EXPECT_FALSE(faddwin::openWindow());
    EXPECT_EQ(window->closing, 1);
    EXPECT_FALSE(window->window());
}

TEST_F(FolderAddProgress, StopWithTheFileBrowserOpenClosesBoth)
{
    // Merely having the file browser open changes what Stop does: the press itself closes both
    // windows, without waiting for the queue.
    FileBrowserWin::instance();
    ASSERT_TRUE(FileBrowserWin::exists());
    const Ref<faddwin> window = faddwin::instance();
    window->ConstructMe();
    window->Show();
    const QPoint stop(103 + 53, 160 + 11);
    QTest::mousePress(window->Main->canvas(), Qt::LeftButton, {}, stop);
    EXPECT_TRUE(Globals::StopFileImportThread);
    EXPECT_FALSE(FileBrowserWin::exists());
    EXPECT_FALSE(faddwin::openWindow());
    EXPECT_EQ(window->closing, 1);
    QTest::mouseRelease(window->Main->canvas(), Qt::LeftButton, {}, stop);
    settle();

    // The stopping job's late requests open a new, blank window.
    Globals::threadsuip->add(5, false, 0, {}, nullptr, {});
    Globals::threadsuip->timed();
    ASSERT_TRUE(faddwin::openWindow());
    // The old window is still held here, so the new one cannot share its address and the
    // comparison is sound.
    EXPECT_NE(faddwin::openWindow(), window);
    // Counting begins again at 1 and does not go on from the closed window.
    EXPECT_EQ(faddwin::openWindow()->processingcountval, 1);
}

} // namespace
