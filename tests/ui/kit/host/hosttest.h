// Shared pieces of the host canvas tests: a control that fills itself with
// one colour, a host canvas that records what reaches it, and a fixture
// with a manual clock, known skin colours and a zoom of 1.
#pragma once

#include "base/globals/skincolors.h"
#include "platform/clock.h"
#include "platform/gui/graphics.h"
#include "platform/gui/picture.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include "tests/support/guiapp.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace hosttest {

// Gives the host canvas tests a known setting and ways to see what the canvas did. The fixture
// swaps in a manual clock, fixed skin colours and a zoom of 1, and makeHost builds a canvas ready
// to draw. Controls that count their calls and a host that records events, paints and screen
// copies supply the evidence, while back and at read pixels from the back buffer. What the fixture
// changes in the shared colour table and zoom it saves first and puts back in TearDown.
inline const platform::Color background{0x30, 0x40, 0x50};
inline const platform::Color panel{0x60, 0x20, 0x60};

// A control that paints its whole buffer in one colour.
class Filled : public sc {
public:
    explicit Filled(platform::Color c = platform::Color{255, 0, 0}) : colour(c) {}
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t) override
    {
        // Counted before the throw, so a failed paint is included in the number.
        ++paints;
        if (throwOnce) {
            // Cleared before throwing, so the next paint of the same control succeeds and a test
            // can watch the canvas recover.
            throwOnce = false;
            throw std::runtime_error("painting failed");
        }
        g->ForeColor(colour);
        g->fillEntire();
    }
    void Draw(const platform::Ref<GrophicsCustom>& context, bool flag1, bool flag2) override
    {
        // Counts calls to Draw apart from DrawContent, so a test can tell a control being drawn
        // from one whose content is painted anew.
        ++draws;
        sc::Draw(context, flag1, flag2);
    }
    bool doubleClick(std::int64_t, std::int64_t) override
    {
        ++doubleClicks;
        return false;
    }
    bool MouseDown(std::int64_t, std::int64_t, bool) override
    {
        ++presses;
        return true;
    }
    platform::Color colour;
    bool throwOnce = false;
    int paints = 0;
    int draws = 0;
    int doubleClicks = 0;
    int presses = 0;
};

// Records the input events, the paints and the copies to the screen.
class Host : public pgui {
public:
    // Replaces the canvas's own search for a control. With a pressTarget the press goes straight
    // to it in its local coordinates, so x 70 on a control at 50 arrives as 20; without one,
    // takePress is the answer.
    bool Event_DMouseDown(std::int64_t x, std::int64_t y) override
    {
        downs.push_back({x, y});
        if (pressTarget)
            return pressTarget->MouseDownAction(x - pressTarget->lef, y - pressTarget->topp);
        return takePress;
    }
    void Event_DMouseDrag(std::int64_t x, std::int64_t y, bool item) override { drags.push_back({x, y, item}); }
    void Event_DMouseDragRepeat(std::int64_t x, std::int64_t y) override { repeats.push_back({x, y}); }
    void Event_DMouseUp(std::int64_t x, std::int64_t y, bool item) override { ups.push_back({x, y, item}); }
    void Event_DmouseWheel(std::int64_t x, std::int64_t y, std::int64_t v, std::int64_t h) override
    {
        wheels.push_back({x, y, v, h});
    }
    void Handle_Paint(const platform::Ref<platform::Graphics>& g, const QList<QRect>& areas) override
    {
        // Recorded first and then handed on, so the real painting still happens.
        paintAreas.push_back(areas);
        pgui::Handle_Paint(g, areas);
    }
    void drawToScreen(std::int64_t mode, const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                      std::int64_t w, std::int64_t h, std::int64_t sx, std::int64_t sy, std::int64_t sw,
                      std::int64_t sh) override
    {
        // Copies of other modes are drawn but not recorded. A width or height of -10000 means the
        // picture's own, which is resolved here so that tests can compare real sizes.
        if (mode == 0)
            screenCopies.push_back(QRect(int(x), int(y), int(w == -10000 && picture ? picture->width() : w),
                                         int(h == -10000 && picture ? picture->height() : h)));
        pgui::drawToScreen(mode, picture, x, y, w, h, sx, sy, sw, sh);
    }

    bool takePress = true;
    platform::Ref<sc> pressTarget;
    std::vector<std::vector<std::int64_t>> downs, drags, repeats, ups, wheels;
    std::vector<QList<QRect>> paintAreas;
    std::vector<QRect> screenCopies;
};

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.set(1e9);
        // Saved before the two entries below are overwritten, as TearDown restores the whole table
        // from this copy.
        savedColours = MoreGlobals::ListColors;
        MoreGlobals::ListColors[17] = background;
        MoreGlobals::ListColors[21] = panel;
        savedZoom = ProGrophics::GUIzoom;
        savedZoom2 = ProGrophics::guizoom2;
        ProGrophics::GUIzoom = 1.0;
        ProGrophics::guizoom2 = 1.0;
        imageModul::lockedm1 = 0;
    }
    void TearDown() override
    {
        MoreGlobals::ListColors = savedColours;
        ProGrophics::GUIzoom = savedZoom;
        ProGrophics::guizoom2 = savedZoom2;
        // A test that never called makeHost leaves this null, as the derived input fixture does
        // with its own canvas.
        if (host)
            host->Destruct(0);
    }

    // A constructed, unlocked host canvas of that size.
    platform::Ref<Host> makeHost(int width, int height)
    {
        host = platform::New<Host>();
        host->canvas()->resize(width, height);
        // The size is set before Construct, and unlock comes last.
        host->Construct();
        host->unlock();
        return host;
    }
    static platform::Ref<Filled> filled(platform::Color colour, std::int64_t l, std::int64_t t, std::int64_t w,
                                        std::int64_t h)
    {
        auto control = platform::New<Filled>(colour);
        control->bounder(l, t, w, h);
        return control;
    }
    // The back buffer as an image.
    QImage back() const { return host->dbpv->pv->image(); }

    platform::ManualClock clock;
    // Refers to the clock above, so it must be declared after it: it is then built later and
    // destroyed earlier.
    platform::ScopedClockSource clockInstalled{clock};
    platform::Ref<Host> host;
    std::array<platform::Color, 30> savedColours{};
    double savedZoom = 1.0;
    double savedZoom2 = 1.0;
};

inline platform::Color at(const QImage& image, int x, int y)
{
    // The alpha part of the pixel is dropped. The point must lie inside the image.
    const QRgb p = image.pixel(x, y);
    return platform::Color{std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
}

} // namespace hosttest
