// The fade editor and the transition sample panel in the program started in
// the test process, reached as a user reaches them: Edit > "Transitions..."
// through clicks on the drawn menu bar, the add button, the name typed over,
// Return; and on the "Transition" sub-tab of the automatic tab a click on
// the transition editor's "Sample" button, which shows the "Transition
// Sample" panel under the hand-over. Grabs to
// build/screens/ui-fade-editor/ (notice.png, sample-panel.png).
#include "tests/ui/mainroad/road/transitiontab.h"

#include "tests/support/jackserver.h"
#include "tests/support/toneentry.h"

#include "base/dialogs/actioncontainer.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/system/frontwindow.h"
#include "base/system/keyboardstate.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransi.h"
#include "platform/gui/menubar.h"
#include "platform/gui/picture.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/transitions/transviewsc.h"
#include "model/effects/effepres.h"
#include "model/lists/plit.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/decks/deckaltview.h"
#include "model/transitions/playbackoptions.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/platform/cocoamodule.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/fadeeditor/fadewin.h"
#include "ui/transitions/fadeeditor/fadewinparts.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transitioneditormaw.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Ref;

namespace {

const QString kFadeScreens = QStringLiteral("ui-fade-editor");

class FadeEditorInProgram : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }
    // The "Transition" sub-tab of the automatic tab with three tones, and
    // a click on the transition editor's "Sample" button; the panel shown.
    void showSamplePanel()
    {
        Globals::Prefs->SetInt(QStringLiteral("transition sample"), 0);
        roadtest::showTransitionTab(main(), view(), "sample");
        ASSERT_FALSE(HasFatalFailure());
        const Ref<transitioneditormaw> editor = mawra::transitionbackground();
        ASSERT_TRUE(editor);
        Ref<sc> button;
        Ref<sc> effects;
        for (const Ref<sc>& control : editor->Controls) {
            if (control->s_name == QStringLiteral("Sm"))
                button = control;
            if (control->s_name == QStringLiteral("solo button"))
                effects = control;
        }
        ASSERT_TRUE(button && effects) << "the editor's Sample and solo buttons";
        // Without the skin's placement data the transition view and the solo
        // switch lie over the Sample button on the canvas, so the press and
        // release go to the button itself, as the canvas hands them on.
        const QRect at = roadtest::onCanvas(button);
        const int x = 55;
        QTest::qWait(700);
        button->MouseDownAction(x, 10);
        QTest::qWait(80);
        button->MouseUpAction(x, 10);
        ASSERT_TRUE(guitest::waitUntil([] { return Globals::Prefs->Int(QStringLiteral("transition sample"), 0) == 1; }))
            << "clicked " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " visible "
            << button->s_Visibleget() << " editor " << roadtest::onCanvas(editor).x() << "," << roadtest::onCanvas(editor).y() << " " << editor->wid << "x" << editor->hei << " view " << roadtest::onCanvas(mawra::fadeview).y() << "+" << roadtest::onCanvas(mawra::fadeview).height();
        ASSERT_TRUE(guitest::waitUntil([] { return smpmod::smpPlayViewp->s_Visibleget(); }, 5000))
            << "the panel is laid out";
    }
    static void hideSamplePanel()
    {
        Globals::Prefs->SetInt(QStringLiteral("transition sample"), 0);
        maw::UpdUI(true, 0, 0);
    }
    static void clickOn(QWidget* canvas, const Ref<sc>& control)
    {
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        QTest::mousePress(canvas, Qt::LeftButton, {}, at);
        QTest::qWait(60);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        QTest::qWait(20);
    }
};

TEST_F(FadeEditorInProgram, ATemplateAddedAndNamedThereIsStoredSortedOnReturn)
{
    // What the main window's action buffer receives, passed on to it.
    auto* drawn = dynamic_cast<DrawnWindows*>(&Windows());
    ASSERT_TRUE(drawn);
    const auto buffer = drawn->actionBuffer;
    QStringList received;
    drawn->actionBuffer = [&](const ActionContainer& action) {
        received << action.Action;
        buffer(action);
    };
    const std::int64_t before = MoreGlobals::fadTemListCount();

    ASSERT_TRUE(clickMenuEntry(openBarMenu(QStringLiteral("Edit")), QStringLiteral("Transitions...")));
    ASSERT_TRUE(guitest::waitUntil([] { return FadeWin::exists() && FadeWin::instance()->window()->isVisible(); }))
        << "the editor opens";
    const Ref<FadeWin> editor = FadeWin::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window()));
    QWidget* canvas = editor->Main->canvas();
    EXPECT_GE(editor->EditFade, 0) << "a template is selected";

    clickOn(canvas, editor->plusbutton);
    ASSERT_EQ(MoreGlobals::fadTemListCount(), before + 1);
    EXPECT_TRUE(editor->Namefield->Text().startsWith(QStringLiteral("New Transition ")));
    clickOn(canvas, editor->Namefield);
    editor->Namefield->SelectAll();
    QTest::keyClicks(canvas, QStringLiteral("Warm"));
    EXPECT_EQ(editor->Namefield->Text(), "Warm");
    QTest::qWait(100);
    guitest::saveScreen(kFadeScreens, QStringLiteral("editor-program"), editor->window()->grab().toImage());

    QTest::keyClick(canvas, Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([] { return !FadeWin::exists(); })) << "Return closes the editor";
    drawn->actionBuffer = buffer;
    const auto& list = MoreGlobals::fadtemlist;
    EXPECT_TRUE(std::any_of(list.cbegin(), list.cend(), [](const Ref<fadtem>& t) { return t->name == "Warm"; }));
    EXPECT_TRUE(std::is_sorted(list.cbegin(), list.cend(), [](const Ref<fadtem>& a, const Ref<fadtem>& b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    })) << "Done sorts the templates";
    EXPECT_EQ(received, QStringList{"fadeedit done"});
}

// The menu bar's Edit items, chosen while the editor is in front, act on
// its focused name field: this platform draws its menu bar in the main
// window, so the items are chosen from the application's menu model, which
// hands them to the window in front.
TEST_F(FadeEditorInProgram, TheEditMenuItemsReachTheEditorsFocusedField)
{
    ASSERT_TRUE(clickMenuEntry(openBarMenu(QStringLiteral("Edit")), QStringLiteral("Transitions...")));
    ASSERT_TRUE(guitest::waitUntil([] { return FadeWin::exists() && FadeWin::instance()->window()->isVisible(); }));
    const Ref<FadeWin> editor = FadeWin::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window()));
    ASSERT_TRUE(cocoamodule::editselectall && cocoamodule::editcopy && cocoamodule::editpaste)
        << "the menu bar's Edit items";
    ASSERT_EQ(Globals::fwindow(0), editor->window()) << "the editor in front";
    const QString name = editor->Namefield->Text();
    ASSERT_FALSE(name.isEmpty());
    clickOn(editor->Main->canvas(), editor->Namefield);
    ASSERT_EQ(editor->Main->focusedcontrol(), Ref<sc>(editor->Namefield));

    QGuiApplication::clipboard()->clear();
    cocoamodule::editselectall->Action();
    cocoamodule::editcopy->Action();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), name) << "Select All, then Copy";

    QGuiApplication::clipboard()->setText(QStringLiteral("Pasted"));
    cocoamodule::editselectall->Action();
    cocoamodule::editpaste->Action();
    EXPECT_EQ(editor->Namefield->Text(), "Pasted") << "Select All, then Paste";
    editor->Done();
    ASSERT_TRUE(guitest::waitUntil([] { return !FadeWin::exists(); }));
    const auto& list = MoreGlobals::fadtemlist;
    EXPECT_TRUE(std::any_of(list.cbegin(), list.cend(), [](const Ref<fadtem>& t) { return t->name == "Pasted"; }))
        << "the pasted name is stored";
}

TEST_F(FadeEditorInProgram, ATemplateOfAWholeTransitionShowsTheNotice)
{
    auto whole = platform::New<fadtem>();
    whole->name = QStringLiteral("Aa whole");
    whole->rtrans = platform::New<ttransi>();
    MoreGlobals::fadtemlist.append(whole);
    MoreGlobals::SortFades();
    ASSERT_TRUE(clickMenuEntry(openBarMenu(QStringLiteral("Edit")), QStringLiteral("Transitions...")));
    ASSERT_TRUE(guitest::waitUntil([] { return FadeWin::exists() && FadeWin::instance()->window()->isVisible(); }));
    const Ref<FadeWin> editor = FadeWin::instance();
    editor->fadelist->listn(true, MoreGlobals::fadtemlist.indexOf(whole));
    EXPECT_EQ(editor->Main->Currentgroup(), 1);
    QTest::qWait(100);
    guitest::saveScreen(kFadeScreens, QStringLiteral("notice"), editor->window()->grab().toImage());
    editor->fadelist->listn(true, MoreGlobals::fadtemlist.indexOf(whole) == 0 ? 1 : 0);
    EXPECT_EQ(editor->Main->Currentgroup(), 0);
    editor->Done();
    ASSERT_TRUE(guitest::waitUntil([] { return !FadeWin::exists(); }));
    MoreGlobals::fadtemlist.removeAll(whole);
}

TEST_F(FadeEditorInProgram, TheSampleButtonShowsTheTransitionSamplePanel)
{
    showSamplePanel();
    if (HasFatalFailure())
        return;
    const Ref<smpmod::smpPlayViewsc> panel = smpmod::smpPlayViewp;
    EXPECT_EQ(panel->wid, 1024);
    EXPECT_EQ(panel->hei, 68);
    EXPECT_EQ(panel->Mainitem(), mawra::fadeview->item[0]) << "the coming transition's entry";
    // The slot switch answers from the panel.
    const Ref<sc> slot = panel->btn[1];
    EXPECT_EQ(panel->interfacEvents(QStringLiteral("1 F"), platform::Variant(std::int64_t(0)), 30, 0, slot, false, false)
                  .StringValue(),
              "Sample 1");
    QTest::qWait(300);
    guitest::saveScreen(kFadeScreens, QStringLiteral("sample-panel"),
                        main()->interf->dbpv->pv->image().copy(roadtest::onCanvas(panel)));
    hideSamplePanel();
}

// A tone dropped on the panel's wave becomes the slot's sample on its
// prelisten deck; an effect added from the panel's effects menu is stored
// in that sample; the slow pass marks the sample's fade on deck F's
// sliders in the automatic mode and clears them in the manual one.
TEST_F(FadeEditorInProgram, ADroppedSampleTakesTheEffectsMenusChoiceAndItsFadeMarks)
{
    showSamplePanel();
    if (HasFatalFailure())
        return;
    const Ref<smpmod::smpPlayViewsc> panel = smpmod::smpPlayViewp;
    const QString tone = roadtest::homeFolder(QStringLiteral("samples")) + QStringLiteral("/Dropped Bell.wav");
    roadtest::writeTone(tone, 3, 880);
    QTest::qWait(700);
    ASSERT_TRUE(dropFiles({tone}, roadtest::onCanvas(panel->wave).center())) << "the wave takes the drop";
    ASSERT_TRUE(guitest::waitUntil([&] { return panel->wave->tem() && panel->wave->tem()->Title(0).contains("Dropped Bell"); }, 5000))
        << "the dropped file is the slot's sample";
    const Ref<plit> sample = panel->wave->tem();

    // The effects menu of "Ef": its first "Add ..." entry.
    click(panel->btn[0]);
    ASSERT_TRUE(guitest::waitUntil([&] {
        return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == QStringLiteral("fxmenu");
    })) << "the effects menu opens";
    const Ref<DMenu> menu = main()->interf->CurrentMenu;
    std::int64_t add = -1;
    for (std::size_t i = 0; i < menu->Items.size() && add < 0; ++i)
        if (menu->Items[i]->text.startsWith(QStringLiteral("Add ")))
            add = std::int64_t(i);
    ASSERT_GE(add, 0);
    const QString chosen = menu->Items[std::size_t(add)]->text.mid(4);
    ASSERT_TRUE(clickMenuEntry(menu, menu->Items[std::size_t(add)]->text));
    ASSERT_TRUE(guitest::waitUntil([&] { return bool(sample->Effp(9)); }, 3000)) << "the sample keeps its effects";
    EXPECT_EQ(sample->Effp(9)->Count(), 1);
    EXPECT_TRUE(sample->Effp(9)->name(0).startsWith(chosen)) << sample->Effp(9)->name(0).toStdString();

    // With the transition view hidden, the two tracks show faintly in the
    // wave's top and bottom quarters; the middle stays the sample's.
    const auto bands = [&] {
        smpmod::smpPlayWavesc& wave = *panel->wave;
        wave.Draw(nullptr, false, false);
        const platform::Ref<platform::RGBSurface> surface = wave.holdpic->RGBSurface();
        std::vector<platform::Color> pixels;
        for (std::int64_t y = 0; y < wave.hei; ++y)
            for (std::int64_t x = 100; x < wave.wid - 20; x += 3)
                pixels.push_back(surface->Pixel(x, y));
        return pixels;
    };
    const std::vector<platform::Color> shown = bands();
    ASSERT_TRUE(mawra::fadeview->Curt()) << "a transition to draw";
    mawra::fadeview->s_Visibleget(false);
    const std::vector<platform::Color> hidden = bands();
    mawra::fadeview->s_Visibleget(true);
    ASSERT_EQ(shown.size(), hidden.size());
    const std::size_t perRow = shown.size() / std::size_t(panel->wave->hei);
    const auto changedRows = [&](std::int64_t from, std::int64_t to) {
        std::int64_t rows = 0;
        for (std::int64_t y = from; y < to; ++y)
            for (std::size_t k = 0; k < perRow; ++k)
                if (!(shown[std::size_t(y) * perRow + k] == hidden[std::size_t(y) * perRow + k])) {
                    ++rows;
                    break;
                }
        return rows;
    };
    const std::int64_t quarter = panel->wave->hei / 4;
    EXPECT_GE(changedRows(0, quarter), 3) << "the outgoing track in the top quarter";
    EXPECT_GE(changedRows(panel->wave->hei - quarter, panel->wave->hei), 3)
        << "the incoming track in the bottom quarter";
    EXPECT_EQ(changedRows(quarter + 1, panel->wave->hei - quarter - 1), 0) << "nothing between them";
    panel->wave->Draw(nullptr, false, false);

    // A drag from the end of the sample along the wave's lower third
    // lengthens the sample; back to the left, it shortens again.
    {
        smpmod::smpPlayWavesc& wave = *panel->wave;
        const double before = wave.Samplelength();
        const QRect area = roadtest::onCanvas(panel->wave);
        const int endX = area.left() + int(wave.SamplepositionToX(wave.Samplelengthwithfadeout()));
        const QPoint from(endX + 4, area.bottom() - 3);
        QTest::qWait(700);
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(view(), from + QPoint(15 * step, 0));
        QTest::mouseRelease(view(), Qt::LeftButton, {}, from + QPoint(60, 0));
        const double longer = wave.Samplelength();
        EXPECT_GT(longer, before) << "the length handle lengthens the sample";
        QTest::qWait(700);
        const QPoint back(area.left() + int(wave.SamplepositionToX(wave.Samplelengthwithfadeout())) + 4, from.y());
        QTest::mousePress(view(), Qt::LeftButton, {}, back);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(view(), back - QPoint(10 * step, 0));
        QTest::mouseRelease(view(), Qt::LeftButton, {}, back - QPoint(40, 0));
        EXPECT_LT(wave.Samplelength(), longer) << "and shortens it";
    }

    // The slow pass: a fade-in knob set, no fade-out, nothing played yet.
    const Ref<plit> entry = panel->Mainitem();
    ASSERT_TRUE(entry);
    entry->smpPlay[0][2] = 0.5;
    entry->smpPlay[0][3] = 0;
    const Ref<deckaltviewsc>& deckF = playbackOptions::deckaltview[3];
    ASSERT_TRUE(deckF && deckF->bm && deckF->bm->slid[0] && deckF->bm->slid[1]);
    panel->timerslow();
    EXPECT_NE(deckF->bm->slid[0]->aidlinev, -1) << "the fade-in mark shows";
    EXPECT_EQ(deckF->bm->slid[1]->aidlinev, -1) << "no fade-out, no mark";
    Globals::SetMixMode(true, 0);
    panel->timerslow();
    EXPECT_EQ(deckF->bm->slid[0]->aidlinev, -1) << "the manual mode clears the marks";
    Globals::SetMixMode(true, 2);
    hideSamplePanel();
}

// Each slot's sample plays on its transition-sample deck (slot 1 on deck F,
// slot 2 on deck G) on the real engine; the main window's slow pass marks on
// that deck's fade sliders how far the sample has played through each fade,
// in the knobs' scale: the fade-in mark moves on with the playback, the
// fade-out mark stays at the scale's start until the sample's length has
// played, then moves on too.
TEST_F(FadeEditorInProgram, TheFadeMarksFollowTheSampleDecksAsTheyPlay)
{
    showSamplePanel();
    if (HasFatalFailure())
        return;
    const Ref<smpmod::smpPlayViewsc> panel = smpmod::smpPlayViewp;
    const Ref<plit> entry = panel->Mainitem();
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry, mawra::deckPlayer(Globals::NowPlaying)->TheItem) << "the coming transition is the playing entry's";
    // Two 20 s samples at A's end, 4 s long, both fades at knob 0.5.
    for (std::size_t k = 0; k < 2; ++k) {
        entry->smp[k] = testtone::entry(QStringLiteral("Deck Sample %1").arg(k + 1), 440.0 + 220.0 * double(k), 48000, 20);
        entry->smpPlay[k][0] = 0;
        entry->smpPlay[k][1] = 4;
        entry->smpPlay[k][2] = 0.5;
        entry->smpPlay[k][3] = 0.5;
    }
    for (std::size_t k = 0; k < 2; ++k)
        ASSERT_TRUE(guitest::waitUntil([&] { return playbackOptions::deckaltview[3 + k]->pla->TheItem == entry->smp[k]; }, 5000))
            << "the slow pass loads sample " << k + 1 << " on its deck";

    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "deck F" : "deck G");
        // The panel's buttons share one place without the skin's placement
        // data, so the slot switch takes its press and release itself, as
        // the canvas hands them on.
        if (panel->wave->sind != std::int64_t(k)) {
            QTest::qWait(700);
            panel->btn[1]->MouseDownAction(10, 10);
            QTest::qWait(80);
            panel->btn[1]->MouseUpAction(10, 10);
        }
        ASSERT_EQ(panel->wave->sind, std::int64_t(k)) << "the slot switch shows the slot";
        const Ref<deckaltviewsc>& deck = playbackOptions::deckaltview[3 + k];
        const Ref<HorizontalSliderRA> in = deck->bm->slid[0];
        const Ref<HorizontalSliderRA> out = deck->bm->slid[1];
        ppla& player = *deck->pla;
        const auto markAt = [&](const Ref<HorizontalSliderRA>& slider, double seconds) {
            return 73 + double(slider->kAreaHeight()) * smpmod::knobFromFade(seconds);
        };
        // The slow pass runs about four times a second; the marks of a pass
        // lie within a second's travel of the position read after it.
        const auto near = [&](const Ref<HorizontalSliderRA>& slider, double seconds) {
            const double m = double(slider->aidlinev);
            return m >= markAt(slider, seconds - 1) - 1 && m <= markAt(slider, seconds) + 1;
        };

        player.Play();
        player.Position(false, false, 0, player.StartTime(0) + 0.5);
        ASSERT_TRUE(guitest::waitUntil([&] { return player.IsPlaying() && player.secsplayedOverCue(0) > 1.0; }, 5000))
            << "the deck plays its sample";
        ASSERT_TRUE(guitest::waitUntil([&] { return in->aidlinev > int(markAt(in, 0.9)); }, 3000))
            << "the fade-in mark follows the playback, at " << in->aidlinev;
        const double early = player.secsplayedOverCue(0);
        EXPECT_TRUE(near(in, early)) << in->aidlinev << " at " << early << " s";
        EXPECT_EQ(out->aidlinev, 73) << "no fade-out before the sample's length has played";
        const std::int64_t first = in->aidlinev;
        ASSERT_TRUE(guitest::waitUntil([&] { return in->aidlinev > first; }, 3000)) << "and moves on";

        // 5.5 s past the length: both marks inside the scale, where the
        // position puts them.
        player.Position(false, false, 0, player.StartTime(0) + 9.5);
        ASSERT_TRUE(guitest::waitUntil([&] { return player.secsplayedOverCue(0) > 9.5 && out->aidlinev > int(markAt(out, 5.4)); }, 3000))
            << "the fade-out mark once the length has played, at " << out->aidlinev;
        const double late = player.secsplayedOverCue(0);
        EXPECT_TRUE(near(in, late)) << in->aidlinev << " at " << late << " s";
        EXPECT_TRUE(near(out, late - 4)) << out->aidlinev << " at " << late << " s";
        EXPECT_LT(out->aidlinev, in->aidlinev) << "the fade-out is behind the fade-in by the length";
        player.Stop();
    }
    for (std::size_t k = 0; k < 2; ++k) {
        entry->smp[k] = nullptr;
        entry->smpPlay[k][0] = -1;
    }
    hideSamplePanel();
}

// A press on the panel's wave away from the length handle and the caption
// box drags the sample's start along the transition's axis by the pixels at
// the wave's scale; with Option the transition's offset moves with it, at
// the transition view's scale, and both come back when the pointer does.
TEST_F(FadeEditorInProgram, DraggingTheSampleMovesItsStartAndWithOptionTheTransition)
{
    showSamplePanel();
    if (HasFatalFailure())
        return;
    const Ref<smpmod::smpPlayViewsc> panel = smpmod::smpPlayViewp;
    const Ref<plit> entry = panel->Mainitem();
    ASSERT_TRUE(entry);
    ASSERT_TRUE(mawra::fadeview->Curt());
    entry->smp[0] = testtone::entry(QStringLiteral("Dragged Sample"), 660, 48000, 4);
    entry->smpPlay[0][0] = 1;
    entry->smpPlay[0][1] = 2;
    panel->Setitem();
    ASSERT_TRUE(guitest::waitUntil([&] { return panel->wave->tem() == entry->smp[0]; }, 5000))
        << "the slot's sample on its prelisten deck";
    smpmod::smpPlayWavesc& wave = *panel->wave;
    wave.Draw(nullptr, false, false);
    const double perPixel = wave.SecondsPerPixel() / wave.ResampleAmount(1);
    const QRect area = roadtest::onCanvas(panel->wave);
    const QPoint from(area.left() + 400, area.top() + int(wave.hei / 3));
    const auto dragBy = [&](std::initializer_list<int> steps) {
        QTest::qWait(700);
        QTest::mousePress(view(), Qt::LeftButton, {}, from);
        for (int dx : steps)
            QTest::mouseMove(view(), from + QPoint(dx, 0));
        QTest::mouseRelease(view(), Qt::LeftButton, {}, from + QPoint(*(steps.end() - 1), 0));
    };

    const double offset = mawra::fadeview->transiv->OffsetA;
    dragBy({20, 40, 60});
    EXPECT_NEAR(entry->smpPlay[0][0], 1 + 60 * perPixel, 1e-9) << "the start moved by the pixels";
    EXPECT_EQ(mawra::fadeview->transiv->OffsetA, offset) << "the transition stays";
    EXPECT_EQ(wave.Sampleoffset(), entry->smpPlay[0][0]);

    // With Option: the offset too, from the values at the press.
    Keyboard::Modifiers keys;
    keys.option = true;
    Keyboard::SetInjectedModifiers(&keys);
    const double start = entry->smpPlay[0][0];
    const double viewPerPixel = mawra::fadeview->SecondsPerPixel(0);
    QTest::qWait(700);
    QTest::mousePress(view(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view(), from + QPoint(20, 0));
    QTest::mouseMove(view(), from + QPoint(-30, 0));
    // The canvas hands on the latest move with its next pass.
    guitest::waitUntil([&] { return std::abs(entry->smpPlay[0][0] - (start - 30 * perPixel)) < 1e-9; }, 1000);
    EXPECT_NEAR(entry->smpPlay[0][0], start - 30 * perPixel, 1e-9);
    EXPECT_NEAR(mawra::fadeview->transiv->OffsetA, offset - 30 * viewPerPixel, 1e-9) << "the transition follows";
    QTest::mouseMove(view(), from);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, from);
    Keyboard::SetInjectedModifiers(nullptr);
    EXPECT_NEAR(entry->smpPlay[0][0], start, 1e-9) << "back at the press, back where it was";
    EXPECT_NEAR(mawra::fadeview->transiv->OffsetA, offset, 1e-9);
    wave.Draw(nullptr, false, false);
    QTest::qWait(100);
    guitest::saveScreen(kFadeScreens, QStringLiteral("sample-dragged"),
                        main()->interf->dbpv->pv->image().copy(roadtest::onCanvas(panel)));
    entry->smp[0] = nullptr;
    entry->smpPlay[0][0] = -1;
    hideSamplePanel();
}

} // namespace
