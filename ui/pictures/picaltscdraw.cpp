// The picture browser pane's drawing: one pass paints the page column
// (pictures at the left margin, a caption under each record with a link) or
// the single picture placed in the pane, and writes back where each picture
// and caption went, which the mouse handling hit-tests. -10000 in t and
// linkt marks a record the last full pass did not draw. The same pass
// paints the printed pages.
#include "ui/pictures/picaltsc.h"

#include "model/library/pictext.h"
#include "model/lists/imgdata.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/pictures/wapic.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t notDrawn = -10000;
constexpr std::int64_t captionHeight = 16;
constexpr std::int64_t columnLeft = 6;

} // namespace

void picaltsc::DrawContent(const Ref<GrophicsCustom>& context, bool, std::int64_t) { DrawContentc(context, 0); }

// Walks main from top to bottom with y as the running position. Partial passes (drawMode 1 for
// captions, 2 for one picture) take the same walk and add the same heights, so what they repaint
// lands where the full pass put it.
void picaltsc::DrawContentc(const Ref<GrophicsCustom>& context, std::int64_t code)
{
    if (!context)
        return;
    // Only a full pass clears the pane and the stored positions. A partial pass must leave both
    // alone, or the records it skips would vanish or stop answering the mouse.
    if (drawMode == 0) {
        context->ForeColor(backColor());
        context->fillEntire();
        if (border == 1) {
            context->ForeColor(Colormods::JoinColors(backColor(), imageModul::iconColor()));
            context->PenWidth(1);
            context->PenHeight(1);
            context->DrawRect(0, 0, context->Width(), context->Height());
        }
        for (const Ref<wapic>& record : main) {
            if (record) {
                record->t = notDrawn;
                record->linkt = notDrawn;
            }
        }
    }
    // The column starts above the pane by the scroll amount: scrolled by 120, the first record is
    // drawn at -120.
    std::int64_t y = -Scrolla();
    context->TextSize(11);
    context->TextFont(QStringLiteral("System"));
    context->ForeColor(imageModul::iconColor());
    // The loop runs over a copy of the list, so a change to main while drawing cannot upset it.
    for (const Ref<wapic>& record : QList<Ref<wapic>>(main)) {
        if (!record)
            continue;
        const Ref<Pocture> shown = record->thm();
        if (shown) {
            const bool painted = drawMode == 0 || (drawMode == 2 && record == drawmodet.value(0));
            if (painted) {
                if (singlemode) {
                    singlePlacement(context, code, record, shown);
                } else {
                    context->DrawPicture(shown, columnLeft, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false,
                                         false);
                    record->l = columnLeft;
                    record->t = y;
                    record->sx = 0;
                    record->sy = 0;
                }
            }
            // The height counts even when the picture was not painted: a picture 100 high with sep
            // 8 moves y on by 108.
            y += shown->height() + sep;
        }
        if (singlemode)
            continue;
        caption(context, record, bool(shown), y);
        if (hei < y)
            break;
    }
}

void picaltsc::singlePlacement(const Ref<GrophicsCustom>& context, std::int64_t code, const Ref<wapic>& record,
                               const Ref<Pocture>& shown)
{
    const std::int64_t W = shown->width(), H = shown->height();
    const Ref<imgData> data = record->Data();
    const std::int64_t storedLeft = data ? data->posl : -1;
    const std::int64_t storedTop = data ? data->post : -1;
    std::int64_t x = (wid - W) / 2;
    std::int64_t y0 = (hei - H) / 2;
    std::int64_t left = 0, top = 0;
    // A stored position counts only where the picture is larger than the pane, and -1 means none
    // is stored. Otherwise the picture is centred. With wid 400 and W 1000, x becomes -300, left
    // stays 0, and the drawing starts 300 into the picture.
    if (wid < W && storedLeft != -1)
        x = storedLeft;
    else
        left = std::max<std::int64_t>(x, 0);
    if (hei < H && storedTop != -1)
        y0 = storedTop;
    else
        top = std::max<std::int64_t>(y0, 0);
    record->posl_g = x;
    record->post_g = y0;
    std::int64_t sx = x < 0 ? -x : 0;
    std::int64_t sy = y0 < 0 ? -y0 : 0;
    if (thumbMode == 1) {
        const Ref<wapic> current = picn();
        sx = std::int64_t(double(sx) * current->thumbScaleW(platform::Self(this)));
        sy = std::int64_t(double(sy) * current->thumbScaleH(platform::Self(this)));
    }
    // The last term keeps the copied part inside the picture: W 1000, wid 400 and sx 700 leave a
    // width of 300.
    const std::int64_t w = std::min({W, wid, W - sx});
    std::int64_t h = std::min({H, hei, H - sy});
    if (drawMode == 2 && drawmodea == 1) {
        context->ForeColor(backColor());
        context->FillRect(left, top, w, h);
    }
    Ref<Pocture> picture = shown;
    double d = 1, s = 1;
    std::int64_t sourceY = sy;
    if (code == 1 || code >= 2) {
        picture = record->thm_print;
        // Without a print picture there is nothing to print for the record.
        if (!picture)
            return;
    }
    // d stretches pane units to the page and s leads from the shown picture to the print picture.
    // A pane 400 wide on a page 800 wide gives d 2; a print picture of 3000 for a shown one of
    // 1000 gives s 3.
    if (code >= 2) {
        d = double(context->Width()) / double(std::max<std::int64_t>(wid, 1));
        s = double(picture->width()) / double(std::max<std::int64_t>(W, 1));
        sourceY = printhei + sy;
    }
    std::int64_t sourceX = sx;
    if (code >= 4 && printwid > 0) {
        // Columns to the right of the first continue the picture across:
        // layout 4 gives the column's left in page pixels, 8 and 16 count it.
        const std::int64_t column = code == 4 ? 1 : printwid;
        sourceX = sx + column * std::int64_t(double(context->Width()) / d);
    }
    context->DrawPictureScaleDest(picture, left, top, w, h, sourceX, sourceY, w, h, d, s);
    // Only what fitted on the page is added to printhei. With page height 600, d 2 and h 500, h is
    // cut to 300 and the next page continues from there, so printhei has to be 0 before the first
    // page.
    if (double(context->Height()) < double(h) * d)
        h = std::int64_t(double(context->Height()) / d);
    printhei += h;
    record->l = left;
    record->t = top;
    record->sx = sx;
    record->sy = sy;
}

void picaltsc::caption(const Ref<GrophicsCustom>& context, const Ref<wapic>& record, bool hasPicture,
                       std::int64_t& y)
{
    if (record->link.isEmpty())
        return;
    // Partial passes do not clear the pane, so the strip is wiped first; otherwise new text would
    // lie over the old, and an underline would stay after the pointer has left.
    if (drawMode == 1 || drawMode == 2) {
        context->ForeColor(backColor());
        context->FillRect(columnLeft, y, wid, captionHeight);
        context->ForeColor(imageModul::iconColor());
    }
    QString text = picmod::cleanURL(record->link);
    if (hasPicture)
        text = QStringLiteral("\u2022 ") + text;
    else if (!record->linktext.isEmpty())
        text = record->linktext + QStringLiteral("  ") + text;
    const std::int64_t baseline = y + context->TextAscent();
    context->DrawStrTC(text, 0, columnLeft, baseline);
    record->linkl = columnLeft;
    record->linkt = y;
    record->linkw = std::int64_t(context->strWid(text, 0));
    record->linkh = captionHeight;
    if (record->linkactive == 1)
        context->FillRect(columnLeft, baseline + 1, record->linkw, 1);
    y += captionHeight;
}

// The mode holds only during the Draw call and then returns to 0, so that the next ordinary draw
// is a full one.
void picaltsc::DrawTexts()
{
    drawMode = 1;
    Draw(nullptr, false, false);
    drawMode = 0;
}

// In page mode the captions are repainted too; clear matters only for the single picture, where
// singlePlacement reads it.
void picaltsc::DrawPic(const Ref<wapic>& picture, std::int64_t clear)
{
    drawMode = 2;
    drawmodea = clear;
    drawmodet[0] = picture;
    Draw(nullptr, false, false);
    drawMode = 0;
}
