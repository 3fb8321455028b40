// The Offset Play background panel on the constructed window: the controls
// it builds and the ones the window adds, the answers and changes of its
// "zoom", "active" and "play" controls, the displays the window keeps for
// the view, and the preview button's refusals and its preview start.
#include "offsettest.h"

#include "tests/support/guiapp.h"

#include "base/common/timetext.h"
#include "base/values/keyshortcutcontainer.h"
#include "platform/variant.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/kit/windows/windowm.h"
#include "ui/transitions/transitioneditormaw.h"

#include <QTest>

#include <gtest/gtest.h>

using platform::Ref;
using platform::Variant;

namespace {

class OffsetPlayPanel : public offsettest::Fixture {
protected:
    // Mode 0 reads a control's value and mode 2 changes it; the value matters only for a change
    // that carries one, such as the zoom. The handler takes the value before the mode, the reverse
    // of the order here.
    Variant ask(const char* name, std::int64_t mode, const Variant& value = Variant())
    {
        return background->interfacEvents(QString::fromLatin1(name), value, mode, 0, nullptr, false, false);
    }
    // The player calls (play, stop, cue, seek) the stand-in received.
    static std::vector<std::string> playerCalls() { return VortaStandin::calls({"player_controls", "BC_"}); }
};

TEST_F(OffsetPlayPanel, TheBackgroundHoldsItsControlsTheViewAndTheRemainingTime)
{
    // Compares references, so the very object the window or panel points to must be among the
    // children, not merely one with the same name.
    const auto child = [&](const Ref<sc>& control) {
        return std::find(background->Controls.begin(), background->Controls.end(), control) != background->Controls.end();
    };
    struct Place {
        const char* what;
        Ref<sc> control;
        std::int64_t lef, topp, wid, hei;
    };
    // Stops the test here, since the loop below reads the geometry through this pointer.
    ASSERT_TRUE(background->Remaining);
    // The view ends at 3 + 906 = 909, so the others, which start at 918 or further right, stand
    // clear of it.
    const Place places[] = {
        {"view", view, 3, 3, 906, 142},
        {"remaining time", background->Remaining, 927, 11, 62, 16},
        {"zoom", background->zoom, 918, 48, 21, 69},
        {"play", background->playbutton, 953, 50, 66, 37},
        {"active", background->activebutton, 993, 4, 27, 31},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(child(p.control));
        EXPECT_EQ(p.control->lef, p.lef);
        EXPECT_EQ(p.control->topp, p.topp);
        EXPECT_EQ(p.control->wid, p.wid);
        EXPECT_EQ(p.control->hei, p.hei);
    }
    EXPECT_EQ(background->playbutton->s_name, QStringLiteral("play"));
    EXPECT_EQ(background->activebutton->s_name, QStringLiteral("active"));
    EXPECT_EQ(background->zoom->s_name, QStringLiteral("zoom"));

    // The panel on the canvas, with a time in its display, as a picture.
    main->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
    // Added only when it has no parent yet, so that it is not put on the canvas twice.
    if (!background->parent.Get())
        main->interf->adder(0, background, 0, 60, false, false);
    background->s_visible(true, true);
    main->OffsetPlay_UpdateRemaininge(view, QStringLiteral("00:12.50"));
    main->interf->unlock();
    main->interf->DrawAll(nullptr, false, 0);
    // The canvas picture holds the whole window; the panel's real position and size cut out its
    // part.
    const QImage image = main->interf->dbpv->pv->image().copy(QRect(int(background->RealLeft()), int(background->RealTop()),
                                                                   int(background->wid), int(background->hei)));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-import"), QStringLiteral("offsetplay-panel"), image));
}

TEST_F(OffsetPlayPanel, ItsControlsAskAndChangeThroughTheWindow)
{
    view->pzoom = 2.5;
    EXPECT_DOUBLE_EQ(ask("zoom", 0).DoubleValue(), 2.5);
    EXPECT_DOUBLE_EQ(ask("Zoom", 0).DoubleValue(), 2.5) << "names match in any case";
    ask("zoom", 2, Variant(4.0));
    EXPECT_DOUBLE_EQ(view->pzoom, 4.0);
    // The null answer alone would not show that the value was left alone, so the zoom is read
    // again afterwards.
    EXPECT_TRUE(ask("zoom", 1).IsNull()) << "another mode answers nothing";
    EXPECT_DOUBLE_EQ(view->pzoom, 4.0);
    EXPECT_TRUE(ask("crossfader", 0).IsNull()) << "a name not of the panel answers nothing";

    background->isplaying = true;
    EXPECT_TRUE(ask("play", 0).BooleanValue());
    background->isplaying = false;
    EXPECT_FALSE(ask("play", 0).BooleanValue());

    // "active" turns Offset Play off when on and on when off; off, the view
    // disarms pair 0.
    decks(215, 1.5, true);
    // 0 marks the content as valid; the refusal test below uses 1 for invalid content.
    view->contentOKv = 0;
    view->enabledval = true;
    view->Offsetval[0] = -8;
    EXPECT_TRUE(ask("active", 0).BooleanValue());
    // Drops the calls made during setup, so that front() below is the first call of the
    // switch-off.
    clearLog();
    ask("active", 2);
    EXPECT_FALSE(view->enabledval);
    ASSERT_FALSE(arming().empty());
    // Trigger -1 means none, while the start stays: 1.5 s at deck B's 48,000 Hz is 72,000 samples.
    EXPECT_EQ(arming().front(), set(0, 1, -1, 72000, master));
    ask("active", 2);
    EXPECT_TRUE(view->enabledval);
    // Switched on again, the trigger is back: 215 - 8 = 207 s, times 44,100 Hz gives 9,128,700
    // samples. The last call is the preview pair on the headphones.
    EXPECT_EQ(arming().back(), set(1, 1, 9128700, 72000, headphones));
}

TEST_F(OffsetPlayPanel, TheRemainingTimeDisplayShowsWhatTheViewSends)
{
    decks(215, 1.5, false);
    view->contentOKv = 0;
    view->enabledval = true;
    view->Offsetval[0] = -8;
    view->updateremaining();
    // The 215 s song less the 8 s offset, with deck A stopped.
    EXPECT_EQ(background->Remaining->Digits(), Globals::FormatTimeWithMS(207));
    view->Enabled(false);
    view->updateremaining();
    EXPECT_EQ(background->Remaining->Digits(), QString()) << "nothing while Offset Play is off";
}

TEST_F(OffsetPlayPanel, ThePreviewButtonRefusesInTheAutomaticModesAndWithInvalidContent)
{
    decks(215, 1.5, false);
    // The two values differ on purpose: a preview that did start would move lastpreviewstart from
    // 0 to 30.
    view->PreviewStart[0] = 30;
    view->lastpreviewstart = 0;
    Globals::MixModeValue = 2;
    clearLog();
    ask("play", 2);
    EXPECT_TRUE(playerCalls().empty());
    EXPECT_DOUBLE_EQ(view->lastpreviewstart, 0);

    // Back in the manual mix, so that only the invalid content can cause the refusal.
    Globals::MixModeValue = 0;
    view->contentOKv = 1;
    ask("play", 2);
    EXPECT_DOUBLE_EQ(view->lastpreviewstart, 0) << "invalid content starts nothing";
}

TEST_F(OffsetPlayPanel, ThePreviewStartIsAppliedWhenMovedOrNotKept)
{
    decks(215, 1.5, false);
    view->contentOKv = 0;
    view->PreviewStart[0] = 30;
    main->offsetplaypreviewbuttonaction(false);
    EXPECT_DOUBLE_EQ(view->lastpreviewstart, 30);
    // Kept, but the preview start moved: the new one is applied.
    view->PreviewStart[0] = 40;
    // True asks to keep the last start, here 30, but PreviewStart is now 40 and wins.
    main->offsetplaypreviewbuttonaction(true);
    EXPECT_DOUBLE_EQ(view->lastpreviewstart, 40);
    // Not kept: always the preview start.
    view->lastpreviewstart = 12;
    main->offsetplaypreviewbuttonaction(false);
    EXPECT_DOUBLE_EQ(view->lastpreviewstart, 40);
}

TEST_F(OffsetPlayPanel, ThePreviewKeyRunsTheButtonAction)
{
    decks(215, 1.5, false);
    view->contentOKv = 0;
    view->PreviewStart[0] = 25;
    // Another action's name is answered with false and must leave the start at 0, the value the
    // view is built with.
    EXPECT_FALSE(main->KeyOffsetPlayPreview(QStringLiteral("Transition: Play/Stop Preview"), nullptr));
    EXPECT_DOUBLE_EQ(view->lastpreviewstart, 0);
    EXPECT_TRUE(main->KeyOffsetPlayPreview(QStringLiteral("play/stop offset play preview"), nullptr));
    EXPECT_DOUBLE_EQ(view->lastpreviewstart, 25);
}

} // namespace
