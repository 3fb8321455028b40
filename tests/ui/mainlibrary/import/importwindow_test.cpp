// A folder dropped from outside onto the library list of the started program
// is imported on the worker thread behind the progress window: the window
// counts what is found, closes when the slow pass completes the import, and
// the library list and "Last Added" then hold exactly the folder's audio
// files in breadth-first order (no hidden file, no text, the link back to
// the folder not walked). Stop during the walk leaves at most one entry and
// the import completes at once. Grabs to build/screens/ui-library-import/.
#include "tests/ui/mainlibrary/import/importtest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace importtest;

namespace {

TEST_F(Import, ADroppedFolderIsImportedBreadthFirstBehindTheProgressWindow)
{
    // The sub-folder sorts before the files: a walk that went into it first
    // would list its two tracks first.
    const QString folder = folderOf(QStringLiteral("six"), {"0 sub/e five.wav", "0 sub/f six.wav", "a one.wav",
                                                             "b two.wav", "c three.wav", "d four.wav", ".hidden.wav"});
    writeText(folder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(QFile::link(folder, folder + QStringLiteral("/loop")));
    const QStringList expected = {"a one.wav", "b two.wav", "c three.wav", "d four.wav", "e five.wav", "f six.wav"};
    const Ref<songListsc> list = mawra::tlist;
    ASSERT_TRUE(list && list->Library());
    const qsizetype before = library().size();

    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(dropFiles({folder}, libraryListMiddle()));
    ASSERT_TRUE(main()->folderAddRunning) << "the drop started an import";
    ASSERT_TRUE(faddwin::openWindow()) << "the progress window shows at once";
    EXPECT_EQ(library().size(), before) << "the drop returns before the walk";

    ASSERT_TRUE(stopAtFirstFound());
    Globals::threadsuip->timed();
    const Ref<faddwin> progress = faddwin::openWindow();
    ASSERT_TRUE(progress && progress->window() && progress->window()->isVisible());
    EXPECT_GE(progress->findingcountval, 1);
    EXPECT_FALSE(progress->findingcount->TextValue.isEmpty()) << "a found count is shown";
    const QImage shown = grabProgress();
    EXPECT_FALSE(shown.isNull());
    EXPECT_TRUE(guitest::saveScreen(label, QStringLiteral("progress"), shown));
    thread()->Resume();

    ASSERT_TRUE(imported(10000)) << "the import ends within 10 s";
    EXPECT_LT(elapsed.elapsed(), 10000);
    EXPECT_FALSE(faddwin::openWindow()) << "the progress window closed";
    EXPECT_EQ(progress->closing, 1);
    EXPECT_EQ(fileNames(library().mid(before)), expected);
    EXPECT_EQ(fileNames(rows(list).mid(before)), expected) << "the library list shows them";
    EXPECT_EQ(fileNames(Globals::LastImportPlaylist->itemvalue), expected);
    EXPECT_EQ(thread()->numimported, 6);
    QTest::qWait(60);
    const QImage after = main()->interf->dbpv->pv->image();
    EXPECT_TRUE(guitest::saveScreen(label, QStringLiteral("after"), after));
}

TEST_F(Import, StopDuringTheWalkLeavesAtMostOneEntryAndEndsTheImportAtOnce)
{
    // Forty tones, one to a folder, so that the walk lasts several of the
    // worker's turns; the worker's shortest turn for the test.
    QStringList files = {QStringLiteral("00.wav")};
    for (int i = 1; i < 40; ++i)
        files.append(QStringLiteral("d%1/%1.wav").arg(i, 2, 10, QLatin1Char('0')));
    const QString folder = folderOf(QStringLiteral("forty"), files);
    const int priority = thread()->Priority();
    thread()->SetPriority(platform::Thread::LowestPriority);
    const qsizetype before = library().size();

    ASSERT_TRUE(dropFiles({folder}, libraryListMiddle()));
    const bool found = stopAtFirstFound();
    thread()->SetPriority(priority);
    ASSERT_TRUE(found);
    Globals::threadsuip->timed();
    const Ref<faddwin> progress = faddwin::openWindow();
    ASSERT_TRUE(progress);
    ASSERT_GE(progress->findingcountval, 1) << "the first found count shows";
    EXPECT_LT(progress->findingcountval, 40) << "still walking";
    // "Stop" (106 x 22 at 103, 160) acts on mouse-down.
    const QPoint stop(103 + 53, 160 + 11);
    QTest::mousePress(progress->Main->canvas(), Qt::LeftButton, {}, stop);
    EXPECT_TRUE(Globals::StopFileImportThread);
    QTest::mouseRelease(progress->Main->canvas(), Qt::LeftButton, {}, stop);
    thread()->Resume();

    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(imported(3000)) << "the stopped import completes at once";
    EXPECT_LT(elapsed.elapsed(), 1500);
    EXPECT_FALSE(faddwin::openWindow()) << "the window closed, and no late count opened another";
    EXPECT_LE(library().size() - before, 1) << "at most the first file found";
    EXPECT_LE(Globals::LastImportPlaylist->itemvalue.size(), 1);
    EXPECT_EQ(mawra::tlist->ListCount(), library().size()) << "the library list reloaded";
    EXPECT_EQ(thread()->numimported, library().size() - before);
}

} // namespace
