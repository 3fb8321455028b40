// The composition editor's render dialog in the started program: "Decks" →
// "Editor A", then "File" → "Editor Render..." opens the dialog on editor
// A's document. A repeat count of 2.9 with the repeat box on plays twice; a
// cancelled folder chooser keeps the dialog open; Return with a chosen
// folder renders the first part into its file there (the second, without
// layers, is passed over) and closes the dialog. All parts into one file
// render as long as the parts, at their tone's level.
// Grab to build/screens/composition-playback/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "app/system/chooserservice.h"
#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "model/bridge/amo.h"
#include "ui/composition/complayerrenderwin.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/recording/recdonewindow.h"
#include "model/bridge/pconv.h"
#include "model/bridge/recdonewin.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"
#include "tests/model/recordedleft.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

class EditorRenderInTheProgram : public roadtest::StartedProgram {
protected:
    void TearDown() override
    {
        for (const Ref<RecDoneWin>& window : RecDoneWin::openWindows())
            if (const Ref<RecDoneWindow> review = platform::Cast<RecDoneWindow>(window)) {
                review->confirmed = 1;
                review->Close();
            }
        FileBrowserModule::SetChooser({});
        if (const Ref<compLayerRenderWin> dialog = compLayerRenderWin::current())
            dialog->Closer();
    }
    static QPoint middleOf(const Ref<sc>& control)
    {
        return QPoint(int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2));
    }
    // The document saved in the folder, with parts "A" of 2 s and "B" of
    // 3 s; with tones, each has a layer on a 440 Hz tone a second longer.
    static void savedWithPartsAAndB(compLayer& document, const QTemporaryDir& dir, bool tones)
    {
        document.savefile = New<FolderItem>(dir.filePath(QStringLiteral("Set.zembriocomp")));
        for (const auto& [name, seconds] : {std::pair{"A", 2.0}, std::pair{"B", 3.0}}) {
            document.addPart(0, nullptr);
            document.Curp()->name = QString::fromLatin1(name);
            document.Curp()->lenv = seconds;
            if (!tones)
                continue;
            const QString tone = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".wav"));
            roadtest::writeTone(tone, seconds + 1, 440);
            document.addLayer(nullptr, New<plit>(Globals::FileToSong(New<FolderItem>(tone), false)), nullptr, 0);
        }
    }
    static void press(DrawnDialog& dialog, const Ref<sc>& control)
    {
        QTest::qWait(700);
        QTest::mouseClick(dialog.Main->canvas(), Qt::LeftButton, {}, middleOf(control));
    }
};

TEST_F(EditorRenderInTheProgram, FileEditorRenderOpensTheDialogAndReturnRendersIntoTheChosenFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Ref<compLayer> document = Globals::complayerp[0];
    ASSERT_TRUE(document);
    // A saved document of two parts of 2 s and 3 s, without layers: a
    // render of each part into its own file renders the first valid part
    // and passes over later parts that have no layer.
    savedWithPartsAAndB(*document, dir, false);

    const Ref<DMenu> decks = openBarMenu(QStringLiteral("Decks"));
    ASSERT_TRUE(decks);
    ASSERT_TRUE(clickMenuEntry(decks, QStringLiteral("Editor A")));
    ASSERT_TRUE(guitest::waitUntil([&] { return complayermod::compLayerGetVisible(false) == document; }));
    const Ref<DMenu> file = openBarMenu(QStringLiteral("File"));
    ASSERT_TRUE(file);
    ASSERT_TRUE(clickMenuEntry(file, QStringLiteral("Editor Render...")));
    ASSERT_TRUE(guitest::waitUntil([] { return bool(compLayerRenderWin::current()); }));
    const Ref<compLayerRenderWin> dialog = compLayerRenderWin::current();
    EXPECT_EQ(dialog->clp, document);
    EXPECT_TRUE(complayermod::compLayerRenderWinopen);
    EXPECT_EQ(dialog->Width(), 390);
    EXPECT_EQ(dialog->Height(), 215);
    EXPECT_EQ(dialog->modepop->Text(), QStringLiteral("All Parts Single File"));
    EXPECT_FALSE(dialog->repeatbox->Value());
    EXPECT_EQ(dialog->repeatcountfield->Text(), QStringLiteral("1"));
    EXPECT_FALSE(dialog->tracksbox->Value());
    const QString oneplay = dialog->durlabel->TextValue;

    // Repeat on, count 2.9: two plays, and the length shown doubles.
    press(*dialog, dialog->repeatbox);
    EXPECT_TRUE(dialog->repeatbox->Value());
    press(*dialog, dialog->repeatcountfield);
    dialog->repeatcountfield->SelectAll();
    QTest::keyClicks(dialog->Main->canvas(), QStringLiteral("2.9"));
    EXPECT_EQ(dialog->repeatcountfield->Text(), QStringLiteral("2.9"));
    EXPECT_EQ(dialog->repeatCount(), 2);
    EXPECT_EQ(dialog->durlabel->TextValue,
              Globals::FormTimeH3(document->renderDurationSecs(0, 2), 2));
    QTest::qWait(100);
    dialog->Main->DrawAll(nullptr, false, 0);
    const QImage shown = dialog->Main->dbpv->pv->image();
    guitest::saveScreen(QStringLiteral("composition-playback"), QStringLiteral("render-dialog"), shown);
    EXPECT_EQ(shown.size(), QSize(390, 215));

    // Each part into its own file: a folder is asked for; cancelled, the
    // dialog stays and nothing renders.
    dialog->modepop->listn(2);
    std::vector<FileBrowserModule::ChooserRequest> asked;
    Ref<FolderItem> answer;
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) {
        asked.push_back(request);
        return answer;
    });
    QTest::keyClick(dialog->Main->canvas(), Qt::Key_Return);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, QStringLiteral("Folder to contain the parts"));
    EXPECT_EQ(compLayerRenderWin::current(), dialog) << "a cancelled chooser keeps the dialog";
    EXPECT_FALSE(document->renderingUI);

    // Return with a chosen folder: the render starts and the dialog closes;
    // each part's file comes into the new folder.
    answer = New<FolderItem>(dir.filePath(QStringLiteral("Renders")));
    QTest::keyClick(dialog->Main->canvas(), Qt::Key_Return);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(compLayerRenderWin::current());
    EXPECT_FALSE(complayermod::compLayerRenderWinopen);
    EXPECT_EQ(complayermod::renderoptions, (std::array<std::int64_t, 4>{2, 1, 2, 0}));
    const QString first = dir.filePath(QStringLiteral("Renders/001 A.wav"));
    EXPECT_TRUE(guitest::waitUntil([&] { return QFileInfo::exists(first) && !document->renderingUI; }, 30000));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Renders/002 B.wav"))));
}

// All parts into one file on the engine: parts of 2 s and 3 s over a 440 Hz
// tone give one recording of 5 s and the last part's fade-out, within one
// engine block, with the tone at one level in both parts.
TEST_F(EditorRenderInTheProgram, AllPartsIntoOneFileLastAsLongAsThePartsAtTheirTonesLevel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Ref<compLayer> document = Globals::complayerp[0];
    ASSERT_TRUE(document);
    ASSERT_EQ(document->PartCountAll(), 0);
    savedWithPartsAAndB(*document, dir, true);
    document->renderSeparateTracks = 0;
    // At once: the render does not wait for the engine's own passes.
    document->renderStart(0, 1);
    ASSERT_TRUE(document->renderingUI);
    ASSERT_TRUE(guitest::waitUntil([&] { return !document->renderingUI || !document->rendering(); }, 30000));
    if (document->renderingUI)
        document->renderFinish(0);
    ASSERT_FALSE(RecDoneWin::openWindows().isEmpty()) << "the render opens for review";
    const Ref<RecDoneWindow> review = platform::Cast<RecDoneWindow>(RecDoneWin::openWindows().last());
    ASSERT_TRUE(review && review->pco);
    const std::vector<float> left = recordedLeft(review->pco->handle);
    const double rate = double(amo::OutputSampleRate);
    // The parts, and the last one's fade-out ringing past its end.
    const double tail = document->CurFold()->part[1]->fadeoutsecs();
    EXPECT_NEAR(double(left.size()) / rate, 5.0 + tail, 1024 / rate);
    // Each part's stretch, away from the hand-over, carries the tone: the
    // same level in both parts, and a sine's ratio of level to peak.
    const auto measure = [&](double from, double to) {
        double sum = 0;
        double peak = 0;
        std::size_t n = 0;
        for (auto i = std::size_t(from * rate); i < std::size_t(to * rate) && i < left.size(); ++i, ++n) {
            sum += double(left[i]) * left[i];
            peak = std::max(peak, double(std::abs(left[i])));
        }
        return std::pair{n > 0 ? std::sqrt(sum / double(n)) : 0.0, peak};
    };
    const auto [levelA, peakA] = measure(0.2, 1.8);
    const auto [levelB, peakB] = measure(2.2, 4.8);
    EXPECT_GT(levelA, 0.05) << "part A sounds";
    EXPECT_NEAR(levelB, levelA, 0.05 * levelA) << "part B at part A's level";
    for (const auto& [level, peak] : {std::pair{levelA, peakA}, std::pair{levelB, peakB}})
        EXPECT_NEAR(level / peak, 1 / std::sqrt(2.0), 0.05) << "a clean sine";
}

} // namespace
