// Presses and drags on the library tab strip, tested against the layout the
// last drawing recorded: a tab's clear button closes it, the tab itself
// becomes current, the plus button after the last tab adds one, and a drag
// held over a tab switches to it.
#include "ui/library/ptabviesc.h"

using platform::Ref;

namespace {

// The tab whose drawn span holds x; -1 for none.
std::int64_t drawnTabAt(const ptabviesc& strip, std::int64_t x)
{
    for (qsizetype i = 0; i < strip.TabLeft.size() && i < strip.TabWidth.size(); ++i)
        if (strip.TabLeft[i] <= x && x <= strip.TabLeft[i] + strip.TabWidth[i])
            return i;
    return -1;
}

// Whether x lies on the plus button, 3 pixels after the last tab.
bool onPlusButton(const ptabviesc& strip, std::int64_t x)
{
    if (strip.TabLeft.isEmpty() || strip.TabWidth.size() < strip.TabLeft.size())
        return false;
    const std::int64_t end = strip.TabLeft.last() + strip.TabWidth[strip.TabLeft.size() - 1];
    const std::int64_t plusWidth = strip.PlusButton ? strip.PlusButton->width() : 0;
    return end + 3 <= x && x < end + 9 + plusWidth;
}

} // namespace

bool ptabviesc::showcontextualmenu(std::int64_t, std::int64_t) { return false; }

bool ptabviesc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (RightClick() && showcontextualmenu(x, y))
        return true;
    if (TabLeft.isEmpty())
        return false;
    const std::int64_t i = drawnTabAt(*this, x);
    if (i >= 0) {
        const std::int64_t clearLeft = i < TabClearLeft.size() ? TabLeft[i] + TabClearLeft[i] : -1000;
        const double clearWidth = ClearButton ? double(ClearButton->width()) * last_scaling : 0.0;
        if (clearLeft <= x && double(x) <= double(clearLeft) + clearWidth) {
            DeleteTab(i, 0);
        } else {
            ChangeTab(i, false, false);
        }
        Draw(nullptr, false, false);
        return false;
    }
    if (onPlusButton(*this, x))
        AddTab(0, nullptr);
    return false;
}

bool ptabviesc::DragOver(std::int64_t x, std::int64_t, const Ref<InternalDragItem>&)
{
    for (qsizetype i = 0; i < TabLeft.size() && i < TabWidth.size(); ++i)
        if (TabLeft[i] <= x && x <= TabLeft[i] + TabWidth[i]) {
            ChangeTab(i, false, false);
            Draw(nullptr, false, false);
        }
    return false;
}

void ptabviesc::Open()
{
    StoredLeft = nullptr;
    StoredMiddle = nullptr;
    StoredRight = nullptr;
    Draw(nullptr, false, false);
}

std::int64_t ptabviesc::xtotabindex(std::int64_t x) const
{
    const std::int64_t i = drawnTabAt(*this, x);
    if (i >= 0)
        return i;
    return onPlusButton(*this, x) ? -1 : 0;
}
