// The light button's drawing: the face frame composed in the buffer through
// the cached mask, the LEDs, the overlay strip, the tinted icon, then the
// owner's own painting.
#include "ui/kit/values/buttons/advancedbuttonsc.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/icontint.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinleds.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace {

// The strip frame of the state (0 released, 1 pressed, 2 lit, 3 lit and
// pressed); -1 for released and unlit, which draws the whole strip.
int stateFrame(bool lit, bool down) { return lit ? (down ? 3 : 2) : (down ? 1 : -1); }

// Where frame k of a strip of that height starts, and how high a frame is.
std::int64_t frameTop(std::int64_t stripHeight, int k) { return platform::Trunc(double(stripHeight) / 4.0 * k); }
// Both helpers cut off fractions separately. A strip 150 high gives frames 37 high that start at
// 0, 37, 75 and 112, so the starts are not plain multiples of the frame height.
std::int64_t frameHeight(std::int64_t stripHeight) { return platform::Trunc(double(stripHeight) / 4.0); }

} // namespace

void advancedbuttonsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // These five fields record what this drawing shows, and ContentChanged compares the live state
    // with them. A new field that is tested there must be stored here too, or the button keeps
    // reporting a change.
    lastDown = DownValue;
    LastValue = valueval();
    LastBlink = blinkvalue;
    lastvaluea = ValueValA;
    lastvalueb = ValueValB;
    const bool light = lit();
    // The face uses Downvalueskin, so a subclass can change its pressed look without touching
    // DownValue, which still moves the LED and the icon.
    const int k = stateFrame(light, Downvalueskin());

    // Without a face strip there is no face to draw in any state.
    if (pic && pic->p()) {
        if (!buf)
            buf = Globals::DNewPocture(wid, hei);
        const Ref<Grophics> b = buf->Grophics();
        const std::int64_t stripHeight = pic->height();
        // After Construct the buffer is one frame high, so of the whole strip drawn from its top
        // only the first frame, the released one, fits.
        if (k < 0)
            b->DrawPicture(pic, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
        else
            b->DrawPicture(pic, 0, 0, wid, frameHeight(stripHeight), 0, frameTop(stripHeight, k), wid,
                           frameHeight(stripHeight));
        if (const Ref<Pocture> over = Mask())
            b->DrawPicture(over, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
        // The shape goes into the buffer's mask, not its picture, and must be there before the
        // buffer is drawn to g, since that step applies the transparency.
        if (const Ref<Pocture> shape = RealMask())
            buf->mask()->Grophics()->DrawPicture(shape, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
        g->DrawPicture(buf, 0, 0, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
    }

    // An LED in the face moves with it: at ledleft 10 it is drawn at 12 while pressed. An LED
    // beside the face stays put.
    const std::int64_t d = DownValue && ledinbutton ? 2 : 0;
    // The pair sits 5 pixels apart around ledtop; with ledtop 10 and the button released they are
    // at 8 and 13. They show ValueValA and ValueValB directly, so a blink phase does not change
    // them, and the -1 test below does not apply to them.
    if (DoubleLed) {
        imageModul::DrawLed(g, ledleft + d, ledtop + d - 2, ValueValA, ledhue, smallled);
        imageModul::DrawLed(g, ledleft + d, ledtop + d + 3, ValueValB, ledhue, smallled);
    } else if (ledleft != -1 && ledtop != -1) {
        imageModul::DrawLed(g, ledleft + d, ledtop + d, light, ledhue, smallled);
    }

    if (tp) {
        // The overlay follows the raw pressed state, not the skin's look.
        const int kt = stateFrame(light, DownValue);
        const std::int64_t stripHeight = tp->height();
        if (kt < 0)
            g->DrawPicture(tp, 0, 0, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
        else
            g->DrawPicture(tp, 0, 0, wid, frameHeight(stripHeight), 1.0, 0, frameTop(stripHeight, kt), wid,
                           frameHeight(stripHeight), false, false);
    }
    // The icon goes over the overlay strip, and FillGrophics comes last so that the owner's
    // painting lies on top of everything.
    DrawIcon(g);
    FillGrophics(g);
}

void advancedbuttonsc::DrawIcon(const Ref<GrophicsCustom>& g)
{
    if (!icon)
        return;
    const platform::Color colour = imageModul::iconColor();
    // The tint is made once and kept; it is made again when the skin's icon colour differs from
    // the one it was made with.
    if (!IconWithColor || IconWithColorColor != colour) {
        IconWithColor = imageModul::PoctureToColorMask(icon, colour);
        IconWithColorColor = colour;
    }
    const std::int64_t p = DownValue ? 2 : 0;
    g->DrawPicture(IconWithColor, iconleft + p, icontop + p, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false,
                   false);
}

Ref<Pocture> advancedbuttonsc::RealMask()
{
    // The first call fixes the mask, so size, picmask and the LED settings have to be in place
    // before the first drawing.
    if (RealMaskStored)
        return RealMaskStored;
    const Ref<Pocture> shape = Globals::DNewPocture(wid, hei);
    const Ref<Grophics> s = shape->Grophics();
    s->ForeColor(platform::Color{255, 255, 255});
    s->FillRect(0, 0, wid, hei);
    if (picmask)
        s->DrawPicture(picmask, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
    // An LED outside the face would be cut away by the face mask, so its shape is added. Only the
    // upper half of "ledmask" is used: a picture 30 high gives 15 rows.
    if (!ledinbutton && !LedWithin && !smallled && ledleft >= 0 && ledtop >= 0)
        if (const Ref<Pocture> led = imageModul::giff(QStringLiteral("ledmask"))) {
            const std::int64_t half = platform::Trunc(double(led->height()) / 2);
            s->DrawPicture(led, ledleft, ledtop, led->width(), half, 0, 0, led->width(), half);
        }
    RealMaskStored = shape;
    return shape;
}

// For hei 38 the picture is 25 high. The shading is drawn into the mask, so the colour stays white
// and only the transparency varies; without the skin picture the plain white one is returned.
Ref<Pocture> advancedbuttonsc::LightMask()
{
    const std::int64_t h = platform::Trunc(double(hei) / 1.5);
    const Ref<Pocture> light = Globals::DNewPocture(wid, h);
    const Ref<Grophics> l = light->Grophics();
    l->ForeColor(platform::Color{255, 255, 255});
    l->FillRect(0, 0, wid, h);
    if (const Ref<Pocture> shade = imageModul::giff(QStringLiteral("whitening")))
        light->mask()->Grophics()->DrawPicture(shade, 0, 0, wid, h, 0, 0, shade->width(), shade->height());
    return light;
}
