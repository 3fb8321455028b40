// Selection BPM detection on the bundle's engine (a sound system on no
// device) with generated WAV files: the selected rows reach a new batch
// window in row order, a group entry as its sub-entries, a row whose file
// is missing dropped; no window without a selection; every row with all
// rows on. Grab of the window.
#include "deletestest.h"

#include "model/lists/openfailed.h"
#include "model/bridge/filemod.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "tests/support/silentengine.h"
#include "tests/support/wavefile.h"
#include "ui/dialogs/bpmdetectionwin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/main/library/playlists/selectionbpm.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

constexpr std::uint32_t rate = 44100;

class SelectionBpm : public deletestest::Fixture {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        deletestest::Fixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        savedExtensions = filemod::fileExtensionsmac;
        filemod::fileExtensionsmac = {QStringLiteral("WAV")};
        system = silentengine::open("zembrio-selection-bpm-test", int(rate));
        ASSERT_NE(system, nullptr);
        already = selectionbpm::RunningWindows().size();
    }
    void TearDown() override
    {
        for (const Ref<BPMDetectionWin>& window : selectionbpm::RunningWindows())
            window->cancelbutton_UpActionValid();
        prefmo::openfailedwin.clear();
        silentengine::close(system);
        filemod::fileExtensionsmac = savedExtensions;
        deletestest::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }

    // An entry of a second of silence in a WAV file of that name.
    Ref<plit> wave(const QString& name)
    {
        const QString path = folder.filePath(name + QStringLiteral(".wav"));
        writeWave16(path.toStdString(), rate, rate, [](std::uint32_t) { return std::pair<std::int16_t, std::int16_t>{0, 0}; });
        const Ref<plit> entry = deletestest::track(name);
        static std::int64_t ids = 5000;
        entry->oso->LibraryUniqueID = ++ids;
        entry->oso->path(New<platform::FolderItem>(path)->URLPath());
        return entry;
    }
    // The windows this test opened.
    QList<Ref<BPMDetectionWin>> opened() const { return selectionbpm::RunningWindows().mid(already); }
    static QStringList queued(const BPMDetectionWin& window)
    {
        QStringList titles;
        for (const Ref<plit>& e : window.items)
            titles << e->oso->titlevalue;
        return titles;
    }

    QTemporaryDir folder;
    SC* system = nullptr;
    QStringList savedExtensions;
    qsizetype already = 0;
};

} // namespace

// Rows selected bottom first still queue in display order; the group entry
// gives its two sub-entries and not itself; the missing file is dropped by
// the window; the window shows at zero with an empty song label.
TEST_F(SelectionBpm, TheSelectedRowsReachANewWindowInRowOrder)
{
    const Ref<plit> group = deletestest::track("group");
    group->AddItem(wave("b"));
    group->AddItem(wave("c"));
    const Ref<plit> missing = deletestest::track("missing");
    missing->oso->path(New<platform::FolderItem>(folder.filePath("gone.wav"))->URLPath());
    showInLibrary({wave("a"), group, wave("d"), missing, wave("e")});
    select(library, {4, 3, 1, 0});

    maw::CalculateSelectionBPM(false, library);

    const QList<Ref<BPMDetectionWin>> windows = opened();
    ASSERT_EQ(windows.size(), 1);
    BPMDetectionWin& window = *windows[0];
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(queued(window), QStringList({"a", "b", "c", "e"}));
    EXPECT_NE(window.handlex, nullptr) << "started";
    EXPECT_EQ(window.ProgressBar1->maximum, 4);
    EXPECT_EQ(window.songtext->TextValue, QString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    const QImage image = picture(*window.window());
    EXPECT_TRUE(guitest::saveScreen(deletestest::label, "bpm-window", image));
    EXPECT_NE(image.pixel(20, 20), image.pixel(2, 2)) << "the window's text is drawn";
    EXPECT_EQ(library->Selcount(), 4) << "the list's selection stays";

    // A second request opens a window of its own.
    select(library, {2});
    maw::CalculateSelectionBPM(false, library);
    ASSERT_EQ(opened().size(), 2);
    EXPECT_EQ(queued(*opened()[1]), QStringList({"d"}));
}

// Without a selection nothing shows and nothing runs; with all rows on the
// rows are queued and examined though no window shows; no list, nothing.
TEST_F(SelectionBpm, WithoutASelectionNoWindowShows)
{
    showInLibrary({wave("a"), wave("b")});
    library->UnSelectAll();
    maw::CalculateSelectionBPM(false, library);
    EXPECT_TRUE(opened().isEmpty());
    maw::CalculateSelectionBPM(false, nullptr);
    EXPECT_TRUE(opened().isEmpty());

    maw::CalculateSelectionBPM(true, library);
    const QList<Ref<BPMDetectionWin>> windows = opened();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_FALSE(windows[0]->IsOpen());
    EXPECT_EQ(queued(*windows[0]), QStringList({"a", "b"}));
}
