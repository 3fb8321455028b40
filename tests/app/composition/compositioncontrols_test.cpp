// The composition editor's editing controls on a view built offscreen on a
// canvas of its own that stands as the main window's: clicks and right
// clicks on the buttons' rectangles, the knobs and fields through the
// events they raise, the menus the right clicks open and the choices made
// in them. Numbers sent to the engine are read from the recording stand-in
// library. Grabs to build/screens/composition-controls/.
#include "tests/app/composition/viewfixture.h"

#include "base/system/keyboardstate.h"
#include "composition/complayerpart.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/songs/bookmarks.h"
#include "ui/kit/dialogs/valuewin.h"
#include "platform/clock.h"
#include "platform/variant.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/composition/view/complayerview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/values/displays/digiteditsc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/library/filebrowserwin.h"
#include "ui/main/assembly/mawpanelhost.h"
#include "ui/main/maw.h"
#include "ui/registry/panelhost.h"

#include <QFileInfo>
#include <QTest>

namespace {

using namespace comptest;
using platform::Variant;

class CompositionControls : public SkinnedFixture {
protected:
    void SetUp() override
    {
        SkinnedFixture::SetUp();
        clock.set(1e9);
        canvas = New<pgui>();
        // The canvas has the size that open() gives the view, so the centres of the controls lie
        // on it and real mouse events can reach them.
        canvas->canvas()->resize(1500, 700);
        canvas->Construct();
        canvas->unlock();
        canvas->canvas()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas->canvas()));
        // The program's window is kept and replaced by a bare one whose interface is this canvas,
        // so code that goes through Globals::mainWindow finds the canvas the test clicks on.
        keptWindow = Globals::mainWindow;
        Globals::mainWindow = New<maw>();
        Globals::mainWindow->interf = canvas;
        mawpanelhost::Install();
        // The keyboard state is read through a pointer to the member, so a test just sets
        // keys.shift and the next event sees it.
        Keyboard::SetInjectedModifiers(&keys);
    }
    void TearDown() override
    {
        // The pointer leads into this fixture and has to be withdrawn before the fixture goes.
        Keyboard::SetInjectedModifiers(nullptr);
        // bindRecordingEngine may have pointed the program at another bundle; the skin tests' own
        // directory is put back.
        platform::SetExecutableDirectory(skintest::bundleBin.toStdString());
        // The view lets go of the document first, then the canvas is destroyed, and the document
        // is released after both, so the view is never left pointing at a document that is gone.
        if (view)
            view->clp = nullptr;
        view = nullptr;
        canvas->Destruct(0);
        canvas = nullptr;
        panelhost::Install(nullptr);
        Globals::mainWindow = keptWindow;
        document = nullptr;
        SkinnedFixture::TearDown();
    }
    // The document with its editor view on the canvas; parts "p0" ... in
    // its current folder, each with a track on its own WAV file, the first
    // part and its first track selected.
    // The recording stand-in library in a bundle of its own beside the
    // program's resources, so that the controls still draw their skin. The
    // bundle stays for the whole run: the engine library is bound once.
    static void bindRecordingEngine()
    {
        // The path without its last component is the bundle's root, the folder that holds bin and
        // Frameworks.
        const QString standIn = QFileInfo(QStringLiteral(ZEMBRIO_RECORDING_ENGINE_BIN)).path();
        const QString bundle = standIn + QStringLiteral("-skinned");
        // A link is made if there is none yet, so a second run in the same build folder reuses it.
        // The final check follows the link, so one whose target is missing gives false.
        const auto linked = [](const QString& target, const QString& link) {
            if (!QFileInfo(link).exists())
                QFile::link(target, link);
            return QFileInfo(link).exists();
        };
        ASSERT_TRUE(QDir().mkpath(bundle + QStringLiteral("/bin")));
        ASSERT_TRUE(QDir().mkpath(bundle + QStringLiteral("/Frameworks")));
        ASSERT_TRUE(linked(standIn + QStringLiteral("/Frameworks/libvorta.so"),
                           bundle + QStringLiteral("/Frameworks/libvorta.so")));
        // The engine comes from the recording bundle and the resources from the program's own,
        // which is what makes clicks on drawn controls and logged calls possible in one test.
        ASSERT_TRUE(linked(QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources"), bundle + QStringLiteral("/Resources")));
        platform::SetExecutableDirectory((bundle + QStringLiteral("/bin")).toStdString());
    }
    // With the engine stand-in the parts have no tracks: it opens no files.
    void open(int parts, bool withEngine = false)
    {
        // The executable's directory decides which engine library is found, so this has to come
        // before the document is made with an engine.
        if (withEngine)
            bindRecordingEngine();
        document = New<compLayer>(withEngine ? 1 : 0);
        for (int i = 0; i < parts; ++i) {
            const QString name = QStringLiteral("p") + QString::number(i);
            document->CurFold()->part.push_back(
                withEngine ? part(name) : part(name, {name + QStringLiteral(".wav")}));
            document->CurFold()->part.back()->clp = document.get();
        }
        // The parts' flags are cleared before the first is chosen, so a test starts with one part
        // selected whatever part() sets.
        for (const Ref<compLayerPart>& p : document->CurFold()->part)
            p->selected = false;
        if (parts > 0) {
            first()->selected = true;
            if (!withEngine)
                first()->layer[0]->selected = true;
        }
        selectionChanged();
        view = New<complayerview>();
        // View and document point at each other, and both links are set before the constructor
        // runs.
        view->clp = document.get();
        document->view = view;
        view->Constructor(0);
        view->wid = 1500;
        view->hei = 700;
        canvas->adder(0, view, 0, 0, false, false);
        canvas->RefreshAll();
        // Drops the steps stored while the document was built; tests that count steps or expect
        // none rely on starting from an empty list.
        UndoModule::undoar_reset();
    }
    Ref<compLayerPart> first() const { return document->CurFold()->part[0]; }
    // The first part, 8 quarter notes long at 120 BPM.
    Ref<compLayerPart> eightQuarterNotes() const
    {
        const Ref<compLayerPart> p = first();
        // At 120 BPM a quarter note lasts 0.5 s, so the eight make 4 s. Tempo and unit are set
        // first because the count is given in that unit.
        p->bpmv = 120;
        p->lenMode(3);
        p->lenBPM(8);
        return p;
    }
    // The parts and tracks selected are asked afresh after their flags
    // change, as the lists' selection handling makes them.
    void selectionChanged() const
    {
        document->list(0)->listnSet_t = -2;
        document->list(1)->listnSet_t = -2;
    }
    // A missing name is recorded as a failure and gives null without ending the test, so the
    // caller has to check what it gets.
    Ref<sc> control(const QString& name) const
    {
        for (const Ref<sc>& c : view->Controls)
            if (c->s_name == name)
                return c;
        ADD_FAILURE() << "no control " << name.toStdString();
        return nullptr;
    }
    QPoint centre(const Ref<sc>& c) const
    {
        // The real position is the one on the canvas, which is what the mouse events take, and not
        // the position within a parent.
        return QPoint(int(c->RealLeftout() + c->widout() / 2), int(c->RealTopout() + c->heiout() / 2));
    }
    // A click on the control, a second after the last one, so that no two
    // make a double click.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advance(1e6);
        const Ref<sc> c = control(name);
        ASSERT_TRUE(c);
        // Press and release come at the same point with no move between them, so a knob is taken
        // hold of but not turned.
        QTest::mousePress(canvas->canvas(), button, {}, centre(c));
        QTest::mouseRelease(canvas->canvas(), button, {}, centre(c));
    }
    // The caption the button asks for.
    QString caption(const char* name) const
    {
        // Code 30 is the question for a caption; it is asked without a control and changes no
        // value.
        return view->interfacEvents(QString::fromLatin1(name), Variant(std::int64_t(0)), 30, 0, nullptr, true, false)
            .StringValue();
    }
    Variant event(const char* name, const Variant& value, std::int64_t code)
    {
        const QString n = QString::fromLatin1(name);
        // Code 0 asks for a value, 2 delivers a new one and 9 is a double click. The last two
        // arguments repeat whether the event reads or writes and have to agree with the code.
        return view->interfacEvents(n, value, code, 0, control(n), code == 0, code == 2);
    }
    // The menu a right click on the control opened; it stays open.
    Ref<DMenu> menuOf(const QString& name)
    {
        // Any open menu is dropped first, so the menu returned can only come from this click, and
        // a null means that the click opened none.
        canvas->ShowMenu(nullptr, 0, 0);
        click(name, Qt::RightButton);
        return canvas->CurrentMenu;
    }
    // The choice of the item at the row of the menu, as the canvas delivers
    // it.
    void choose(const Ref<DMenu>& menu, std::int64_t row)
    {
        // The menu is closed first, then the row is noted in it, and the view is told last because
        // it reads the choice from the menu.
        canvas->StopMenu(false, true);
        menu->SelectedItem(row);
        view->MenuSelectionev(menu);
    }
    QString lastUndo() const { return UndoModule::undoar.empty() ? QString() : UndoModule::undoar.back()->name; }
    void grab(const QString& name) const
    {
        guitest::saveScreen(QStringLiteral("composition-controls"), name, canvas->canvas()->grab().toImage());
    }

    Keyboard::Modifiers keys;
    Ref<pgui> canvas;
    Ref<maw> keptWindow;
    Ref<compLayer> document;
    Ref<complayerview> view;
};

TEST_F(CompositionControls, PlaylistAndRepeatButtonsStepTheirModesAndShowThem)
{
    open(1, true);
    ASSERT_TRUE(document->xh);
    // Both rounds step the same three modes. With part repeat on, the repeating list shows "PL On"
    // again in place of "PL Rep", so the caption alone does not tell the modes apart.
    for (const auto& [repeat, shown] : {std::pair{0, QStringList{"PL On", "PL Rep", "PL Off"}},
                                        std::pair{1, QStringList{"PL On", "PL On", "PL Off"}}}) {
        document->repeatmodev = repeat;
        document->playmodev = 0;
        ASSERT_EQ(caption("PL Mode"), repeat ? QStringLiteral("PL Off") : QStringLiteral("PL Off"));
        QStringList seen;
        // Three presses go once round and end at the starting mode, which shows that there are no
        // further ones.
        for (int press = 0; press < 3; ++press) {
            click(QStringLiteral("PL Mode"));
            seen << caption("PL Mode");
        }
        EXPECT_EQ(seen, shown) << "repeat " << repeat;
    }

    // A repeating list shows "PL On" while the part repeats; turning repeat
    // off shows "PL Rep" again and sends the list's repeat.
    document->playmodev = 2;
    document->repeatmodev = 1;
    EXPECT_EQ(caption("PL Mode"), QStringLiteral("PL On"));
    EXPECT_EQ(caption("Repeat"), QStringLiteral("Rep One"));
    recordedCalls();
    click(QStringLiteral("Repeat"));
    EXPECT_EQ(caption("Repeat"), QStringLiteral("Off"));
    EXPECT_EQ(caption("PL Mode"), QStringLiteral("PL Rep"));
    EXPECT_EQ(document->playmodev, 2);
    // Turning part repeat off also makes the engine repeat the list again: mode 2, which never
    // left the document, is sent with it. The log may hold other calls, so it is searched and not
    // compared whole.
    EXPECT_TRUE(recordedCalls().contains(QStringLiteral("compLayer_setint 5 0 0 2")));

    EXPECT_EQ(caption("OneFolder"), QStringLiteral("All"));
    click(QStringLiteral("OneFolder"));
    EXPECT_EQ(caption("OneFolder"), QStringLiteral("One"));
    EXPECT_TRUE(UndoModule::undoar.empty()) << "mode switches store no undo step";
    grab(QStringLiteral("modes"));
}

TEST_F(CompositionControls, MixKnobsStoreSendAndReadBackTheirValues)
{
    open(1, true);
    recordedCalls();
    EXPECT_TRUE(event("master", Variant(0.5), 2).IsNull());
    EXPECT_DOUBLE_EQ(document->masterv, 0.5);
    // The document keeps the knob's 0.5 while the engine gets 0.25, so the two must not be mixed
    // up; reading the knob back below gives the stored 0.5. The headphones' 0.5 goes out
    // unchanged.
    EXPECT_EQ(recordedCalls(), QStringList{"compLayer_setf 1 0 0 0.25"});
    EXPECT_DOUBLE_EQ(event("master", Variant(std::int64_t(0)), 0).DoubleValue(), 0.5);
    event("headphones", Variant(0.5), 2);
    EXPECT_EQ(recordedCalls(), QStringList{"compLayer_setf 4 0 0 0.5"});

    // Taking hold of "cross" without moving it is one undo step.
    click(QStringLiteral("cross"));
    ASSERT_EQ(UndoModule::undoar.size(), 1u);
    EXPECT_EQ(lastUndo(), QStringLiteral("crossfade"));
    EXPECT_DOUBLE_EQ(document->crossf, 0.5) << "a click moves nothing";

    // A right click resets "master" to 0, down to the engine.
    recordedCalls();
    click(QStringLiteral("master"), Qt::RightButton);
    EXPECT_DOUBLE_EQ(document->masterv, 0);
    // The reset has to reach the engine as well; changing the document alone would leave the sound
    // at the old level.
    EXPECT_TRUE(recordedCalls().contains(QStringLiteral("compLayer_setf 1 0 0 0")));

}

TEST_F(CompositionControls, PartKnobsAndFieldsEditTheCurrentPartAndItsTrack)
{
    open(1);
    const Ref<compLayerPart> p = first();
    // The click gives the undo step and the event after it gives the value, the two halves of a
    // real drag.
    click(QStringLiteral("gain"));
    EXPECT_EQ(lastUndo(), QStringLiteral("gain"));
    event("gain", Variant(0.8), 2);
    EXPECT_DOUBLE_EQ(p->gain, 0.8);
    event("pan", Variant(0.25), 2);
    EXPECT_DOUBLE_EQ(p->layer[0]->pan(), 0.25);
    EXPECT_DOUBLE_EQ(event("pan", Variant(std::int64_t(0)), 0).DoubleValue(), 0.25);

    // The field is a whole number and the fraction is cut, not rounded: 12.9 reads as 12. The
    // count below does the same as it stores, 3.7 to 3.
    p->fadeinoutmax = 12.9;
    EXPECT_EQ(event("fadeinoutmax", Variant(std::int64_t(0)), 0).IntegerValue(), 12);
    event("count", Variant(3.7), 2);
    EXPECT_EQ(p->nrepeatsv, 3);
    event("FX LFO", Variant(2.0), 2);
    EXPECT_EQ(p->layer[0]->fxLFO(), 2);

    // The selected track's silence fade reaches its player's deck state.
    event("Silent AB Fade", Variant(0.3), 2);
    ASSERT_TRUE(p->layer[0]->pla());
    EXPECT_DOUBLE_EQ(p->layer[0]->pla()->pst()->silentabincr, 0.3);

    // Without a track, pan reads 0 and a new value changes nothing; so
    // does the silence fade.
    p->layer[0]->selected = false;
    // The selected tracks are remembered between questions. Clearing the flag alone would let the
    // controls go on using the old track.
    selectionChanged();
    EXPECT_DOUBLE_EQ(event("pan", Variant(std::int64_t(0)), 0).DoubleValue(), 0);
    EXPECT_EQ(event("pan", Variant(0.9), 2).IntegerValue(), 0);
    // The track still exists and keeps 0.25, so the refused value did not slip through to it.
    EXPECT_DOUBLE_EQ(p->layer[0]->pan(), 0.25);
    EXPECT_EQ(event("FX LFO", Variant(std::int64_t(0)), 0).IntegerValue(), 0);
    EXPECT_FALSE(event("Silent AB Fade", Variant(0.7), 2).BooleanValue());
    EXPECT_EQ(event("Silent AB Fade", Variant(std::int64_t(0)), 0).DoubleValue(), 0);
    EXPECT_DOUBLE_EQ(p->layer[0]->pla()->pst()->silentabincr, 0.3);
}

TEST_F(CompositionControls, LengthFieldsShowCountsOrSecondsWithTheirDecimalsAndSteps)
{
    open(2);
    const Ref<compLayerPart> p = eightQuarterNotes();
    ASSERT_EQ(p->lenmodev, 3);
    // The value sent with code 0 picks the question: 0 asks for the length, 1 for the number of
    // decimals and 2 for the step of a drag.
    EXPECT_EQ(event("len", Variant(std::int64_t(1)), 0).IntegerValue(), 0) << "a count shows no decimals";
    EXPECT_DOUBLE_EQ(event("len", Variant(std::int64_t(0)), 0).DoubleValue(), 8);
    EXPECT_DOUBLE_EQ(event("len", Variant(std::int64_t(2)), 0).DoubleValue(), 0.03);
    keys.shift = true;
    EXPECT_DOUBLE_EQ(event("len", Variant(std::int64_t(2)), 0).DoubleValue(), 0.05);
    keys.shift = false;
    // Dragged counts go to the nearest whole number, with the half going up. The order 9, 8, 9
    // makes each value differ from the one stored before it, so a drag that did nothing would be
    // noticed.
    for (const auto& [dragged, stored] : {std::pair{8.51, 9}, std::pair{8.49, 8}, std::pair{8.5, 9}}) {
        EXPECT_TRUE(event("len", Variant(dragged), 2).BooleanValue());
        EXPECT_EQ(p->lenBPM(), stored) << dragged;
    }

    // A sync mode without a BPM is seconds.
    p->bpmv = 0;
    // The mode is still one of the sync modes, but with no tempo there is no note length to count
    // in, so the field falls back to seconds.
    p->lenmodev = 1;
    p->len(4.5);
    struct Step {
        bool shift, option;
        double step;
    };
    // Shift makes the step ten times coarser, 0.002 to 0.02, and option four times finer, to
    // 0.0005. With both held, Shift wins.
    for (const Step& s : {Step{false, false, 0.002}, Step{true, false, 0.02}, Step{false, true, 0.0005},
                          Step{true, true, 0.02}}) {
        keys.shift = s.shift;
        keys.option = s.option;
        EXPECT_DOUBLE_EQ(event("len", Variant(std::int64_t(2)), 0).DoubleValue(), s.step) << s.shift << s.option;
    }
    keys = {};
    EXPECT_EQ(event("len", Variant(std::int64_t(1)), 0).IntegerValue(), 2);
    EXPECT_DOUBLE_EQ(event("len", Variant(std::int64_t(0)), 0).DoubleValue(), 4.5);

    // The first part has no previous part: every event is answered false.
    for (std::int64_t code : {0, 2, 8, 9})
        EXPECT_FALSE(event("len prev", Variant(1.0), code).BooleanValue()) << code;
    // The 1.0 sent as a new value with code 2 must not have ended up in the part's own length.
    EXPECT_DOUBLE_EQ(p->lenSecsScaled(), 4.5);

    // A double click opens the value dialog on the shown length.
    EXPECT_TRUE(event("len", Variant(std::int64_t(0)), 9).BooleanValue());
    EXPECT_EQ(lastUndo(), QStringLiteral("set part length"));
    ASSERT_TRUE(valuewin::exists());
    EXPECT_EQ(valuewin::instance()->action1, QStringLiteral("len set"));
    // The dialog is a single shared instance, so it is closed here and does not stay open for the
    // next test.
    valuewin::instance()->Closer();
}

TEST_F(CompositionControls, RightClicksOnTheLengthFieldsOpenTheirMenusAndStartNoDrag)
{
    open(2);
    const Ref<DMenu> menu = menuOf(QStringLiteral("len"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("set len menu"));
    EXPECT_EQ(menu->ItemTexts(), (QStringList{"Zero", "File Length", "Loop Length", "Halve", "Double"}));
    // The step is stored as the menu opens, before a choice is made.
    EXPECT_EQ(lastUndo(), QStringLiteral("set part length from menu"));
    canvas->ShowMenu(nullptr, 0, 0);

    first()->layer[0]->selected = false;
    selectionChanged();
    const Ref<DMenu> fx = menuOf(QStringLiteral("len FX"));
    // The part is still selected here; it is the missing track that keeps the menu away.
    EXPECT_FALSE(fx) << "without a track the effect length field has no target";
    first()->layer[0]->selected = true;
    selectionChanged();
    const Ref<DMenu> withTrack = menuOf(QStringLiteral("len FX"));
    ASSERT_TRUE(withTrack);
    EXPECT_EQ(withTrack->name, QStringLiteral("set len menu FX"));
    EXPECT_EQ(lastUndo(), QStringLiteral("set FX part length from menu"));
    canvas->ShowMenu(nullptr, 0, 0);
}

TEST_F(CompositionControls, LengthMenuChoicesKeepTheUnitAndHalveAndDoubleRestore)
{
    open(2);
    const Ref<compLayerPart> p = eightQuarterNotes();
    const Ref<DMenu> menu = menuOf(QStringLiteral("len"));
    ASSERT_TRUE(menu);
    // Row 0 is "Zero". The row numbers used in this test follow the order of the texts checked in
    // the test above: 2 is "Loop Length", 3 "Halve" and 4 "Double".
    choose(menu, 0);
    EXPECT_EQ(p->lenmodev, 3) << "\"Zero\" keeps the beat unit";
    EXPECT_EQ(p->lenBPM(), 0);

    // Mode 0 counts in seconds, where halving 3.3 to 1.65 and doubling it again comes back to 3.3.
    // In a mode of whole notes the count would be rounded.
    p->lenMode(0);
    p->len(3.3);
    ASSERT_NEAR(p->lenSecsScaled(), 3.3, 1e-12);
    choose(menuOf(QStringLiteral("len")), 3);
    EXPECT_NEAR(p->lenSecsScaled(), 1.65, 1e-12);
    choose(menuOf(QStringLiteral("len")), 4);
    EXPECT_NEAR(p->lenSecsScaled(), 3.3, 1e-12);

    // "Loop Length" of a track whose player has no loop (a loop of no
    // length) changes nothing.
    choose(menuOf(QStringLiteral("len")), 2);
    EXPECT_NEAR(p->lenSecsScaled(), 3.3, 1e-12);
    // A loop of 4 s on the track sets 4 s.
    const Ref<ppla> player = p->layer[0]->pla();
    ASSERT_TRUE(player);
    // The player may have no loop object yet; one is made only then, so that an existing loop is
    // kept.
    if (!player->LoopInstance)
        player->LoopInstance = New<pplaloop>();
    player->LoopInstance->loopout = 4;
    choose(menuOf(QStringLiteral("len")), 2);
    EXPECT_NEAR(p->lenSecsScaled(), 4, 1e-9);
}

TEST_F(CompositionControls, SyncCyclesOffAndWholeNotesAndItsMenuCheckesTheMode)
{
    open(1);
    const Ref<compLayerPart> p = first();
    p->bpmv = 120;
    p->lenMode(3);
    EXPECT_EQ(caption("Sync"), QStringLiteral("Sync 1/4"));
    EXPECT_TRUE(event("Sync", Variant(std::int64_t(0)), 0).BooleanValue());
    // The button does not walk through the note values: from 1/4 it goes to off, and from off to
    // 1/1. Other values are reached by the menu.
    click(QStringLiteral("Sync"));
    EXPECT_EQ(caption("Sync"), QStringLiteral("Sync Off"));
    EXPECT_FALSE(event("Sync", Variant(std::int64_t(0)), 0).BooleanValue());
    click(QStringLiteral("Sync"));
    EXPECT_EQ(caption("Sync"), QStringLiteral("Sync 1/1"));
    grab(QStringLiteral("sync"));

    p->lenMode(4);
    const Ref<DMenu> menu = menuOf(QStringLiteral("Sync"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("sync menu"));
    ASSERT_EQ(menu->CoUNT(), 5);
    // The rows stand in the order of the modes, so row 4 is checked for mode 4, and choosing row 2
    // below sets mode 2.
    for (std::int64_t i = 0; i < 5; ++i)
        EXPECT_EQ(menu->Items[std::size_t(i)]->Checked, i == 4) << i;
    choose(menu, 2);
    EXPECT_EQ(p->lenmodev, 2);
    EXPECT_TRUE(UndoModule::undoar.empty()) << "sync changes store no undo step";

    // "Rate 1 Len" toggles with its undo step and has no caption of its own.
    click(QStringLiteral("Rate 1 Len"));
    EXPECT_EQ(p->scaleLengthToRatev, 1);
    EXPECT_EQ(lastUndo(), QStringLiteral("rate 1 len"));
    EXPECT_TRUE(event("Rate 1 Len", Variant(std::int64_t(0)), 0).BooleanValue());
    // For a caption question -100 is the answer of a button that has no caption to replace, which
    // is why the function is asked directly and not through the text helper.
    EXPECT_EQ(view->Buttons(QStringLiteral("Rate 1 Len"), Variant(std::int64_t(0)), 30, nullptr).IntegerValue(),
              -100);
}

TEST_F(CompositionControls, GridStepsItsModesAndItsMenuSetsTheLength)
{
    open(1);
    const Ref<compLayerPart> p = first();
    p->gridLenMode = 3;
    QStringList seen;
    for (int press = 0; press < 3; ++press) {
        click(QStringLiteral("Grid"));
        seen << caption("Grid");
    }
    // The presses change where the grid applies, to the part, the track or nowhere, while the note
    // value 3 (1/4) stays as it was.
    EXPECT_EQ(seen, (QStringList{"Part 1/4", "Track 1/4", "Grid Off"}));
    EXPECT_EQ(p->gridLenMode, 3);

    // A note value of 0 counts as 1/1, both in the caption and in the checked row. Choosing a row
    // stores the row plus one, so row 3, "1/8", becomes 4.
    p->gridLenMode = 0;
    p->gridModev = 1;
    EXPECT_EQ(caption("Grid"), QStringLiteral("Part 1/1"));
    const Ref<DMenu> menu = menuOf(QStringLiteral("Grid"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("grid len menu"));
    EXPECT_EQ(menu->ItemTexts(), (QStringList{"1/1", "1/2", "1/4", "1/8"}));
    EXPECT_TRUE(menu->Items[0]->Checked);
    EXPECT_EQ(p->gridModev, 1) << "a right click keeps the mode";
    choose(menu, 3);
    EXPECT_EQ(p->gridLenMode, 4);

    // Snap only in the track grid.
    click(QStringLiteral("Grid Snap"));
    // In the part grid the click is ignored and the flag stays 0.
    EXPECT_EQ(p->gridPosSnap, 0);
    p->gridModev = 2;
    click(QStringLiteral("Grid Snap"));
    EXPECT_EQ(p->gridPosSnap, 1);
    EXPECT_TRUE(event("Grid Snap", Variant(std::int64_t(0)), 0).BooleanValue());
    p->gridModev = 1;
    // The flag is still 1 from the track grid, but the button shows it as off because the part
    // grid does not use it.
    EXPECT_FALSE(event("Grid Snap", Variant(std::int64_t(0)), 0).BooleanValue());
}

TEST_F(CompositionControls, SetLenTakesThePlayPositionOrNothingWithoutAPartAndCueLengthSwitches)
{
    open(2, true);
    const Ref<compLayerPart> p = first();
    // The engine answers in samples, so three seconds are three times the sample rate.
    engineAnswers(0, 3 * document->srate());
    click(QStringLiteral("Set Len"));
    EXPECT_NEAR(p->lenSecsScaled(), 3, 1e-9);
    EXPECT_EQ(lastUndo(), QStringLiteral("set part length"));

    // A part counted in quarter notes at 100 BPM (0.6 s each) gets the
    // nearest count: 3 s are 5.
    p->bpmv = 100;
    p->lenMode(3);
    click(QStringLiteral("Set Len"));
    EXPECT_EQ(p->lenmodev, 3);
    EXPECT_EQ(p->lenBPM(), 5);

    // With Shift, the distance of the track's player from its start at the
    // speed it plays; without a track to measure, nothing changes.
    keys.shift = true;
    // The count is read again before the click, since the step before it changed the length to 5.
    const std::int64_t count = p->lenBPM();
    click(QStringLiteral("Set Len"));
    EXPECT_EQ(p->lenBPM(), count);
    // The step is stored under the name of the Shift variant although there was nothing to
    // measure, so an undo step does not prove a change.
    EXPECT_EQ(lastUndo(), QStringLiteral("set part length pla"));
    keys = {};

    // No part: the undo step and nothing else.
    for (const Ref<compLayerPart>& each : document->CurFold()->part)
        each->selected = false;
    selectionChanged();
    UndoModule::undoar_reset();
    click(QStringLiteral("Set Len"));
    EXPECT_EQ(lastUndo(), QStringLiteral("set part length"));
    EXPECT_EQ(p->lenBPM(), count);
    // Puts the engine's answer back to zero, so that the position set above does not stay behind.
    engineAnswers(0, 0);

    // "Cue Length" twice: the mode back as it was, both values sent; "Cue
    // Len Test" only switches its flag.
    recordedCalls();
    click(QStringLiteral("Cue Length"));
    click(QStringLiteral("Cue Length"));
    EXPECT_EQ(document->cuelengthmodev, 0);
    const QStringList sent = recordedCalls();
    // The log is filtered to setting 27, so other calls made by the clicks do not matter, but the
    // order of the two values does.
    EXPECT_EQ(sent.filter(QStringLiteral("compLayer_setint 27 ")),
              (QStringList{"compLayer_setint 27 0 0 1", "compLayer_setint 27 0 0 0"}));
    click(QStringLiteral("Cue Len Test"));
    EXPECT_EQ(document->cuelengthtestmode, 1);
    // The log was emptied by the reading above. An empty one now means that the test flag stays in
    // the document and is not sent.
    EXPECT_TRUE(recordedCalls().isEmpty());
}

TEST_F(CompositionControls, AddPartInsertsAfterTheSelectionAndAddFolderNamesEachAnew)
{
    open(5);
    // Parts 1 and 3 are selected and the part that open() selected is not. The new part goes after
    // the last selected one, to index 4, and pushes the old part 4 to 5.
    document->CurFold()->part[1]->selected = true;
    document->CurFold()->part[3]->selected = true;
    document->CurFold()->part[0]->selected = false;
    selectionChanged();
    click(QStringLiteral("Add Par"));
    ASSERT_EQ(document->CurFold()->part.size(), 6u);
    EXPECT_EQ(lastUndo(), QStringLiteral("add part"));
    EXPECT_EQ(document->CurFold()->part[4]->name, QStringLiteral("part"));
    // The new part becomes the current one, so edits that follow go to it and not to the earlier
    // selection.
    EXPECT_EQ(document->Curp(), document->CurFold()->part[4]);

    // Counted before the clicks because the document already has a folder; the new ones are found
    // relative to this.
    const std::size_t folders = document->fold.size();
    click(QStringLiteral("Add Fold"));
    click(QStringLiteral("Add Fold"));
    ASSERT_EQ(document->fold.size(), folders + 2);
    EXPECT_EQ(document->fold[folders]->name, QStringLiteral("Folder 1"));
    EXPECT_EQ(document->fold[folders + 1]->name, QStringLiteral("Folder 2"));
    EXPECT_EQ(document->showFolders, 1);
}

TEST_F(CompositionControls, SoloAndMuteSetTheSelectionFromTheFirstSelectedTrack)
{
    open(1);
    const Ref<compLayerPart> p = first();
    p->addLayer(wavEntry(QStringLiteral("second.wav")));
    p->addLayer(wavEntry(QStringLiteral("third.wav")));
    p->layer[1]->selected = true;
    selectionChanged();
    // Tracks 0 and 1 are selected, with solo on in the first and off in the second. The click
    // turns the first one's state over and gives it to both, so both go off; flipping each by
    // itself would swap them.
    p->layer[0]->solo = true;
    click(QStringLiteral("Solo"));
    EXPECT_FALSE(p->layer[0]->solo);
    EXPECT_FALSE(p->layer[1]->solo);
    EXPECT_EQ(lastUndo(), QStringLiteral("solo"));
    click(QStringLiteral("Solo"));
    EXPECT_TRUE(p->layer[0]->solo);
    EXPECT_TRUE(p->layer[1]->solo);

    // A right click makes the selection the only soloed tracks.
    p->layer[2]->solo = true;
    click(QStringLiteral("Solo"), Qt::RightButton);
    EXPECT_EQ((std::vector<bool>{p->layer[0]->solo, p->layer[1]->solo, p->layer[2]->solo}),
              (std::vector<bool>{true, true, false}));

    click(QStringLiteral("Mute"), Qt::RightButton);
    EXPECT_TRUE(p->layer[0]->mute && p->layer[1]->mute && !p->layer[2]->mute) << "a right click mutes as a click";

    // "Mono" without a selected track changes nothing.
    for (const Ref<complayerLayer>& l : p->layer)
        l->selected = false;
    selectionChanged();
    const std::int64_t mono = p->layer[0]->mono();
    click(QStringLiteral("Mono"));
    EXPECT_EQ(p->layer[0]->mono(), mono);
}

TEST_F(CompositionControls, RecordCaptionAndMenuFollowTheRecording)
{
    open(1);
    EXPECT_EQ(caption("Rec"), QStringLiteral("Rec Start"));
    // The flag is set directly. Caption and menu follow it, and no recording has to be running for
    // the test.
    document->isrec = true;
    EXPECT_EQ(caption("Rec"), QStringLiteral("Stop Rec"));
    const Ref<DMenu> recording = menuOf(QStringLiteral("Rec"));
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->name, QStringLiteral("rec options"));
    EXPECT_EQ(recording->ItemTexts(), (QStringList{"Cancel", "Stop", "Multi Re-Rec", "Multi Re-Rec Mute"}));
    document->isrec = false;
    // Only the flag of the first of the two re-record options is set, so a check mark on the wrong
    // row, or on both, would show.
    document->multirerec = 1;
    const Ref<DMenu> idle = menuOf(QStringLiteral("Rec"));
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->ItemTexts(),
              (QStringList{"Line In / Mic", "Zembrio Output", "Multi Re-Rec", "Multi Re-Rec Mute"}));
    EXPECT_TRUE(idle->Items[2]->Checked);
    EXPECT_FALSE(idle->Items[3]->Checked);
    canvas->ShowMenu(nullptr, 0, 0);
    EXPECT_FALSE(document->isrec) << "a right click records nothing";
}

TEST_F(CompositionControls, TheTempoMenuOffersEachCandidateTextOnceCarryingItsTempo)
{
    open(1);
    const Ref<compLayerPart> p = first();
    p->bpmv = 120.4;
    // Code 35 opens the menu as the field does it; the menu is then found on the canvas, since the
    // answer only says that the event was taken.
    const Variant taken = event("bpm", Variant(std::int64_t(0)), 35);
    EXPECT_TRUE(taken.BooleanValue());
    const Ref<DMenu> menu = canvas->CurrentMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("bpm menu"));
    EXPECT_EQ(lastUndo(), QStringLiteral("set bpm"));
    const QStringList texts = menu->ItemTexts();
    // Beyond "Halve" and "Double" there has to be at least one tempo on offer, or the check for
    // repeated texts would have nothing to find.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(0, 2), (QStringList{"Halve", "Double"}));
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << "each text once";
    choose(menu, 0);
    // Halving works on the exact tempo, 120.4 to 60.2, and not on a rounded one.
    EXPECT_DOUBLE_EQ(p->bpm(), 60.2);
}

TEST_F(CompositionControls, SilenceButtonsSetAndClearTheMarksAndTheFieldsDragThem)
{
    open(1);
    const Ref<ppla> player = first()->layer[0]->pla();
    ASSERT_TRUE(player && player->pst());
    // Fetches the marks anew at each use, so the checks see the state after the latest click. A
    // mark of -1 means that it is not set, since 0 is a valid position.
    const auto marks = [&] { return player->pst()->silentab; };
    ASSERT_EQ(marks()[0], -1);
    EXPECT_FALSE(event("Silent A Set", Variant(std::int64_t(0)), 0).BooleanValue());
    click(QStringLiteral("Silent A Set"));
    EXPECT_DOUBLE_EQ(marks()[0], player->Position(0)) << "mark A at the player's position";
    EXPECT_EQ(marks()[1], -1);
    EXPECT_TRUE(event("Silent A Set", Variant(std::int64_t(0)), 0).BooleanValue());
    EXPECT_DOUBLE_EQ(event("silent A disp", Variant(std::int64_t(0)), 0).DoubleValue(), marks()[0]);
    click(QStringLiteral("Silent A Set"), Qt::RightButton);
    EXPECT_EQ(marks()[0], -1) << "a right click clears the mark";
    EXPECT_FALSE(event("Silent A Set", Variant(std::int64_t(0)), 0).BooleanValue());

    // The field sets mark B without the button having been pressed first, and the value is taken
    // as given, in seconds.
    EXPECT_TRUE(event("silent B disp", Variant(0.05), 2).IsNull());
    EXPECT_DOUBLE_EQ(marks()[1], 0.05);
    EXPECT_TRUE(event("silent B disp", Variant(std::int64_t(0)), 9).IsNull()) << "a double click does nothing";
    EXPECT_TRUE(UndoModule::undoar.empty()) << "marks store no undo step";

    // Without a selected track every event is answered false.
    first()->layer[0]->selected = false;
    selectionChanged();
    for (const char* name : {"Silent B Set", "silent B disp"})
        for (std::int64_t code : {0, 2})
            EXPECT_FALSE(event(name, Variant(0.2), code).BooleanValue()) << name << " " << code;
    // The refused 0.2 must not have reached the track that was selected before.
    EXPECT_DOUBLE_EQ(marks()[1], 0.05);
}

TEST_F(CompositionControls, PartAndTrackSwitchesNeedTheirTargetAndStoreTheirSteps)
{
    open(1);
    const Ref<compLayerPart> p = first();
    click(QStringLiteral("FX w Rep"));
    // Two clicks bring the flag back to 0 and, unlike the lock below, leave no undo step.
    EXPECT_EQ(p->fxwRepeatv, 1);
    click(QStringLiteral("FX w Rep"));
    EXPECT_EQ(p->fxwRepeatv, 0);
    EXPECT_TRUE(UndoModule::undoar.empty());
    click(QStringLiteral("Lock FXP"));
    EXPECT_TRUE(p->lockFXP());
    EXPECT_EQ(lastUndo(), QStringLiteral("lock/unlock effect points"));
    click(QStringLiteral("Lock FXP"));
    EXPECT_FALSE(p->lockFXP());
    click(QStringLiteral("Set"));
    EXPECT_EQ(lastUndo(), QStringLiteral("track start set"));

    // No part: nothing changes and no step is stored.
    p->selected = false;
    selectionChanged();
    // The steps from the first half are dropped, so an empty list at the end shows that none of
    // the four buttons stored one without a part.
    UndoModule::undoar_reset();
    for (const char* name : {"FX w Rep", "Lock FXP", "Mono", "Set"})
        click(QString::fromLatin1(name));
    EXPECT_EQ(p->fxwRepeatv, 0);
    EXPECT_FALSE(p->lockFXP());
    EXPECT_TRUE(UndoModule::undoar.empty());
}

TEST_F(CompositionControls, AddTrackBindsTheFileBrowserWhoseChoiceBecomesTracks)
{
    open(1);
    const std::int64_t tracks = first()->layerCount();
    click(QStringLiteral("Add Track"));
    EXPECT_EQ(lastUndo(), QStringLiteral("add files"));
    ASSERT_TRUE(FileBrowserWin::exists());
    const Ref<FileBrowserWin> browser = FileBrowserWin::instance();
    EXPECT_EQ(browser->clp.Get(), document) << "bound to this editor's document";
    // Called for the file it writes; the browser is then given that file by its path.
    wavEntry(QStringLiteral("added.wav"));
    browser->InsertToAddList(-1, {item(QStringLiteral("added.wav"))});
    browser->Done();
    EXPECT_TRUE(browser->IsClosed());
    // Done releases the document as well as closing the browser, so the shared browser does not
    // keep adding to this editor.
    EXPECT_FALSE(browser->clp.Get());
    ASSERT_EQ(first()->layerCount(), tracks + 1);
    EXPECT_TRUE(first()->layer.back()->item->Song()->path().endsWith(QLatin1String("added.wav")));
}

} // namespace
