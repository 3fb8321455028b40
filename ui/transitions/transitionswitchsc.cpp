/*
 * Shows the host's mode and turns the pointer's height into a new one. Presses, drags and releases
 * all go through MouseAction, which sets the mode by an interfaceEvents call of kind 2 and
 * redraws; drawing asks for it again with kind 0.
 */
#include "ui/transitions/transitionswitchsc.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;
using platform::Variant;

bool transitionswitchsc::ContentChanged() { return Mode() != LastMode; }

void transitionswitchsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t m = Mode();
    if (g && m >= 0 && m <= 2) {
        // The source offset selects the cell: mode 2 starts at 53 * 2 = 106.
        if (const Ref<giffext> picture = imageModul::giffe(QStringLiteral("ctransitionswitch")))
            g->DrawPicture(picture, 0, 0, cellWidth, cellHeight, 1.0, 0, cellHeight * m, cellWidth, cellHeight, false);
    }
    LastMode = Mode();
}

bool transitionswitchsc::MouseDown(std::int64_t, std::int64_t y, bool)
{
    MouseAction(y, false);
    return true;
}

void transitionswitchsc::MouseDrag(std::int64_t, std::int64_t y) { MouseAction(y, false); }

void transitionswitchsc::MouseUp(std::int64_t, std::int64_t y) { MouseAction(y, true); }

void transitionswitchsc::MouseAction(std::int64_t y, bool)
{
    // Heights outside the switch still pick a mode while dragging: -5 gives 2 and 70 gives 0.
    Setmode(y < 20 ? 2 : y < 34 ? 1 : 0);
    Draw(nullptr, false, false);
}

std::int64_t transitionswitchsc::Mode()
{
    const Variant answer = interfaceEvents(Variant(std::int64_t(0)), 0);
    return answer.IsNull() ? 0 : answer.IntegerValue();
}

void transitionswitchsc::Setmode(std::int64_t mode) { interfaceEvents(Variant(mode), 2); }
