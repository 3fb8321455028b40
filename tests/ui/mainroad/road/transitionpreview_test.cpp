// The transition editor in the program started in the test process, with
// the real engine on the JACK server's paced device: three tones in the main
// playlist, the automatic mix on, the automatic tab's sub-tab "Transition"
// clicked; the play button previews the coming hand-over on the two preview
// players, which the slow pass stops once it has played out; the
// navigator's right arrow steps to the next transition. Grabs to
// build/screens/ui-transition-view/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/support/jackserver.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/values/tabclass.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

const QString screens = QStringLiteral("ui-transition-view");

class TransitionView : public roadtest::StartedProgram {
protected:
    // The base set-up has to come before restartOnJack(), which restarts a program that is already
    // running; the JACK requirement is tested before either.
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }
    // Returns the whole canvas, not one control's part of it. The wait lets the event loop run, so
    // that a pending repaint can reach the image before it is copied.
    static QImage grab(const QString& name)
    {
        QTest::qWait(100);
        const QImage image = main()->interf->dbpv->pv->image();
        guitest::saveScreen(screens, name, image);
        return image;
    }
    // A click in the middle of the tab of that name in the strip; false
    // without such a tab.
    static bool clickTab(const Ref<MainTabPanelsc>& strip, const QString& name)
    {
        // A null strip is turned into the same -1 that indexOf gives for an unknown name, so the
        // one check below covers both. It also tests the index against TabLeft, which is a
        // separate list from the names.
        const qsizetype index = strip ? strip->TabName.indexOf(name) : -1;
        if (index < 0 || index >= strip->TabLeft.size())
            return false;
        const QRect bounds = roadtest::onCanvas(strip);
        // TabLeft counts from the strip's own left edge, so the strip's canvas position is added:
        // with the strip at 100, a tab at 60 and a width of 80, the click lands at x = 200.
        const QPoint at(int(bounds.left() + strip->TabLeft[index] + strip->TabWidth[index] / 2),
                        bounds.top() + bounds.height() / 2);
        QTest::qWait(700);
        QTest::mouseClick(view(), Qt::LeftButton, {}, at);
        return true;
    }
};

TEST_F(TransitionView, ThePreviewPlaysThroughTheHandOverAndTheNavigatorStepsOn)
{
    // Three tones added to the main playlist from the library.
    const QString folder = roadtest::homeFolder(QStringLiteral("transitionview"));
    // Each tone lasts 14 seconds, which leaves room for a hand-over between neighbours.
    for (const auto& [name, frequency] : {std::pair{"1 low.wav", 330.0}, {"2 middle.wav", 440.0}, {"3 high.wav", 550.0}})
        roadtest::writeTone(folder + QLatin1Char('/') + QLatin1String(name), 14, frequency);
    const Ref<songListsc> library = mawra::tlist;
    ASSERT_TRUE(library);
    ASSERT_TRUE(dropFiles({folder}, QPoint(int(library->Left() + library->Width() / 2),
                                           int(library->Top() + library->Height() / 2))));
    // The exact count also requires that the library was empty before the drop.
    ASSERT_TRUE(guitest::waitUntil([&] { return library->ListCount() == 3; }, 10000)) << library->ListCount();
    ASSERT_TRUE(folderAddEnded());
    // Clearing the selection first makes the count of three below stand for exactly these rows,
    // which the add button then takes over.
    library->UnSelectAll();
    for (std::int64_t row = 0; row < 3; ++row)
        library->Selected(row, true, true);
    ASSERT_EQ(library->Selcount(), 3);
    const Ref<songListsc> playlist = mawra::sublist;
    click(mawra::libraryarea->AddToPlaylistButton);
    ASSERT_TRUE(guitest::waitUntil([&] { return playlist->ListCount() == 3; }, 10000)) << playlist->ListCount();

    // The automatic mix, then the automatic tab's sub-tab "Transition".
    const Ref<maincontrolssc> controls = platform::Cast<maincontrolssc>(mawra::maincontrolsp);
    ASSERT_TRUE(controls && controls->autobutton);
    click(controls->autobutton);
    ASSERT_TRUE(guitest::waitUntil([] { return Globals::mmoAuto(); }, 5000));
    // value() gives an empty string for an index out of range, so a strip with no current tab also
    // leads to the click.
    if (main()->MainTabPanel->TabName.value(main()->MainTabPanel->listn) != QStringLiteral("Auto"))
        ASSERT_TRUE(clickTab(main()->MainTabPanel, QStringLiteral("Auto")));
    QTest::qWait(300);
    // The automatic tab shows its sub-tabs folded: their bar's button opens them.
    for (const Ref<sc>& control : main()->interf->Controls) {
        // The cast gives null for controls of other classes. The button is pressed only while the
        // strip is hidden, and the loop is left straight after the click, so the control list is
        // not walked further once events have run.
        const auto* bar = dynamic_cast<CollapseDevicesc*>(control.get());
        if (bar && bar->s_name == QStringLiteral("Sub-Tabs A") && bar->s_Visibleget() &&
            !main()->devicetabpanel(0)->s_Visibleget()) {
            click(bar->CollapseButton);
            break;
        }
    }
    ASSERT_TRUE(guitest::waitUntil([] { return main()->devicetabpanel(0)->s_Visibleget(); }, 5000))
        << "the sub-tab strip is shown";
    ASSERT_TRUE(clickTab(main()->devicetabpanel(0), QStringLiteral("Transition")));
    QTest::qWait(500);
    grab(QStringLiteral("subtab"));
    const Ref<transitioneditormaw> editor = mawra::transitioneditormawp;
    const Ref<transViewsc> transitionView = mawra::fadeview;
    ASSERT_TRUE(guitest::waitUntil([&] { return editor->s_Visibleget() && transitionView->s_Visibleget(); }, 5000))
        << "the sub-tab shows the transition editor; tab " << qPrintable(Globals::ctab->Name) << ", sub-tab "
        << qPrintable(main()->devicetabpanel(0)->TabName.value(main()->devicetabpanel(0)->listn)) << ", tabs "
        << qPrintable(main()->devicetabpanel(0)->TabName.join(QLatin1Char(',')));
    // Both conditions matter: transiv is dereferenced further down, and its times are the basis of
    // the expected positions.
    ASSERT_TRUE(guitest::waitUntil([&] { return transitionView->ContentOKv == 0 && transitionView->transiv; }, 20000));
    const Ref<ppla> a = mawra::previewPlayer(0);
    const Ref<ppla> b = mawra::previewPlayer(1);
    ASSERT_TRUE(guitest::waitUntil([&] { return a->HasContent() && b->HasContent() && a->hastransition; }, 20000))
        << "the preview players hold the hand-over";
    grab(QStringLiteral("view"));

    // The play button: preview player 0 from the preview start, with the
    // automatic stop a second after the hand-over.
    Globals::Prefs->SetFloat(QStringLiteral("transprev pause after"), 1);
    prefmo::transprevautostop = 1;
    // This refers to the view's own transition object, so it is read only before the navigator
    // moves on. The start and end derived from it are plain copies.
    const ttransi& t = *transitionView->transiv;
    const double start = t.adjust + t.PreviewStartA;
    click(editor->playbutton);
    ASSERT_TRUE(guitest::waitUntil([&] { return a->IsPlaying(); }, 5000)) << "the preview plays";
    EXPECT_NEAR(a->Position(0), start, 0.5);
    EXPECT_TRUE(editor->LastTransitionPreviewtransi);
    EXPECT_TRUE(guitest::waitUntil([&] { return editor->isPlaying; }, 2000)) << "the play button shows it";
    grab(QStringLiteral("previewing"));

    // The last 1 is the pause set in the preferences above. A fade-out from 8 lasting 4 with no
    // adjustment gives 8 + 4 + 0 + 1 = 13.
    const double end = t.fadeoutstartA + t.fadeoutlength + t.adjust + 1;
    // Milliseconds, at twice the expected time plus a reserve: from 3 to 13 with a fade-in of 4 it
    // is (10 + 4 + 10) * 2000 = 48000, or 48 seconds.
    const int bound = int((end - start + t.fadeinlength + 10) * 2000);
    double reached = 0;
    // The condition also records the furthest position on each poll while the player runs. Reading
    // it after the stop would be too late, because the player is then back at its start time, as
    // checked below.
    ASSERT_TRUE(guitest::waitUntil(
        [&] {
            if (!a->IsPlaying())
                return true;
            reached = std::max(reached, a->Position(0));
            return false;
        },
        bound))
        << "the slow pass stops the preview";
    // With an end of 13, the last polled position must lie between 12.5 and 15; the margin below
    // allows for the gap between polls.
    EXPECT_GT(reached, end - 0.5) << "it played past the hand-over and the pause first";
    EXPECT_LT(reached, end + 2) << "and stopped soon after";
    QTest::qWait(300);
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_NEAR(a->Position(0), a->StartTime(4), 0.1);
    EXPECT_NEAR(b->Position(0), b->StartTime(4), 0.1);
    EXPECT_FALSE(editor->LastTransitionPreviewtransi);
    EXPECT_TRUE(guitest::waitUntil([&] { return !editor->isPlaying; }, 2000)) << "the play button is off";

    // The navigator's right arrow: the next transition, entries 2 and 3.
    if (!Globals::IsTransitionNavigator()) {
        Globals::SetIsTransitionNavigator(false, true);
        QTest::qWait(300);
    }
    const Ref<TransitionNavigatorSC> navigator = main()->TransitionNavigator;
    ASSERT_TRUE(guitest::waitUntil([&] { return navigator->s_Visibleget() && navigator->right->s_Visibleget(); }, 5000));
    // Rows count from zero while the navigator's text counts from one, so rows 0 and 1 appear as
    // "1 - 2".
    const auto title = [&](std::int64_t row) { return playlist->plit(row)->Title(0); };
    EXPECT_EQ(navigator->textarea->TextValue, QStringLiteral("1 - 2 : ") + title(0) + QStringLiteral(" - ") + title(1));
    click(navigator->right);
    // audioNavi is the zero-based row of the outgoing entry, so 1 stands for the pair "2 - 3".
    EXPECT_TRUE(guitest::waitUntil([&] { return playlist->audioNavi == 1; }, 3000));
    EXPECT_EQ(navigator->textarea->TextValue, QStringLiteral("2 - 3 : ") + title(1) + QStringLiteral(" - ") + title(2));
    // This compares the entries themselves, not their titles, and waits because the players may
    // take them up later than the navigator's text changes.
    EXPECT_TRUE(guitest::waitUntil([&] { return a->TheItem == playlist->plit(1) && b->TheItem == playlist->plit(2); },
                                   3000))
        << "the preview players hold the shown pair";
    grab(QStringLiteral("navigated"));
}

} // namespace
