/*
 * Draws a rounded choice box and, on a press, steps the choice or builds a menu of the rows. The
 * rows are kept here but the chosen index is the owner's, so reading, moving and drawing all pass
 * through ask(). DrawContent paints into cached pictures, which ecleared and reopene drop so that
 * the next draw rebuilds them. MouseDown lets the owner refresh the rows first, then cycles,
 * leaves the finished menu to the owner or shows it itself, depending on count2click and
 * directlistn.
 */
#include "ui/kit/widgets/popupscra.h"

#include "base/globals/skincolors.h"
#include "ui/kit/menus/menutextsizes.h"
#include "base/settings/prefmo.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>

using platform::Color;
using platform::Ref;
using platform::Trunc;
using platform::Variant;

namespace {
}

PopupscRA::PopupscRA() { hei = 18; }

void PopupscRA::Constructor()
{
    hei = 18;
    sc::Constructor();
}

Variant PopupscRA::ask(std::int64_t code, const Variant& value) { return interfaceEvents(s_name, value, code); }

// ---- Rows and index -----------------------------------------------------------

void PopupscRA::AddRow(const QString& text, bool redraw)
{
    // The owner is not told of a new row. Pass redraw false while filling a list and true for the
    // last row, to draw once.
    Item.append(text);
    if (redraw)
        Draw(nullptr, false, false);
}

void PopupscRA::DeleteAllRows(bool redraw)
{
    // The extra commands in addedFunctions stay, and the owner keeps its index; listn() bounds
    // that index on the next read.
    Item.clear();
    if (redraw)
        Draw(nullptr, false, false);
}

std::int64_t PopupscRA::listn()
{
    const std::int64_t answer = ask(0, Variant(std::int64_t(0))).IntegerValue();
    // The owner's answer is forced into the rows: with 3 rows, 7 becomes 2 and -4 becomes 0. The
    // upper bound is applied last, so an empty list gives -1, which callers must check for.
    return std::min(Count() - 1, std::max<std::int64_t>(0, answer));
}

void PopupscRA::listn(std::int64_t row)
{
    ask(3, Variant(row));
    // Outside option 2017 the change is not drawn here, so the caller has to redraw, as MouseDown
    // does.
    if (directlistn_option == 2017)
        Draw(nullptr, false, false);
}

void PopupscRA::listm(std::int64_t delta)
{
    // Steps stop at the ends instead of wrapping: with 5 rows, row 3 and delta 4 give 7, cut to 4.
    // A delta of 0 still reports the current row to the owner again.
    std::int64_t n = listn() + delta;
    if (delta > 0)
        n = std::min(n, Count() - 1);
    else if (delta < 0)
        n = std::max<std::int64_t>(n, 0);
    listn(n);
}

void PopupscRA::SetlistnByText(const QString& text)
{
    for (std::int64_t i = 0; i < Count(); ++i)
        if (platform::TextEquals(Item.at(i), text)) {
            // The first match wins when rows repeat; without a match the choice goes to row 0.
            listn(i);
            return;
        }
    listn(0);
}

QString PopupscRA::Text()
{
    const std::int64_t n = listn();
    // The test is needed because listn() gives -1 for an empty list.
    return n >= 0 && n < Count() ? Item.at(n) : QString();
}

QString PopupscRA::textAs(std::int64_t index) const
{
    // Index -1 stands for the first row; any other index outside the list gives an empty text.
    if (index == -1)
        return Item.isEmpty() ? QString() : Item.first();
    return index >= 0 && index < Count() ? Item.at(index) : QString();
}

QString PopupscRA::ADdText(std::int64_t index) { return ask(4, Variant(index)).StringValue(); }

// The argument is ignored. The current row is read from the owner (0) and sent straight back with
// event 5.
QString PopupscRA::ADdTextv(std::int64_t) { return ask(5, Variant(listn())).StringValue(); }

void PopupscRA::directlistn_newer(bool value)
{
    directlistn = value;
    // Set for either value: from here on listn(row) redraws, and a menu opened inside a container
    // is placed with the container's left edge added.
    directlistn_option = 2017;
}

double PopupscRA::scaling() const { return scaling_enabled ? prefmo::contextualMenutextsize_scaling() : 1.0; }

// ---- Drawing --------------------------------------------------------------------

void PopupscRA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const double s = scaling();
    const double z = g->scale;
    const Color back = MoreGlobals::ListColors[10];
    const Color text = MoreGlobals::ListColors[12];

    std::int64_t a = 0;
    std::int64_t Wb = Diwid();
    std::int64_t P = wid;
    if (!labeli.isEmpty()) {
        // Font and size come before strWid, as the measured width depends on them.
        g->TextFont(QStringLiteral("System"));
        g->TextSize(11);
        g->ForeColor(imageModul::iconColor());
        a = Trunc(g->strWid(labeli, 0) + 8);
        // Kept for MouseDown, which narrows and shifts the menu by the caption's width.
        lastlw = a;
        Wb = Diwid() - a;
        // The caption width is in drawing units while wid is not, hence the factor: wid 200, scale
        // 2 and a caption of 30 leave a box picture 140 wide.
        P = Trunc(double(wid) - z * double(a));
    }

    if (!mainp || mainp->width() != P)
        mainp = Globals::DNewPocture(P, hei);
    auto body = platform::New<GrophicsCustom>(mainp);
    body->scale = z;
    body->ForeColor(back);
    body->FillRect(0, 0, Diwid(), Dihei());

    // The fade layer depends on size and colours, but only a change of size is noticed here;
    // reopene drops it for the rest.
    if (!fadelayerp || fadelayerp->width() != P || fadelayerp->height() != hei - 2) {
        fadelayerp = Globals::DNewPocture(P, hei - 2);
        fadelayerp->Grophics()->ForeColor(Colormods::Mix2Colors(text, back, 0.7));
        fadelayerp->Grophics()->FillRect(0, 0, fadelayerp->width(), fadelayerp->height());
        if (const Ref<Pocture> fade = imageModul::giff(QStringLiteral("dqueuebottomfade")))
            fadelayerp->mask()->Grophics()->DrawPicture(fade, 0, 0, fadelayerp->width(), fadelayerp->height(), 0,
                                                        0, ownSize, ownSize, 1.0, false, false);
    }
    body->DrawPicture(fadelayerp, 0, Trunc(2 * s), ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, true);

    body->ForeColor(Colormods::Mix2Colors(back, text, 0.8));
    // The strip behind the arrow covers the right end of the box: with Wb 200 and s 1 it runs from
    // 180 to 200.
    body->FillRect(Trunc(double(Wb) - 20 * s), 0, Trunc(20 * s), Dihei());

    body->ForeColor(text);
    body->TextSize(Trunc(11 * s));
    body->TextFont(prefmo::devicefont);
    body->Bold(false);
    // Measured after size and font are set. The caption further down uses the same y, so both
    // texts share a line.
    const std::int64_t y = body->TextHYC(Dihei(), false, 1.0);

    if (!IconRe) {
        if (const Ref<Pocture> shape = imageModul::giff(QStringLiteral("dpopupicon"))) {
            // The arrow is a plain block of the text colour with the shape as its mask, so one
            // shape serves any skin colour. It is built once and must be dropped when colours
            // change.
            IconRe = Globals::DNewPocture(shape->width(), shape->height());
            IconRe->Grophics()->ForeColor(text);
            IconRe->Grophics()->FillRect(0, 0, shape->width(), shape->height());
            IconRe->mask()->Grophics()->DrawPicture(shape, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false,
                                                    false);
        }
    }
    const std::int64_t n = listn();
    if (Count() > 0 && n >= 0 && n <= Count() - 1) {
        // A replacement label hides both the row and its extra text, and event 5 is then not
        // raised. Without rows neither is drawn.
        const QString shown = label_as_valuereplace.isEmpty() ? Item.at(n) + ADdTextv(0) : label_as_valuereplace;
        body->DrawStrTC(shown, 0, Trunc(7 * s), y);
        if (IconRe)
            body->DrawPicture(IconRe, Trunc(double(Wb - 15) * s), Trunc(3 * s), Trunc(double(IconRe->width()) * s),
                              Trunc(double(IconRe->height()) * s), 1.0, 0, 0, ownSize, ownSize, false, false);
    }

    const Ref<Grophics>& mask = mainp->mask()->Grophics();
    // White hides and black shows, which cuts the round corners. The whole mask is painted on each
    // draw because mainp is reused.
    mask->ForeColor(Color{0xFF, 0xFF, 0xFF});
    mask->FillRect(0, 0, mainp->width(), mainp->height());
    mask->ForeColor(Color{0, 0, 0});
    ProGrophics::FillRoundRectTC(mask, 0, 0, mainp->width(), mainp->height(), Trunc(7 * s), Trunc(7 * s), 0);

    if (!labeli.isEmpty()) {
        g->TextFont(QStringLiteral("System"));
        g->TextSize(11);
        g->ForeColor(imageModul::iconColor());
        g->DrawStrTC(labeli, 0, Trunc(4 * s), y);
    }
    // The box goes to the right of the caption, at a, which is 0 without one.
    g->DrawPicture(mainp, a, 0, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, true);
}

// Drops just the arrow, whose colour is baked in; the other pictures stay.
void PopupscRA::ecleared() { IconRe = nullptr; }

void PopupscRA::reopene()
{
    IconRe = nullptr;
    mainp = nullptr;
    fadelayerp = nullptr;
}

// ---- Press ------------------------------------------------------------------------

bool PopupscRA::MouseDown(std::int64_t, std::int64_t, bool)
{
    // Must come before the tests below, since the owner may fill or change the rows in answer to
    // it.
    ask(53, Variant(std::int64_t(0)));
    if (Item.isEmpty() && addedFunctions.isEmpty())
        return false;
    if (count2click > 0 && Count() <= count2click) {
        // Short lists step through their rows without a menu: with count2click 3 and three rows,
        // row 2 is followed by row 0.
        listn((listn() + 1) % count2click);
        Draw(nullptr, false, false);
        return false;
    }
    auto menu = platform::New<DMenu>();
    menu->name = s_name;
    menu->index = GetMyIndex();
    const std::int64_t current = listn();
    for (std::int64_t i = 0; i < Count(); ++i) {
        menu->AddItem(Item.at(i) + ADdText(i), QString());
        if (literalRows)
            menu->LastItem()->Separator = false;
        // The tag carries the row number, because the entry's text may have event 4's addition and
        // no longer equal the row.
        menu->LastItem()->Tag = Variant(i);
        menu->LastChecked(i == current);
    }
    if (!addedFunctions.isEmpty()) {
        menu->addsep();
        for (std::int64_t j = 0; j < addedFunctions.size(); ++j) {
            menu->AddItem(addedFunctions.at(j), QString());
            // The index sent with event 52 counts within addedFunctions, not within the whole
            // menu.
            menu->LastChecked(ask(52, Variant(j)).BooleanValue());
        }
    }
    // Matches the menu to the box without its caption: 200 wide with a caption of 30 gives 161.
    if (!nofixedwidth)
        menu->FixedWidth = Diwid() - lastlw - 9;
    menu->popperra = platform::Self(this);
    // Stored before event 2 is raised, so that an owner showing the menu itself can find it in
    // themenu.
    themenu = menu;

    if (!directlistn) {
        ask(2, Variant(std::int64_t(0)));
        return false;
    }
    const Ref<scParent> holder = parentp();
    if (platform::IsA<pgui>(holder)) {
        // Directly in a window the button's own position is enough: lef 20 and lastlw 30 put the
        // menu at x 39, six above topp.
        platform::Cast<pgui>(holder)->ShowMenu(menu, lef + lastlw - 11, topp - 6);
    } else if (platform::IsA<scContainer>(holder)) {
        const Ref<scContainer> box = platform::Cast<scContainer>(holder);
        // Inside a container topp counts from the container, so box->topp is added. Without a
        // window nothing opens.
        if (const Ref<pgui> host = parentPGUi()) {
            if (directlistn_option != 2017)
                host->ShowMenu(menu, lef + lastlw - 11, box->topp + topp - 6);
            else
                host->ShowMenu(menu, box->lef + lef + lastlw, box->topp + topp);
        }
    }
    return false;
}
