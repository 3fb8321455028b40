// The registry's deck addressing, headphones, selected deck and accessors.
#include "tests/ui/deckpanels/mixertest.h"

#include "base/globals/globalsettings.h"
#include "model/lists/plit.h"
#include "platform/exceptions.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/host/pgui.h"
#include "ui/lists/songlistsc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/transitions/transviewsc.h"

#include <gtest/gtest.h>

#include <vector>

using platform::New;
using platform::Ref;

namespace {

// A mix set-up: the mix mode, the manual deck view setting, the transition
// navigator's offset in the main playlist and the now-playing deck.
struct Mode {
    std::int64_t mix;
    bool manualView;
    std::int64_t navi;
    std::int64_t nowPlaying;
};

// The information boxes a canvas is asked to show.
struct Box {
    QString text;
    std::int64_t size, ticks;
    Ref<sc> over;
    bool placed; // DisplayBoxnm, else DisplayBox
};
class BoxRecorder : public pgui {
public:
    void DisplayBox(const QString& text, std::int64_t size, std::int64_t ticks) override
    {
        boxes.push_back({text, size, ticks, nullptr, false});
    }
    void DisplayBoxnm(const QString& text, std::int64_t size, std::int64_t ticks, const Ref<sc>& over,
                      std::int64_t) override
    {
        boxes.push_back({text, size, ticks, over, true});
    }
    std::vector<Box> boxes;
};

class Registry : public mixertest::Fixture {
protected:
    void SetUp() override
    {
        mixertest::Fixture::SetUp();
        savedFade = mawra::fadeview;
        savedNow = Globals::NowPlaying;
        savedOther = Globals::otherdeck;
        savedView = Globals::ismanualdeckview;
        savedKeys = mawra::SwitchDeckKeysv;
        savedWaves = mawra::horizontalwave;
        view->sublist = playlist;
        mawra::fadeview = view;
    }
    void TearDown() override
    {
        mawra::fadeview = savedFade;
        mawra::horizontalwave = savedWaves;
        mawra::SwitchDeckKeysv = savedKeys;
        Globals::NowPlaying = savedNow;
        Globals::otherdeck = savedOther;
        Globals::ismanualdeckview = savedView;
        mawra::PlayerStateGUI = {};
        mixertest::Fixture::TearDown();
    }
    void apply(const Mode& m)
    {
        Globals::SetMixMode(true, m.mix);
        Globals::ismanualdeckview = m.manualView;
        playlist->audioNavi = m.navi;
        Globals::NowPlaying = m.nowPlaying;
        Globals::otherdeck = 1 - m.nowPlaying;
    }

    Ref<songListsc> playlist = New<songListsc>();
    Ref<transViewsc> view = New<transViewsc>();
    Ref<transViewsc> savedFade;
    std::int64_t savedNow = 0, savedOther = 1, savedKeys = 0;
    bool savedView = false;
    std::array<Ref<wavec>, 2> savedWaves;
};

// Every mix set-up worth telling apart: manual (with any view), automatic and
// semi-automatic following the now-playing deck, the manual deck view at the
// coming transition (fixed) and at a later one (following again).
const std::vector<Mode> modes{
    {0, false, 0, 0}, {0, false, 0, 1}, {0, true, 1, 1}, {2, false, 0, 0}, {2, false, 0, 1},
    {1, false, 0, 1}, {2, true, 0, 1},  {2, true, 1, 0}, {2, true, 1, 1}, {1, true, 3, 1},
};

TEST_F(Registry, TrueIndexAndTrueIndexBackFollowTheMixMode)
{
    struct Case {
        Mode mode;
        bool back; // TrueIndexBack, else TrueIndex
        std::int64_t arg;
        std::int64_t want;
    };
    const Case cases[] = {
        // Manual: slots and players are the same numbers; 2 is on no slot.
        {{0, false, 0, 1}, false, 0, 0},
        {{0, false, 0, 1}, false, 1, 1},
        {{0, false, 0, 1}, true, 0, 0},
        {{0, false, 0, 1}, true, 1, 1},
        {{0, false, 0, 1}, true, 2, -1},
        {{0, false, 0, 1}, true, 5, 5},
        // Automatic, deck B now playing: B on the left.
        {{2, false, 0, 1}, false, 0, 1},
        {{2, false, 0, 1}, false, 1, 0},
        {{2, false, 0, 1}, false, 2, 0},
        {{2, false, 0, 1}, true, 1, 0},
        {{2, false, 0, 1}, true, 0, 1},
        {{2, false, 0, 1}, true, 2, -1},
        {{2, false, 0, 1}, true, 5, -1},
        // Semi-automatic follows as well.
        {{1, false, 0, 1}, false, 0, 1},
        // Manual deck view at the coming transition: fixed.
        {{2, true, 0, 1}, false, 0, 0},
        {{2, true, 0, 1}, false, 2, 2},
        {{2, true, 0, 1}, true, 0, 0},
        {{2, true, 0, 1}, true, 2, -1},
        // ... and at a later transition: follows the now-playing deck.
        {{2, true, 1, 1}, false, 0, 1},
        {{2, true, 1, 1}, true, 0, 1},
    };
    for (const Case& c : cases) {
        apply(c.mode);
        SCOPED_TRACE(testing::Message() << "mix " << c.mode.mix << " manual view " << c.mode.manualView << " navi "
                                        << c.mode.navi << " now " << c.mode.nowPlaying << (c.back ? " back " : " ")
                                        << c.arg);
        EXPECT_EQ(c.back ? mawra::TrueIndexBack(c.arg) : mawra::TrueIndex(c.arg), c.want);
    }
}

TEST_F(Registry, TrueIndexBackUndoesTrueIndexInEveryMode)
{
    for (const Mode& m : modes) {
        apply(m);
        for (std::int64_t slot = 0; slot < 2; ++slot)
            EXPECT_EQ(mawra::TrueIndexBack(mawra::TrueIndex(slot)), slot)
                << "mix " << m.mix << " manual view " << m.manualView << " navi " << m.navi << " now "
                << m.nowPlaying << " slot " << slot;
    }
}

TEST_F(Registry, HeadphonesLightTheCueButtonOfTheirOwnSlotRule)
{
    struct Case {
        Mode mode;
        std::int64_t player;
        std::int64_t button; // the cue button that lights
    };
    const Case cases[] = {
        {{0, false, 0, 1}, 0, 0},
        {{0, false, 0, 1}, 1, 1},
        {{2, false, 0, 1}, 1, 0}, // deck B playing sits on the left
        {{2, false, 0, 1}, 0, 1},
        {{2, true, 0, 1}, 1, 1},  // manual deck view: fixed
        {{2, true, 1, 0}, 0, 1},  // a later transition: the other deck's button is the left one
        {{2, true, 1, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        apply(c.mode);
        SCOPED_TRACE(testing::Message() << "mix " << c.mode.mix << " manual view " << c.mode.manualView << " navi "
                                        << c.mode.navi << " now " << c.mode.nowPlaying << " player " << c.player);
        const Ref<ppla>& deck = mawra::pla[qsizetype(c.player)];
        mawra::ToggleHeadphonesWithValue(c.player, true);
        EXPECT_TRUE(deck->IsHeadphones());
        EXPECT_TRUE(mixer->mixercuebutton[std::size_t(c.button)]->Value());
        EXPECT_FALSE(mixer->mixercuebutton[std::size_t(1 - c.button)]->Value());
        mawra::ToggleHeadphones(c.player);
        EXPECT_FALSE(deck->IsHeadphones()) << "toggling turns it back";
        EXPECT_FALSE(mixer->mixercuebutton[std::size_t(c.button)]->Value());
    }
    // The later-transition rule differs from TrueIndexBack on purpose.
    apply({2, true, 1, 0});
    EXPECT_EQ(mawra::TrueIndexBack(0), 0);
}

TEST_F(Registry, HeadphonesAlreadySoTouchNothingAndAnIndexOutsideTheDecksFails)
{
    apply({0, false, 0, 0});
    // The button is put out of step on purpose: an unchanged cue leaves it.
    mixer->mixercuebutton[0]->Value(true);
    mawra::ToggleHeadphonesWithValue(0, false);
    EXPECT_FALSE(deckA->IsHeadphones());
    EXPECT_TRUE(mixer->mixercuebutton[0]->Value());
    mixer->mixercuebutton[0]->Value(false);

    EXPECT_THROW(mawra::ToggleHeadphonesWithValue(2, true), platform::OutOfRangeException);
    EXPECT_THROW(mawra::ToggleHeadphones(-1), platform::OutOfRangeException);
}

TEST_F(Registry, SwitchDeckKeysStoresTheCodeAndShowsItsName)
{
    const Ref<wavec> left = New<wavec>();
    const Ref<wavec> right = New<wavec>();
    left->s_Visibleget(true);
    right->s_Visibleget(false);
    const Ref<BoxRecorder> recorder = New<BoxRecorder>();
    Globals::mainWindow->interf = recorder;
    mawra::horizontalwave = {left, right};
    struct Case {
        std::int64_t flag, code;
        const char* text;
        Ref<sc> over;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {0, 0, "Sel: Left Deck", left, 50},     // over the visible wave view
        {0, 1, "Sel: Right Deck", nullptr, 50}, // its wave view is hidden
        {1, 1, "Sel: Right Deck", nullptr, 70}, // a flag gives the longer box
        {0, 2, "Sel: ", nullptr, 50},
        {0, 3, "Sel: List Prelisten", nullptr, 50},
        {0, 4, "Sel: Playlist Prelisten", nullptr, 50},
        {0, 5, "Sel: Deck C", nullptr, 50},
        {0, 9, "Sel: Deck G", nullptr, 50},
        {0, 10, "Sel: Editor A", nullptr, 50},
        {0, 12, "Sel: Editor C", nullptr, 50},
        {0, 13, "Sel: ", nullptr, 50},
        {0, -1, "Sel: ", nullptr, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << " code " << c.code);
        recorder->boxes.clear();
        mawra::SwitchDeckKeys(c.flag, c.code);
        EXPECT_EQ(mawra::SwitchDeckKeysv, c.code);
        ASSERT_EQ(recorder->boxes.size(), 1u);
        const Box& box = recorder->boxes.front();
        EXPECT_EQ(box.text, QString::fromLatin1(c.text));
        EXPECT_EQ(box.size, 14);
        EXPECT_EQ(box.ticks, c.ticks);
        EXPECT_EQ(box.over, c.over);
        EXPECT_EQ(box.placed, c.ticks == 50) << "the 50-tick box is placed, the 70-tick one is not";
    }
    Globals::mainWindow->interf = canvas;
}

TEST_F(Registry, AccessorsAnswerBySlotOrByPlayerIndex)
{
    const Ref<plit> entry = New<plit>();
    deckA->TheItem = entry;
    const std::array<Ref<PlayerContainer>, 2> panels{New<PlayerContainer>(), New<PlayerContainer>()};
    const auto savedPanels = mawra::plaview;
    mawra::plaview = panels;
    for (const auto& shown : {std::array<std::int64_t, 2>{1, 0}, std::array<std::int64_t, 2>{0, 1}}) {
        guitest::showDecks(shown[0], shown[1]);
        for (std::int64_t slot = 0; slot < 2; ++slot) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " shows deck " << shown[std::size_t(slot)]);
            EXPECT_EQ(mawra::GuiPlayer(slot), mawra::pla[qsizetype(shown[std::size_t(slot)])]);
            EXPECT_EQ(mawra::PlayerStateGUI_Pla(slot), mawra::GuiPlayer(slot));
            EXPECT_EQ(mawra::playerbackground(slot), panels[std::size_t(slot)]) << "a slot keeps its panel";
        }
        // A player index, not a slot: deck A's entry whichever slot shows it.
        EXPECT_EQ(mawra::playerItem(0), entry);
        EXPECT_EQ(mawra::playerItem(1), nullptr);
    }
    EXPECT_THROW(mawra::GuiPlayer(2), platform::OutOfRangeException);
    EXPECT_THROW(mawra::playerItem(2), platform::OutOfRangeException);
    EXPECT_THROW(mawra::playerbackground(-1), platform::OutOfRangeException);
    mawra::PlayerStateGUI[1] = nullptr;
    EXPECT_EQ(mawra::GuiPlayer(1), nullptr) << "a slot whose state is not set shows no player";
    mawra::plaview = savedPanels;
    deckA->TheItem = nullptr;
}

} // namespace
