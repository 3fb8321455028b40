// The main window's wave views and transition editor panel: their sizes and
// flags as made, the transition view placed inside the panel, drops dragged
// with QTest onto a wave view on the canvas (refused from the same slot's
// wave deck display and title, loaded onto the slot's deck otherwise), the
// play position shown in the slot's displays, and the panel's "play" and
// "zoom" answers.
#include "editingtest.h"

#include "model/songs/song.h"
#include "model/lists/plit.h"
#include "model/transitions/ttransi.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/main/editing/horizontalwavemaw.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transviewsc.h"
#include "tests/support/mawrequests.h"

using namespace editingtest;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Writes down every time it is given.
class Digits : public DigitDisplaySC {
public:
    // Notes the call and then passes it on, so the display still behaves as usual. Time(0, 75.5)
    // is kept as {0, 75.5}, with the kind turned into a double to share the vector.
    void Time(std::int64_t kind, double seconds) override
    {
        times.push_back({double(kind), seconds});
        DigitDisplaySC::Time(kind, seconds);
    }
    std::vector<std::vector<double>> times;
};

// A drag source at the canvas's top left with the origin given.
class Source : public sc {
public:
    bool MouseDown(std::int64_t, std::int64_t, bool) override { return true; }
    // Starts at most one drag in the life of a source: started stays true, so the moves that
    // follow don't begin another. Adding lef and topp turns the control's own coordinates into
    // those of its parent.
    void MouseDrag(std::int64_t x, std::int64_t y) override
    {
        if (!started && item) {
            started = true;
            StartDrag(item, x + lef, y + topp);
        }
    }
    Ref<InternalDragItem> item;
    bool started = false;
};

// A control whose last press was a right click, or not.
class Sender : public sc {
public:
    bool RightClick() const override { return right; }
    bool right = false;
};

class EditingPanels : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedFadeview = mawra::fadeview;
        savedBackground = mawra::plaview;
        savedWaveDeck = mawra::wavedeckbottom;
        // New for each test because an editor panel takes this view in as its child. A view shared
        // between tests would arrive with the parent of an earlier one.
        mawra::fadeview = New<transViewsc>();
        for (std::size_t slot = 0; slot < 2; ++slot) {
            // Neither Constructor nor Construct is run on this panel. Only the two time displays
            // are filled in, so code under test that reaches for another part of the panel needs
            // that part made here first.
            auto panel = New<PlayerContainer>();
            panel->Elapsed = New<Digits>();
            auto remaining = New<Digits>();
            remaining->Remaining = true;
            panel->Remaining = remaining;
            mawra::plaview[slot] = panel;
            auto strip = New<wavedeckbottomsc>();
            strip->wavedeckdisplay = New<wavedeckdisplaysc>();
            mawra::wavedeckbottom[slot] = strip;
        }
    }
    void TearDown() override
    {
        // Only tests that call editor() have a panel. It is destructed while the registry still
        // holds the transition view that sits inside it.
        if (panel)
            panel->Destruct();
        panel = nullptr;
        mawra::fadeview = savedFadeview;
        mawra::plaview = savedBackground;
        mawra::wavedeckbottom = savedWaveDeck;
        Fixture::TearDown();
    }
    static Ref<horizontalwavemaw> wave(std::int64_t slot)
    {
        auto made = New<horizontalwavemaw>();
        made->Constructor();
        made->index_for_events = slot;
        return made;
    }
    // The panel is kept in the fixture so that TearDown can destruct it. Call this once per test
    // at most, since a second call would replace the first panel without destructing it.
    Ref<transitioneditormaw> editor()
    {
        panel = New<transitioneditormaw>();
        panel->Constructor();
        panel->Construct();
        return panel;
    }
    // The cast holds because SetUp put Digits into both places. A test that swaps in another
    // display can't use this, as the result is dereferenced without a check.
    static Digits& digits(std::size_t slot, bool remaining)
    {
        const Ref<PlayerContainer>& p = mawra::plaview[slot];
        return *platform::Cast<Digits>(remaining ? p->Remaining : p->Elapsed);
    }

    Ref<transitioneditormaw> panel;
    Ref<transViewsc> savedFadeview;
    std::array<Ref<PlayerContainer>, 2> savedBackground;
    std::array<Ref<wavedeckbottomsc>, 2> savedWaveDeck;
};

TEST_F(EditingPanels, MadeWithTheirSizesAndTheTransitionViewInside)
{
    const Ref<horizontalwavemaw> w = wave(1);
    EXPECT_EQ(w->wid, 512);
    EXPECT_EQ(w->hei, 68);
    EXPECT_TRUE(w->s_AcceptDragAndDrop);
    EXPECT_EQ(w->index(), 1);
    EXPECT_EQ(w->helpWheret, "Waveform") << "the wave view's own constructor ran";

    const Ref<transitioneditormaw> p = editor();
    EXPECT_EQ(p->wid, 1024);
    EXPECT_EQ(p->hei, 166);
    EXPECT_TRUE(p->AccepMouseWheel);
    ASSERT_TRUE(p->TransitionPreview[0]);
    ASSERT_TRUE(p->TransitionPreview[1]);
    EXPECT_NE(p->TransitionPreview[0], p->TransitionPreview[1]);
    EXPECT_EQ(mawra::fadeview->s_name, "fadeview");
    // Asserted, not just expected, because the lines below index the controls up to 5.
    ASSERT_EQ(p->Controls.size(), 6u);
    const char* const names[] = {"play", "zoom", "Fx", "Sm", "solo button"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(p->Controls[i]->s_name, names[i]);
    EXPECT_EQ(p->Controls[5], Ref<sc>(mawra::fadeview)) << "after the panel's own controls";
    EXPECT_EQ(mawra::fadeview->lef, 3);
    EXPECT_EQ(mawra::fadeview->topp, 3);
    EXPECT_EQ(mawra::fadeview->parentcontainer(), Ref<scContainer>(p));
}

TEST_F(EditingPanels, DropsFromTheSameSlotsDisplayOrTitleAreIgnored)
{
    guitest::MawRequests requests;
    const Ref<horizontalwavemaw> waves[2] = {wave(0), wave(1)};
    // The waves are 512 wide and 68 high, so they cover x 0 to 511 and 520 to 1031, both from y
    // 100 to 167. They don't overlap, and both fit on the 1100 wide canvas.
    canvas->adder(0, waves[0], 0, 100, false, false);
    canvas->adder(0, waves[1], 520, 100, false, false);
    QWidget* view = canvas->canvas();
    auto dragFrom = [&](const QString& origin, std::size_t slot) {
        auto source = New<Source>();
        source->wid = 40;
        source->hei = 40;
        source->item = New<InternalDragItem>(origin);
        source->item->NoPocture = true;
        source->item->plit = {New<plit>(New<Song>())};
        canvas->adder(0, source, 0, 0, false, false);
        // A point well inside the target wave: x is 200 for slot 0 and 720 for slot 1, and y 130
        // lies between 100 and 167.
        const QPoint over(int(waves[slot]->lef + 200), 130);
        // Each case presses at the same point, so the test clock moves on to give each press a
        // later time than the one before.
        clock.advanceTicks(60);
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10, 10));
        // The first short move stays within the 40 by 40 source and makes it start the drag. The
        // next two bring the drag over the wave before the button is let go.
        QTest::mouseMove(view, QPoint(14, 12));
        QTest::mouseMove(view, over - QPoint(2, 0));
        QTest::mouseMove(view, over);
        QTest::mouseRelease(view, Qt::LeftButton, {}, over);
        canvas->RemovescItem(source);
        return source->item;
    };
    struct Case {
        const char* origin;
        std::size_t slot;
        bool loads;
    };
    // The slot number in the origin decides: "title_0" is refused on slot 0 but loads on slot 1.
    // "list" names no slot, so it loads.
    const Case cases[] = {
        {"wavdisp0", 0, false}, {"title_0", 0, false}, {"wavdisp0", 1, true},
        {"title_1", 1, false},  {"list", 0, true},     {"title_0", 1, true},
    };
    auto& loads = requests.userLoads;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.origin) + " onto " + std::to_string(c.slot));
        loads.clear();
        const Ref<InternalDragItem> item = dragFrom(QString::fromLatin1(c.origin), c.slot);
        ASSERT_EQ(loads.size(), c.loads ? 1u : 0u);
        if (c.loads) {
            // A slot is not a deck number, so the expected target goes through TrueIndex, which
            // gives the deck behind the slot.
            EXPECT_EQ(loads[0].first, mawra::TrueIndex(std::int64_t(c.slot)));
            EXPECT_EQ(loads[0].second->Song(), item->plit.front()->Song()) << "a copy of the dragged entry";
        }
    }
    loads.clear();
}

TEST_F(EditingPanels, AMovedPositionShowsInTheSlotsDisplaysOnly)
{
    const Ref<horizontalwavemaw> w = wave(1);
    // Calling an empty handler would throw, so the test stops here if the wave view didn't set
    // one.
    ASSERT_TRUE(w->events.PositionChange);
    w->events.PositionChange(75.5, false);
    // One call each, of kind 0. The remaining display is handed the position itself, 75.5, and not
    // the time left.
    const std::vector<std::vector<double>> expected{{0, 75.5}};
    EXPECT_EQ(digits(1, false).times, expected);
    EXPECT_EQ(digits(1, true).times, expected);
    const Ref<wavedeckdisplaysc>& display = mawra::wavedeckbottom[1]->wavedeckdisplay;
    // 75.5 seconds is 1 minute and 15 seconds, with the half second dropped.
    EXPECT_EQ(display->thistimeminutes, 1);
    EXPECT_EQ(display->thistimeseconds, 15);
    EXPECT_TRUE(digits(0, false).times.empty());
    EXPECT_TRUE(digits(0, true).times.empty());
    EXPECT_EQ(mawra::wavedeckbottom[0]->wavedeckdisplay->thistimeminutes, 0);
}

TEST_F(EditingPanels, PlayAndZoomAnswers)
{
    const Ref<transitioneditormaw> p = editor();
    auto sender = New<Sender>();
    // The kind says what is asked: 0 reads the current value, while 2 and 21 hand over a new one.
    // The sender is passed along because the zoom answer depends on its right click.
    auto send = [&](const char* name, std::int64_t kind, Variant value) {
        return p->interfacEvents(QString::fromLatin1(name), value, kind, 0, sender, false, false);
    };

    EXPECT_EQ(send("play", 0, {}), Variant(false));
    // The fast pass keeps isPlaying in line with preview player 0.
    p->isPlaying = true;
    EXPECT_EQ(send("play", 0, {}), Variant(true));
    p->isPlaying = false;
    EXPECT_TRUE(send("play", 5, {}).IsNull());

    // The zoom strip zooms the view: a plain change centres entry B's start,
    // a right click scrolls to entry A's start; dragging (2) and releasing
    // (21) both take the value.
    transViewsc& view = *mawra::fadeview;
    // Entry B starts 100 seconds into entry A. The centred scroll position expected below is
    // worked out from this number.
    view.transiv = New<ttransi>();
    view.transiv->OffsetA = 100;
    view.CreateWavePocture();
    struct Case {
        std::int64_t kind;
        bool right;
    };
    const Case cases[] = {{2, false}, {2, true}, {21, false}, {21, true}};
    // Goes up by 0.25 per case, so each of the four must really change the zoom. The last one sets
    // 1.0, which the read after the loop expects.
    double value = 0.25;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.right ? " right" : " plain"));
        view.transiv->ScrollPositionval = 9;
        sender->right = c.right;
        EXPECT_TRUE(send("zoom", c.kind, Variant(value)).IsNull());
        EXPECT_EQ(view.pzoom(), value);
        EXPECT_EQ(view.transiv->zoomvalue, value) << "the transition keeps the zoom";
        // Half the view's width in seconds is taken off B's start, which puts that start in the
        // middle. At 0.1 seconds per pixel, a view 600 wide would scroll to 100 - 30 = 70. The
        // scale is read after the send, so it belongs to the new zoom.
        const double centred = 100 - double(view.wid) * view.SecondsPerPixel(0) * 0.5;
        EXPECT_DOUBLE_EQ(view.ScrollPosition(), c.right ? 0 : centred);
        value += 0.25;
    }
    EXPECT_EQ(send("zoom", 0, {}), Variant(view.pzoom()));
    EXPECT_EQ(send("zoom", 0, {}).DoubleValue(), 1.0);

    const double kept = view.pzoom();
    // Names the panel has no answer for give null whether they set or read. The 3.0 differs from
    // the kept zoom of 1.0, so a value that slipped through would show.
    for (const char* other : {"menu", "nothing"}) {
        EXPECT_TRUE(send(other, 2, Variant(3.0)).IsNull()) << other;
        EXPECT_TRUE(send(other, 0, {}).IsNull()) << other;
    }
    EXPECT_EQ(view.pzoom(), kept);
    view.transiv = nullptr;
}

} // namespace
