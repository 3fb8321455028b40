// The zoom strips: indicator length, dragging at 67 px for the whole range
// with clamping, a strip without a view, linking of the two main decks'
// strips, and the vertical strip as a container slider (codes 2 and 21).

#include "wavetest.h"

#include "base/globals/globalsettings.h"
#include "platform/softlib.h"
#include "platform/gui/picture.h"
#include "platform/variant.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "tests/support/guiapp.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/host/pgui.h"

#include <QTest>
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturesets.h"

using platform::New;
using platform::Ref;

namespace {

class ZoomStrips : public wavetest::Fixture {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        wavetest::Fixture::SetUp();
        // The link setting is global, and the tests change it freely, so its value is kept for
        // TearDown().
        linked = Globals::samewavezoom;
        skintest::freshSkin();
        imageModul::UpdateSkin();
    }
    void TearDown() override
    {
        // Just the test with a real window makes a host. TearDown() also runs after a failed
        // ASSERT, so the window is destroyed here rather than at the end of that test.
        if (host)
            host->Destruct(0);
        host = nullptr;
        skintest::freshSkin();
        Globals::samewavezoom = linked;
        wavetest::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }
    Ref<wavetest::CountingWave> boundView()
    {
        const Ref<wavetest::CountingWave> v = view(404, 104);
        v->plass(deck());
        return v;
    }
    // At 69 by 21 the strip has 67 pixels for the range 0..1, with one pixel left over at either
    // end. Passing null gives a strip without a view.
    static Ref<fzoomsub> strip(const Ref<wavec>& v)
    {
        auto s = New<fzoomsub>();
        s->Constructor();
        s->wid = 69;
        s->hei = 21;
        s->wave = v;
        return s;
    }
    static std::int64_t drawnLength(const Ref<fzoomsub>& s)
    {
        const Ref<Pocture> target = New<Pocture>(69, 21, 32);
        // Drawing into an off-screen picture is enough for the strip to record in lasti the length
        // it has drawn.
        s->DrawContent(New<GrophicsCustom>(target), false, 0);
        return s->lasti;
    }
    bool linked = false;
    Ref<pgui> host;
};

TEST_F(ZoomStrips, IndicatorFollowsTheViewsZoom)
{
    const Ref<wavetest::CountingWave> v = boundView();
    const Ref<fzoomsub> s = strip(v);
    const struct {
        double zoom;
        std::int64_t length;
    } cases[] = {{0, 0}, {0.5, 33}, {1, 67}};
    // Lengths are cut, not rounded: 0.5 * 67 = 33.5 becomes 33.
    for (const auto& c : cases) {
        // Both shortcuts get the same value, so the result does not depend on which one the view
        // has selected.
        v->pZoomv = {c.zoom, c.zoom};
        EXPECT_EQ(s->valueint(), c.length);
        EXPECT_EQ(drawnLength(s), c.length);
        // drawnLength() has just stored the current length in lasti, so the strip has nothing to
        // redraw.
        EXPECT_FALSE(s->ContentChanged());
    }
    // 0.2 gives a length of 13, while the last one drawn was 67.
    v->pZoomv = {0.2, 0.2};
    EXPECT_TRUE(s->ContentChanged()) << "a zoom changed elsewhere redraws the strip";
}

TEST_F(ZoomStrips, SkinnedStripsShowTheBarFromTheirStartEdge)
{
    const Ref<wavetest::CountingWave> v = boundView();
    const Ref<fzoomsub> s = strip(v);
    auto vertical = New<fzoomsubvert>();
    vertical->Constructor();
    vertical->wid = 21;
    vertical->hei = 69;
    vertical->wave = v;
    const auto draw = [](const Ref<sc>& control, int w, int h) {
        const Ref<Pocture> p = New<Pocture>(w, h, 32);
        control->DrawContent(New<GrophicsCustom>(p), false, 0);
        // One common format without transparency lets pixels of two images be compared by colour
        // alone.
        return p->pv->image().convertToFormat(QImage::Format_RGB32);
    };
    v->pZoomv = {0, 0};
    // The strips at zoom 0 serve as the background: a pixel that differs from them belongs to the
    // bar.
    const QImage emptyH = draw(s, 69, 21);
    const QImage emptyV = draw(vertical, 21, 69);
    v->pZoomv = {0.5, 0.5};
    const QImage halfH = draw(s, 69, 21);
    const QImage halfV = draw(vertical, 21, 69);
    guitest::saveScreen(QStringLiteral("ui-deck-widgets"), QStringLiteral("zoomstrip-horizontal"), halfH);
    guitest::saveScreen(QStringLiteral("ui-deck-widgets"), QStringLiteral("zoomstrip-vertical"), halfV);
    EXPECT_EQ(s->lasti, 33);
    EXPECT_EQ(vertical->lasti, 33);
    // The horizontal bar covers x 1 to 33, the vertical one rows 35 to 67.
    EXPECT_NE(halfH.pixel(10, 10), emptyH.pixel(10, 10));
    EXPECT_NE(halfH.pixel(33, 10), emptyH.pixel(33, 10));
    // Pixel 34 is the first one beyond the 33-pixel bar. In the vertical strip, which fills from
    // the bottom, row 34 is the matching one above row 35.
    EXPECT_EQ(halfH.pixel(34, 10), emptyH.pixel(34, 10));
    EXPECT_NE(halfV.pixel(10, 67), emptyV.pixel(10, 67));
    EXPECT_NE(halfV.pixel(10, 35), emptyV.pixel(10, 35));
    EXPECT_EQ(halfV.pixel(10, 34), emptyV.pixel(10, 34));
}

TEST_F(ZoomStrips, DraggingClampsToTheRange)
{
    const Ref<wavetest::CountingWave> v = boundView();
    v->pZoomv = {0, 0};
    const Ref<fzoomsub> s = strip(v);
    ASSERT_TRUE(s->MouseDown(1, 10, false));
    // From the press at 1 to 68 is 67 pixels, the whole range, so the zoom goes from 0 to exactly
    // 1.
    s->MouseDrag(68, 10);
    EXPECT_DOUBLE_EQ(v->pzoom(), 1.0);
    s->MouseDrag(120, 10);
    EXPECT_DOUBLE_EQ(v->pzoom(), 1.0);
    s->MouseDrag(-40, 10);
    EXPECT_DOUBLE_EQ(v->pzoom(), 0.0);
    // The distance counts from the press, not from the last drag: 34 - 1 = 33 pixels. Overshooting
    // to 120 and -40 therefore leaves no offset behind, and the release itself sets the zoom.
    s->MouseUp(34, 10);
    EXPECT_NEAR(v->pzoom(), 33.0 / 67, 1e-12);

    const Ref<fzoomsub> loose = strip(nullptr);
    EXPECT_FALSE(loose->MouseDown(10, 10, false)) << "no view: no drag";
    EXPECT_EQ(loose->valueint(), 0);
}

TEST_F(ZoomStrips, LinkedStripsShareTheZoomUnlessBothShowTheWholeWave)
{
    const Ref<wavetest::CountingWave> a = boundView();
    const Ref<wavetest::CountingWave> b = boundView();
    a->pZoomv = {0, 0};
    b->pZoomv = {0.7, 0.7};
    const Ref<fzoomsub> sa = strip(a);
    const Ref<fzoomsub> sb = strip(b);
    // The link is set in both directions, as each strip knows just its own partner.
    sa->wave2control = sb;
    sb->wave2control = sa;

    // A choice of -1 follows the global setting, 0 keeps the strips apart and 1 links them,
    // whatever the setting says.
    const struct {
        bool setting;
        std::int64_t choice;
        bool shared;
    } cases[] = {{true, -1, true}, {false, -1, false}, {true, 0, false}, {false, 1, true}};
    for (const auto& c : cases) {
        Globals::samewavezoom = c.setting;
        sa->samewavezoomthisv = c.choice;
        a->pZoomv = {0, 0};
        b->pZoomv = {0.7, 0.7};
        ASSERT_TRUE(sa->MouseDown(0, 10, false));
        // Both zooms were put back just before, so 20 pixels give 20 / 67 for a, and b either
        // takes that value or keeps 0.7.
        sa->MouseUp(20, 10);
        EXPECT_NEAR(a->pzoom(), 20.0 / 67, 1e-12);
        EXPECT_NEAR(b->pzoom(), c.shared ? 20.0 / 67 : 0.7, 1e-12) << c.setting << " " << c.choice;
    }

    // Both decks in whole-wave mode: the zoom memories stay apart.
    Globals::samewavezoom = true;
    sa->samewavezoomthisv = -1;
    a->pla->wholewave = 1;
    b->pla->wholewave = 1;
    b->pZoomv = {0.7, 0.7};
    a->pZoomv = {0.1, 0.1};
    // Sharing is on as in the table's first row, yet b keeps its 0.7 through the call because both
    // decks show the whole wave.
    sa->Draw2();
    EXPECT_DOUBLE_EQ(b->pzoom(), 0.7);
}

TEST_F(ZoomStrips, ContextualClickTogglesWholeWaveOnBothLinkedDecks)
{
    const Ref<wavetest::CountingWave> a = boundView();
    const Ref<wavetest::CountingWave> b = boundView();
    const Ref<fzoomsub> sa = strip(a);
    const Ref<fzoomsub> sb = strip(b);
    // One direction is enough here, since the clicks go to sa alone.
    sa->wave2control = sb;
    host = New<pgui>();
    host->canvas()->resize(69, 21);
    host->Construct();
    host->unlock();
    host->adder(0, sa, 0, 0, false, false);
    host->canvas()->show();
    // The window must be on screen before mouse events are sent to it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host->canvas()));

    Globals::samewavezoom = true;
    QTest::mouseClick(host->canvas(), Qt::RightButton, {}, QPoint(30, 10));
    EXPECT_EQ(a->pla->wholewave, 1) << "toggled once, though applied twice";
    EXPECT_EQ(b->pla->wholewave, 1) << "the linked deck follows";
    // The second click starts with both decks at 1. Unlinked, it returns a to 0 and leaves b
    // untouched.
    Globals::samewavezoom = false;
    QTest::mouseClick(host->canvas(), Qt::RightButton, {}, QPoint(30, 10));
    EXPECT_EQ(a->pla->wholewave, 0);
    EXPECT_EQ(b->pla->wholewave, 1) << "unlinked";
}

// A vertical strip whose container answers code 0 and records the rest.
class RecordingVertical : public fzoomsubvert {
public:
    // Code 0 asks the container for the current value; other codes report a new one, which is kept
    // in order of arrival. The name has to be the strip's own s_name.
    platform::Variant interfaceEvents(const QString& name, const platform::Variant& value, std::int64_t code) override
    {
        if (code == 0)
            return platform::Variant(current);
        sent.emplace_back(code, value.DoubleValue());
        EXPECT_EQ(name, s_name);
        return {};
    }
    // Reported values are not written back here, so the container goes on answering 0.25 during
    // the whole drag.
    double current = 0.25;
    std::vector<std::pair<std::int64_t, double>> sent;
};

TEST_F(ZoomStrips, VerticalStripWithoutAViewIsAContainerSlider)
{
    auto s = New<RecordingVertical>();
    s->Constructor();
    s->s_name = QStringLiteral("zoom");
    s->wid = 21;
    s->hei = 69;
    EXPECT_EQ(s->valueint(), 16) << "0.25 x 67";
    ASSERT_TRUE(s->MouseDown(10, 50, false));
    s->MouseDrag(10, 40);
    // 150 pixels above the press is far more than the range, so the value is held at 1.0.
    s->MouseDrag(10, -100);
    // The integer division gives 33, so the release is at y 17, which is 33 pixels above the
    // press: 0.25 + 33 / 67.
    s->MouseUp(10, 50 - 67 / 2);
    // One report each for the press, the two drags and the release. The size is asserted first
    // because the lines below index the list.
    ASSERT_EQ(s->sent.size(), 4u);
    EXPECT_EQ(s->sent[0].first, 2);
    EXPECT_DOUBLE_EQ(s->sent[0].second, 0.25) << "the press sends the unchanged value";
    EXPECT_EQ(s->sent[1].first, 2);
    EXPECT_NEAR(s->sent[1].second, 0.25 + 10.0 / 67, 1e-12) << "moving up raises the value";
    EXPECT_DOUBLE_EQ(s->sent[2].second, 1.0);
    // The release reports with code 21 instead of 2, which lets a container tell the final value
    // from those during the drag.
    EXPECT_EQ(s->sent[3].first, 21);
    EXPECT_NEAR(s->sent[3].second, 0.25 + 33.0 / 67, 1e-12);

    // Bound to a view: a 69-px strip shows 67 px of bar at zoom 1.
    const Ref<wavetest::CountingWave> v = boundView();
    v->pZoomv = {1, 1};
    auto bound = New<fzoomsubvert>();
    bound->Constructor();
    bound->wid = 21;
    bound->hei = 69;
    bound->wave = v;
    EXPECT_EQ(bound->valueint(), 67);
}

} // namespace
