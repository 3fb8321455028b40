/*
 * Composes the tab's whole look in Create and lets DrawContent copy one half of it. State changes
 * go through Down and Toggle, which draw at once, and DrawContent records what it drew for
 * ContentChanged to compare. Opening builds nothing; the first drawing does. After that a new
 * label or side flag shows only when Create runs again, which DrawContent does by itself only on a
 * colour change.
 */
#include "ui/kit/buttons/zembriotabbuttonsc.h"

#include "base/globals/globalsettings.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace {

Ref<Pocture> fadePicture(const QString& name)
{
    const Ref<Pocture> picture = imageModul::giff(name);
    if (!picture)
        platform::throwMissingObject();
    return picture;
}

void fillWhole(const Ref<Pocture>& picture, platform::Color colour)
{
    picture->Grophics()->ForeColor(colour);
    picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
}

} // namespace

bool ZembrioTabButtonsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    Down(true);
    // Two arguments pick the subclass event, not this handler.
    MouseDown(x, y);
    return true;
}

void ZembrioTabButtonsc::MouseUp(std::int64_t x, std::int64_t y)
{
    // Both events run while DownValue is still true; the redraw in Down(false) comes last and so
    // shows any state they changed.
    if (x >= 0 && y >= 0 && x <= Diwid() && y <= Dihei())
        UpActionValid();
    MouseUp();
    Down(false);
}

void ZembrioTabButtonsc::OpenAction() { Open(); }

void ZembrioTabButtonsc::Down(bool value)
{
    DownValue = value;
    s_dirtb = true;
    Draw(nullptr, false, false);
}

void ZembrioTabButtonsc::Toggle(bool on)
{
    ToggleValue = on;
    // Raised even when the value is unchanged, and before the redraw, so what the subclass changes
    // here is already drawn.
    ToggleSet(on);
    s_dirtb = true;
    Draw(nullptr, false, false);
}

platform::Color ZembrioTabButtonsc::FillColor() const
{
    return FillColorType == 1 ? platform::Color{0, 0, 0} : Colormods::getbackcolor;
}

void ZembrioTabButtonsc::SetIcon(const Ref<Pocture>& picture)
{
    Icon = picture;
    Create();
}

void ZembrioTabButtonsc::Create()
{
    const std::int64_t w = wid;
    const std::int64_t h = hei;
    // The body three widths wide: the row's left end, its middle, its
    // right end; a side flag picks the columns.
    const Ref<Pocture> base = Globals::DNewPocture(3 * w, h);
    fillWhole(base, Colormods::getbackcolordarker);
    const Ref<Pocture> top = fadePicture(QStringLiteral("queuetopfade"));
    const Ref<Pocture> bottom = fadePicture(QStringLiteral("dqueuebottomfade"));
    const Ref<Pocture> highlight = Globals::DNewPocture(base->width(), base->height());
    fillWhole(highlight, platform::Color{255, 255, 255});
    highlight->mask()->Grophics()->DrawPicture(top, 0, 0, highlight->width(), highlight->height(), 0, 0, top->width(),
                                               top->height() / 2);
    // Half the height, rounded down, and later placed from the bottom: with h 25 the shade is 12
    // high and starts at row 13, flush with the lower edge.
    const Ref<Pocture> shade = Globals::DNewPocture(base->width(), base->height() / 2);
    fillWhole(shade, platform::Color{0, 0, 0});
    shade->mask()->Grophics()->DrawPicture(bottom, 0, 0, shade->width(), shade->height(), 0, bottom->height() / 2,
                                           bottom->width(), bottom->height() / 2);
    base->Grophics()->DrawPicture(highlight, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    // The shade darkens twice.
    for (int i = 0; i < 2; ++i)
        base->Grophics()->DrawPicture(shade, 0, h - shade->height(), -10000, -10000, 0, 0, -10000, -10000);

    // The shape: only the two top corners of the whole body are rounded.
    const Ref<Pocture> outline = Globals::DNewPocture(3 * w, h);
    // In this mask white hides and black shows, so the area outside the black shape is cut away.
    fillWhole(outline, platform::Color{255, 255, 255});
    {
        auto g = platform::New<GrophicsCustom>(outline->Grophics());
        g->ForeColor(platform::Color{0, 0, 0});
        // The shape is 4 * h high, which puts its lower round corners far below the picture, where
        // they are clipped.
        g->FillRoundRectTC(0, 0, base->width(), base->height() + 3 * h, 13, 13);
    }

    StoredPocture = Globals::DNewPocture(w, 2 * h);
    // With w 60 the middle is columns 60 to 119, the left end starts at 0 and the right end at
    // 120. A lone tab squeezes all 180 columns into 60 to get both corners.
    std::int64_t sourceX = w;
    std::int64_t sourceW = w;
    if (LeftSide && RightSide) {
        sourceX = 0;
        sourceW = 3 * w;
    } else if (LeftSide) {
        sourceX = 0;
    } else if (RightSide) {
        sourceX = 2 * w;
    }
    // Both halves get the same face and shape; only the label colour tells them apart.
    for (const std::int64_t y : {std::int64_t(0), h}) {
        StoredPocture->Grophics()->DrawPicture(base, 0, y, w, h, sourceX, 0, sourceW, h);
        StoredPocture->mask()->Grophics()->DrawPicture(outline, 0, y, w, h, sourceX, 0, sourceW, h);
    }
    // A tab that does not begin the row gets a dividing line at its left edge, through both
    // halves.
    if (!LeftSide) {
        StoredPocture->Grophics()->ForeColor(FillColor());
        StoredPocture->Grophics()->DrawLine(0, 0, 0, 2 * h - 1);
    }

    if (!labeli.isEmpty()) {
        auto g = platform::New<GrophicsCustom>(StoredPocture->Grophics());
        g->TextFont(Globals::ListTextFont);
        g->TextSize(11);
        g->Bold(true);
        // Centred by the whole label; a label too wide loses its end until
        // it ends inside the button.
        const auto x = std::int64_t((double(w) - double(std::int64_t(g->strWid(labeli, 0)))) / 2);
        // x stays fixed while the text shrinks, and it can be negative: with w 60 and a label 80
        // wide it is -10, and characters go until the text is at most 70 wide.
        QString text = labeli;
        while (!text.isEmpty() && g->strWid(text, 0) + double(x) > double(w))
            text.chop(1);
        const platform::Color back = Colormods::getbackcolor;
        g->ForeColor(Colormods::JoinColors(back, Colormods::JoinColors(imageModul::iconColor(), back)));
        g->DrawStrTC(text, 0, x, g->TextHYC(Dihei(), false, 1.0));
        g->ForeColor(imageModul::iconColor());
        g->DrawStrTC(text, 0, x, g->TextHYC(Dihei(), false, 1.0) + Dihei());
    }
    // Recorded last: if a fade picture is missing, a drawing's build stops before this point and
    // the next drawing tries again.
    lastGetBackColorDarker = Colormods::getbackcolordarker;
    built = true;
}

void ZembrioTabButtonsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // Comes before the build test, so what a subclass sets here still goes into a picture built by
    // this drawing.
    AboutToDraw();
    // Built at the first drawing whatever the skin's colour, and again when
    // the darker back colour changed.
    if (!built || lastGetBackColorDarker != Colormods::getbackcolordarker)
        Create();
    if (!StoredPocture)
        return;
    const std::int64_t sy = Down() || ToggleValue ? hei : 0;
    g->DrawPicture(StoredPocture, 0, 0, wid, hei, 1.0, 0, sy, wid, hei, false, false);
    LastDown = DownValue;
    lastToggle = ToggleValue;
}
