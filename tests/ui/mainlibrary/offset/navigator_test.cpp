// The transition navigator's arrows and the transition view's zoom buttons
// on the constructed main window, with a main playlist of three entries:
// releases inside the arrows step the transition view and the playlist's
// mark in the automatic mix and change nothing in the manual one; a right
// click turns the effects editor to the side the step leaves.
#include "tests/ui/commands/transitions/transitionkeystest.h"

#include "tests/support/guiapp.h"

#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/kit/windows/windowm.h"
#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "base/values/transeffvalues.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitionnavigatorsc.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::Ref;

class TransitionNavigator : public transitionkeystest::Fixture {
protected:
    void SetUp() override
    {
        transitionkeystest::Fixture::SetUp();
        navigator = main->TransitionNavigator;
        if (!navigator->parent.Get())
            main->interf->adder(0, navigator, 0, 40, false, false);
    }
    void TearDown() override
    {
        main->interf->LastWasRightClick = false;
        navigator = nullptr;
        transitionkeystest::Fixture::TearDown();
    }
    // A press and a release inside the arrow, with the left or right button.
    void click(const Ref<fourmodebuttonRA>& arrow, bool rightButton = false)
    {
        main->interf->LastWasRightClick = rightButton;
        arrow->MouseDown(5, 5, true);
        arrow->MouseUp(5, 5);
        main->interf->LastWasRightClick = false;
    }
    std::int64_t shown() const { return list->audioNavi; }

    Ref<TransitionNavigatorSC> navigator;
};

TEST_F(TransitionNavigator, TheArrowsStepThroughTheTransitionsAndMarkTheirRow)
{
    ASSERT_TRUE(navigator->left->parent.Get()) << "the navigator built its arrows";
    EXPECT_EQ(navigator->left->s_name, QStringLiteral("left"));
    EXPECT_EQ(navigator->right->s_name, QStringLiteral("right"));
    ASSERT_EQ(shown(), 0);
    struct Step {
        bool right;
        std::int64_t navi;
    };
    // Forward to the last, where a further press stays; back to the first.
    const Step steps[] = {{true, 1}, {true, 2}, {true, 2}, {false, 1}, {false, 0}, {false, 0}};
    for (const Step& s : steps) {
        click(s.right ? navigator->right : navigator->left);
        EXPECT_EQ(shown(), s.navi);
        EXPECT_EQ(list->listnAudio(), list->rTopRow + s.navi) << "the mark follows the view";
    }
    // A release outside the arrow is no press.
    navigator->right->MouseDown(5, 5, true);
    navigator->right->MouseUp(-3, 5);
    EXPECT_EQ(shown(), 0);

    // The strip with its two arrows, as a picture.
    main->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
    navigator->s_visible(true, true);
    main->interf->unlock();
    main->interf->DrawAll(nullptr, false, 0);
    const QImage image = main->interf->dbpv->pv->image().copy(
        QRect(int(navigator->RealLeft()), int(navigator->RealTop()), int(navigator->wid), int(navigator->hei)));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-import"), QStringLiteral("transition-navigator"), image));
}

TEST_F(TransitionNavigator, BackFromTheFirstTransitionMovesTheAutomixStartUp)
{
    list->IncrementrTopRow(1);
    ASSERT_EQ(shown(), 0);
    click(navigator->left);
    EXPECT_EQ(list->rTopRow, 0);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(list->listnAudio(), 0);
}

TEST_F(TransitionNavigator, InTheManualMixTheArrowsChangeNothing)
{
    Globals::MixModeValue = 0;
    list->audioNavi = 0;
    const std::int64_t marked = list->listnAudio();
    click(navigator->right);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(list->listnAudio(), marked);
}

TEST_F(TransitionNavigator, ARightClickChoosesTheEffectsEditorsSideAgainBeforeTheStep)
{
    transEffDisp& editor = *main->pTransEff;
    transeffValues& stored = *Globals::ctab->transeffvaluesp;
    struct Case {
        const char* what;
        bool rightArrow;
        bool rightButton;
        std::int64_t row;   // 0 "Current", 1 "Next"
        std::int64_t after; // the row chosen afterwards
    };
    const Case cases[] = {
        {"right click on the left arrow while editing the current side: the next", false, true, 0, 1},
        {"right click on the right arrow while editing the next side: the current", true, true, 1, 0},
        {"right click on the left arrow while editing the next side: only the step", false, true, 1, 1},
        {"right click on the right arrow while editing the current side: only the step", true, true, 0, 0},
        {"a plain click never touches the editor", true, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->audioNavi = 1;
        stored.prepopup = c.row;
        click(c.rightArrow ? navigator->right : navigator->left, c.rightButton);
        EXPECT_EQ(stored.prepopup, c.after);
        EXPECT_EQ(editor.nlock1, 0);
        EXPECT_EQ(shown(), c.rightArrow ? 2 : 0) << "the view steps in every case";
    }
}

TEST_F(TransitionNavigator, TheZoomButtonsTakeTheDeckButtonFaceAndTheirIcons)
{
    main->Transitionoutbutton->openevent();
    main->Transitioninbutton->openevent();
    EXPECT_EQ(main->Transitionoutbutton->pic, ProGrophics::dpejectbutton);
    EXPECT_EQ(main->Transitionoutbutton->icon, imageModul::giff(QStringLiteral("dzoomouticon")));
    EXPECT_EQ(main->Transitioninbutton->icon, imageModul::giff(QStringLiteral("dzoominicon")));
    EXPECT_EQ(main->Transitioninbutton->picmask, imageModul::giffe(QStringLiteral("dejectbuttonmask")));
    EXPECT_TRUE(main->Transitionoutbutton->icon);
    // Zooming the transition view by a factor changes nothing.
    const double zoom = mawra::fadeview->pzoom();
    main->Transitionoutbutton->action();
    main->Transitioninbutton->action();
    EXPECT_DOUBLE_EQ(mawra::fadeview->pzoom(), zoom);
}

} // namespace
