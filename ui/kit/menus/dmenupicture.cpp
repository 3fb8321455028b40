// The drawn menu's picture: its column (frame, rows, highlight strip, check
// marks, icons, texts, shortcut texts, submenu arrows, scroll bands and the
// rounded mask) and, beside it, its open submenu. The geometry the
// hit-test and the scrolling use (ItemTop, width, height, maxscroll,
// leftt, submenutop, ...) is recorded on the way.
#include "ui/kit/menus/dmenu.h"

#include "model/files/filelookup.h"
#include "base/globals/globalsettings.h"
#include "ui/kit/menus/menutextsizes.h"
#include "platform/checked.h"
#include "platform/folderitem.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>
#include <cmath>

using platform::Color;
using platform::Ref;
using platform::Trunc;

namespace {

// The initialisers ask the skin each time a MenuColours is made, so a build started after a skin
// change gets the new colours without anything being cleared here.
struct MenuColours {
    Color back = imageModul::MenuColor_Back();
    Color backSel = imageModul::MenuColor_BackSel();
    Color text = imageModul::MenuColor_Text();
    Color textSel = imageModul::MenuColor_TextSel();
};

void fillWhole(const Ref<Pocture>& picture, Color colour)
{
    const Ref<Grophics>& g = picture->Grophics();
    g->ForeColor(colour);
    g->FillRect(0, 0, picture->width(), picture->height());
}

// A picture of the skin picture's size filled with the colour, the skin
// picture as its mask.
Ref<Pocture> stencil(const QString& name, Color colour)
{
    const Ref<Pocture> shape = imageModul::giff(name);
    if (!shape)
        return nullptr;
    Ref<Pocture> picture = Globals::DNewPocture(shape->width(), shape->height());
    fillWhole(picture, colour);
    picture->mask()->Grophics()->DrawPicture(shape, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false, false);
    return picture;
}

std::int64_t textSize(const DMenu& menu)
{
    return menu.Large ? prefmo::menubartextsize() : prefmo::contextualmenutextsize();
}

} // namespace

// Measures the rows, paints the column, then lets JoinSubmenu put an open submenu beside it. limit
// caps the height (0 means no cap), room is the height the submenu is fitted into, and fresh 1
// scrolls an overflowing menu back to the top. The result is null when there are no items, and the
// recorded geometry then keeps its earlier values.
Ref<Pocture> DMenu::Build(const Ref<Pocture>& target, std::int64_t room, std::int64_t limit, std::int64_t fresh)
{
    // Folder-path menus list the folders of the entry's file, outermost first.
    if (foldpathitem) {
        Items.clear();
        Ref<platform::FolderItem> f = FileLookupModule::ResolvePath(foldpathitem, QString(), false, 0);
        // The walk goes from the innermost folder up, and inserting at the front turns it round:
        // for a/b/c it adds c, then b before it, then a before both.
        while (f) {
            auto item = platform::New<DMenuitem>(f->Name(), name, QString());
            item->Tag = platform::Variant(f);
            Items.insert(Items.begin(), item);
            f = f->Parent();
        }
    }
    // The picture is made 16 taller than its rows, so a limit of 400 leaves 374 for the rows and
    // gives a height of 390, or 354 and 370 for a Large menu. A limit of 0 must stay 0, as it
    // stands for no cap.
    if (limit > 0)
        limit -= Large ? 46 : 26;
    const double k = prefmo::contextualMenutextsize_scaling();
    const double s = iconscaling();
    const double m = 18.0 * s;
    const std::int64_t R = RowHeight();
    const std::int64_t fw = Trunc(double(FixedWidth) * k);
    scrollset = false;
    // JoinSubmenu moves these only when the submenu needs it, and it compares left with the space
    // on the other side, so each build has to start from the unmoved position.
    topm = 0;
    left = beginLeft;
    leftt = 0;
    if (!temp)
        temp = Globals::DNewPocture(20, 20);
    temp->Grophics()->TextFont(Globals::ListTextFont);
    temp->Grophics()->TextSize(textSize(*this));
    const std::int64_t n = CoUNT();
    if (n == 0)
        return nullptr;

    // Measuring.
    const std::int64_t co = scrolling ? limit - R : limit;
    std::int64_t last = n - 1;
    std::int64_t C = 0;
    double E = 0;
    double S = 0;
    for (std::int64_t j = 0; j < n; ++j) {
        const DMenuitem& item = *Items[std::size_t(j)];
        const double tw = std::min<double>(350, Trunc(Globals::strWid(temp->Grophics(), item.text, 0)));
        const double sw = Trunc(Globals::strWid(temp->Grophics(), item.ShortcutDisplay(), 0));
        const double ew = item.Icon ? double(Trunc(double(item.Icon->width()) * s + tw + 8)) : tw;
        E = std::max(E, ew);
        S = std::max(S, sw);
        // last ends as the last row that starts above co. With rows of 20 and co 180, that is row
        // 8, which starts at 160.
        if (co != 0 && C < co)
            last = j;
        C += item.Separator ? 7 : R;
    }
    if (limit != 0 && limit < C) {
        C = limit;
        // The number of rows beyond last, which is how far the menu can scroll: 30 rows with last
        // at 8 give 21.
        maxscroll = n - 1 - last;
        scrolling = true;
        if (fresh == 1)
            scrollpos = 0;
    } else {
        maxscroll = 0;
        scrolling = false;
    }
    if (Large) {
        // The right edge of the shortcut texts. With E 100, m 18 and S 40 it is 184, and the
        // picture becomes 200 wide, so the shortcuts end 16 before its edge.
        shortcutRight = Trunc(E + 26 + m + S);
        if (S > 0)
            E += S + 26;
    }
    if (fw != 0)
        E = double(Trunc(double(fw) - 16 - m));

    const MenuColours colours;
    // Made once and kept while headingfill exists, together with the check marks, so they keep the
    // size and colours of the build that made them. The strip is 4 narrower than the picture,
    // which leaves the 2-pixel frame visible on both sides.
    if (!headingfill) {
        headingfill = Globals::DNewPocture(Trunc(E + m + 12), R);
        fillWhole(headingfill, colours.backSel);
        const Ref<Pocture> shade = Globals::DNewPocture(headingfill->width(), headingfill->height());
        fillWhole(shade, Colormods::MixColors(colours.text, colours.back, 0.6, 0.4));
        if (const Ref<Pocture> fade = imageModul::giff(QStringLiteral("dqueuebottomfade")))
            shade->mask()->Grophics()->DrawPicture(fade, 0, 0, shade->width(), shade->height(), 0, 0, ownSize, ownSize,
                                                   1.0, false, false);
        headingfill->Grophics()->DrawPicture(shade, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false, false);
        CheckIcon = stencil(QStringLiteral("dcheckiconsmall"), colours.backSel);
        CheckIconSelected =
            stencil(QStringLiteral("dcheckiconsmall"), Colormods::MixColors(colours.back, colours.text, 0.6, 0.4));
    }

    // A given target is painted at its own size, whatever was measured. The 16 added to C is 8
    // above the first row and 8 below the last.
    BuildPocture = target ? target : Globals::DNewPocture(Trunc(E + m + 16), C + 16);
    const std::int64_t W = BuildPocture->width();
    const std::int64_t H = BuildPocture->height();
    auto g = platform::New<GrophicsCustom>(BuildPocture);
    // This colour remains visible only as the 2-pixel frame, because the background shape is
    // painted over it inset by 2.
    g->ForeColor(Colormods::MixColors(colours.back, colours.text, 0.8, 0.2));
    g->FillRect(0, 0, W, H);
    g->ForeColor(colours.back);
    if (Large)
        ProGrophics::FillRoundRectTCNoTop(g, 2, 2, W - 4, H - 4, 8);
    else
        g->FillRoundRectTC(2, 2, W - 4, H - 4, 8, 8);
    g->TextFont(Globals::ListTextFont);
    g->TextSize(textSize(*this));

    // Rows scrolled off the top keep -1. With scrollpos 2 and rows of 20 the tops are -1, -1, 8,
    // 28 and so on; rows past the bottom still get a top.
    ItemTop.assign(std::size_t(n), -1);
    std::int64_t y = 8;
    for (std::int64_t i = std::max<std::int64_t>(0, scrollpos); i < n; ++i) {
        ItemTop[std::size_t(i)] = y;
        drawRow(g, i, y, W, H, E);
        y += Items[std::size_t(i)]->Separator ? 7 : R;
    }

    // The scroll bands: a mark where more rows lie below or above.
    const std::int64_t markX = Trunc((double(W) - 9 * s) / 2);
    // The bands are painted after the rows so that they cover what lies beneath them; headingfill
    // serves only for its size, one row high and as wide as the inside of the frame.
    if (scrollpos < maxscroll) {
        g->ForeColor(colours.back);
        g->FillRect(2, H - R - 4, headingfill->width(), headingfill->height());
        if (const Ref<Pocture> mark = imageModul::giffAsIcon(QStringLiteral("additionaliconb"), colours.text))
            g->DrawPicturesc1(mark, markX, H - R + Trunc((double(R) - double(mark->height()) * s) / 2), s);
    }
    if (scrollpos > 0) {
        g->ForeColor(colours.back);
        g->FillRect(2, 4, headingfill->width(), headingfill->height());
        if (const Ref<Pocture> mark = imageModul::giffAsIcon(QStringLiteral("additionalicont"), colours.text))
            g->DrawPicturesc1(mark, markX, Trunc((double(R) - double(mark->height()) * s) / 2) + 4, s);
    }

    // The mask: nearly opaque inside the rounded shape, clear outside.
    const Ref<Grophics>& mg = BuildPocture->mask()->Grophics();
    mg->ForeColor(Color{0xFF, 0xFF, 0xFF});
    mg->FillRect(0, 0, W, H);
    mg->ForeColor(Color{0x0A, 0x0A, 0x0A});
    if (Large)
        ProGrophics::FillRoundRectTCNoTop(mg, 0, 0, W, H, 10);
    else
        ProGrophics::FillRoundRectTC(mg, 0, 0, W, H, 10, 10, 0);

    // Recorded before the submenu is joined, so they describe the column alone even when the
    // returned picture is larger.
    width = W;
    height = H;
    if (SelectedItemval != -1 && SelectedSubMenu()) {
        // An empty submenu yields no joined picture, and the column is then returned by itself.
        if (Ref<Pocture> joined = JoinSubmenu(BuildPocture, room, limit))
            return joined;
    }
    return BuildPocture;
}

// Paints one row at y. E must be the width Build sized the picture with, since the submenu arrow
// is placed from it.
void DMenu::drawRow(const Ref<GrophicsCustom>& g, std::int64_t i, std::int64_t y, std::int64_t W, std::int64_t H,
                    double E)
{
    const DMenuitem& item = *Items[std::size_t(i)];
    const MenuColours colours;
    const double s = iconscaling();
    const double m = 18.0 * s;
    const double k = prefmo::contextualMenutextsize_scaling();
    const std::int64_t R = RowHeight();
    const bool selected = i == SelectedItemval;
    const bool enabled = !item.Separator && !item.Disabled;
    // In a scrolling menu a row that would cross the bottom frame gets no highlight. With H 216
    // and R 20, a row at 188 ends at 208 and fits within 212, but one at 208 does not.
    if (enabled && selected && !(maxscroll > 0 && H - 4 < y + R))
        g->DrawPicture(headingfill, 2, y, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, true);

    Color colour = colours.text;
    // Tested before the selection, so a disabled row stays dimmed under the pointer.
    if (item.Disabled)
        colour = Colormods::MixColors(colours.text, colours.back, 0.5, 0.5);
    else if (selected)
        colour = colours.textSel;
    else if (item.Separator)
        colour = Colormods::MixColors(colours.text, colours.back, 0.2, 0.8);
    g->ForeColor(colour);

    if (item.Checked)
        g->DrawPicturesc1ha(selected ? CheckIconSelected : CheckIcon, 5, y, s, R);

    if (item.Separator) {
        if (!(maxscroll > 0 && H - 4 < y + 7)) {
            g->ForeColor(colour);
            // A separator takes 7 pixels, so an offset of 3 puts the line in the middle.
            g->DrawLine(2, y + 3, W - 4, y + 3);
        }
        return;
    }
    if (maxscroll > 0 && H - 4 < y + R)
        return;
    g->ForeColor(colour);
    const std::int64_t baseline = y + Globals::textHYCD(g, R);
    QString t = item.text;
    // Drops one character at a time until the text fits. At k 1, a text 400 wide with characters
    // of 8 loses seven and ends at 344. The test for a positive width ends the loop if nothing
    // measurable is left.
    while (!t.isEmpty()) {
        const std::int64_t w = Trunc(g->strWid(t, 0));
        if (!(w > 0 && double(w) > 350 * k))
            break;
        t.chop(1);
    }
    // g is shared by all the rows, so the mark is set back to 0 after the texts; otherwise it
    // would carry over to the next row.
    g->markedas = item.markedas;
    if (Large) {
        g->DrawStrTC(item.text, -1, Trunc(m), baseline);
        const QString keys = item.ShortcutDisplay();
        if (!keys.isEmpty())
            g->DrawStrTC(keys, 0, shortcutRight - Trunc(g->strWid(keys, 0)), baseline);
    } else {
        if (item.Icon) {
            g->DrawPicturesc1(item.Icon, Trunc(m), y + 1, s);
            // The same scaled icon width and gap of 8 went into the measured width in Build;
            // change both together or texts will not fit the column.
            g->DrawStrTC(t, 0, Trunc(double(item.Icon->width()) * s + m + 8), baseline);
        } else {
            g->DrawStrTC(t, 0, Trunc(m), baseline);
        }
        if (item.SubMenu) {
            // The horizontal position comes to 10 * s before the right edge: with E 166, m 18 and
            // s 1 it is 190 in a picture 200 wide.
            if (const Ref<Pocture> arrow = imageModul::giffAsIcon(QStringLiteral("submenuicon"), colour))
                g->DrawPicturesc1(arrow, Trunc(E + m + 16 - 10 * s),
                                  Trunc((double(R) - double(arrow->height()) * s) / 2 + double(y)), s);
        }
    }
    g->markedas = 0;
}

// Builds the open submenu's picture and returns a new one holding both columns, or null when there
// is nothing to join. t is the submenu's top and r the column's top within the joined picture.
Ref<Pocture> DMenu::JoinSubmenu(const Ref<Pocture>& ownPicture, std::int64_t room, std::int64_t limit)
{
    const Ref<DMenu> sub = submenu;
    if (!sub)
        return nullptr;
    // This recurses: a submenu that has its own submenu open returns the two already joined.
    // Passing 0 for fresh keeps its scroll position.
    const Ref<Pocture> sp = sub->Build(nullptr, 0, limit, 0);
    if (!sp)
        return nullptr;
    std::int64_t t = platform::At(ItemTop, SelectedItemval);
    std::int64_t r = 0;
    // While submenuselectednnv is set, the placement of the previous join is reused, so the
    // submenu does not jump when its picture changes height.
    if (submenuselectednnv != 0) {
        t = lastt1;
        r = lastr1;
    } else {
        submenularger = 0;
        // Moves the submenu up until it fits. With room 300 and the row at 200, a height of 150
        // puts it at 150. A height of 350 would put it at -50, so it goes to 0 and the column is
        // pushed down by 50 instead, which topm and submenularger record.
        if (room < t + sp->height()) {
            t = room - sp->height();
            if (t < 0) {
                r = -t;
                topm = r;
                submenularger = r;
                t = 0;
            }
        }
    }
    submenutop = t;
    lastt1 = t;
    lastr1 = r;
    const std::int64_t ow = ownPicture->width();
    const std::int64_t oh = ownPicture->height();
    if (maxwidthdraw < ow + sp->width())
        menuOnLeft = maxwidthdraw - ow < left;
    std::int64_t columnX = 0;
    std::int64_t subX = ow;
    if (menuOnLeft) {
        columnX = sp->width();
        subX = 0;
        // The picture starts further left by the submenu's width and the column sits that far
        // inside it, so the column itself does not move; leftt records that offset.
        left = beginLeft - sp->width();
        leftt = sp->width();
    } else {
        leftt = 0;
    }
    // Tall enough for both parts: a column of 220 pushed down by 50 beside a submenu of 350 at 0
    // gives 350.
    Ref<Pocture> joined = Globals::DNewPocture(ow + sp->width(), std::max(oh + r, sp->height() + t));
    const Ref<Grophics>& jm = joined->mask()->Grophics();
    jm->ForeColor(Color{0xFF, 0xFF, 0xFF});
    // White is clear, so the areas that neither part covers do not show.
    jm->FillRect(0, 0, joined->width(), joined->height());
    const auto place = [&](const Ref<Pocture>& part, std::int64_t x, std::int64_t y) {
        // The part's mask is copied first and then blackened, so that its colours are drawn in
        // full and the rounded edges are not masked twice. This uses up the part's own mask:
        // afterwards only the joined picture has the shape.
        jm->DrawPicture(part->mask(), x, y, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false, false);
        const Ref<Grophics>& pm = part->mask()->Grophics();
        pm->ForeColor(Color{0, 0, 0});
        pm->FillRect(0, 0, part->width(), part->height());
        joined->Grophics()->DrawPicture(part, x, y, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false, false);
    };
    place(ownPicture, columnX, r);
    place(sp, subX, t);
    return joined;
}
