// The deck addressing between slots and players against the transition
// view's previewed transition, and the main window's requests as the model
// makes them, without a main window.
#include "base/globals/globalsettings.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/mainadjustmodule.h"
#include "model/decks/mawradecks.h"
#include "model/transitions/mixsettings.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class DeckAddressing : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedSource = mawra::setPreviewedTransitionSource({});
        savedMix = Globals::MixMode();
    }
    void TearDown() override
    {
        mawra::setPreviewedTransitionSource(savedSource);
        Globals::SetMixMode(true, savedMix);
        Globals::ismanualdeckview = savedView;
        Globals::NowPlaying = savedNow;
        Globals::otherdeck = savedOther;
    }

    mawra::PreviewedTransitionSource savedSource;
    std::int64_t savedMix = 0;
    bool savedView = Globals::ismanualdeckview;
    std::int64_t savedNow = Globals::NowPlaying, savedOther = Globals::otherdeck;
};

TEST_F(DeckAddressing, SlotsFollowTheNowPlayingDeckWhileALaterTransitionIsPreviewed)
{
    struct Case {
        std::int64_t mix;
        bool manualView;
        std::optional<std::int64_t> previewed; // none: no source installed
        std::int64_t left, right;              // TrueIndex(0), TrueIndex(1)
        std::int64_t slotOfB;                  // TrueIndexBack(1)
    };
    const Case cases[] = {
        // Manual mixing keeps the fixed binding whatever the view previews.
        {0, false, 1, 0, 1, 1},
        {0, true, 1, 0, 1, 1},
        // Automatic, deck B now playing: B on the left.
        {2, false, 0, 1, 0, 0},
        // The manual deck view at the coming transition is fixed, and so is
        // it without a view to ask.
        {2, true, 0, 0, 1, 1},
        {2, true, std::nullopt, 0, 1, 1},
        // At a later transition the slots follow the now-playing deck again.
        {2, true, 1, 1, 0, 0},
        {1, true, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mix " << c.mix << " manual view " << c.manualView << " previewed "
                                        << (c.previewed ? *c.previewed : -1));
        Globals::SetMixMode(true, c.mix);
        Globals::ismanualdeckview = c.manualView;
        Globals::NowPlaying = 1;
        Globals::otherdeck = 0;
        if (c.previewed)
            mawra::setPreviewedTransitionSource([v = *c.previewed] { return v; });
        else
            mawra::setPreviewedTransitionSource({});
        EXPECT_EQ(mawra::TrueIndex(0), c.left);
        EXPECT_EQ(mawra::TrueIndex(1), c.right);
        EXPECT_EQ(mawra::TrueIndexBack(1), c.slotOfB);
        EXPECT_EQ(mawra::TrueIndexBack(2), -1);
    }
}

// Counts the requests that reach the main window.
class RecordingWindow : public mainwindow::Requests {
public:
    void TempoViewsRefresh() override { ++tempoViews; }
    int tempoViews = 0;
};

TEST(MainWindowRequests, AMasterTempoChangeAsksForTheTempoViewsUnlessTheDecksAloneAreMeant)
{
    RecordingWindow window;
    mainwindow::Requests* const before = mainwindow::install(&window);
    mainadjustmodule::updatePlayers(1);
    EXPECT_EQ(window.tempoViews, 0);
    mainadjustmodule::updatePlayers(0);
    EXPECT_EQ(window.tempoViews, 1);
    // Put back, the window hears nothing more.
    EXPECT_EQ(mainwindow::install(before), &window);
    mainadjustmodule::updatePlayers(0);
    EXPECT_EQ(window.tempoViews, 1);
}

} // namespace
