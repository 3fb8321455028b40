// The composition editor's transport and record buttons in the started
// program with the real engine on the JACK server's paced device: "Decks" →
// "Editor A" shows the editor; on a document of two parts, each a track of
// a tone, "Play Pa" plays the current part (its position moves and the
// button is drawn lit) and "Cue Pa" puts it back at its start, stopped; a
// right click on "Cue Pa" restarts it playing, and with no part selected it
// cues nothing; the test buttons, among the editor's extra controls, set the
// repeat and playlist modes; "Rec"
// records the program's output into a saved document, and refuses an
// unsaved one. Grabs to build/screens/composition-controls/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/support/jackserver.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "composition/complayerpart.h"
#include "model/bridge/amo.h"
#include "model/bridge/recdonewin.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "ui/composition/view/complayerview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/recording/recdonewindow.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

class CompositionControlsOnJack : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        static bool onJack = false;
        if (!onJack) {
            restartOnJack();
            onJack = true;
        }
        document = Globals::complayerp[0];
        ASSERT_TRUE(document);
        const Ref<DMenu> decks = openBarMenu(QStringLiteral("Decks"));
        ASSERT_TRUE(decks);
        ASSERT_TRUE(clickMenuEntry(decks, QStringLiteral("Editor A")));
        editor = playbackOptions::complview[0];
        ASSERT_TRUE(guitest::waitUntil([&] { return editor->s_Visibleget() && editor->cueb->s_Visibleget(); }));
    }
    void TearDown() override
    {
        if (document && document->isrec)
            document->recordCancel(0);
        for (const Ref<RecDoneWin>& window : RecDoneWin::openWindows())
            if (const Ref<RecDoneWindow> open = platform::Cast<RecDoneWindow>(window)) {
                open->confirmed = 1;
                open->Close();
            }
        if (document && document->isPlayingAll())
            document->playpause();
    }
    // Two parts, each with one track of a 6 s tone; the first selected.
    void twoParts()
    {
        document->fold[0]->part.clear();
        document->updateLists();
        const QString folder = roadtest::homeFolder(QStringLiteral("editorcontrols"));
        for (int i = 0; i < 2; ++i) {
            document->addPart(0, nullptr);
            const QString path = folder + QStringLiteral("/tone%1.wav").arg(i);
            roadtest::writeTone(path, 6, 330 + 110 * i);
            document->addLayers(std::vector<Ref<FolderItem>>{New<FolderItem>(path)});
        }
        select(0);
        ASSERT_EQ(document->PartCount(), 2);
        ASSERT_TRUE(guitest::waitUntil([&] {
            for (const Ref<compLayerPart>& p : document->CurFold()->part)
                if (p->layer.empty() || !p->layer[0]->pla())
                    return false;
            return true;
        }, 10000));
    }
    // Only the part of the row selected (none for -1); with refresh the
    // lists show it, which runs their selection handling as a click on a
    // row does.
    void select(std::int64_t row, bool refresh = true)
    {
        for (std::size_t i = 0; i < document->CurFold()->part.size(); ++i)
            document->CurFold()->part[i]->selected = std::int64_t(i) == row;
        document->list(0)->listnSet_t = -2;
        if (refresh)
            editor->updateLists();
    }
    // A right click on the control, under a still clock so that the
    // release does not count as a later click.
    static void rightClick(const Ref<sc>& control)
    {
        QTest::qWait(700);
        platform::ManualClock clock(1e9);
        const platform::ScopedClockSource still(clock);
        const QPoint at = roadtest::onCanvas(control).center();
        QTest::mousePress(view(), Qt::RightButton, {}, at);
        QTest::qWait(80);
        QTest::mouseRelease(view(), Qt::RightButton, {}, at);
    }
    Ref<sc> named(const QString& name) const
    {
        for (const Ref<sc>& c : editor->Controls)
            if (c->s_name == name)
                return c;
        ADD_FAILURE() << "no control " << name.toStdString();
        return nullptr;
    }
    bool positionPasses(double seconds, int milliseconds = 5000)
    {
        return guitest::waitUntil([&] { return document->partPositionSecs() > seconds; }, milliseconds);
    }
    QString caption() const
    {
        return editor->Buttons(QStringLiteral("Rec"), platform::Variant(std::int64_t(0)), 30, nullptr).StringValue();
    }

    Ref<compLayer> document;
    Ref<complayerview> editor;
};

TEST_F(CompositionControlsOnJack, PlayPaPlaysLitAndCuePaReturnsToThePartStart)
{
    twoParts();
    QTest::qWait(300);
    const QRect button = roadtest::onCanvas(editor->playb);
    const QImage unlit = main()->interf->dbpv->pv->image().copy(button);

    click(editor->playb);
    ASSERT_TRUE(positionPasses(0.5)) << "the part plays";
    EXPECT_TRUE(document->isPlayingAll());
    QTest::qWait(300);
    const QImage screen = main()->interf->dbpv->pv->image();
    guitest::saveScreen(QStringLiteral("composition-controls"), QStringLiteral("playing"), screen);
    EXPECT_NE(screen.copy(button), unlit) << "\"Play Pa\" is drawn lit while the part plays";

    click(editor->cueb);
    ASSERT_TRUE(guitest::waitUntil([&] { return document->partPositionSecs() < 0.05; }, 5000))
        << document->partPositionSecs();
    EXPECT_FALSE(document->isPlayingAll());
    QTest::qWait(400);
    EXPECT_LT(document->partPositionSecs(), 0.05) << "cued parts stay at their start";
    const QImage cued = main()->interf->dbpv->pv->image();
    guitest::saveScreen(QStringLiteral("composition-controls"), QStringLiteral("cued"), cued);
    EXPECT_EQ(cued.copy(button), unlit) << "\"Play Pa\" is drawn unlit once cued";
}

TEST_F(CompositionControlsOnJack, ARightClickOnCuePaRestartsAndWithoutAPartNothingIsCued)
{
    twoParts();
    click(editor->playb);
    ASSERT_TRUE(positionPasses(1.0));

    // No part selected: playback goes on where it was.
    select(-1, false);
    click(editor->cueb);
    QTest::qWait(200);
    EXPECT_TRUE(document->isPlayingAll());
    EXPECT_GT(document->partPositionSecs(), 1.0);

    select(0);
    rightClick(editor->cueb);
    ASSERT_TRUE(guitest::waitUntil([&] { return document->partPositionSecs() < 0.5; }, 5000));
    EXPECT_TRUE(document->isPlayingAll());
    EXPECT_TRUE(positionPasses(0.6)) << "it plays on from the start";
}

TEST_F(CompositionControlsOnJack, TheTestButtonsSetTheRepeatAndPlaylistModes)
{
    twoParts();
    document->repeatMode(0);
    document->playmode(0);
    // The test buttons are among the editor's extra controls.
    const std::int64_t shortHeight = editor->hei;
    document->morecontrols[0] = 1;
    document->morecontrolsupdate();
    ASSERT_TRUE(guitest::waitUntil([&] { return editor->hei > shortHeight; }, 5000));
    QTest::qWait(300);
    const Ref<sc> testLen = named(QStringLiteral("Test Len"));
    ASSERT_TRUE(QRect(QPoint(), view()->size()).contains(roadtest::onCanvas(testLen)));
    guitest::saveScreen(QStringLiteral("composition-controls"), QStringLiteral("extra-controls"),
                        main()->interf->dbpv->pv->image());
    click(testLen);
    EXPECT_EQ(document->repeatModeB(), 1);
    ASSERT_TRUE(guitest::waitUntil([&] { return document->isPlayingAll(); }, 5000));
    const double end = document->Curp()->lenSecsScaled();
    EXPECT_GE(document->partPositionSecs(), std::max(0.0, end - 1.8) - 0.1) << "it plays the part's last moments";

    click(named(QStringLiteral("Test Fade")));
    EXPECT_EQ(document->repeatModeB(), 0);
    EXPECT_EQ(document->playmode(), 1);
    document->playmode(2);
    click(named(QStringLiteral("Test Fade")));
    EXPECT_EQ(document->playmode(), 2) << "a repeating list stays as it is";
    document->morecontrols[0] = 0;
    document->morecontrolsupdate();
}

TEST_F(CompositionControlsOnJack, RecStartsAndStopsATakeAndAnUnsavedDocumentRecordsNothing)
{
    document->fold[0]->part.clear();
    document->updateLists();
    document->savefile = nullptr;
    EXPECT_EQ(caption(), QStringLiteral("Rec Start"));
    {
        ScriptedWindows windows;
        DialogWindows* kept = SetWindows(&windows);
        click(editor->recbtn);
        SetWindows(kept);
        EXPECT_FALSE(document->isrec);
        EXPECT_EQ(document->PartCount(), 0);
        ASSERT_EQ(windows.messages.size(), 1);
        EXPECT_EQ(windows.messages[0]->text, QStringLiteral("Document needs to be saved before starting recording!"));
    }
    EXPECT_EQ(caption(), QStringLiteral("Rec Start"));

    document->savefile =
        New<FolderItem>(roadtest::homeFolder(QStringLiteral("editorrec")) + QStringLiteral("/Set.zembriocomp"));
    click(editor->recbtn);
    ASSERT_TRUE(document->isrec);
    EXPECT_EQ(caption(), QStringLiteral("Stop Rec"));
    ASSERT_EQ(document->PartCount(), 1) << "a part is made for the take";
    EXPECT_EQ(document->Curp()->layerCount(), 1);
    QTest::qWait(1000);
    click(editor->recbtn);
    EXPECT_FALSE(document->isrec);
    EXPECT_EQ(caption(), QStringLiteral("Rec Start"));
}

} // namespace
