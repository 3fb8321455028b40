// The deck transport strip: the layout of its children in each marker mode
// and deck-view form (grabs on an offscreen canvas with the generated skin),
// its registry, its binding to decks, its key entry point, its refresh of
// the cue-point index and the adding of split markers.
#include "../kit/host/inputtest.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "model/songs/bookmarks.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

using platform::Ref;

namespace {

// A strip that writes down what reaches its handler.
class Strip : public splitterViewsc {
public:
    // Writes each event as name, kind and origin. The origin is "strip" when the control passed in
    // is this very object and "child" for any other, so a test can tell Key from a real button
    // press.
    platform::Variant interfacEvents(const QString& name, const platform::Variant&, std::int64_t kind, std::int64_t,
                                     const platform::Ref<sc>& control, bool, bool) override
    {
        // Events of kind 0 and 30 are dropped, which lets the tests compare the list exactly
        // without them.
        if (kind != 0 && kind != 30)
            events.push_back(name + ":" + QString::number(kind) + (control.get() == this ? ":strip" : ":child"));
        // The base handler is not called, so a press in these tests is recorded but not acted on.
        return {};
    }
    QStringList events;
};

// Replaces the deck's Cue with a counter, so a test can tell how often the strip cued the deck
// without running the real cue.
class CueCountingDeck : public ppla {
public:
    void Cue(bool, std::int64_t, std::int64_t) override { ++cues; }
    int cues = 0;
};

class TransportStrip : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        // Both colours are static and outlive the test. They are read after the fresh skin is set
        // up, in the order TearDown writes them back: display colour first, selected colour
        // second.
        saved = {Colormods::getdisplaycolor, Colormods::getdisplaycolorselect};
        Colormods::getdisplaycolor = {0x10, 0x20, 0x30};
        Colormods::getdisplaycolorselect = {0xF0, 0xD0, 0x20};
    }
    void TearDown() override
    {
        Colormods::getdisplaycolor = saved[0];
        Colormods::getdisplaycolorselect = saved[1];
        inputtest::Fixture::TearDown();
    }
    std::array<platform::Color, 2> saved{};
    // Builds an unbound strip. The marker mode, form and size are set between Constructor and
    // Construct because the children are laid out from them; a change made after this returns
    // would come too late for the layout.
    static Ref<Strip> strip(std::int64_t ttmode, std::int64_t altmode, std::int64_t width,
                            std::int64_t complayer = 0, std::int64_t device = 0, bool noOptions = false)
    {
        auto s = platform::New<Strip>();
        s->Constructor(complayer, device, noOptions);
        s->wid = width;
        // At height 27 the children, 23 high from row 2, leave two rows free below them.
        s->hei = altmode == 1 ? 29 : 27;
        s->ttmode = ttmode;
        s->altmode = altmode;
        s->Construct();
        return s;
    }
    // "name@left/width" of each child, in order.
    static QStringList layout(const splitterViewsc& s)
    {
        QStringList out;
        for (const Ref<sc>& c : s.Controls)
            out.push_back(c->s_name + "@" + QString::number(c->lef) + "/" + QString::number(c->wid));
        return out;
    }
    // Puts the strip at (0, 0) on a new canvas of its own size, so a pixel of the image has the
    // same coordinates as in the strip.
    QImage grab(const Ref<splitterViewsc>& s)
    {
        makeCanvas(int(s->wid), int(s->hei));
        canvas->adder(0, s, 0, 0, false, false);
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image().copy(0, 0, int(s->wid), int(s->hei));
    }
};

TEST_F(TransportStrip, ChildrenAreLaidOutByMarkerMode)
{
    struct Case {
        std::int64_t ttmode;
        QStringList children;
    };
    // Left edges follow from the widths plus a gap: l ends at 49 and r starts at 51, r ends at 98
    // and cue starts at 106. Mode 1 lacks the split button, so all after it moves left by 55 + 5 =
    // 60; mode 2 also lacks set, a further 47 + 5 = 52.
    const QString head = "l@2/47 r@51/47 cue@106/47 pp@155/47";
    const std::vector<Case> cases{
        {0, (head + " set@204/47 split@256/55 labeli@316/147 m@468/47 p@517/47").split(' ')},
        {1, (head + " set@204/47 labeli@256/147 m@408/47 p@457/47").split(' ')},
        {2, (head + " labeli@204/147 m@356/47 p@405/47").split(' ')},
    };
    for (const Case& c : cases) {
        auto s = strip(c.ttmode, 0, 700, 0, 0, false);
        EXPECT_EQ(layout(*s), c.children) << c.ttmode;
        for (const Ref<sc>& child : s->Controls) {
            EXPECT_EQ(child->topp, 2) << child->s_name;
            EXPECT_EQ(child->hei, 23) << child->s_name;
        }
        EXPECT_FALSE(s->slid[0]);
        EXPECT_FALSE(s->slid[1]);
        EXPECT_FALSE(s->options);
        // Indexes 3 and 2 are pp and cue in the order of the head string, which is the same in all
        // three modes.
        EXPECT_EQ(Ref<sc>(s->playp), s->Controls[3]);
        EXPECT_EQ(Ref<sc>(s->cueb), s->Controls[2]);
        EXPECT_EQ(s->splitbutton != nullptr, c.ttmode == 0);
        EXPECT_EQ(s->nodevplacement, 1);
    }
    auto s = strip(1, 0, 512);
    EXPECT_EQ(s->lef + s->wid, 512);
    // Of the two pixels compared below, x = 20 lies on the l button and x = 100 in the gap between
    // r, which ends at 98, and cue, which starts at 106.
    const QImage image = grab(s);
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "transport-strip-cuepoints", image.scaled(image.size() * 2)));
    // The buttons draw their faces: the strip is not one flat colour.
    EXPECT_NE(image.pixel(20, 12), image.pixel(100, 12));
}

TEST_F(TransportStrip, DeckViewStripsAddOptionsHeadphonesAndSliders)
{
    auto full = strip(1, 1, 1024);
    ASSERT_TRUE(full->options);
    ASSERT_TRUE(full->hdbtn);
    // Two fields refer to the same headphones button.
    EXPECT_EQ(full->phonesbtn, full->hdbtn);
    EXPECT_EQ(full->options->s_name, "options");
    EXPECT_EQ(full->hdbtn->s_name, "headphones");
    EXPECT_EQ(full->options->lef, 512);
    EXPECT_EQ(full->options->hei, 21);
    EXPECT_EQ(full->hdbtn->lef, 512 + full->options->wid + 4);
    const std::int64_t x = full->hdbtn->lef + full->hdbtn->wid + 4;
    ASSERT_TRUE(full->slid[0] && full->slid[1]);
    // The sliders share what is left after x. The 8 covers the gap of 4 between them and 4 at the
    // right edge.
    const std::int64_t w = (1024 - x - 8) / 2;
    EXPECT_EQ(full->slid[0]->lef, x);
    EXPECT_EQ(full->slid[0]->wid, w);
    EXPECT_EQ(full->slid[1]->lef, x + w + 4);
    EXPECT_EQ(full->slid[1]->hei, 22);
    const QImage image = grab(full);
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "transport-strip-deckview", image));

    // Without options the sliders start at 512: (1024 - 512 - 8) / 2 = 252, the second starts at
    // 512 + 252 + 4 = 768 and ends at 1020.
    auto bare = strip(1, 1, 1024, 0, 0, true);
    EXPECT_FALSE(bare->options);
    EXPECT_FALSE(bare->hdbtn);
    EXPECT_EQ(bare->slid[0]->lef, 512);
    EXPECT_EQ(bare->slid[0]->wid, 252);
    EXPECT_EQ(bare->slid[1]->lef, 768);

    // A non-zero first Constructor argument leaves out options and sliders even in this form; the
    // eight children are those of marker mode 1.
    auto layer = strip(1, 1, 1024, 1);
    EXPECT_FALSE(layer->options);
    EXPECT_FALSE(layer->slid[0]);
    EXPECT_EQ(layer->Controls.size(), 8u);

    // Too narrow for sliders: width 0 and hidden, never negative.
    for (std::int64_t width : {520, 516, 512}) {
        // The width formula gives 0, -2 and -4 for these three strips, so the last two need the
        // clamp to 0.
        auto narrow = strip(1, 1, width, 0, 0, true);
        ASSERT_TRUE(narrow->slid[0]) << width;
        EXPECT_EQ(narrow->slid[0]->wid, 0) << width;
        EXPECT_EQ(narrow->slid[1]->wid, 0) << width;
        EXPECT_FALSE(narrow->slid[0]->s_Visibleget()) << width;
    }
    // (522 - 512 - 8) / 2 = 1, enough for the slider to show.
    auto just = strip(1, 1, 522, 0, 0, true);
    EXPECT_EQ(just->slid[0]->wid, 1);
    EXPECT_TRUE(just->slid[0]->s_Visibleget());
}

TEST_F(TransportStrip, TheDeviceMarkingAndTheRegistry)
{
    // The registry is global and may already hold strips, so the checks count from its size at
    // this point. New strips are appended in the order they are built.
    const auto before = Globals::bookmarker.size();
    auto ordinary = strip(1, 0, 512, 0, 111);
    auto device = strip(2, 0, 512, 0, 0);
    EXPECT_FALSE(ordinary->isUIDevice2);
    EXPECT_TRUE(device->isUIDevice2);
    ASSERT_EQ(Globals::bookmarker.size(), before + 2);
    EXPECT_EQ(Globals::bookmarker[before], Ref<sc>(ordinary));
    EXPECT_EQ(Globals::bookmarker[before + 1], Ref<sc>(device));
}

TEST_F(TransportStrip, BindingSetsTheDecksBackReferences)
{
    auto deck = platform::New<CueCountingDeck>();
    auto cue = platform::New<CueCountingDeck>();
    auto a = strip(1, 0, 512);
    auto b = strip(1, 0, 512);
    auto loops = strip(2, 0, 512);
    a->pset(deck, 0, cue);
    EXPECT_EQ(a->p, Ref<ppla>(deck));
    EXPECT_EQ(a->pcue, Ref<ppla>(cue));
    EXPECT_EQ(deck->bm, Ref<splitterViewsc>(a));
    EXPECT_EQ(cue->bm, Ref<splitterViewsc>(a));
    // A null second deck is accepted, and the first deck's back reference moves from a to b.
    b->pset(deck, 0, nullptr);
    EXPECT_EQ(deck->bm, Ref<splitterViewsc>(b)) << "the last strip bound wins";
    // The second argument picks the back reference: 0 writes bm, 1 writes lpp and leaves bm alone.
    loops->pset(deck, 1, cue);
    EXPECT_EQ(deck->lpp, Ref<splitterViewsc>(loops));
    EXPECT_EQ(deck->bm, Ref<splitterViewsc>(b));
    EXPECT_EQ(loops->pcue, Ref<ppla>(cue));
    EXPECT_FALSE(cue->lpp) << "the second deck gets no loop back-reference";
}

TEST_F(TransportStrip, KeyReachesTheHandlerAsAPressFromTheStrip)
{
    auto s = strip(1, 0, 512);
    s->Key("pp");
    // The name is passed on without looking for a child, so an unknown one reaches the handler
    // too.
    s->Key("nosuchchild");
    EXPECT_EQ(s->events, QStringList({"pp:2:strip", "nosuchchild:2:strip"}));
    // A real press of the play/pause button comes under the same name and kind.
    s->events.clear();
    s->playp->MouseDown(5, 5, true);
    // value(0) yields an empty string if nothing was recorded, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(s->events.value(0), "pp:2:child");
}

TEST_F(TransportStrip, RefKeepsTheCuePointIndexInsideTheSongsList)
{
    auto deck = platform::New<CueCountingDeck>();
    auto s = strip(1, 0, 512);
    s->Ref(); // unbound: nothing
    s->pset(deck, 0, nullptr);
    s->Ref(); // no entry: nothing
    struct Case {
        int points;
        std::int64_t index, expected;
    };
    // The index is limited to the number of points less one: 5 of 3 points becomes 2, and with no
    // points it becomes -1. An index already in range stays.
    for (const Case& c : std::vector<Case>{{3, 5, 2}, {0, 5, -1}, {3, 1, 1}}) {
        auto song = platform::New<Song>();
        // Emptied first so that the song has exactly the number of points the case asks for.
        song->pstarttime.clear();
        for (int i = 0; i < c.points; ++i)
            song->pstarttime.append(platform::New<bookmarkp>());
        deck->TheItem = platform::New<plit>(song);
        deck->TheItem->pind = c.index;
        s->Ref();
        EXPECT_EQ(deck->TheItem->pind, c.expected) << c.points << " points, index " << c.index;
    }
}

TEST_F(TransportStrip, SplitMarkersAreAddedSortedAndTheDeckIsCued)
{
    auto deck = platform::New<CueCountingDeck>();
    auto s = strip(0, 0, 700);
    s->Splitmarkers_add(10, 0); // unbound: nothing
    s->pset(deck, 0, nullptr);
    s->Splitmarkers_add(10, 0); // no entry: nothing
    EXPECT_EQ(deck->cues, 0);
    deck->TheItem = platform::New<plit>(platform::New<Song>());
    const Ref<plit> e = deck->TheItem;
    s->Splitmarkers_add(30, 0);
    s->Splitmarkers_add(10, 0);
    EXPECT_EQ(e->spPre, QList<double>({10, 30}));
    // The index counts from one: 10 was just added and sits first, so it is 1.
    EXPECT_EQ(e->spIndex, 1);
    s->Splitmarkers_add(30, 0);
    EXPECT_EQ(e->spPre, QList<double>({10, 30, 30}));
    EXPECT_EQ(e->spIndex, 3) << "the last of equal values";
    // Read before the add, since the marker is expected at exactly this start plus the second
    // argument.
    const double start = deck->StartTime(0);
    s->Splitmarkers_add(0, 60);
    EXPECT_TRUE(e->spPre.contains(start + 60));
    // One cue for each of the four adds made with an entry loaded; the two early calls added none.
    EXPECT_EQ(deck->cues, 4);
}

} // namespace
