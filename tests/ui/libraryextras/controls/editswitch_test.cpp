// The edit switch of the master adjust panel, on the panel's offscreen
// canvas with the generated skin, clicked by QTest: the label band switches
// the function and relays out the main window, the state band toggles the
// function shown; the label and state words as drawn, their pictures'
// opacity and their colour after a skin change.
#include "tests/ui/deckpanels/mastertest.h"

#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/libraryextras/extrasscreens.h"
#include "ui/kit/skinmanager/colormods.h"
#include "platform/exceptions.h"
#include "ui/mixer/mainadjusteditswitch.h"

#include <cstdlib>

using platform::Ref;

namespace {

class EditSwitch : public mastertest::Fixture {
protected:
    void SetUp() override
    {
        mastertest::Fixture::SetUp();
        mainadjustmodule::tempo_enabled = 0;
        amo::SystemCompEnabled = false;
        Globals::ctab->mainadjust_editindex = 0;
    }
    void click(int y)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(panel->editswitchp, 30, y));
    }
    // The switch as drawn on the panel.
    QImage grabSwitch() { return grab().copy(17, 0, 76, 72); }
    // Pixels within a band of rows close to the colour.
    static int near(const QImage& image, int top, int bottom, platform::Color c)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                n += std::abs(qRed(p) - c.red) + std::abs(qGreen(p) - c.green) + std::abs(qBlue(p) - c.blue) < 30;
            }
        return n;
    }
    static int differing(const QImage& a, const QImage& b, int top, int bottom)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
};

TEST_F(EditSwitch, TheLabelBandSwitchesTheFunctionAndTheStateBandTogglesIt)
{
    struct Case {
        int y;
        std::int64_t editindex;
        bool compressor;
        std::int64_t updates;
    };
    const Case cases[] = {
        {0, 1, false, 1}, {17, 1, false, 1}, {34, 1, false, 1},
        {35, 0, true, 0}, {50, 0, true, 0},  {71, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Globals::ctab->mainadjust_editindex = 0;
        amo::SystemCompEnabled = false;
        maw::UpdUICount = 0;
        click(c.y);
        EXPECT_EQ(Globals::ctab->mainadjust_editindex, c.editindex);
        EXPECT_EQ(amo::SystemCompEnabled, c.compressor);
        EXPECT_EQ(mainadjustmodule::tempo_enabled, 0);
        EXPECT_EQ(maw::UpdUICount, c.updates);
    }
    // The switch never takes a press, so no drag or release follows.
    EXPECT_FALSE(panel->editswitchp->MouseDown(30, 10, false));
    EXPECT_FALSE(panel->editswitchp->MouseDown(30, 50, false));
}

TEST_F(EditSwitch, APressWithoutItsPanelOrTheCurrentTabRaisesTheMissingObjectError)
{
    // A switch the panel has not yet claimed: the state band has no
    // function to toggle; the label band still switches the tab's function.
    const auto loose = platform::New<mainadjusteditswitch>();
    EXPECT_THROW(loose->MouseDown(30, 50, false), platform::MissingObjectException);
    EXPECT_FALSE(amo::SystemCompEnabled);
    EXPECT_FALSE(loose->MouseDown(30, 10, false));
    EXPECT_EQ(Globals::ctab->mainadjust_editindex, 1);

    // No current tab: the label band has no function to switch, and no
    // layout pass runs.
    Globals::ctab = nullptr;
    maw::UpdUICount = 0;
    EXPECT_THROW(panel->editswitchp->MouseDown(30, 10, false), platform::MissingObjectException);
    EXPECT_EQ(maw::UpdUICount, 0);
}

TEST(EditSwitchLabel, TheLeftEdgeTruncatesOnlyTheHalvedRemainder)
{
    struct Case {
        std::int64_t width;
        double text;
        std::int64_t left;
    };
    const Case cases[] = {
        {76, 40.6, 17}, // (76 - 40.6) / 2 = 17.7; truncating 40.6 first would give 18
        {76, 40, 18},
        {76, 75.5, 0},   // 0.25
        {76, 80.5, -2},  // -2.25 truncates towards zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(mainadjusteditswitch::centredLeft(c.width, c.text), c.left) << c.width << " " << c.text;
}

TEST_F(EditSwitch, SwitchingTheFunctionKeepsBothStatesAndShowsTheNewOnes)
{
    const platform::Color select = Colormods::getdisplaycolorselect;
    amo::SystemCompEnabled = true;
    mainadjustmodule::tempo_enabled = 0;
    const QImage compressorOn = grabSwitch();
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("editswitch_compressor_on"), compressorOn));

    click(34);
    EXPECT_EQ(Globals::ctab->mainadjust_editindex, 1);
    panel->LoadEdit();
    EXPECT_TRUE(amo::SystemCompEnabled);
    EXPECT_EQ(mainadjustmodule::tempo_enabled, 0);
    const QImage tempoOff = grabSwitch();
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("editswitch_tempo_off"), tempoOff));

    // Nothing is drawn above the label band; the label band and the state
    // band change with the function and its state.
    EXPECT_EQ(differing(compressorOn, tempoOff, 0, 18), 0);
    EXPECT_GT(differing(compressorOn, tempoOff, 18, 35), 20);
    EXPECT_GT(near(compressorOn, 18, 35, select), 20) << "the label in the selection colour";
    EXPECT_GT(near(compressorOn, 35, 72, select), 10) << "\"On\" opaque";
    EXPECT_EQ(near(tempoOff, 35, 72, select), 0) << "\"Off\" only faint";
    EXPECT_GT(differing(compressorOn, tempoOff, 35, 72), 10);

    // The second click in the label band comes back to the compressor,
    // still on.
    click(20);
    EXPECT_EQ(Globals::ctab->mainadjust_editindex, 0);
    panel->LoadEdit();
    EXPECT_EQ(differing(compressorOn, grabSwitch(), 0, 72), 0);

    // A stored tempo state other than 0 or 1 shows as off and a click turns
    // it on.
    Globals::ctab->mainadjust_editindex = 1;
    panel->LoadEdit();
    mainadjustmodule::tempo_enabled = 5;
    EXPECT_EQ(differing(tempoOff, grabSwitch(), 35, 72), 0);
    click(50);
    EXPECT_EQ(mainadjustmodule::tempo_enabled, 1);
    EXPECT_GT(near(grabSwitch(), 35, 72, select), 10);
}

TEST_F(EditSwitch, TheStatePicturesHoldTheWordFaintOrOpaqueAndFollowTheSkin)
{
    const Ref<mainadjusteditswitch>& editswitch = panel->editswitchp;
    grab();
    ASSERT_TRUE(editswitch->onoffswitch_dp[0]);
    ASSERT_TRUE(editswitch->onoffswitch_dp[1]);
    struct Case {
        std::size_t index;
        int opacity;
    };
    for (const Case c : {Case{0, 38}, Case{1, 255}}) {
        SCOPED_TRACE(c.index);
        const Ref<Pocture>& picture = editswitch->onoffswitch_dp[c.index];
        EXPECT_EQ(picture->width(), 76);
        EXPECT_EQ(picture->height(), 72 - 35);
        int most = 0;
        QRect word;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) {
                const int o = gfxtest::opacity(picture, x, y);
                most = std::max(most, o);
                if (o > 0)
                    word |= QRect(x, y, 1, 1);
            }
        EXPECT_NEAR(most, c.opacity, 2);
        // The word is centred and within the 17 rows of its band.
        EXPECT_NEAR(word.center().x(), 38, 3);
        EXPECT_LT(word.bottom(), 17);
        EXPECT_EQ(gfxtest::at(picture, 38, 8) & 0xFFFFFF, buttontest::rgb(Colormods::getdisplaycolorselect) & 0xFFFFFF);
    }

    // A skin change empties both; the next drawing builds them in the new
    // selection colour.
    const platform::Color changed{0xF0, 0x80, 0x10};
    MoreGlobals::ListColors[1] = changed;
    Colormods::LoadColors();
    ASSERT_EQ(Colormods::getdisplaycolorselect, changed);
    panel->skinChangedUpdate();
    EXPECT_FALSE(editswitch->onoffswitch_dp[0]);
    EXPECT_FALSE(editswitch->onoffswitch_dp[1]);
    amo::SystemCompEnabled = true;
    const QImage image = grabSwitch();
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("editswitch_reskinned"), image));
    EXPECT_GT(near(image, 18, 35, changed), 20);
    EXPECT_GT(near(image, 35, 72, changed), 10);
    EXPECT_EQ(gfxtest::at(editswitch->onoffswitch_dp[1], 38, 8) & 0xFFFFFF, buttontest::rgb(changed) & 0xFFFFFF);
}

} // namespace
