// The edit field's drawing: the label at the left, the cached frame (or
// the faint one while disabled), the selection or the blinking caret, each
// character on its own at its map position, the dimmed extension after the
// text and the placeholder of an empty, unfocused field; and the frame
// pictures themselves.
#include "ui/kit/editfields/editfieldsc.h"

#include "base/common/texthelpers.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "platform/clock.h"
#include "platform/gui/colorhsv.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/editfields/editfieldramps.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using editfieldramps::rampIntoMask;
using editfieldramps::roundMask;
using platform::Color;
using platform::Ref;

namespace {

// The mix leans on the text colour: 60% of its hue and brightness and 80% of its saturation. A
// text value of 1.0 with a display value of 0.5 gives 0.6 + 0.2 = 0.8.
Color selectionColour()
{
    return platform::HSV(0.6 * MoreGlobals::texthueval() + 0.4 * MoreGlobals::hueval(),
                         0.8 * MoreGlobals::textsaturationval() + 0.2 * MoreGlobals::saturationval(),
                         0.6 * MoreGlobals::textvalueval() + 0.4 * MoreGlobals::displayvalue());
}

void drawFieldPicture(const Ref<GrophicsCustom>& g, const Ref<Pocture>& picture, std::int64_t x)
{
    g->DrawPicture(picture, x, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
}

} // namespace

void editfieldsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // Clearing Modified and recording the three states below makes ContentChanged return false
    // until one of them differs again.
    Modified = false;
    // CreateMap writes no entries for an empty text, so entry 1 is set here. Without it the caret
    // of an empty field could land at x 0 or at an older margin.
    CharMap(1, AREALEFTSPACE());
    lastfocus = mehasfocus;
    lastenabled = Enabledval;
    lastlocked = Lockedval;

    g->TextFont(Globals::ListTextFont);
    g->TextSize(12);
    const std::int64_t y = Globals::textHYC(g, -1);
    if (!labelv.isEmpty()) {
        g->ForeColor(imageModul::ListColor_Text());
        g->DrawStrTC(labelv, 0, 2, y);
    }

    // The frame is cached and rebuilt when the width right of the label changes, or after Open has
    // dropped it.
    if (!p || p->width() != wid - AREALEFTSPACEv())
        CreateBackground();
    if (!p)
        return;
    drawFieldPicture(g, Enabled() ? p : hp, AREALEFTSPACEv());

    const std::int64_t textHeight = g->TextHeight();
    const std::int64_t top = (hei - textHeight) / 2;
    if (!s_disabledget) {
        // A selection takes the caret's place; a disabled field that has one draws neither.
        if (SelLength() != 0) {
            if (Enabled()) {
                g->ForeColor(selectionColour());
                g->BevelFillRoundRectTC(SelAreaLeft(), top, SelAreaWidth(), textHeight, 3, true);
            }
        } else if (mehasfocus && Enabled() && !BlinkCursor()) {
            // BlinkCursor returns true for the hidden phase, hence the negated test above.
            g->ForeColor(MoreGlobals::ListColors[1]);
            g->FillRect(SelAreaLeft(), top, 1, textHeight);
        }
    }

    g->ForeColor(imageModul::ListColor_Text());
    g->TextFont(Globals::ListTextFont);
    g->TextSize(12);
    const std::int64_t n = NumChars();
    // Drawing by map position keeps the glyphs in line with the caret, the selection and the mouse
    // hits, which read the same map.
    for (std::int64_t k = 1; k <= n; ++k)
        g->DrawStrTC(Char(k), -1, CharMap(k), y);

    // A text that already ends in the extension, such as "kick.wav" with extt "wav", does not get
    // it a second time.
    if (!extt.isEmpty() && !MoreGlobals::RightIs(TextValue, "." + extt)) {
        g->ForeColor(Colormods::Mix2Colors(imageModul::ListColor_Text(), imageModul::ListColor_Back(), 0.5));
        g->DrawStrTC("." + extt, 0, CharMap(n + 1), y);
        g->ForeColor(imageModul::ListColor_Text());
    }

    if (!mehasfocus && !defaultv.isEmpty() && TextValue.isEmpty())
        g->DrawStrTC(defaultv, 0, AREALEFTSPACE(), y);
}

// Positions count from 0 and map entries from 1, so a caret at position 3 sits at entry 4, the
// left edge of the fourth character.
std::int64_t editfieldsc::SelAreaLeft() const { return CharMap(SelStart() + 1); }

std::int64_t editfieldsc::SelAreaWidth() const { return CharMap(SelStart() + SelLength() + 1) - SelAreaLeft(); }

// Both frames come from one drawing: background colour, then the text colour fading over the lower
// half. A height of 25 gives a shade 12 high, placed at y 13.
void editfieldsc::CreateBackground()
{
    p = Globals::DNewPocture(wid - AREALEFTSPACEv(), hei);
    if (!p)
        return;
    Globals::FillEntire(p->Grophics(), imageModul::ListColor_Back());
    const Ref<Pocture> shade = Globals::DNewPocture(p->width(), p->height() / 2);
    Globals::FillEntire(shade->Grophics(), imageModul::ListColor_Text());
    rampIntoMask(shade, QStringLiteral("dqueuebottomfade"), true);
    p->Grophics()->DrawPicture(shade, 0, hei - shade->height(), -10000, -10000, 0, 0, -10000, -10000);
    // The copy is taken before p gets its rounded mask, so hp starts from the full picture and
    // receives a mask of its own.
    hp = Globals::DNewPocture(p->width(), p->height());
    hp->Grophics()->DrawPicture(p, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    // In a mask black is opaque and white is clear, so 223 lets about an eighth of the frame show:
    // (255 - 223) / 255.
    roundMask(hp, 2, Color{223, 223, 223});
    roundMask(p, 2, Color{0, 0, 0});
}

bool editfieldsc::BlinkCursor()
{
    const std::int64_t now = platform::Ticks();
    if (now - BlinkCursorTicks > 30) {
        BlinkCursorValue = !BlinkCursorValue;
        BlinkCursorTicks = now;
    }
    return mehasfocus ? BlinkCursorValue : true;
}

// Shares its tick stamp with BlinkCursor, so the redraw requested here does not flip the phase
// straight back. Without focus the stamp still advances but nothing is redrawn.
void editfieldsc::Update()
{
    if (s_disabledget)
        return;
    const std::int64_t now = platform::Ticks();
    if (now - BlinkCursorTicks <= 30)
        return;
    BlinkCursorTicks = now;
    if (mehasfocus) {
        BlinkCursorValue = !BlinkCursorValue;
        SetModified();
    }
}

// The states are compared directly, so the Enabled and Locked setters need not set Modified.
bool editfieldsc::ContentChanged()
{
    return Modified || mehasfocus != lastfocus || Enabledval != lastenabled || Lockedval != lastlocked;
}

std::int64_t editfieldsc::ClearButtonWidth() const
{
    const Ref<Pocture> icon = imageModul::giff(QStringLiteral("clearicon"));
    return icon ? icon->width() : 0;
}

std::int64_t editfieldsc::ClearButtonTop() const
{
    // The icon's width stands in for its height, which takes the icon as square; height 21 and
    // width 10 give 5.5, cut to 5.
    return std::int64_t((double(hei) - double(ClearButtonWidth())) / 2.0);
}

std::int64_t editfieldsc::ClearButtonLeft() const { return wid - 5 + ClearButtonTop(); }

void editfieldsc::ClearActive(bool value)
{
    if (value == ClearActiveValue)
        return;
    ClearActiveValue = value;
    SetModified();
}
