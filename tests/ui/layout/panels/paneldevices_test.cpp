// The panel devices: each ready-made panel goes whole to the column at the
// running top, once, not when the user hid it; the vocoder's parameters are
// reloaded on every request; the multiband limiter adds the effect rows of
// its shown bands, in rows of two, through the canvas.
#include "tests/ui/layout/panels/panelstest.h"

#include "composition/newfeatures.h"
#include "ui/composition/compvocview.h"
#include "ui/effects/mbandlim.h"
#include "base/values/devicecatalogue.h"
#include "base/settings/prefmo.h"

using platform::Ref;

namespace {

class PanelDevices : public panelstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // "Drop Dest" is among the older devices the menu offers on request.
        savedOlder = prefmo::showolderdevicesinmenu;
        prefmo::showolderdevicesinmenu = true;
        tabmodule::avlist.clear();
        tabmodule::avlistall.clear();
    }
    void TearDown() override
    {
        prefmo::showolderdevicesinmenu = savedOlder;
        tabmodule::avlist.clear();
        tabmodule::avlistall.clear();
        for (auto& band : effm::pMainmband->eff)
            band = {};
        Fixture::TearDown();
    }
    bool savedOlder = false;
};

struct PanelCase {
    const char* name;
    Ref<sc> (*panel)();
};

const PanelCase panelCases[] = {
    {"Mixer", [] { return mawra::cfmixerp; }},
    {"drop dest", [] { return Ref<sc>(playbackOptions::droptargview); }},
    {"DCD Vocode", [] { return Ref<sc>(newfeatures::cdvocviewp); }},
    {"Multiband Dynamics", [] { return Ref<sc>(effm::pMainmband->view); }},
};

TEST_F(PanelDevices, EachPanelGoesOnceToTheColumnAndNotWhenTheUserHidIt)
{
    for (const PanelCase& c : panelCases) {
        SCOPED_TRACE(c.name);
        const Ref<sc> panel = c.panel();
        ASSERT_TRUE(panel);
        hide({panel});
        const std::int64_t width = panel->wid;
        bool result = true;
        const std::int64_t top = place(QString::fromLatin1(c.name), 100, &result);
        EXPECT_FALSE(result);
        EXPECT_TRUE(panelstest::placedAt(panel, panelstest::left, 100));
        EXPECT_EQ(top, 100 + panel->heiout());
        EXPECT_EQ(panel->wid, width) << "the panel keeps its own width";
        EXPECT_TRUE(platform::TextEquals(panel->helpWheret, QString::fromLatin1(c.name)));

        // Already placed in this pass: it stays where it is.
        EXPECT_EQ(place(QString::fromLatin1(c.name), 400, &result), 400);
        EXPECT_FALSE(result);
        EXPECT_EQ(panel->topp, 100);

        hide({panel});
        hideByUser(panel);
        EXPECT_EQ(place(QString::fromLatin1(c.name), 400, &result), 400);
        EXPECT_FALSE(result);
        EXPECT_FALSE(panel->s_Visibleget());
        prefmo::showhidedevicesabovecursordict->Clear();
    }
}

TEST_F(PanelDevices, TheVocoderReloadsItsParametersOnEveryRequest)
{
    const Ref<compVocview> panel = newfeatures::cdvocviewp;
    hide({panel});
    const std::int64_t before = panel->paramLoads;
    place(QStringLiteral("DCD Vocode"), 0);
    place(QStringLiteral("DCD Vocode"), 0);
    hide({panel});
    hideByUser(panel);
    place(QStringLiteral("DCD Vocode"), 0);
    EXPECT_EQ(panel->paramLoads, before + 3) << "placed, already shown, hidden by the user";
    EXPECT_FALSE(panel->prevent_maw_updateUI) << "layout requests are let through again";
}

// Which of a band's six slots show, and with what beside them, follows from
// the band's solo and show-effects values and from the empty slots.
TEST_F(PanelDevices, ShownBandsAddTheirEffectRowsInBandOrder)
{
    mbandlimobj& limiter = *effm::pMainmband;
    std::array<std::array<Ref<effe>, 6>, 3> u;
    for (std::size_t b = 0; b < 3; ++b)
        for (std::size_t k = 0; k < 6; ++k)
            u[b][k] = unit(1, std::int64_t(10 * (b + 1) + k));
    // Band 0 full; band 1 not shown (solo 2 counts as off); band 2 without
    // its first slot and without its last one.
    limiter.eff[0] = {chain({u[0][0], u[0][1], u[0][2]}), chain({u[0][3], u[0][4], u[0][5]})};
    limiter.eff[1] = {chain({u[1][0], u[1][1], u[1][2]}), chain({u[1][3], u[1][4], u[1][5]})};
    limiter.eff[2] = {chain({nullptr, u[2][1], u[2][2]}), chain({u[2][3], u[2][4]})};
    limiter.solov = {1, 2, 0};
    limiter.showfxv = {0, 0, 1};
    hide({limiter.view});
    // Placed earlier in the pass: the panel stays, its rows still come.
    limiter.view->s_visible(false, true);
    limiter.view->topp = 7;

    const std::int64_t top = place(QStringLiteral("Multiband Dynamics"), 200);

    const Ref<effe> nothing = effm::pNothingEffect[0];
    const std::vector<Ref<effe>> expected = {u[0][0], u[0][1], u[0][2], u[0][3], u[0][4], u[0][5],
                                             u[2][2], u[2][3], u[2][4], nothing};
    EXPECT_EQ(shownUnits(), expected);
    EXPECT_EQ(limiter.view->topp, 7);
    EXPECT_FALSE(u[2][1]->Displayp->s_Visibleget()) << "a row without its first slot is left out whole";
    // Rows are as high as their taller panel.
    const std::int64_t rows[] = {11, 13, 15, 33, 34};
    std::int64_t y = 200;
    const std::pair<Ref<effe>, Ref<effe>> pairs[] = {
        {u[0][0], u[0][1]}, {u[0][2], u[0][3]}, {u[0][4], u[0][5]}, {u[2][2], u[2][3]}, {u[2][4], nothing}};
    for (std::size_t r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(panelstest::placedAt(pairs[r].first->Displayp, panelstest::left, y));
        EXPECT_TRUE(panelstest::placedAt(pairs[r].second->Displayp, panelstest::left + 512, y));
        y += rows[r];
    }
    EXPECT_EQ(top, y);
}

TEST_F(PanelDevices, TheMixerPlacedOnTheCanvas)
{
    hideTopLevel();
    const std::int64_t top = place(QStringLiteral("Mixer"), 30);
    EXPECT_GT(top, 30);
    EXPECT_TRUE(panelstest::placedAt(mawra::cfmixerp, panelstest::left, 30));
    grab(QStringLiteral("panels-mixer"));
}

} // namespace
