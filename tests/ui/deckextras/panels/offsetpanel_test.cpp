// The offset-play panel on an offscreen canvas with the generated skin and
// an owner that adds a stand-in view and the remaining-time display and
// answers the controls: the controls in their order at their places with
// their pictures, the play button's face following the preview state
// (pixels against the button strip), and QTest presses on "play", "active"
// and drags on "zoom".
#include "panelstest.h"

#include "platform/variant.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/transitions/offsetplaybackgroundsc.h"

#include <algorithm>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Puts the panel between a real canvas and a scripted owner, so that both directions of the
// traffic can be checked. The owner's state lives in plain members: the panel reads it through the
// interfaceEvent callback with kind 0, and presses change it through the same callback with kind
// 2. SetUp has to install both callbacks before Construct, and each test then compares canvas
// pixels with strip pictures, or the members with what a mouse gesture should have left in them.
class OffsetPanel : public panelstest::Fixture {
protected:
    void SetUp() override
    {
        panelstest::Fixture::SetUp();
        panel = New<offsetplaybackgroundsc>();
        panel->Constructor();
        panel->wid = 1024;
        panel->hei = 148;
        view = New<hosttest::Filled>(platform::Color{0x30, 0x30, 0x38});
        view->wid = 906;
        view->hei = 142;
        // Has to be set before Construct, which places these two controls after the panel's own
        // three.
        panel->eadders = [this] {
            panel->adder(0, view, 3, 3, false);
            panel->Remaining = New<smalltimedisplaysc>();
            panel->Remaining->Constructor();
            panel->Remaining->wid = 62;
            panel->Remaining->hei = 16;
            panel->adder(0, panel->Remaining, 927, 11, false);
            return true;
        };
        // Kind 0 asks for the current value and kind 2 reports a change; only changes are logged,
        // so repeated queries while drawing don't disturb the list. Any other name or kind gets an
        // empty Variant.
        panel->interfaceEvent = [this](const QString& name, const Variant& value, std::int64_t kind) {
            if (kind == 2)
                changes.append(name);
            if (name == QLatin1String("play"))
                return kind == 0 ? Variant(playing) : Variant();
            if (name == QLatin1String("active")) {
                // The passed value is ignored and the state flipped, so two clicks restore it.
                if (kind == 2)
                    enabled = !enabled;
                return kind == 0 ? Variant(enabled) : Variant();
            }
            if (name == QLatin1String("zoom")) {
                if (kind == 2)
                    zoom = value.DoubleValue();
                return kind == 0 ? Variant(zoom) : Variant();
            }
            return Variant();
        };
        panel->Construct();
        place(panel, 1024, 148);
    }
    void TearDown() override
    {
        // Both callbacks capture this fixture, so they are cleared before the panel reference is
        // dropped and the base tears down.
        panel->eadders = nullptr;
        panel->interfaceEvent = nullptr;
        panel = nullptr;
        panelstest::Fixture::TearDown();
    }
    // The panel sits at the canvas origin, so its controls' offsets serve directly as canvas
    // points: the play button gives (953 + 33, 50 + 18) = (986, 68).
    static QPoint centre(const Ref<sc>& c) { return QPoint(int(c->lef + c->wid / 2), int(c->topp + c->hei / 2)); }
    // Frame k of a four-frame button strip.
    static QImage face(const Ref<giffext>& strip, int k, int h)
    {
        // The frames are stacked vertically: frame 2 of a strip with height 37 starts at row 74.
        return strip->p()->pv->image().copy(0, k * h, int(strip->width()), h).convertToFormat(QImage::Format_RGB32);
    }
    QImage shown(const Ref<sc>& c)
    {
        return frame(QRect(int(c->lef), int(c->topp), int(c->wid), int(c->hei))).convertToFormat(QImage::Format_RGB32);
    }

    Ref<offsetplaybackgroundsc> panel;
    Ref<hosttest::Filled> view;
    bool playing = false;
    bool enabled = true;
    double zoom = 0.25;
    QStringList changes;
};

TEST_F(OffsetPanel, ItsControlsStandInOrderAtTheirPlacesWithTheirPictures)
{
    struct Place {
        Ref<sc> control;
        const char* name;
        std::int64_t lef, topp, wid, hei;
    };
    const Place places[] = {
        {panel->playbutton, "play", 953, 50, 66, 37},   {panel->activebutton, "active", 993, 4, 27, 31},
        {panel->zoom, "zoom", 918, 48, 21, 69},         {view, "", 3, 3, 906, 142},
        {panel->Remaining, "", 927, 11, 62, 16},
    };
    ASSERT_EQ(panel->Controls.size(), std::size(places));
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Place& p = places[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->Controls[i], p.control) << "the panel's three, then the owner's";
        // The owner's two controls have an empty name in the table, which skips the name check.
        if (*p.name)
            EXPECT_EQ(p.control->s_name, QString::fromLatin1(p.name));
        EXPECT_EQ(std::vector<std::int64_t>({p.control->lef, p.control->topp, p.control->wid, p.control->hei}),
                  std::vector<std::int64_t>({p.lef, p.topp, p.wid, p.hei}));
    }
    EXPECT_EQ(panel->playbutton->pic, imageModul::giffe(QStringLiteral("croffsetplay")));
    EXPECT_EQ(panel->activebutton->pic, imageModul::giffe(QStringLiteral("croffsetcheck")));
    EXPECT_FALSE(panel->zoom->wave) << "a plain value strip";

    panel->Remaining->Digits(QStringLiteral("00:12.50"));
    EXPECT_TRUE(save(QStringLiteral("offsetplay-panel"), frame(QRect(0, 0, 1024, 148))));
}

TEST_F(OffsetPanel, ThePlayButtonShowsPressedExactlyWhileThePreviewPlays)
{
    const Ref<giffext> strip = panel->playbutton->pic;
    // The second false proves that the face also returns from pressed to normal.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        playing = on;
        // Changing the member notifies nobody; the button has to query its owner again.
        panel->playbutton->Refresh();
        EXPECT_EQ(shown(panel->playbutton), face(strip, on ? 2 : 0, 37));
    }
    enabled = true;
    panel->activebutton->Refresh();
    EXPECT_EQ(shown(panel->activebutton), face(panel->activebutton->pic, 2, 31)) << "the check follows its answer";
}

TEST_F(OffsetPanel, PressesReachTheOwnerAndTheZoomStripTurnsADragIntoAValue)
{
    click(centre(panel->playbutton));
    // One click must report exactly one change, not one each for press and release.
    EXPECT_EQ(changes, QStringList{QStringLiteral("play")});

    // "active" twice: back where it started.
    for (const bool expected : {false, true}) {
        click(centre(panel->activebutton));
        EXPECT_EQ(enabled, expected);
    }

    // 67 pixels for the whole range, kept within 0 and 1.
    struct Drag {
        int dy;  // upwards positive
        double from, to;
    };
    // The drag is relative to the starting value: 34 pixels up from 0.25 give about 0.757. The
    // first and last rows would reach 1.25 and -0.5 and are clamped; their end points, y 15 and y
    // 149, also lie outside the strip.
    const Drag drags[] = {{67, 0.25, 1.0}, {34, 0.25, 0.25 + 34.0 / 67}, {-20, 0.5, 0.5 - 20.0 / 67}, {-67, 0.5, 0.0}};
    const QPoint start = centre(panel->zoom);
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.dy);
        zoom = d.from;
        press(start);
        // Canvas y grows downwards, so an upward distance is subtracted.
        drag(start - QPoint(0, d.dy));
        release(start - QPoint(0, d.dy));
        EXPECT_NEAR(zoom, d.to, 1e-9);
    }
}

} // namespace
