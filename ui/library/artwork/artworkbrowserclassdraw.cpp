// The artwork strip's look: its pictures tinted from the skin once per skin,
// the page buffer (background and covers with the filter highlight) rendered
// only when the page, item count, size or filter changed, and every frame
// composed from it: the old page fading out over the new one after a page
// turn, the clear icon on the filtering cover, and the arrows with their
// disabled and pressed states. With no items nothing at all is drawn.
#include "ui/library/artwork/artworkbrowserclasssc.h"

#include "model/library/zembrioartworkitem.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/library/artwork/artworkhighlight.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t arrowWidth = 15;
constexpr std::int64_t arrowHeight = 62;

// The skin picture, or the missing-object failure when the skin lacks it.
Ref<Pocture> artworkSkinPicture(const char* name)
{
    Ref<Pocture> picture = imageModul::giff(QString::fromLatin1(name));
    if (!picture)
        platform::throwMissingObject();
    return picture;
}

// A picture of the size in one colour, shaped by the skin picture as mask.
Ref<Pocture> tinted(std::int64_t w, std::int64_t h, platform::Color colour, const char* shape)
{
    const Ref<Pocture> stencil = artworkSkinPicture(shape);
    const Ref<Pocture> picture = Globals::DNewPocture(w, h);
    Globals::FillEntire(picture->Grophics(), colour);
    picture->mask()->Grophics()->DrawPicture(stencil, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
    return picture;
}

platform::Color grey(double v)
{
    // Rounds to the nearest step, so 0.5 gives 128, and clamps before the narrowing so that a
    // value outside 0 to 1 cannot wrap round.
    const auto g = std::uint8_t(std::clamp<std::int64_t>(platform::Trunc(v * 255.0 + 0.5), 0, 255));
    return platform::Color{g, g, g};
}

void drawAt(const Ref<GrophicsCustom>& g, const Ref<Pocture>& picture, std::int64_t x, std::int64_t y)
{
    g->DrawPicture(picture, x, y, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
}

} // namespace

void ArtworkBrowserClasssc::Opene()
{
    // The stored highlight is checked by width only, so it has to be dropped here to take the new
    // skin's colour.
    SelectedhighlightPocture_stored = nullptr;

    // The strip needs both cancel shapes; a skin without them is a fault.
    artworkSkinPicture("dcancelxbkmask");
    artworkSkinPicture("dcancelxmask");
    CancelIcon = artworkhighlight::cancelIcon();

    const platform::Color ink = imageModul::iconColor();
    leftArrow = tinted(arrowWidth, arrowHeight, ink, "dartleft");
    LeftArrowDisabled = tinted(arrowWidth, arrowHeight, ink, "dartleftdisabled");
    RightArrow = tinted(arrowWidth, arrowHeight, ink, "dartright");
    RightArrowDisabled = tinted(arrowWidth, arrowHeight, ink, "dartrightdisabled");
    // Only the shape of the two pressed arrows lasts: ArrowDownUpdate paints over their colour
    // with the fade's grey.
    RightArrowDown = tinted(arrowWidth, arrowHeight, Colormods::getbackcolor, "dartrightdown");
    LeftArrowDown = tinted(arrowWidth, arrowHeight, Colormods::getbackcolor, "dartleftdown");
    arrowdowntemp = Globals::DNewPocture(arrowWidth, arrowHeight);
}

void ArtworkBrowserClasssc::DrawContent()
{
    LoadItemsContinue(-1);
    if (!ThisBuffer || ThisBuffer->width() != std::max<std::int64_t>(1, wid)
        || ThisBuffer->height() != std::max<std::int64_t>(1, hei))
        ThisBuffer = Globals::DNewPocture(wid, hei);
    const Ref<::Grophics>& into = ThisBuffer->Grophics();

    const Ref<Pocture> background = artworkSkinPicture("nvartwork");
    // The picture's first 1024 columns are scaled to the strip's height, and a strip wider than
    // that gets a second copy beside the first.
    into->DrawPicture(background, 0, 0, 1024, hei, 0, 0, 1024, background->height());
    if (wid > 1024)
        into->DrawPicture(background, 1024, 0, 1024, hei, 0, 0, 1024, background->height());

    const std::int64_t s = DrawAreaHeight();
    // The last page may be short: with 10 items, 4 per page and scroll 8, only items 8 and 9 are
    // drawn.
    const std::int64_t last = std::min(scroll + PerPage(), Count);
    const Ref<zembrioartworkitem> filter = Albumfilter();
    std::int64_t k = 0;
    for (std::int64_t i = std::max<std::int64_t>(0, scroll); i < last; ++i, ++k) {
        const Ref<Pocture> cover = Art[qsizetype(i)]->getimage(s);
        // k still advances, so an item without a picture leaves its place empty and the covers
        // after it do not move up.
        if (!cover)
            continue;
        const std::int64_t x = leftX() + k * s;
        into->DrawPicture(cover, x, 4, s, s, 0, 0, cover->width(), cover->height());
        // Compared by Code, so the filter need not be the same object as the strip's item.
        if (filter && AlbumItems[qsizetype(i)]->Code() == filter->Code())
            into->DrawPicture(SelectedhighlightPocture(), x, 4, ownSize, ownSize, 0, 0, ownSize, ownSize);
    }
    // Notes what the buffer was rendered for. The filter and the height are noted later, while the
    // frame is composed.
    lastpage = scroll;
    lastmaxpages = Count;
    lastwidth = wid;
}

Ref<Pocture> ArtworkBrowserClasssc::SelectedhighlightPocture()
{
    const std::int64_t s = DrawAreaHeight();
    if (SelectedhighlightPocture_stored && SelectedhighlightPocture_stored->width() == s)
        return SelectedhighlightPocture_stored;
    const Ref<Pocture> picture = artworkhighlight::frame(s, Colormods::windowbackgroundcolor());
    SelectedhighlightPocture_stored = picture;
    return picture;
}

void ArtworkBrowserClasssc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // The list may have shrunk since the last frame, so the scroll is corrected before the buffer
    // is checked and rendered from it.
    if (MaxScroll() < scroll)
        scroll = MaxScroll();
    if (ContentNeedsUpdate())
        DrawContent();
    if (MaxPages() == 0)
        return;
    drawAt(g, ThisBuffer, 0, 0);

    const std::int64_t level = FadeInt();
    // level is how much of the old page is left, in percent. In a mask black shows and white
    // hides, so level 100 gives x 0 and the full old page, while level 25 gives x 0.75, a light
    // grey and a faint one.
    const double x = 1.0 - double(level) / 100.0;
    if (level > 0 && OldBuffer) {
        Globals::FillEntire(OldBuffer->mask()->Grophics(), grey(x));
        drawAt(g, OldBuffer, 0, 0);
    } else {
        // The clear icon is left out while the old page is still fading.
        DrawClearIcon(g);
    }
    LastFadeInt = level;

    if (pageMode() != 0 && Count > 0) {
        const std::int64_t top = NavSpace();
        if (scroll == 0) {
            drawAt(g, LeftArrowDisabled, 6, top);
        } else {
            drawAt(g, leftArrow, 6, top);
            if (level > 0 && lastforward == 0) {
                // The pressed arrow lies over the normal one and fades at the old page's pace;
                // lastforward tells which arrow gets it, 0 the left and 1 the right.
                ArrowDownUpdate(x);
                drawAt(g, arrowdowntemp, 6, top);
            }
        }
        // Measured from a full page, so the arrow keeps its place when the last page is short.
        const std::int64_t right = PerPage() * DrawAreaHeight() + leftX() + 6;
        // With stepper 1 the scroll runs on until the last item comes first; otherwise it ends
        // once the page reaches the last item. For 10 items, 4 per page, that is scroll 9 against
        // scroll 6.
        const bool atEnd = pageStepper() == 1 ? scroll == Count - 1 : scroll + PerPage() >= Count;
        if (atEnd) {
            drawAt(g, RightArrowDisabled, right, top);
        } else {
            drawAt(g, RightArrow, right, top);
            if (level > 0 && lastforward == 1) {
                ArrowDownUpdate(x);
                drawAt(g, arrowdowntemp, right, top);
            }
        }
    }
    lastheight = hei;
}

void ArtworkBrowserClasssc::ArrowDownUpdate(double x)
{
    Globals::FillEntire(arrowdowntemp->Grophics(), imageModul::iconColor());
    // Both arrows share this picture, so its mask is made fully transparent first; otherwise the
    // shape drawn last would remain around the new one.
    Globals::FillEntire(arrowdowntemp->mask()->Grophics(), platform::Color{255, 255, 255});
    const Ref<Pocture>& source = lastforward == 0 ? LeftArrowDown : RightArrowDown;
    // The source's own mask limits this grey to the arrow's shape when it is drawn into the
    // scratch mask, so the grey becomes the arrow's opacity.
    Globals::FillEntire(source->Grophics(), grey(x));
    arrowdowntemp->mask()->Grophics()->DrawPicture(source, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
}

void ArtworkBrowserClasssc::DrawClearIcon(const Ref<GrophicsCustom>& g)
{
    // -1 means that no icon is shown; clearxy[1] then keeps an old value, so clearxy[0] has to be
    // tested first.
    clearxy[0] = -1;
    const Ref<zembrioartworkitem> filter = Albumfilter();
    const std::int64_t last = std::min(scroll + PerPage(), Count);
    for (std::int64_t k = 0, i = std::max<std::int64_t>(0, scroll); i < last; ++k, ++i) {
        if (!filter || hoverflag == 0 || AlbumItems[qsizetype(i)]->Code() != filter->Code() || !CancelIcon)
            continue;
        const std::int64_t s = DrawAreaHeight();
        // Centred across the cover and near its foot: for a cover of 70 and an icon of 15, the
        // offset is 27 and y is 49.
        const std::int64_t x = leftX() + k * s + platform::Trunc(double(s - CancelIcon->width()) / 2);
        const std::int64_t y = s - CancelIcon->height() - 6;
        drawAt(g, CancelIcon, x, y);
        clearxy[0] = x;
        clearxy[1] = y;
    }
    lastalbumfilter = filter ? filter->Code() : 0;
}

void ArtworkBrowserClasssc::SetOldBuffer()
{
    if (!OldBuffer || OldBuffer->width() != std::max<std::int64_t>(1, wid)
        || OldBuffer->height() != std::max<std::int64_t>(1, hei))
        OldBuffer = Globals::DNewPocture(wid, hei);
    // Copied rather than handed over, because DrawContent renders the next page into ThisBuffer.
    // Call this before that happens, or the new page would fade over itself.
    if (ThisBuffer)
        OldBuffer->Grophics()->DrawPicture(ThisBuffer, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize);
    FadeMics = platform::Microseconds();
}

void ArtworkBrowserClasssc::timer()
{
    // hoverflagticks is the tick after which the hover ends, 0 when none is pending. Clearing it
    // makes this run once, and the redraw then leaves out the clear icon because hoverflag is 0.
    if (hoverflagticks > 0 && platform::Ticks() - hoverflagticks > 0) {
        hoverflagticks = 0;
        hoverflag = 0;
        DrawDirt();
    }
}
