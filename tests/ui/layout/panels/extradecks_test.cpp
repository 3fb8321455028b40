// The extra decks: the deck view and its strip, then for decks C, D and E
// the loop row (the deck's strip beside the loop view) and the tempo row
// the tab asks for; each row judged by itself.
#include "tests/ui/layout/panels/panelstest.h"

#include "base/common/prefmotext.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"

using platform::Ref;

namespace {

class ExtraDecks : public panelstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        for (std::size_t i = 0; i < 5; ++i)
            hide({view(i), view(i)->bm, view(i)->lpp, playbackOptions::loopViewAlt[i], Module2::tempoModifierViewA[i]});
    }
    static Ref<deckaltviewsc> view(std::size_t i) { return playbackOptions::deckaltview[i]; }
};

enum Row { Strip, Loop, Tempo };

struct DeckCase {
    const char* name;
    std::size_t deck;
    std::vector<std::size_t> flags;
    std::vector<Row> rows;
};

TEST_F(ExtraDecks, RowsStackByTheTabsOptions)
{
    const DeckCase cases[] = {
        {"Deck C", 0, {}, {Strip}},
        {"Deck D", 1, {13}, {Strip, Loop}},
        {"Deck D", 1, {10}, {Strip, Tempo}},
        {"deck e", 2, {14, 11}, {Strip, Loop, Tempo}},
        {"Deck C", 0, {13, 14, 10, 11}, {Strip}},
        {"Deck F (Transition Samples)", 3, {9, 10, 11, 12, 13, 14}, {Strip}},
        {"Deck G (Transition Samples)", 4, {9, 10, 11, 12, 13, 14}, {Strip}},
    };
    for (const DeckCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " with " << c.flags.size() << " options");
        Globals::ctab->boolv = {};
        for (std::size_t flag : c.flags)
            Globals::ctab->boolv[flag] = true;
        const Ref<deckaltviewsc> deck = view(c.deck);
        bool result = true;
        const std::int64_t top = place(QString::fromLatin1(c.name), 50, &result);
        EXPECT_FALSE(result);

        std::int64_t y = 50;
        EXPECT_TRUE(panelstest::placedAt(deck, panelstest::left, y));
        y += deck->heiout();
        EXPECT_TRUE(panelstest::placedAt(deck->bm, panelstest::left, y));
        y += deck->bm->heiout();
        const bool loop = std::find(c.rows.begin(), c.rows.end(), Loop) != c.rows.end();
        const bool tempo = std::find(c.rows.begin(), c.rows.end(), Tempo) != c.rows.end();
        const Ref<sc> loopView = playbackOptions::loopViewAlt[c.deck];
        const Ref<sc> tempoView = Module2::tempoModifierViewA[c.deck];
        if (loop) {
            EXPECT_TRUE(panelstest::placedAt(loopView, panelstest::left, y));
            EXPECT_TRUE(panelstest::placedAt(deck->lpp, panelstest::left + 512, y));
            y += loopView->heiout();
        } else {
            EXPECT_FALSE(loopView->s_Visibleget());
            EXPECT_FALSE(deck->lpp->s_Visibleget());
        }
        if (tempo) {
            EXPECT_TRUE(panelstest::placedAt(tempoView, panelstest::left, y));
            y += tempoView->heiout();
        } else {
            EXPECT_FALSE(tempoView->s_Visibleget());
        }
        EXPECT_EQ(top, y);
        hide({deck, deck->bm, deck->lpp, loopView, tempoView});
    }
}

TEST_F(ExtraDecks, AShownDeckAndAHiddenStripSkipOnlyTheirOwnRows)
{
    Globals::ctab->boolv[12] = true;
    Globals::ctab->boolv[9] = true;
    const Ref<deckaltviewsc> deck = view(0);
    // The deck view is already placed in this pass, and the user hid the
    // strip beside the loop view.
    deck->s_visible(false, true);
    deck->topp = 5;
    // The strips take no control id of their own yet; this one gets its
    // own, so that the user hides it alone.
    deck->lpp->scid = prefmo::newscid();
    hideByUser(deck->lpp);

    const std::int64_t top = place(QStringLiteral("Deck C"), 300);

    EXPECT_EQ(deck->topp, 5) << "not placed again";
    EXPECT_TRUE(panelstest::placedAt(deck->bm, panelstest::left, 300));
    EXPECT_FALSE(playbackOptions::loopViewAlt[0]->s_Visibleget()) << "the loop row goes as a whole";
    const std::int64_t tempoTop = 300 + deck->bm->heiout();
    EXPECT_TRUE(panelstest::placedAt(Module2::tempoModifierViewA[0], panelstest::left, tempoTop));
    EXPECT_EQ(top, tempoTop + Module2::tempoModifierViewA[0]->heiout());
}

} // namespace
