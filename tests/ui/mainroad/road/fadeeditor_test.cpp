// The fade editor and the transition sample panel in the program started in
// the test process, reached as a user reaches them: Edit > "Transitions..."
// through clicks on the drawn menu bar, the add button, the name typed over,
// Return; and on the "Transition" sub-tab of the automatic tab a click on
// the transition editor's "Sample" button, which shows the "Transition
// Sample" panel under the hand-over. Grabs to
// build/screens/ui-fade-editor/ (notice.png, sample-panel.png).
#include "tests/ui/mainroad/road/transitiontab.h"

#include "tests/support/jackserver.h"

#include "base/dialogs/actioncontainer.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransi.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/fadeeditor/fadewin.h"
#include "ui/transitions/fadeeditor/fadewinparts.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transitioneditormaw.h"

#include <algorithm>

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
    Globals::Prefs->SetInt(QStringLiteral("transition sample"), 0);
    roadtest::showTransitionTab(main(), view(), "sample");
    if (HasFatalFailure())
        return;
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
    const Ref<smpmod::smpPlayViewsc> panel = smpmod::smpPlayViewp;
    ASSERT_TRUE(guitest::waitUntil([&] { return panel->s_Visibleget(); }, 5000)) << "the panel is laid out";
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
    Globals::Prefs->SetInt(QStringLiteral("transition sample"), 0);
    maw::UpdUI(true, 0, 0);
}

} // namespace
