// When a wave picture renders again: a forced rendering, decoding that moved
// on, the whole wave held to one rendering per 40 ticks while decoding and
// to none once it is done, and the zoomed window's margins.

#include "wavetest.h"

#include "ui/decks/wavecpic.h"

using platform::New;
using platform::Ref;

namespace {

class WaveRedraw : public wavetest::Fixture {
protected:
    // A zoomed picture as a rendering at that zoom and start leaves it.
    static Ref<wavecpic> rendered(double zoom, double position, double written)
    {
        auto p = New<wavecpic>(4530, 50, 32, 1.0);
        p->nzoom(zoom);
        p->pZoom = zoom;
        p->outw = 400;
        p->position = position;
        p->curwrite = written;
        const double span = p->uc_pixeltosec(2.0 * double(p->kbuffersize));
        p->bufsizesec = written == -1 ? span : std::min(written - position, span);
        return p;
    }
};

TEST_F(WaveRedraw, AZoomedPictureRendersWhenItsWindowLeavesTheCoveredStretch)
{
    // Zoom 11.025: 0.01 s a pixel, 45.3 s covered (45 whole seconds), a
    // margin of 4 s for a 400-pixel view.
    const Ref<wavecpic> p = rendered(11.025, 10, -1);
    struct Case {
        double start;
        bool due;
    };
    for (const Case c : {Case{10, false}, Case{9.99, true}, Case{46.99, false}, Case{47.01, true}})
        EXPECT_EQ(p->NeedsDraw(c.start, -1), c.due) << c.start;
    p->clearb = true;
    EXPECT_TRUE(p->NeedsDraw(10, -1)) << "forced";
    p->clearb = false;
    p->nzoom(22.05);
    EXPECT_TRUE(p->NeedsDraw(10, -1)) << "another zoom";
}

TEST_F(WaveRedraw, DecodingThatMovedOnRendersAgain)
{
    const Ref<wavecpic> p = rendered(11.025, 0, 20);
    EXPECT_FALSE(p->NeedsDraw(0, 50)) << "30 s more is not enough";
    EXPECT_TRUE(p->NeedsDraw(0, 50.5));
    EXPECT_TRUE(p->NeedsDraw(0, -1)) << "decoding finished since";
    // A rendering that covered less than its stretch fills in at most once
    // per 40 ticks.
    clock.advanceTicks(100);
    EXPECT_TRUE(p->NeedsDraw(0, 30));
    EXPECT_EQ(p->lt, 140);
    clock.advanceTicks(40);
    EXPECT_FALSE(p->NeedsDraw(0, 30));
    clock.advanceTicks(1);
    EXPECT_TRUE(p->NeedsDraw(0, 30));
}

TEST_F(WaveRedraw, TheWholeWaveRendersPerFortyTicksWhileDecodingAndOnceAfter)
{
    auto p = New<wavecpic>(4530, 50, 32, 1.0);
    p->Setwhole(400);
    EXPECT_EQ(p->kbuffersize, 400);
    EXPECT_EQ(p->nzoom(), -1);
    p->curwrite = 10;
    clock.advanceTicks(10);
    EXPECT_TRUE(p->NeedsDraw(0, 12));
    EXPECT_FALSE(p->NeedsDraw(0, 12)) << "within 40 ticks";
    clock.advanceTicks(41);
    EXPECT_TRUE(p->NeedsDraw(0, 12));
    // Decoding finished since the last rendering: once more, then never
    // (the rendering sets lt to 0 when it sees the end).
    EXPECT_TRUE(p->NeedsDraw(0, -1));
    p->curwrite = -1;
    EXPECT_TRUE(p->NeedsDraw(0, -1)) << "lt not yet cleared by a rendering";
    p->lt = 0;
    EXPECT_FALSE(p->NeedsDraw(0, -1));
}

} // namespace
