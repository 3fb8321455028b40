// A composition's takes on the started program with the real engine on the
// JACK server's paced device: a take of the program's output recorded into
// editor B stands as the placeholder layer "Recording... " while it runs,
// and once stopped the review window saves it beside the document and it
// fills that placeholder; a document never saved records nothing; a take
// the busy review window cannot take is kept on disk and its placeholder
// goes, and so does the placeholder of a take the review window fails to
// save.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/support/jackserver.h"
#include "tests/support/wavefile.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/recdonewin.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "ui/recording/recdonewindow.h"
#include "vorta.h"

#include <QDir>
#include <QUrl>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

class CompositionRecordOnJack : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }
    void TearDown() override
    {
        for (const Ref<compLayer>& d : Globals::complayerp)
            if (d && d->isrec)
                d->recordCancel(0);
        for (const Ref<RecDoneWin>& window : RecDoneWin::openWindows())
            if (const Ref<RecDoneWindow> open = platform::Cast<RecDoneWindow>(window)) {
                open->confirmed = 1;
                open->Close();
            }
        amo::IsRecordingEditor = false;
    }
    // Editor B's document, saved (as far as recording asks) in a folder of
    // its own.
    static Ref<compLayer> savedEditorB(const QString& folder)
    {
        const Ref<compLayer> d = Globals::complayerp[1];
        if (d)
            d->savefile = New<FolderItem>(roadtest::homeFolder(folder) + QStringLiteral("/Set.zembriocomp"));
        return d;
    }
    static std::int64_t placeholders(const compLayer& d)
    {
        std::int64_t count = 0;
        for (const Ref<clFolder>& folder : d.fold)
            for (const Ref<compLayerPart>& part : folder->part)
                for (const Ref<complayerLayer>& layer : part->layer)
                    count += d.isRecPlaceholder(layer) ? 1 : 0;
        return count;
    }
};

TEST_F(CompositionRecordOnJack, ATakeOfTheOutputIntoEditorBFillsItsPlaceholderAsATwoSecondWave)
{
    const Ref<compLayer> d = savedEditorB(QStringLiteral("takeb"));
    ASSERT_TRUE(d);
    ASSERT_EQ(d->indd, 1);

    d->record(1, nullptr);
    ASSERT_TRUE(d->isrec);
    const Ref<compLayerPart> part = d->Curp();
    ASSERT_TRUE(part) << "a part is made for the take";
    ASSERT_GT(part->layerCount(), 0);
    const std::int64_t k = part->layerCount() - 1;
    const Ref<complayerLayer> placeholder = part->layer[std::size_t(k)];
    ASSERT_TRUE(d->isRecPlaceholder(placeholder));
    EXPECT_EQ(placeholder->item->Song()->Title(0), QStringLiteral("Recording... "));
    EXPECT_TRUE(d->recConv);

    QTest::qWait(2000);
    // The second call stops whatever its mode; the take's own mode names it.
    d->record(0, nullptr);
    EXPECT_FALSE(d->isrec);
    EXPECT_EQ(d->recHandle[0], nullptr);
    ASSERT_TRUE(guitest::waitUntil([&] { return !d->isRecPlaceholder(placeholder); }, 15000))
        << "the review window saves the take and hands it back";
    EXPECT_EQ(part->layer[std::size_t(k)], placeholder) << "the take fills the placeholder's own layer";
    const QString saved = roadtest::homeFolder(QStringLiteral("takeb")) +
                          QStringLiteral("/Set Audio Files/Recorded_App_Output.wav");
    EXPECT_EQ(QUrl(placeholder->item->Song()->path()).toLocalFile(), saved);
    const WaveRead wave = readWave(saved.toStdString());
    ASSERT_TRUE(wave.ok) << saved.toStdString();
    EXPECT_EQ(wave.format, 1) << "uncompressed integer samples";
    EXPECT_NEAR(wave.seconds(), 2.0, 0.1);
    EXPECT_EQ(placeholders(*d), 0);
}

TEST_F(CompositionRecordOnJack, ADocumentNeverSavedRecordsNothingAndSaysWhy)
{
    const Ref<compLayer> d = Globals::complayerp[1];
    ASSERT_TRUE(d);
    d->savefile = nullptr;
    const std::int64_t parts = d->PartCount();
    ScriptedWindows windows;
    DialogWindows* kept = SetWindows(&windows);
    d->record(0, nullptr);
    SetWindows(kept);
    EXPECT_FALSE(d->isrec);
    EXPECT_EQ(d->recHandle[0], nullptr);
    EXPECT_EQ(d->PartCount(), parts) << "no part is added";
    EXPECT_EQ(placeholders(*d), 0);
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text, QStringLiteral("Document needs to be saved before starting recording!"));
}

TEST_F(CompositionRecordOnJack, ATakeTheBusyReviewWindowRefusesIsKeptOnDiskAndItsPlaceholderGoes)
{
    const Ref<compLayer> d = savedEditorB(QStringLiteral("takebusy"));
    ASSERT_TRUE(d);
    d->record(1, nullptr);
    ASSERT_TRUE(d->isrec);
    ASSERT_EQ(placeholders(*d), 1);
    const QString recorded = QFile::decodeName(VORTA(convs_getFilePtr)(d->recHandle[0], 0));
    ASSERT_FALSE(recorded.isEmpty());
    QTest::qWait(300);

    // Another recording is under review.
    amo::IsRecordingEditor = true;
    ScriptedWindows windows;
    DialogWindows* kept = SetWindows(&windows);
    d->record(1, nullptr);
    SetWindows(kept);
    amo::IsRecordingEditor = false;
    EXPECT_FALSE(d->isrec);
    EXPECT_EQ(placeholders(*d), 0) << "the placeholder goes";
    EXPECT_TRUE(QFileInfo::exists(recorded)) << "the engine's recording file stays for the start-up's check";
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_TRUE(windows.messages[0]->text.contains(QLatin1String("kept")));
    EXPECT_FALSE(QFileInfo::exists(roadtest::homeFolder(QStringLiteral("takebusy")) +
                                   QStringLiteral("/Set Audio Files/Recorded_App_Output.wav")));
    QFile::remove(recorded);
}

TEST_F(CompositionRecordOnJack, ATakeTheReviewWindowFailsToSaveLeavesNoPlaceholder)
{
    const Ref<compLayer> d = savedEditorB(QStringLiteral("takefail"));
    ASSERT_TRUE(d);
    // A file stands where the document's audio folder would be made.
    QFile blocker(roadtest::homeFolder(QStringLiteral("takefail")) + QStringLiteral("/Set Audio Files"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("x");
    blocker.close();

    d->record(1, nullptr);
    ASSERT_TRUE(d->isrec);
    ASSERT_EQ(placeholders(*d), 1);
    QTest::qWait(500);
    d->record(1, nullptr);
    EXPECT_FALSE(d->isrec);
    EXPECT_TRUE(guitest::waitUntil([&] { return placeholders(*d) == 0; }, 15000))
        << "the review window reports the failed save and the placeholder goes";
}

} // namespace
