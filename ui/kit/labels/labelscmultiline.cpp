/*
 * Draws a text as rows, with an optional rounded frame behind them. A changed text runs through
 * Text, Text_apply and buildRows, which hands the label's measures to the view rv; the drawing
 * then reads rv->rows. Modified links setters and drawing: SetModified raises it and asks for a
 * redraw, and DrawContent lowers it when the rows are out. Colour and font changes skip the row
 * building and only redraw.
 */
#include "ui/kit/labels/labelscmultiline.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labeltext.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/widgets/revisionfieldsc.h"

using platform::Color;
using platform::Ref;

namespace {

const QString systemFont = QStringLiteral("System");
// With the frame the text moves this far in and down.
constexpr std::int64_t frameInset = 4;

} // namespace

labelscMultiLine::labelscMultiLine() : rv(platform::New<RevisionFieldsc>()) {}

// Defaulted here and not in the header, which only forward-declares RevisionFieldsc, the type that
// rv refers to.
labelscMultiLine::~labelscMultiLine() = default;

void labelscMultiLine::Constructor()
{
    sc::Constructor();
    rv = platform::New<RevisionFieldsc>();
}

void labelscMultiLine::Text(const QString& text)
{
    if (text.compare(TextValue, Qt::CaseInsensitive) == 0)
        return;
    TextValue = text;
    Text_apply();
}

void labelscMultiLine::TextColor(Color colour)
{
    if (colour == rBTextColorValue)
        return;
    rBTextColorValue = colour;
    SetModified();
}

void labelscMultiLine::TextFont(const QString& font)
{
    if (font.compare(TextFontValue, Qt::CaseInsensitive) == 0)
        return;
    TextFontValue = font;
    SetModified();
}

void labelscMultiLine::SetModified()
{
    Modified = true;
    Draw(nullptr, false, false);
}

void labelscMultiLine::buildRows()
{
    // Set first, so that the next DrawContent does not build the rows again. All the measures must
    // reach rv before CreateRows, which breaks the text by them.
    text_applied = true;
    rv->wid = wid;
    rv->hei = hei;
    rv->bold = Bold;
    rv->tsize = TextSize;
    rv->tfont = systemFont;
    rv->CreateRows(TextValue);
    Modified = true;
}

void labelscMultiLine::Text_apply()
{
    buildRows();
    SetModified();
}

void labelscMultiLine::Setheightfromtext()
{
    // A scratch picture lends its graphics for measuring. Font, size and boldness must match those
    // of DrawContent, or the height would not suit the drawn rows. Three rows with a text height
    // of 12 give 3 * 12 + 15 = 51.
    const Ref<Pocture> scratch = Globals::DNewPocture(50, 50);
    const Ref<Grophics> g = scratch->Grophics();
    g->TextFont(systemFont);
    g->TextSize(TextSize);
    g->Bold(Bold);
    hei = std::int64_t(rv->rows.size()) * g->TextHeight() + 15;
}

Ref<Pocture> labelscMultiLine::frame(Color colour)
{
    if (RoundedBoxPic && lastRoundedBoxColor == colour)
        return RoundedBoxPic;
    const Ref<Pocture> picture = Globals::DNewPocture(wid, hei);
    picture->Grophics()->ForeColor(colour);
    picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
    // In the mask black shows the picture and white hides it. The black round rectangle covers the
    // whole label, then the white one takes its middle out again: starting at 2 and 4 smaller each
    // way, it leaves a ring 2 pixels wide.
    const Ref<Grophics> mask = picture->mask()->Grophics();
    mask->ForeColor(Color{255, 255, 255});
    mask->FillRect(0, 0, picture->width(), picture->height());
    mask->ForeColor(Color{0, 0, 0});
    ProGrophics::FillRoundRectTC(mask, 0, 0, wid, hei, 8, 0, 0);
    mask->ForeColor(Color{255, 255, 255});
    ProGrophics::FillRoundRectTC(mask, 2, 2, wid - 4, hei - 4, 5, 0, 0);
    RoundedBoxPic = picture;
    lastRoundedBoxColor = colour;
    return picture;
}

void labelscMultiLine::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // The rows are built here without a further redraw request: this is it.
    if (!text_applied)
        buildRows();
    g->TextFont(systemFont);
    g->TextSize(TextSize);
    const Color text = DefaultColor ? Colormods::getdisplaycolorselect
                       : IconColorb ? imageModul::iconColor()
                                    : rBTextColorValue;
    g->ForeColor(text);
    // Called for its effect: frame leaves the picture in RoundedBoxPic, which is drawn below.
    if (RoundedBox)
        frame(defaultcolorbk ? Colormods::getdisplaycolor : text);
    g->Bold(Bold);
    std::int64_t x = labeltext::alignedLeft(TextAlign, wid, g->strWid(TextValue, 0));
    std::int64_t top = 0;
    if (RoundedBox) {
        g->DrawPicture(RoundedBoxPic, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
        // The inset replaces the aligned start, so TextAlign has no effect inside the frame.
        x = frameInset;
        top = frameInset;
    }
    // Measured after font, size and boldness are set, since the height depends on them. With a row
    // height of 12 and the frame on, row 2 stands at baseline + 2 * 12 + 4 = baseline + 28.
    const std::int64_t rowHeight = g->TextHeight();
    const std::int64_t baseline = g->TextHYC(rowHeight, false, 1.0);
    for (qsizetype i = 0; i < rv->rows.size(); ++i)
        g->DrawStrTC(rv->rows[i], 0, x, baseline + std::int64_t(i) * rowHeight + top);
    // Comes last because buildRows may have raised the flag during this same drawing.
    Modified = false;
}
