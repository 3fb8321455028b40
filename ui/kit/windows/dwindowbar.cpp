/*
 * Draws a window's drag strip and moves the window with the pointer. MouseDown stores the window's
 * and the pointer's screen positions, and each MouseDrag works out the new place from those four
 * values, so a drag needs a press before it. Colours are read from the skin at each drawing.
 */
#include "ui/kit/windows/dwindowbar.h"

#include "base/globals/skincolors.h"
#include "platform/gui/cursor.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <QWidget>

using platform::Ref;

namespace {

// The close mark answers over the whole height on this many pixels.
constexpr std::int64_t closeMarkWidth = 16;

platform::Color windowColour() { return MoreGlobals::ListColors[17]; }

} // namespace

// Looked up at each use rather than stored, so the bar holds no pointer to a window that may go
// away.
QWidget& DWindowBar::window() const
{
    QWidget* w = parentr().windowm();
    if (!w)
        platform::throwMissingObject();
    return *w;
}

void DWindowBar::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t w = g->Width();
    const std::int64_t h = g->Height();
    g->ForeColor(Colormods::MixColors(imageModul::iconColor(), windowColour(), 0.2, 0.8));
    g->fillEntire();
    // Filling all but the outermost pixel leaves the mixed colour from the first fill as the
    // frame.
    g->ForeColor(windowColour());
    g->FillRect(1, 1, w - 2, h - 2);
    if (hasxb != 1)
        return;
    g->ForeColor(Colormods::MixColors(imageModul::iconColor(), windowColour(), 0.5, 0.5));
    g->TextSize(10);
    g->TextFont(QStringLiteral("System"));
    g->DrawStrTC(QStringLiteral("X"), 0, 3, g->TextHYC(-1, false, 1.0));
}

bool DWindowBar::MouseDown(std::int64_t x, std::int64_t, bool)
{
    // The close mark is tested first and returns before any drag origin is stored.
    if (hasxb == 1 && x < closeMarkWidth) {
        close();
        return false;
    }
    // Where the window and the pointer were on the screen: every drag keeps
    // the window at that offset to the pointer.
    const QWidget& w = window();
    OriginalLeft = w.x();
    OriginalTop = w.y();
    const QPoint pointer = platform::cursor::Position();
    OriginalX = pointer.x();
    OriginalY = pointer.y();
    return true;
}

void DWindowBar::MouseDrag(std::int64_t, std::int64_t)
{
    QWidget& w = window();
    const QPoint pointer = platform::cursor::Position();
    // Screen coordinates are used because the bar moves along with the window. With the window at
    // 100 and the press at 340, a pointer at 350 gives 350 + 100 - 340 = 110. Working from the
    // press, not the last step, keeps errors from adding up.
    w.move(int(pointer.x() + OriginalLeft - OriginalX), int(pointer.y() + OriginalTop - OriginalY));
}

void DWindowBar::Open()
{
    headingfill = nullptr;
    overbk = nullptr;
}

platform::Color DWindowBar::AltColor() const { return MoreGlobals::ListColors[0]; }

platform::Color DWindowBar::MainColor() const { return MoreGlobals::ListColors[1]; }

void DWindowBar::Build(const Ref<GrophicsCustom>&, bool) {}

// Build is virtual, so a derived bar's own version runs here.
void DWindowBar::Construct() { Build(nullptr, false); }
