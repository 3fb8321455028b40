// How the library tab strip draws itself: each tab a body of 16-column
// slices of one cached middle piece (opaque when selected, two thirds
// opaque otherwise), its label, a clear button when there are two tabs or
// more, and the plus button after the last tab. Labels are cut one
// character at a time, widest first, until the tabs fit.
#include "ui/library/ptabviesc.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/initprefs.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::Ref;

namespace {

constexpr std::int64_t tabSlice = 16;

// Throws for a missing skin picture, so callers use the result without a null check.
Ref<Pocture> requiredSkinPicture(const QString& name)
{
    const Ref<Pocture> picture = imageModul::giff(name);
    if (!picture)
        platform::throwMissingObject();
    return picture;
}

Ref<Pocture> filledPicture(std::int64_t w, std::int64_t h, Color colour)
{
    const Ref<Pocture> picture = Globals::DNewPocture(w, h);
    picture->Grophics()->ForeColor(colour);
    picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
    return picture;
}

// A picture of one colour whose mask is one half of the skin fade picture,
// stretched over it.
Ref<Pocture> fadedPicture(std::int64_t w, std::int64_t h, Color colour, const QString& fadeName, bool lowerHalf)
{
    const Ref<Pocture> fade = requiredSkinPicture(fadeName);
    const Ref<Pocture> picture = filledPicture(w, h, colour);
    // The skin picture holds two fades, one above the other. Of one 40 rows high, the lower half
    // is read from row 20, 20 rows down.
    const std::int64_t half = fade->height() / 2;
    picture->mask()->Grophics()->DrawPicture(fade, 0, 0, picture->width(), picture->height(), 0,
                                             lowerHalf ? half : 0, fade->width(), half);
    return picture;
}

std::int64_t measured(const Ref<GrophicsCustom>& g, const QString& text) { return std::int64_t(g->strWid(text, 0)); }

} // namespace

// Paints a strip three slices wide, shades it, and cuts one slice out of both the picture and its
// mask. The wide source keeps the rounded corners in the outer slices, so the middle one can be
// repeated without a visible joint.
Ref<Pocture> ptabviesc::Create(std::int64_t part)
{
    constexpr std::int64_t sourceWidth = 3 * tabSlice;
    const Ref<Pocture> base = filledPicture(sourceWidth, hei, Colormods::getbackcolordarker);
    const std::int64_t h = base->height();
    const Ref<Pocture> highlight = fadedPicture(sourceWidth, h, opaqueWhite, QStringLiteral("queuetopfade"), false);
    const Ref<Pocture> shade = fadedPicture(sourceWidth, h / 2, opaqueBlack, QStringLiteral("dqueuebottomfade"), true);
    const Ref<Grophics>& bg = base->Grophics();
    bg->DrawPicture(highlight, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
    // The shade goes on twice: the bottom darkens twice as much as the top
    // lightens.
    for (int twice = 0; twice < 2; ++twice)
        bg->DrawPicture(shade, 0, hei - shade->height(), ownSize, ownSize, 0, 0, ownSize, ownSize);

    // Only the top corners are round: the rectangle reaches far below.
    const Ref<Pocture> outline = filledPicture(sourceWidth, hei, opaqueWhite);
    // In a mask black is opaque and white is transparent, so the black shape on the white ground
    // is what remains visible.
    outline->Grophics()->ForeColor(opaqueBlack);
    ProGrophics::FillRoundRectTC(outline->Grophics(), 0, 0, sourceWidth, h + 3 * hei, 13, 13, 0);

    // Part 0 starts at column 0, part 2 at 32, and any other value takes the middle slice at 16.
    const std::int64_t from = part == 0 ? 0 : part == 2 ? 2 * tabSlice : tabSlice;
    const Ref<Pocture> piece = Globals::DNewPocture(tabSlice, hei);
    piece->Grophics()->DrawPicture(base, 0, 0, tabSlice, hei, from, 0, tabSlice, hei);
    piece->mask()->Grophics()->DrawPicture(outline, 0, 0, tabSlice, hei, from, 0, tabSlice, hei);
    return piece;
}

void ptabviesc::CreateClearButton()
{
    const Color icon = imageModul::iconColor();
    ClearButton = filledPicture(9, 9, Colormods::JoinColors(icon, Colormods::JoinColors(Colormods::getbackcolordarker, icon)));
    // The mask starts white, which is fully transparent, so that only what the icon draws on it
    // shows in the button's colour.
    const Ref<Grophics>& clearMask = ClearButton->mask()->Grophics();
    clearMask->ForeColor(opaqueWhite);
    clearMask->FillRect(0, 0, 9, 9);
    clearMask->DrawPicture(requiredSkinPicture(QStringLiteral("clearicon")), 0, 0, 9, 9, 0, 0, ownSize, ownSize);

    const Ref<Pocture> plus = requiredSkinPicture(QStringLiteral("newicon"));
    PlusButton = filledPicture(plus->width(), plus->height(), icon);
    const Ref<Grophics>& plusMask = PlusButton->mask()->Grophics();
    plusMask->ForeColor(opaqueWhite);
    plusMask->FillRect(0, 0, PlusButton->width(), PlusButton->height());
    plusMask->DrawPicture(plus, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
}

// Mode 0 draws the strip. Mode 1 only measures: it returns the width left over, or -1 as soon as
// the tabs and the plus button no longer fit. Both modes rebuild the position lists, but measuring
// may stop early and leaves TabClearLeft empty, so a drawing pass has to come last.
std::int64_t ptabviesc::Drawer(const Ref<GrophicsCustom>& g, std::int64_t mode)
{
    const double s = 1.0;
    // StoredLeft stands for all three pieces: while it is set, none of them is made again.
    if (!StoredLeft) {
        StoredLeft = Create(0);
        StoredMiddle = Create(1);
        StoredRight = Create(2);
    }
    last_scaling = s;
    g->TextSize(prefmo::librarytabs_textsize);
    g->TextFont(Globals::ListTextFont);
    TabLeft.clear();
    TabWidth.clear();
    TabClearLeft.clear();
    // Tabs may reach up to 12 columns before the right edge; the plus button is held to the same
    // limit below.
    const auto d = std::int64_t(double(wid) - 12 * s);
    if (ub() < 0)
        return 0;
    const Color idleText = Colormods::JoinColors(Colormods::getbackcolordarker, imageModul::iconColor());
    std::int64_t x = 0;
    for (std::int64_t i = 0; i <= ub(); ++i) {
        const QString label = i < natem.size() ? natem[qsizetype(i)] : QString();
        const std::int64_t tw = measured(g, label);
        // The label plus 22 columns. A label 60 wide gives a tab of 82: text from 5, clear button
        // from 68 to 77, and 5 columns left at the end.
        const auto b = std::int64_t(double(std::int64_t(double(tw) + 10 * s)) + 12 * s);
        if (mode == 0) {
            // A tab that does not fit is left out; a narrower later one may
            // still be drawn where it would have begun.
            if (d - x < b) {
                // Placeholders keep the three lists in step with the tab indexes, at a position
                // far outside the strip.
                TabClearLeft.append(-1000);
                TabLeft.append(-1000);
                TabWidth.append(-1);
                continue;
            }
            const Ref<Grophics>& bodyMask = StoredMiddle->mask()->Grophics();
            // The middle piece is shared by all tabs, so its mask is filled anew for each. 0x55 is
            // 85 of 255, one third of the way to transparent, which leaves two thirds opaque.
            bodyMask->ForeColor(i == Currenttab ? opaqueBlack : Color{0x55, 0x55, 0x55});
            bodyMask->FillRect(0, 0, StoredMiddle->width(), StoredMiddle->height());
            const auto slices = std::int64_t(std::ceil(double(b) / double(tabSlice)));
            std::int64_t t = 0;
            for (std::int64_t n = 0; n < slices; ++n) {
                // The last slice is cut to what remains: a tab of 82 takes six slices, five of 16
                // and one of 2.
                const std::int64_t u = std::max<std::int64_t>(0, std::min<std::int64_t>(tabSlice, b - t));
                if (u == 0)
                    continue;
                g->DrawPicture(StoredMiddle, x + t, 0, u, hei, 1.0, 0, 0, u, StoredMiddle->height(), false, false);
                t += u;
            }
            g->ForeColor(i == Currenttab ? imageModul::iconColor() : idleText);
        }
        // Makes the plus button too, which the end of this method draws without a check of its
        // own.
        if (!ClearButton)
            CreateClearButton();
        const auto lx = std::int64_t(double(x) + 5 * s);
        if (mode == 0)
            g->DrawStrTC(label, 0, lx, Globals::textHYCD(g, hei));
        const auto cx = std::int64_t(double(lx + tw) + 3 * s);
        if (mode == 0) {
            // Counted from the tab's own left edge, unlike TabLeft, and recorded even for a single
            // tab, whose button is not drawn because DeleteTab would not close it.
            TabClearLeft.append(cx - x);
            if (ub() > 0)
                g->DrawPicturesc1ha(ClearButton, cx, 0, s, hei);
        }
        TabLeft.append(x);
        TabWidth.append(b);
        x += b + 1;
        // x already includes the one-column gap after the tab. At a width of 200, two tabs of 82
        // bring x to 166 and leave 16; a third brings it to 249 and ends the pass.
        if (mode == 1 && double(wid) - (double(x) + 18 * s) < 0)
            return -1;
    }
    if (mode != 0)
        return std::int64_t(double(wid) - (double(x) + 18 * s));
    g->DrawPicture(PlusButton, std::int64_t(std::min(double(d), double(x) + 3 * s)),
                   (hei - PlusButton->height()) / 2, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
    return 0;
}

// Mode 1 restores every label to its view's full name. Mode 0 takes one character off the widest
// label that may be cut and returns 1, or returns 0 when there is nothing to cut. Drawer measures
// the labels itself; the widths kept here only choose which one is cut.
std::int64_t ptabviesc::ReduceStrLen(std::int64_t mode)
{
    dg1 = imageModul::macbufferingmode == 1 && guiGrophics() ? platform::New<GrophicsCustom>(guiGrophics())
                                                              : MyGrophics;
    if (!dg1)
        return 0;
    if (mode == 1) {
        natem.clear();
        nateml.clear();
        for (const Ref<plitlivie>& view : tcon) {
            // A tab without a view gets an empty label, so that labels and tabs keep the same
            // indexes.
            const QString name = view ? view->nam() : QString();
            natem.append(name);
            nateml.append(measured(dg1, name));
        }
        return 0;
    }
    dg1->TextSize(11);
    dg1->TextFont(Globals::ListTextFont);
    // No label gets shorter than four characters, which also bounds the number of cuts DrawContent
    // can ask for.
    const auto cuttable = [&](qsizetype i) { return natem[i].size() > 4; };
    // The selected tab's label under 20 characters is cut only when no other
    // label can be.
    bool othersCuttable = false;
    for (qsizetype i = 0; i < natem.size(); ++i)
        if (i != Currenttab && cuttable(i))
            othersCuttable = true;
    qsizetype winner = -1;
    for (qsizetype i = 0; i < natem.size() && i < nateml.size(); ++i) {
        if (!cuttable(i) || nateml[i] == 0)
            continue;
        if (i == Currenttab && natem[i].size() < 20 && othersCuttable)
            continue;
        // On equal widths the earlier tab is cut: of 90, 120 and 120 the second loses a character,
        // and the third is widest on the next call.
        if (winner < 0 || nateml[i] > nateml[winner])
            winner = i;
    }
    if (winner < 0)
        return 0;
    natem[winner].chop(1);
    // Measured again at once, since the next call compares this width with the others.
    nateml[winner] = measured(dg1, natem[winner]);
    return 1;
}

// Starts from the full names on each draw, so labels grow back when the strip gets wider or tabs
// close. It then measures and cuts in turn until the tabs fit, and draws last.
void ptabviesc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!g)
        return;
    ReduceStrLen(1);
    // If no label can be cut any more, the loop ends with the tabs still too wide, and the drawing
    // pass leaves out those that do not fit.
    while (Drawer(g, 1) < 0)
        if (ReduceStrLen(0) == 0)
            break;
    Drawer(g, 0);
}
