// The limited real-time options panel in its dialog on a real offscreen
// window: the boxes load from their settings, OK stores them and applies
// them to the engine (the reductions only with the main switch on), Cancel
// changes nothing. Grab: build/screens/composition-extras/limitedrt.png.
#include "base/dialogs/dialogwindows.h"
#include "base/settings/prefs.h"
#include "model/effects/effengine.h"
#include "platform/softlib.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/effects/limitedrtprefs.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/dialogs/paneldialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/windows/windowm.h"

#include <gtest/gtest.h>

#include <QTest>

#include <array>

namespace {

using platform::Ref;

// The order is shared: index i here, in boxes(), in rows and in stored stands for the same box,
// with the main switch at 0. Changing one list alone would compare a box with another box's
// setting.
const std::array<QString, 4> limitedKeys{QStringLiteral("limited rt mainenable"), QStringLiteral("limited rt ewb42"),
                                         QStringLiteral("limited rt ewb4mono"), QStringLiteral("limited rt effmono")};

class CompositionExtrasLimitedRT : public ::testing::Test {
protected:
    // Keeps the global settings and window handler before replacing them. The new settings object
    // starts without stored values, which the tests need for their "nothing ticked" and fallback
    // checks.
    void SetUp() override
    {
        skintest::freshSkin();
        imageModul::UpdateSkin();
        imageModul::defaultColors(0);
        kept = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        previous = SetWindows(&windows);
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    }
    void TearDown() override
    {
        platform::SetExecutableDirectory({});
        SetWindows(previous);
        Globals::Prefs = kept;
        // Gives the event loop a turn, so that events still queued from the dialogs are delivered
        // before the next test begins.
        QTest::qWait(1);
    }
    // The panel's box, clicked on the dialog's canvas.
    static void click(paneldialog& dialog, const Ref<sc>& control)
    {
        // A box's position counts from its panel and the panel's from the canvas, so both origins
        // are added before half the box's size. The box in row 40 of a panel at height p is
        // clicked at p + 40 + hei / 2.
        const QPoint at(int(dialog.panel->lef + control->lef + control->wid / 2),
                        int(dialog.panel->topp + control->topp + control->hei / 2));
        QTest::mouseClick(dialog.Main->canvas(), Qt::LeftButton, {}, at);
    }
    static std::array<Ref<CheckBoxsc>, 4> boxes(const Ref<paneldialog>& dialog)
    {
        const Ref<limitedRTPrefs> panel = platform::Cast<limitedRTPrefs>(dialog->panel);
        return {panel->mainenable, panel->ewb42b, panel->ewb4mono, panel->effmonob};
    }

    DrawnWindows windows;
    DialogWindows* previous = nullptr;
    Ref<pprefs> kept;
};

TEST_F(CompositionExtrasLimitedRT, OkStoresTheBoxesAndTheEngineGetsReductionsOnlyWhenEnabled)
{
    const Ref<paneldialog> dialog = limitedRTPrefs::NewDialog();
    const std::array<Ref<CheckBoxsc>, 4> box = boxes(dialog);
    EXPECT_EQ(dialog->panel->wid, 400);
    EXPECT_EQ(dialog->panel->hei, 136);
    const std::array<std::int64_t, 4> rows{10, 40, 64, 97};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(box[i]->topp, rows[i]) << limitedKeys[i].toStdString();

    dialog->Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->window()));
    for (const Ref<CheckBoxsc>& each : box)
        EXPECT_FALSE(each->Value()) << "no setting: nothing ticked";
    // Starts at 1 to leave the main switch unticked: the three reductions are stored, yet must not
    // take effect.
    for (std::size_t i = 1; i < 4; ++i)
        click(*dialog, box[i]);
    const QImage image = dialog->window()->grab().toImage();
    guitest::saveScreen(QStringLiteral("composition-extras"), QStringLiteral("limitedrt"), image);
    EXPECT_FALSE(image.isNull());
    // 9 is neither 0 nor 1, so a 0 found after OK must have been written by it and can't be left
    // over.
    effm::globalewbpreference = {9, 9, 9, 9};
    effm::globaleffectpreference = {9, 9};
    click(*dialog, dialog->okbutton);

    EXPECT_TRUE(dialog->IsClosed());
    // The fallback -1 passed to Int differs from both 0 and 1, so a setting that OK didn't store
    // fails here, even for the unticked main switch.
    const std::array<std::int64_t, 4> stored{0, 1, 1, 1};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Globals::Prefs->Int(limitedKeys[i], -1), stored[i]) << limitedKeys[i].toStdString();
    EXPECT_EQ(effm::globalewbpreference[0], 0);
    EXPECT_EQ(effm::globalewbpreference[1], 0);
    EXPECT_EQ(effm::globaleffectpreference[1], 0) << "the main switch is off: nothing reaches the engine";

    // With the main switch on, the reductions reach the engine.
    const Ref<paneldialog> again = limitedRTPrefs::NewDialog();
    again->Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again->window()));
    EXPECT_TRUE(boxes(again)[1]->Value()) << "a stored 1 shows ticked";
    // One click is enough: the reductions come ticked from the stored settings, and clicking them
    // would switch them off again.
    click(*again, boxes(again)[0]);
    click(*again, again->okbutton);
    EXPECT_EQ(effm::globalewbpreference[0], 1);
    EXPECT_EQ(effm::globalewbpreference[1], 1);
    EXPECT_EQ(effm::globaleffectpreference[1], 1);
}

TEST_F(CompositionExtrasLimitedRT, AStoredTwoShowsUntickedAndCancelChangesNothing)
{
    Globals::Prefs->SetInt(limitedKeys[1], 2);
    Globals::Prefs->SetInt(limitedKeys[3], 1);
    const Ref<paneldialog> dialog = limitedRTPrefs::NewDialog();
    dialog->Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->window()));
    EXPECT_FALSE(boxes(dialog)[1]->Value()) << "only 1 shows ticked";
    EXPECT_TRUE(boxes(dialog)[3]->Value());
    // This box has no stored setting, so the fallback -1 read after Cancel shows that the click
    // was not saved.
    click(*dialog, boxes(dialog)[2]);
    click(*dialog, dialog->cancelbutton);
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_EQ(Globals::Prefs->Int(limitedKeys[1], -1), 2);
    EXPECT_EQ(Globals::Prefs->Int(limitedKeys[2], -1), -1) << "cancel stores nothing";

    const Ref<paneldialog> again = limitedRTPrefs::NewDialog();
    again->Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again->window()));
    // No box is clicked, so this is a plain load and store: the 2 loads as unticked and goes back
    // as 0, while the 1 goes through unchanged.
    click(*again, again->okbutton);
    EXPECT_EQ(Globals::Prefs->Int(limitedKeys[1], -1), 0) << "OK stores 0 for the stored 2";
    EXPECT_EQ(Globals::Prefs->Int(limitedKeys[3], -1), 1);
}

} // namespace
