// The host canvas's size and place: from the stored interface position
// (once, at its first drawing, and when a window places it), the window's
// interface shift, the trimming of its controls to its size and the height
// its controls need.
#include "ui/kit/host/pgui.h"

#include "app/appobject.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "ui/kit/host/pguiposition.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/windows/mainwindowview.h"

#include <QWidget>

#include <algorithm>

using platform::Ref;

namespace {

// 0 and -1 both count as not stored. As -1 is also the mark for centring, a rectangle of -1, -1,
// 0, 0 has nothing set, while -1, -1, 800, 0 has.
bool isSet(std::int64_t v) { return v != 0 && v != -1; }

// A stored width or height of 0 or less would leave the canvas without
// area: the canvas keeps its own size in that direction.
std::int64_t storedOr(std::int64_t stored, std::int64_t own) { return stored > 0 ? stored : own; }

} // namespace

// Sizes and places the window once. smsc_inited is set only after all conditions hold, so a call
// made before the canvas sits in its window leaves the work to a later one.
void pgui::Smsc_initgen()
{
    QWidget* view = canvasIfMade();
    auto* window = view ? dynamic_cast<::windowm*>(view->window()) : nullptr;
    if (!window || window == view)
        return;
    if (smsc_noinit == 1 || smsc_inited == 1 || !prefmo::setpguiPosIs(0))
        return;
    smsc_inited = 1;
    smsc_origwh = {width(), height()};
    const auto& stored = prefmo::interfaceltwh;
    // The stored size can only shrink the canvas: at width 1000, a stored 800 gives 800, while
    // 1200 or 0 gives 1000.
    const std::int64_t w = std::min(width(), storedOr(stored[2], width()));
    const std::int64_t h = std::min(height(), storedOr(stored[3], height()));
    view->resize(int(w), int(h));
    ::windowm* const mainWindow = Globals::mainView().window();
    const Ref<pgui> mainHost = Globals::mainView().canvas();
    // After the launch the window opens over the main window's canvas; before that, or without a
    // main canvas, it goes to the stored left and top.
    if (app().LaunchFinished && mainWindow && mainHost && mainHost->canvasIfMade()) {
        QWidget* mainCanvas = mainHost->canvasIfMade();
        window->move(mainWindow->x() + mainCanvas->x(), mainWindow->y() + mainCanvas->y());
    } else {
        window->move(int(stored[0]), int(stored[1]));
    }
    window->resize(int(w), int(h));
}

// Takes over the window's shift and redraws everything with it; without a window it throws.
void pgui::Smsc_upd()
{
    ::windowm* window = windowmm();
    if (!window)
        platform::throwMissingObject();
    smsc_x = window->smsc_x;
    smsc_y = window->smsc_y;
    DrawAll(nullptr, false, 0);
}

// Marks everything for redrawing only when the size differs from the one seen at the last call.
void pgui::CheckWidthHeight()
{
    if (width() == lastwidth && height() == lastheight)
        return;
    lastwidth = width();
    lastheight = height();
    DirtAll();
}

// Runs Smsc_initgen first, because that may shrink the canvas the controls are trimmed to. The
// trimming changes wid and hei themselves, so a canvas enlarged later does not bring the old sizes
// back.
void pgui::reducewhtoFit()
{
    Smsc_initgen();
    const std::int64_t w = width();
    const std::int64_t h = height();
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        sc& c = *Controls[i];
        // Controls starting outside the canvas are left alone, as trimming them would give a width
        // or height of 0 or less. On a canvas 300 wide, a control at 250 with width 100 becomes 50
        // wide.
        if (c.lef < 0 || c.lef >= w || c.topp < 0 || c.topp >= h)
            continue;
        if (w < c.lef + c.wid)
            c.wid = w - c.lef;
        if (h < c.topp + c.hei)
            c.hei = h - c.topp;
    }
    DrawAll(nullptr, false, 0);
}

// Returns the height really set, not the one passed: 100 gives 127.
std::int64_t pgui::SetHeight(std::int64_t value)
{
    canvas()->resize(canvas()->width(), int(value + 27));
    return value + 27;
}

// The lowest bottom edge of all controls, whatever their group; 0 without controls.
std::int64_t pgui::totalHeight()
{
    std::int64_t bottom = 0;
    for (const Ref<sc>& c : Controls)
        bottom = std::max(bottom, c->topp + c->hei);
    return bottom;
}

// The argument is ignored; the controls decide. With the lowest edge at 200 and the canvas at y
// 30, the canvas becomes 210 high and the window 240.
void pgui::SetHeightBy(std::int64_t)
{
    QWidget* view = canvas();
    view->resize(view->width(), int(totalHeight() + 10));
    if (QWidget* window = windowm())
        window->resize(window->width(), view->height() + view->y());
}

namespace prefmo {

void setpguipos(pgui& host, QWidget* companion, std::int64_t stripHeight)
{
    if (!Globals::Prefs)
        platform::throwMissingObject();
    QWidget* view = host.canvas();
    QWidget* window = view->parentWidget();
    const int windowWidth = window ? window->width() : view->width();
    const int windowHeight = window ? window->height() : view->height();
    const auto& stored = interfaceltwh;
    if (interfacepositioning() == 1) {
        // Stays 0 when positioning is on but nothing is stored; the canvas then fills the window
        // as well.
        host.positioned = 0;
        if (std::any_of(stored.cbegin(), stored.cend(), isSet)) {
            const std::int64_t w = storedOr(stored[2], view->width());
            const std::int64_t h = storedOr(stored[3], view->height());
            host.positioned = 1;
            // Half the free space, cut to whole pixels: 1000 outside and 801 inside give 99. A
            // canvas larger than the window gets 0.
            const auto centred = [](int outer, std::int64_t inner) {
                return platform::Trunc(std::max(0.0, double(outer - inner) / 2));
            };
            const std::int64_t left = stored[0] == -1 ? centred(windowWidth, w) : stored[0];
            const std::int64_t top = stored[1] == -1 ? centred(windowHeight, h) : stored[1];
            view->setGeometry(int(left), int(top), int(w), int(h));
            // The strip height matters only with a companion. For a height of 600 and a strip of
            // 40, the companion starts 40 lower and is 560 high.
            if (companion) {
                view->resize(int(w), int(stripHeight));
                companion->setGeometry(int(left), int(top + stripHeight), int(w), int(h - stripHeight));
            }
            return;
        }
    }
    // Without a parent widget these are the canvas's own sizes, so only its place changes. The
    // companion is not touched here.
    view->setGeometry(0, 0, windowWidth, windowHeight);
}

} // namespace prefmo
