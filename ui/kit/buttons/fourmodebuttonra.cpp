// The four-mode button's reports, its change test and its drawing: the
// strip look straight from the strip, the skinned look from the cached
// background of the look with the label or the icon over it.
#include "ui/kit/buttons/fourmodebuttonra.h"

#include "base/globals/skincolors.h"
#include "platform/numbers.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/controls/zerovalue.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "input/keys/keybmod.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/picturebuffers.h"

using platform::Ref;
using platform::Variant;

// Setting pic is what makes DrawContent take the strip branch. A strip of 40 by 84 gives a button
// of 40 by 21.
fourmodebuttonRA::fourmodebuttonRA(const QString& name, const Ref<giffext>& strip)
{
    s_name = name;
    pic = strip;
    setwid(strip->width());
    sethei(strip->height() / 4);
}

fourmodebuttonRA::fourmodebuttonRA(const QString& text, const QString& name, bool changes, std::int64_t noShortcut)
{
    labelChanges = changes;
    label = text;
    s_name = name.isEmpty() ? text : name;
    noKeybShortcut = noShortcut;
    hei = 21;
    // Comes last because it measures the label set above. With labelChanges the width still
    // follows this first text, not the one the container supplies later.
    Autosizew();
}

Variant fourmodebuttonRA::report(const Variant& value, std::int64_t code) { return interfaceEvents(s_name, value, code); }

// Nothing is remembered between calls: each change test and each drawing that gets this far asks
// the container again.
bool fourmodebuttonRA::Value() { return report(zeroValue, 0).BooleanValue(); }

void fourmodebuttonRA::press() { report(zeroValue, 34); }

bool fourmodebuttonRA::ContentChanged()
{
    // With labelChanges the answer is true at once and the container is not asked, since a new
    // label could only be found by fetching it.
    return labelChanges || down != lastdown || (Value() ? 1 : 0) != lastvalue;
}

void fourmodebuttonRA::DropObject(const Ref<InternalDragItem>& item) { report(Variant(item), 37); }

bool fourmodebuttonRA::MouseDown(std::int64_t, std::int64_t, bool)
{
    // The pressed state is set and drawn before the report, so the container handles code 2 with
    // the button already down.
    down = true;
    Draw(nullptr, false, false);
    report(zeroValue, 2);
    return true;
}

void fourmodebuttonRA::MouseDrag(std::int64_t x, std::int64_t y)
{
    // Both far edges count as inside here, unlike in MouseUp: on a button 40 wide, x = 40 still
    // looks pressed, but a release there sends only code 33.
    down = 0 <= x && x <= Diwid() && 0 <= y && y <= Dihei();
    Draw(nullptr, false, false);
    report(Variant(x), 25);
}

void fourmodebuttonRA::MouseUp(std::int64_t x, std::int64_t y)
{
    // The right and bottom edges are outside here, and the container still
    // sees the button pressed while it handles the release.
    if (0 <= x && x < wid && 0 <= y && y < hei)
        report(Variant(x), 6);
    // Sent on every release, after code 6 when the pointer is over the button.
    report(Variant(x), 33);
    down = false;
    Draw(nullptr, false, false);
}

void fourmodebuttonRA::Open()
{
    // The cache is indexed by look alone and knows nothing of skin or size, so it has to be
    // emptied before backgrounds for a new skin or size can appear.
    compPic = {};
    repic();
}

// Sends the same code as a mouse press, but leaves down alone and draws nothing.
void fourmodebuttonRA::setValueE() { report(zeroValue, 2); }

void fourmodebuttonRA::reopene()
{
    compPic = {};
    repic();
    // Reported last, so a container that draws the button in response gets fresh backgrounds.
    report(zeroValue, 50);
}

void fourmodebuttonRA::Autosizew()
{
    // Serves only to measure text and is never shown. Size and font must match those in
    // DrawContent, or the label no longer fits: a text 31.6 wide gives 55.
    const Ref<Pocture> scratch = Globals::DNewPocture(32, 32);
    const Ref<Grophics> g = scratch->Grophics();
    g->TextSize(10);
    g->TextFont(QStringLiteral("System"));
    setwid(platform::Trunc(Globals::strWid(g, label, 0) + 10 + 14));
}

void fourmodebuttonRA::DrawValue()
{
    // A hidden button stops at the first test and does not trouble the container.
    if (s_Visibleget() && (Value() ? 1 : 0) != lastvalue)
        Draw(nullptr, false, false);
}

namespace {

// The picture's dark pixels as the opaque shape of a new picture, which the
// drawing fills with the text colour of the look.
Ref<Pocture> silhouette(const Ref<Pocture>& picture)
{
    if (!picture)
        platform::throwMissingObject();
    const Ref<Pocture> shape = imageModul::dnewPocture32(picture->width(), picture->height());
    shape->mask()->Grophics()->DrawPicture(picture, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    return shape;
}

} // namespace

// The assignment happens only once the silhouette is complete, so a missing picture leaves the
// previous icon in place.
void fourmodebuttonRA::icon(const Ref<Pocture>& picture) { iconv = silhouette(picture); }

void fourmodebuttonRA::icontoggle(const Ref<Pocture>& picture) { icontogglev = silhouette(picture); }

void fourmodebuttonRA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t w = Diwid();
    const std::int64_t h = Dihei();
    if (h == 0)
        return;
    // Leaves lastdown and lastvalue untouched, so ContentChanged keeps comparing with what was
    // really drawn last.
    if (visiblewithselecteddeckshortcuts && keybmod::deckselectkeybactive == 0)
        return;
    // Asked once per drawing, so face, text colour and the recorded lastvalue agree with each
    // other.
    const bool value = Value();
    if (pic) {
        // The frame number is twice the value plus the press: on and pressed is frame 3, which at
        // a height of 21 starts at row 63.
        g->DrawPicture(pic, 0, 0, w, h, 1.0, 0, (2 * std::int64_t(value) + std::int64_t(down)) * h, w, h, false);
    } else {
        // Pressed wins over on, so a held button looks the same in both states.
        const std::size_t look = down ? 1 : value ? 2 : 0;
        if (!compPic[look])
            compPic[look] = background(look);
        g->DrawPicture(compPic[look], 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);

        const QString text = labelChanges ? report(zeroValue, 30).StringValue() : label;
        g->TextSize(10);
        const platform::Color colour = MoreGlobals::ListColors[!down && value ? 17 : 15];
        const std::int64_t shift = down ? 1 : 0;
        g->ForeColor(colour);
        g->TextFont(QStringLiteral("System"));
        // Without a toggle icon the ordinary one serves for the on state too; the label appears
        // only when neither applies.
        const Ref<Pocture> shape = value && icontogglev ? icontogglev : iconv;
        if (shape) {
            // Recolours the stored shape at each drawing. Its mask, made by silhouette, keeps the
            // outline, so one picture serves all the looks.
            Globals::FillEntire(shape->Grophics(), colour);
            g->DrawPictureC(shape, 0, 0);
        } else {
            const std::int64_t x = platform::Trunc((double(w) - g->strWid(text, 0)) / 2);
            g->DrawStrTC(text, 0, x, Globals::textHYC(g, h) + shift);
        }
    }
    lastdown = down;
    lastvalue = value ? 1 : 0;
}
