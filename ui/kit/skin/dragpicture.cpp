/*
 * Chooses and paints the picture shown during an internal drag. CreateDragPocture tries the item's
 * own picture first, then a one-line label, then a count. Labels and counts go through one
 * painter, which lays down the box, writes centred bold text and then draws the shape into the
 * mask. The box and shape pictures are ProGrophics globals that must be loaded beforehand, or the
 * painter fails with a missing object.
 */
#include "ui/kit/skin/dragpicture.h"

#include "base/globals/globalsettings.h"
#include "composition/complayerobj.h"
#include "model/lists/plit.h"
#include "platform/exceptions.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::Ref;

namespace {

// 30 % list text colour, 70 % list background.
platform::Color textColour()
{
    const platform::Color t = imageModul::ListColor_Text();
    const platform::Color b = imageModul::ListColor_Back();
    // The cast drops the fraction: a text channel of 0 over a background of 255 gives 178.5,
    // stored as 178.
    auto mix = [](std::uint8_t a, std::uint8_t c) { return std::uint8_t(double(a) * 0.3 + double(c) * 0.7); };
    return platform::Color{mix(t.red, b.red), mix(t.green, b.green), mix(t.blue, b.blue)};
}

Ref<Pocture> box(const Ref<giffext>& picture, const Ref<giffext>& shadow, QString text, bool cut,
                 std::int64_t baseline)
{
    if (!picture || !shadow)
        platform::throwMissingObject();
    const std::int64_t w = picture->width();
    const Ref<Pocture> result = Globals::DNewPocture(w, picture->height());
    const Ref<Grophics>& g = result->Grophics();
    g->DrawPicture(picture, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    g->ForeColor(textColour());
    // Size, font and weight are set before any measuring, because the cutting and centring below
    // rely on the width of the text as it will be drawn.
    g->TextSize(11);
    g->TextFont(Globals::ListTextFont);
    g->Bold(true);
    if (cut) {
        // Characters go from the end, with no ellipsis, until the text is narrower than the box
        // less 6: in a box 100 wide it must measure under 94. The empty test ends the loop when
        // nothing fits.
        while (!text.isEmpty() && Globals::strWid(g, text, 0) >= double(w - 6))
            text.chop(1);
    }
    // The leftover space is halved in whole numbers, so a text 41 wide in a box of 100 starts at
    // 29.
    const std::int64_t textWidth = std::int64_t(Globals::strWid(g, text, 0));
    Globals::DrawStrTC(g, text, 0, (w - textWidth) / 2, baseline);
    result->mask()->Grophics()->DrawPicture(shadow, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    return result;
}

Ref<Pocture> single(const QString& text)
{
    return box(ProGrophics::DPSingleDragPocture, ProGrophics::DPSingleDragPoctureMask, text, true, 13);
}

} // namespace

namespace ProGrophics {

Ref<Pocture> CreateDragPocture(const Ref<InternalDragItem>& item, bool alternative)
{
    if (!item)
        platform::throwMissingObject();
    if (item->Pic)
        return item->Pic;
    const bool alt = alternative && item->UseAlternativePocture;
    // A single string is tested before alt, so it is shown even when the alternative form is asked
    // for.
    if (item->CountString() == 1)
        return single(item->StringValue.front());
    if (item->Count() == 1 && !alt) {
        // Entries in itemCL take precedence; plit is consulted only when itemCL is empty.
        if (item->itemCL.empty()) {
            if (item->plit.empty() || !item->plit.front())
                platform::throwMissingObject();
            return single(item->plit.front()->Title(0));
        }
        if (!item->itemCL.front())
            platform::throwMissingObject();
        return single(item->itemCL.front()->name);
    }
    if (item->Dispcount() == 0 || alt)
        return single(item->Origin);
    return box(DPDragPocture, DPDragPoctureMask, QString::number(item->Dispcount()), false, 24);
}

} // namespace ProGrophics
