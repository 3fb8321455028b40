// The text view's drawing, wheel and header animation.
#include "ui/kit/widgets/revisionfieldsc.h"

#include "app/appobject.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefvalue.h"
#include "platform/folderitem.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/widgets/revfieldtimer.h"

using platform::Ref;

namespace {

// Rounds up: 100 by 16 gives 7. A divisor of 0 or less gives 0 instead of a division fault.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return b > 0 ? (a + b - 1) / b : 0; }

// The weights add up to 1000, so the result stays within 0 to 255; pure red gives 76.
int brightness(platform::Color c) { return (c.red * 299 + c.green * 587 + c.blue * 114) / 1000; }

// The text colour asked for, unless it nearly matches the background (the
// bundled skin's window colour is white and its icon colour light grey,
// which leaves the licence unreadable before the launch): then black or
// white, whichever stands out.
platform::Color readableOn(platform::Color background, platform::Color text)
{
    constexpr int leastDistance = 96;
    const int red = text.red - background.red, green = text.green - background.green,
              blue = text.blue - background.blue;
    // Squared distances are compared, which saves the root. Grey 211 on white differs by 44 in
    // each part, 5808 in all and below 9216, so the text turns black.
    if (red * red + green * green + blue * blue >= leastDistance * leastDistance)
        return text;
    return brightness(background) >= 128 ? platform::Color{0, 0, 0, 0} : platform::Color{255, 255, 255, 0};
}

} // namespace

std::int64_t notesTextSize()
{
    const std::int64_t setting = Globals::PrefInt(u"notes text size", 0);
    switch (setting) {
    case 1:
        return 14;
    case 2:
        return 18;
    default:
        return 11;
    }
}

// Without a header picture no steps are added to the scroll range.
std::int64_t RevisionFieldsc::Animrowhei() const { return animd ? ceilDiv(animd->height(), krowHeight) : 0; }

void RevisionFieldsc::drawHeader(const Ref<GrophicsCustom>& g, std::int64_t d) const
{
    const std::int64_t offset = d * krowHeight;
    const std::int64_t p = animd->height();
    const std::int64_t h = offset > 0 ? p - offset : p;
    if (h >= 1)
        g->DrawPicture(animd, 4, 4, animd->width(), h, 1.0, 0, std::max<std::int64_t>(offset, 0), animd->width(), h,
                       false, false);
}

void RevisionFieldsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // Rows built for another width, or notes for another size, are rebuilt.
    if (createrows_wid != wid || (notesMode() && createrows_size != notesTextSize()))
        Text(inputorig, false);
    // Bounded again because the row count or the view's height may have changed since the step was
    // stored.
    const std::int64_t d = boundedStep(ScrollPositionv);
    const bool header = !anim.isEmpty() && animd;
    // An animation step repaints just the header and leaves the rows as they stand. The flag is
    // cleared at once, so the next ordinary draw is a full one.
    if (animupdset == 1) {
        animupdset = 0;
        if (header)
            drawHeader(g, d);
        return;
    }

    if (notesMode() || !app().Launched) {
        g->ForeColor(MoreGlobals::ListColors[17]);
        g->FillRect(0, 0, wid, hei);
        g->ForeColor(readableOn(MoreGlobals::ListColors[17], imageModul::iconColor()));
    } else {
        // With nobkfill set, whatever lies behind the text stays visible.
        if (!nobkfill) {
            g->ForeColor(Colormods::getdisplaycolor);
            g->FillRect(0, 0, wid, hei);
        }
        g->ForeColor(iconcolorb ? imageModul::iconColor() : Colormods::getdisplaycolorselect);
    }
    const platform::Color textColour = g->ForeColor();
    g->TextSize(notesMode() ? notesTextSize() : tsize);
    g->TextFont(tfont.isEmpty() ? QStringLiteral("System") : tfont);

    const std::int64_t rowHeight = krowHeight;
    std::int64_t top = 0;
    std::int64_t first = d;
    if (header) {
        drawHeader(g, d);
        // The header uses up scroll steps before the rows do. With height 100 and rows of 16, step
        // 0 puts the text at 109 and step 2 at 77, both starting at row 0; at step 8 the header is
        // gone, top is 0 and row 1 comes first.
        top = std::max<std::int64_t>(0, animd->height() + 9 - d * rowHeight);
        first = d - ceilDiv(animd->height() + 9 - top, rowHeight);
    }
    g->ForeColor(textColour);
    const std::int64_t last = first + MaxVisible();
    // One row beyond MaxVisible is allowed for, and the row count ends the loop for short texts.
    for (std::int64_t k = std::max<std::int64_t>(first, 0); k <= last && k < RowCount(); ++k) {
        g->Bold(rowb[std::size_t(k)] == 1);
        g->DrawStrTC(rows[k], 0, 4, (k - first) * rowHeight + g->TextHYC(rowHeight, false, 1.0) + top);
    }
    g->Bold(false);
}

bool RevisionFieldsc::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t deltaY)
{
    // Adds to the stored, already bounded step, so turning the wheel past an end does not pile up.
    ScrollPosition(ScrollPositionv + deltaY);
    if (animd)
        Globals::FillEntire(animd->Grophics(), Colormods::getdisplaycolor);
    return false;
}

void RevisionFieldsc::Setanim(const Ref<platform::FolderItem>& folder)
{
    if (!folder)
        return;
    // Folder items count from 1. Items that do not open as pictures are skipped, and new frames
    // follow those already present.
    for (int i = 1; i <= folder->Count(); ++i)
        if (const Ref<Pocture> frame = Globals::openAsPocture(folder->Item(i)))
            anim.append(frame);
    nodoublebuffer = 1;
    // Shows the first frame now instead of after the first tick. If no frame was loaded this does
    // nothing, and no timer is started.
    Animupd(1);
    if (!anim.isEmpty())
        startTimer(41);
}

void RevisionFieldsc::Animupd(std::int64_t restart)
{
    if (anim.isEmpty())
        return;
    const std::int64_t last = anim.size() - 1;
    // Frames run forward and then back: with four frames animp goes from 0 to 6 and shows 0, 1, 2,
    // 3, 2, 1, 0 before starting over. A single frame gives modulus 1 and stays at 0.
    animp = restart == 1 ? 0 : (animp + 1) % (2 * last + 1);
    const Ref<Pocture>& frame = anim[animp <= last ? animp : 2 * last - animp];
    // Both pictures are kept while the frame width stays the same, and are replaced together.
    if (!animc || animc->width() != frame->width()) {
        animc = Globals::DNewPocture(frame->width(), frame->height());
        Globals::FillEntire(animc->Grophics(), Colormods::getdisplaycolorselect);
        animd = Globals::DNewPocture(frame->width(), frame->height());
        Globals::FillEntire(animd->Grophics(), Colormods::getdisplaycolor);
    }
    // The frame is used as a mask on a picture of one colour, so it gives the shape and the skin
    // gives the colour. The result is laid on animd, which is what drawHeader paints.
    animc->mask()->Grophics()->DrawPicture(frame, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    animd->Grophics()->DrawPicture(animc, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    // Set before Draw, so that DrawContent takes its short path for this step.
    animupdset = 1;
    Draw(nullptr, false, false);
}
