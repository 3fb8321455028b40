/*
 * Painting goes through a back buffer: a paint makes sure the buffer has the canvas's size,
 * redraws it if it is stale, then copies it to the screen. drawn_ is that staleness mark; a new
 * picture or a new buffer clears it, and repaints in between reuse what was drawn.
 */
#include "ui/kit/platform/maskedimageview.h"

#include "platform/gui/graphics.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/windows/windowm.h"

#include <QPalette>

namespace {

// The background colour of the window that holds the canvas: the window
// base's own colour, else the widget's palette.
platform::Color holderColour(const QWidget& canvas)
{
    if (const auto* window = dynamic_cast<const windowm*>(canvas.window()))
        return window->BackColor();
    const QColor colour = canvas.palette().color(QPalette::Window);
    return {std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue()), 0};
}

} // namespace

maskedimageview::maskedimageview(QWidget* parent) : platform::Canvas(parent) {}

maskedimageview::~maskedimageview() = default;

void maskedimageview::set(const platform::Ref<Pocture>& picture)
{
    pp = picture ? picture->pv : nullptr;
    drawn_ = false;
    update();
}

void maskedimageview::Event_drawalle(const platform::Ref<Grophics>& graphics) { Draw(graphics); }

platform::Ref<Grophics> maskedimageview::mainGraphics()
{
    // A new buffer holds none of the earlier drawing, so the flag has to fall together with the
    // replacement.
    if (!buffer_ || buffer_->width() != std::max(width(), 1) || buffer_->height() != std::max(height(), 1)) {
        buffer_ = platform::New<Pocture>(width(), height(), 32);
        drawn_ = false;
    }
    return buffer_->Grophics();
}

void maskedimageview::Draw(const platform::Ref<Grophics>&)
{
    const platform::Ref<Grophics> g = mainGraphics();
    g->ForeColor(holderColour(*this));
    g->FillRect(0, 0, width(), height());
    // Set before the picture is tested, so a canvas without one counts as drawn once its
    // background is filled.
    drawn_ = true;
    if (!pp)
        return;
    // Half the difference, cut towards zero: a canvas 100 wide places a 41 wide picture at 29
    // (from 29.5), and a 140 wide one at -20, losing 20 columns on each side.
    const auto x = std::int64_t((double(width()) - pp->Width()) / 2);
    const auto y = std::int64_t((double(height()) - pp->Height()) / 2);
    g->DrawPicture(platform::New<Pocture>(pp), x, y, -10000, -10000, 0, 0, -10000, -10000, 1.0, false, false);
}

void maskedimageview::Paint(const platform::Ref<platform::Graphics>& graphics, const QList<QRect>&)
{
    // Has to come before drawn_ is read, because a resize is noticed here and clears the flag.
    const platform::Ref<Grophics> buffer = mainGraphics();
    if (!drawn_)
        Event_drawalle(buffer);
    graphics->DrawPicture(*buffer_->pv, 0, 0, buffer_->width(), buffer_->height(), 0, 0, buffer_->width(),
                          buffer_->height());
}
