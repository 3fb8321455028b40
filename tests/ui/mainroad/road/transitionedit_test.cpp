// Editing the hand-over in the program started in the test process, with
// the real engine on the JACK server's paced device: three generated tones
// in the main playlist, automatic mixing, the "Transition" sub-tab of the
// automatic factory tab. A drag of the fade-out start strip moves the
// fade-out start by the pixels at entry A's scale and, 90 ticks after the
// release, the main playlist's clock times are recomputed; a right click
// opens the context menu; "Save Preset..." names the transition "Warm" in
// group "G" through the two-field dialog. Grabs:
// build/screens/ui-transition-edit/dragging.png and menu.png.
#include "tests/ui/mainroad/road/transitiontab.h"

#include "tests/support/jackserver.h"
#include "tests/support/toneentry.h"
#include "tests/ui/kit/menus/menurows.h"

#include "base/globals/globalobjects.h"
#include "base/values/currenttab.h"
#include "base/values/tabclass.h"
#include "model/lists/plit.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "platform/clock.h"
#include "ui/kit/dialogs/twofieldswin.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>
#include <optional>

using platform::Ref;

namespace {

const QString kScreens = QStringLiteral("ui-transition-edit");

class TransitionEditInProgram : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }
    void showTransitionEditor() { roadtest::showTransitionTab(main(), view(), "edit"); }
    QImage viewGrab() const
    {
        mawra::fadeview->Draw(nullptr, false, false);
        QTest::qWait(100);
        return main()->interf->dbpv->pv->image().copy(roadtest::onCanvas(mawra::fadeview));
    }
};

TEST_F(TransitionEditInProgram, DraggingTheFadeOutStartMovesItByThePixelsAndRetimesThePlaylist)
{
    showTransitionEditor();
    if (HasFatalFailure())
        return;
    transViewsc& fade = *mawra::fadeview;
    const QRect rect = roadtest::onCanvas(mawra::fadeview);
    const int y = rect.top() + int(fade.KPoint());
    const QPoint from(rect.left() + 300, y);
    const QPoint to(rect.left() + 360, y);
    QTest::mousePress(view(), Qt::LeftButton, {}, from);
    ASSERT_EQ(fade.FadeEditIndex, 0) << "the press took the fade-out start strip";
    const double pressed = fade.transiv->fadeoutstartA;
    QTest::mouseMove(view(), (from + to) / 2);
    QTest::mouseMove(view(), to);
    guitest::saveScreen(kScreens, QStringLiteral("dragging"), viewGrab());
    const std::int64_t before = platform::Ticks();
    QTest::mouseRelease(view(), Qt::LeftButton, {}, to);
    const std::int64_t after = platform::Ticks();
    EXPECT_NEAR(fade.transiv->fadeoutstartA - pressed, 60 * fade.SecondsPerPixel(0), 1e-9);
    const std::int64_t due = mawra::sublist->timeEventv[0];
    EXPECT_GE(due, before + 90) << "the playlist's clock times are recomputed 90 ticks after the release";
    EXPECT_LE(due, after + 90);
    main()->StopPlaylist(false, 2);
}

TEST_F(TransitionEditInProgram, TheMenuSavesTheTransitionAsANamedTemplate)
{
    showTransitionEditor();
    if (HasFatalFailure())
        return;
    transViewsc& fade = *mawra::fadeview;
    fade.transiv->fadeoutlength = 3.25;
    const QRect rect = roadtest::onCanvas(mawra::fadeview);
    const QPoint at(rect.left() + 300, rect.top() + 40);
    QTest::mousePress(view(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view(), Qt::RightButton, {}, at);
    const Ref<DMenu> menu = main()->interf->CurrentMenu;
    ASSERT_TRUE(menu) << "the context menu opens";
    const QStringList rows = menu->ItemTexts();
    ASSERT_GE(rows.size(), 5);
    EXPECT_EQ(rows.mid(0, 5), (QStringList{"Copy", "Paste", "-", "Save Preset...", "-"}));
    for (const Ref<fadtem>& t : MoreGlobals::fadtemlist)
        if (t->gro.isEmpty())
            EXPECT_TRUE(rows.contains(t->name)) << t->name.toStdString();
    QTest::qWait(100);
    // The whole canvas: the menu reaches far below the transition view.
    guitest::saveScreen(kScreens, QStringLiteral("menu"), main()->interf->dbpv->pv->image());

    // "Copy", an edit, then "Paste" twice: both give the copied values.
    // Each row is clicked in the menu a right click opens; the clock stands
    // still but for the steps the clicks make, so no release closes the
    // menu by its delay.
    main()->interf->StopMenu(false, true);
    platform::ManualClock clock(1e9);
    std::optional<platform::ScopedClockSource> still(std::in_place, clock);
    const auto choose = [&](const char* row) {
        clock.advanceTicks(60);
        QTest::mousePress(view(), Qt::RightButton, {}, at);
        QTest::mouseRelease(view(), Qt::RightButton, {}, at);
        const Ref<DMenu> shown = main()->interf->CurrentMenu;
        ASSERT_TRUE(shown);
        menurows::clickRow(view(), clock, shown, menurows::rowOf(shown, QString::fromLatin1(row)));
        EXPECT_FALSE(main()->interf->CurrentMenu) << row << ": the click closes the menu";
    };
    choose("Copy");
    ASSERT_TRUE(fade.copyTrans);
    for (int paste = 0; paste < 2; ++paste) {
        SCOPED_TRACE(paste);
        fade.transiv->fadeoutlength = 7.5;
        choose("Paste");
        ASSERT_TRUE(fade.transiv);
        EXPECT_EQ(fade.transiv->fadeoutlength, 3.25) << "the pasted transition";
    }
    EXPECT_EQ(fade.copyTrans->fadeoutlength, 3.25) << "the copy stays";

    choose("Save Preset...");
    still.reset();
    ASSERT_TRUE(twofieldswin::exists()) << "\"Save Preset...\" opens the name dialog";
    const Ref<twofieldswin> window = twofieldswin::instance();
    QTest::keyClicks(window->Main->canvas(), QStringLiteral("Warm"));
    QTest::keyClick(window->Main->canvas(), Qt::Key_Tab);
    QTest::keyClicks(window->Main->canvas(), QStringLiteral("G"));
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_FALSE(twofieldswin::exists());

    Ref<fadtem> warm;
    for (const Ref<fadtem>& t : MoreGlobals::fadtemlist)
        if (t->name == QStringLiteral("Warm"))
            warm = t;
    ASSERT_TRUE(warm) << "the list holds the new template";
    EXPECT_EQ(warm->gro, QStringLiteral("G"));
    ASSERT_TRUE(warm->rtrans);
    EXPECT_EQ(warm->rtrans->fadeoutlength, 3.25);
    QStringList names;
    for (const Ref<fadtem>& t : MoreGlobals::fadtemlist)
        names.append(t->name);
    MoreGlobals::SortFades();
    QStringList resorted;
    for (const Ref<fadtem>& t : MoreGlobals::fadtemlist)
        resorted.append(t->name);
    EXPECT_EQ(names, resorted) << "the list is sorted after the addition";
    main()->StopPlaylist(false, 2);
}

} // namespace
