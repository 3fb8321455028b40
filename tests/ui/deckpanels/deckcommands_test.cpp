// The main window's deck commands that the deck panels call: a pitch step
// reaches the panel of the on-screen deck that shows the player, a drop
// loads a copy of its first entry (the automatic modes' drops are tested
// with the main road), and the selected-deck setter stores its target and
// shows it on the main window's canvas.
#include "tests/support/deckslots.h"
#include "tests/support/mawrequests.h"
#include "deckpaneltest.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/values/sliders/pitchslidersc.h"

#include <gtest/gtest.h>

#include <vector>

using platform::New;
using platform::Ref;

namespace {

using DeckCommands = deckpaneltest::Fixture;

// Stands in for a panel's pitch slider. ADjust only logs the steps and never calls the base class,
// so no slider value changes and the log holds exactly what the command sent.
class CountingSlider : public pitchslidersc {
public:
    void ADjust(double steps) override { moves.push_back(steps); }
    std::vector<double> moves;
};

// The main window's canvas, writing down the information boxes it shows.
class BoxCanvas : public pgui {
public:
    void DisplayBox(const QString& text, std::int64_t size, std::int64_t ticks) override
    {
        boxes.push_back({text, size, ticks, nullptr, false});
    }
    // The last argument is dropped, so no case can check it.
    void DisplayBoxnm(const QString& text, std::int64_t size, std::int64_t ticks, const Ref<sc>& control,
                      std::int64_t) override
    {
        boxes.push_back({text, size, ticks, control, true});
    }
    // Both display calls log into this one type. The anchored flag is kept apart from anchor
    // because an anchored call may pass a null control, which would otherwise look like a plain
    // DisplayBox.
    struct Box {
        QString text;
        std::int64_t size, ticks;
        Ref<sc> anchor;
        bool anchored;
    };
    std::vector<Box> boxes;
};

// Each call wraps a new Song, so two entries are never the same object, even with equal titles.
Ref<plit> titledEntry(const QString& title)
{
    auto e = New<plit>(New<Song>());
    e->SetTitle(title);
    return e;
}

} // namespace

TEST_F(DeckCommands, PitchAdjustMovesTheSliderOfThePanelThatShowsThePlayer)
{
    std::array<Ref<CountingSlider>, 2> sliders{New<CountingSlider>(), New<CountingSlider>()};
    for (std::size_t i = 0; i < 2; ++i) {
        // Bare containers are enough here: only the pitch slider of each is filled in.
        mawra::plaview[i] = New<PlayerContainer>();
        mawra::plaview[i]->pitchslider = sliders[i];
    }
    // Players 1 and 0 on screen, swapped as in an automatic mix.
    const guitest::SwappedDecks swapped;
    struct Case {
        std::int64_t player;
        double steps;
        std::vector<double> left, right;
    };
    // With the players swapped, the left panel shows player 1 and the right one player 0. A step
    // of 1.0 for player 1 therefore lands in sliders[0], -1.0 for player 0 in sliders[1], and
    // player 5, shown on neither, moves nothing.
    const Case cases[] = {{1, 1.0, {1.0}, {}}, {0, -1.0, {}, {-1.0}}, {5, 1.0, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        sliders[0]->moves.clear();
        sliders[1]->moves.clear();
        maw::PitchAdjust(c.player, c.steps);
        EXPECT_EQ(sliders[0]->moves, c.left);
        EXPECT_EQ(sliders[1]->moves, c.right);
    }
}

TEST_F(DeckCommands, ADropLoadsACopyOfItsFirstEntryUnlessItComesFromTheGivenOrigin)
{
    guitest::MawRequests requests;
    // In manual mixing each slot shows its own deck.
    Globals::MixModeValue = 0;
    // Slot 0 shows player 0 and slot 1 player 1, so the expected player equals the slot in the
    // cases that load.
    guitest::showDecks(0, 1);
    const Ref<plit> first = titledEntry(QStringLiteral("first"));
    struct Case {
        const char* what;
        QString origin;
        bool carries;
        std::int64_t slot;
        std::int64_t player; // -1: nothing loaded
    };
    // The last two cases separate the two reasons for refusal: "playerbk0" carries entries but
    // equals the origin passed for slot 0, while "title_1" is accepted in the first case and fails
    // here only because its list is empty.
    const Case cases[] = {
        {"the other panel's title on slot 0", "title_1", true, 0, 0},
        {"a list row on slot 1", "songlist", true, 1, 1},
        {"the panel's own origin", "playerbk0", true, 0, -1},
        {"a drag that carries nothing", "title_1", false, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::mainWindow = New<maw>();
        requests.userLoads.clear();
        auto item = New<InternalDragItem>(c.origin);
        if (c.carries) {
            item->plit.push_back(first);
            item->plit.push_back(titledEntry(QStringLiteral("second")));
        }
        Globals::mainWindow->LoadToDeckFromDrag(c.slot, item, QStringLiteral("playerbk") + QString::number(c.slot));
        const auto& loads = requests.userLoads;
        if (c.player < 0) {
            EXPECT_TRUE(loads.empty());
            continue;
        }
        // One load for two carried entries shows that the second is ignored. The assertion also
        // guards the indexing below.
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].first, c.player) << "the player of the on-screen deck";
        ASSERT_TRUE(loads[0].second);
        // Refs compare by object, so this tells a copy from the original, and the title check then
        // shows that the copy kept its content.
        EXPECT_NE(loads[0].second, first) << "a copy is loaded";
        EXPECT_EQ(loads[0].second->Title(0), "first");
    }
}

TEST_F(DeckCommands, LoadTrackAsUserTWithoutThePlayerLoadsNothing)
{
    guitest::MawRequests requests;
    Globals::mainWindow = New<maw>();
    mawra::pla.clear();
    const Ref<plit> e = titledEntry(QStringLiteral("x"));
    // The load fails, yet the request is still logged, and with the very entry passed in, not a
    // copy as after a drop.
    EXPECT_FALSE(Globals::mainWindow->LoadTrackAsUserT(0, e)) << "no such player";
    ASSERT_EQ(requests.userLoads.size(), 1u);
    EXPECT_EQ(requests.userLoads[0].second, e);
}

TEST_F(DeckCommands, SelectingTheKeysDeckStoresItAndShowsItsName)
{
    auto canvas = New<BoxCanvas>();
    Globals::mainWindow = New<maw>();
    // SwitchDeckKeys is static and reaches the canvas through the main window, so both must be set
    // before the first case runs.
    Globals::mainWindow->interf = canvas;
    auto shownWave = New<wavec>();
    shownWave->s_Visibleget(true);
    auto hiddenWave = New<wavec>();
    hiddenWave->s_Visibleget(false);
    // The index is the deck code: 0, the left deck, has the hidden wave and 1, the right deck, the
    // shown one.
    mawra::horizontalwave = {hiddenWave, shownWave};
    struct Case {
        std::int64_t flag, code;
        QString text;
        std::int64_t ticks;
        bool anchored;
        Ref<sc> anchor;
    };
    // Flag 0 expects an anchored box for 50 ticks, flag 1 a plain one for 70. Only code 1 gets a
    // control to anchor to. Code 2 has no name, so the text stops after the prefix, but the code
    // is stored all the same.
    const Case cases[] = {
        {0, 1, "Sel: Right Deck", 50, true, shownWave},
        {0, 0, "Sel: Left Deck", 50, true, nullptr}, // its wave view is hidden
        {1, 0, "Sel: Left Deck", 70, false, nullptr},
        {0, 3, "Sel: List Prelisten", 50, true, nullptr},
        {1, 9, "Sel: Deck G", 70, false, nullptr},
        {0, 12, "Sel: Editor C", 50, true, nullptr},
        {0, 2, "Sel: ", 50, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        canvas->boxes.clear();
        mawra::SwitchDeckKeys(c.flag, c.code);
        EXPECT_EQ(mawra::SwitchDeckKeysv, c.code);
        ASSERT_EQ(canvas->boxes.size(), 1u);
        const BoxCanvas::Box& b = canvas->boxes[0];
        EXPECT_EQ(b.text, c.text);
        EXPECT_EQ(b.size, 14);
        EXPECT_EQ(b.ticks, c.ticks);
        EXPECT_EQ(b.anchored, c.anchored);
        EXPECT_EQ(b.anchor, c.anchor);
    }
}
