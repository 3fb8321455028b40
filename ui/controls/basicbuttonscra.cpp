/*
 * Passes the base button's events to the container as numbered codes, nearly all through send, and
 * draws a caption in place of the icon when there is one. Codes without a value of their own carry
 * 0.
 */
#include "ui/controls/basicbuttonscra.h"

#include "base/globals/globalobjects.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Variant;

// The argument order turns round here: code first for send, value first for interfaceEvents.
void basicbuttonscra::send(std::int64_t code, const Variant& value) { interfaceEvents(value, code); }

bool basicbuttonscra::Downr(std::int64_t, std::int64_t)
{
    send(46, Variant(std::int64_t(0)));
    return false;
}

void basicbuttonscra::action() { send(10, Variant(std::int64_t(0))); }
// Shares code 47 with the auto-repeat tick, which sends an integer 0 instead of a double.
void basicbuttonscra::Dragaction(double distance) { send(47, Variant(distance)); }
void basicbuttonscra::upaction() { send(23, Variant(std::int64_t(0))); }
void basicbuttonscra::upactionvalid() { send(6, Variant(std::int64_t(0))); }

bool basicbuttonscra::Downvalueskin() const { return imageModul::skininverted ? !DownValue : DownValue; }

// The press first writes false to the container, then the action follows.
void basicbuttonscra::pressvalue() { setvaluevariant_action(Variant(false)); }
// An auto-repeat tick while held.
void basicbuttonscra::repeataction() { send(47, Variant(std::int64_t(0))); }

void basicbuttonscra::DrawIcon(const platform::Ref<GrophicsCustom>& g)
{
    if (label.isEmpty()) {
        basicbuttonsc::DrawIcon(g);
        return;
    }
    g->ForeColor(imageModul::iconColor());
    g->TextSize(11);
    g->TextFont(QStringLiteral("System"));
    // Half the free width, cut to whole pixels: width 40 and text 25 give 7.5, so 7.
    const std::int64_t x = platform::Trunc((double(Diwid()) - g->strWid(label, 0)) / 2);
    g->DrawStrTC(label, 0, x, g->TextHYC(-1, false, 1));
}
