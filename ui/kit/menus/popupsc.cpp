/*
 * Keeps a list of texts with one chosen index, draws the chosen text into a picture of its own and
 * turns clicks into a new choice. Clicks, menu choices and steps all end in listn(value), which
 * stores the index, tells the owner and redraws. DrawContent records the index, row count and text
 * it drew, and ContentChanged compares the present ones with them.
 */
#include "ui/kit/menus/popupsc.h"

#include "platform/checked.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/kit/skinmanager/colormods.h"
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

namespace {

// The named skin picture; a missing-object failure when the skin lacks it.
Ref<Pocture> skinPicture(const QString& name)
{
    Ref<Pocture> picture = imageModul::giff(name);
    if (!picture)
        platform::throwMissingObject();
    return picture;
}

} // namespace

// ---- Rows ------------------------------------------------------------

void Popupsc::AddRow(const QString& text, bool redrawNow)
{
    Item.append(text);
    if (redrawNow)
        redraw();
}

// Appends to the rows already there; a caller wanting just the rates empties the list first.
void Popupsc::ADdbitrates()
{
    for (const char* rate : {"64 kbps", "80 kbps", "96 kbps", "128 kbps", "160 kbps", "192 kbps", "256 kbps"})
        AddRow(QString::fromLatin1(rate), true);
}

void Popupsc::DeleteAllRows(bool redrawNow)
{
    Item.clear();
    // Index 0 stands even with no rows, so Text and DrawContent test for an empty list before they
    // read a row.
    listnval = 0;
    if (redrawNow)
        redraw();
}

void Popupsc::titlecase()
{
    for (QString& row : Item)
        row = platform::TitleCase(row);
}

// ---- Choice ----------------------------------------------------------

void Popupsc::listn(std::int64_t value)
{
    // Stored before the events, so that a handler asking for listn() or Text() gets the new
    // choice. An unchanged value is not filtered out: choosing the same row again raises Changed
    // again.
    listnval = value;
    if (value == -1) {
        Clearede();
    } else {
        Changed(value);
        interfaceEvents(s_name, platform::Variant(value), 17);
    }
    redraw();
}

void Popupsc::listnnavi(std::int64_t step)
{
    // With five rows and index 3, a step of 4 stops at 4 and a step of -9 at 0. On an empty list
    // the upper limit is -1, and the outer max turns it into 0.
    const double wanted = std::max(0.0, std::min(double(Count()) - 1, double(listn() + step)));
    listn(platform::Trunc(wanted));
}

void Popupsc::SetlistnByText(const QString& text)
{
    // The comparison is exact, including case. A text that is not found still counts as a choice
    // of row 0 and raises its events.
    const qsizetype row = Item.indexOf(text);
    listn(row < 0 ? 0 : row);
}

QString Popupsc::Text() const
{
    if (Item.isEmpty())
        return {};
    // Only the empty list is handled here; with rows present, the index must be one of theirs, so
    // -1 is for the caller to rule out.
    return platform::At(Item, listnval);
}

void Popupsc::Text(const QString& value)
{
    if (Item.isEmpty())
        return;
    platform::At(Item, listnval) = value;
    // No row has index -1, so for any chosen row the next ContentChanged reports a difference. The
    // owner gets no Changed for a new text.
    Lastlistn = -1;
    redraw();
}

QString Popupsc::textAs(std::int64_t index) const { return index < Count() ? platform::At(Item, index) : QString(); }

// ---- Drawing ---------------------------------------------------------

bool Popupsc::ContentChanged()
{
    if (listnval != Lastlistn)
        return true;
    // lastubound is the highest row index, so an empty list counts as -1. A new text in a row that
    // is not chosen goes unreported, as only the chosen one is drawn.
    if (Count() - 1 != lastubound)
        return true;
    // An index outside the rows stands for no text, as the drawing shows it.
    const QString current = listnval > -1 && listnval < Count() ? Item.at(listnval) : QString();
    return current != lasttext;
}

void Popupsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const Color back = imageModul::MenuColor_Back();
    const Color text = imageModul::MenuColor_Text();
    std::int64_t L = 0;
    if (!labeli.isEmpty()) {
        g->TextSize(11);
        g->TextFont(QStringLiteral("System"));
        g->ForeColor(imageModul::iconColor());
        // The label's width plus 8 is where the body starts: a width of 30.6 gives 38. MouseDown
        // uses the copy in lastlw to place the menu beside the label.
        L = platform::Trunc(g->strWid(labeli, 0) + 8);
        lastlw = L;
    }
    const std::int64_t W = wid - L;
    if (!mainp)
        mainp = Globals::DNewPocture(W, 18);
    const std::int64_t bodyW = mainp->width();
    auto body = platform::New<GrophicsCustom>(mainp);
    body->ForeColor(back);
    body->FillRect(0, 0, bodyW, 18);

    // The shading band, fading downwards through the skin's fade.
    const Ref<Pocture> band = Globals::DNewPocture(bodyW, 16);
    band->Grophics()->ForeColor(Colormods::Mix2Colors(text, back, 0.7));
    band->Grophics()->FillRect(0, 0, bodyW, 16);
    // The fade goes into the band's mask, so it governs how strongly the band's single colour
    // shows, not the colour itself.
    band->mask()->Grophics()->DrawPicture(skinPicture(QStringLiteral("dqueuebottomfade")), 0, 0, bodyW, 16, 0, 0,
                                          ownSize, ownSize, 1.0, false, false);
    body->DrawPicture(band, 0, 2, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, true);

    // The arrow box.
    body->ForeColor(Colormods::Mix2Colors(back, text, 0.8));
    body->FillRect(wid - 20, 0, 20, 18);

    body->ForeColor(text);
    body->TextSize(11);
    body->TextFont(QStringLiteral("System"));
    const std::int64_t baseline = body->TextHYC(-1, false, 1.0);
    // The skin's arrow serves as the mask of a rectangle filled with the text colour, which gives
    // the arrow that colour. It is built once and kept until ecleared or reopene drops it, so a
    // change of colours shows only after one of them.
    if (!IconRe) {
        const Ref<Pocture> shape = skinPicture(QStringLiteral("dpopupicon"));
        IconRe = Globals::DNewPocture(shape->width(), shape->height());
        IconRe->Grophics()->ForeColor(text);
        IconRe->Grophics()->FillRect(0, 0, shape->width(), shape->height());
        IconRe->mask()->Grophics()->DrawPicture(shape, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false,
                                                false);
    }
    if (listnval >= 0 && listnval <= Count() - 1) {
        QString shown = Item.at(listnval);
        // Taken before the addition and the shortening below, because ContentChanged compares it
        // with the plain row text.
        lasttext = shown;
        if (listnval == 0)
            shown += QStringLiteral(" ") + firstAddInfo;
        // The 7 before the text and the 20 of the arrow box leave wid - 27: 93 for a width of 120.
        // The test for an empty text ends the loop when not even one character fits.
        while (!shown.isEmpty() && body->strWid(shown, 0) > double(wid - 27))
            shown.chop(1);
        body->DrawStrTC(shown, 0, 7, baseline);
        body->DrawPicture(IconRe, W - 15, 3, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, true);
    }

    // The rounded shape.
    const Ref<Grophics>& mask = mainp->mask()->Grophics();
    // White hides and black shows. The whole mask is made white first, since mainp is reused
    // between drawings and its corners must stay hidden.
    mask->ForeColor(Color{0xFF, 0xFF, 0xFF});
    mask->FillRect(0, 0, bodyW, 18);
    mask->ForeColor(Color{0, 0, 0});
    ProGrophics::FillRoundRectTC(mask, 0, 0, bodyW, 18, 7, 7, 0);

    if (!labeli.isEmpty()) {
        g->TextSize(11);
        g->TextFont(QStringLiteral("System"));
        g->ForeColor(imageModul::iconColor());
        g->DrawStrTC(labeli, 0, 4, baseline);
    }
    g->DrawPicture(mainp, L, 0, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, true);
    Lastlistn = listnval;
    lastubound = Count() - 1;
}

void Popupsc::ecleared() { IconRe = nullptr; }
void Popupsc::reopene() { IconRe = nullptr; }

// ---- Click and choice --------------------------------------------------

void Popupsc::MenuSelectionev(const Ref<DMenu>& menu) { listn(menu->SelectedItem()); }

bool Popupsc::MouseDown(std::int64_t, std::int64_t, bool)
{
    // With two rows a click can switch between them without a menu: 1 - 0 gives 1, and 1 - 1 gives
    // 0.
    if (count2click && Count() == 2) {
        listn(1 - listn());
        redraw();
        return false;
    }
    if (Item.isEmpty())
        return false;
    auto menu = platform::New<DMenu>();
    menu->name = s_name;
    menu->index = GetMyIndex();
    for (std::int64_t i = 0; i < Count(); ++i) {
        menu->AddItem(Item.at(i), QString());
        // Tag and check mark go to the item added last, so both must follow its AddItem.
        menu->LastItem()->Tag = platform::Variant(i);
        menu->LastChecked(i == listn());
    }
    menu->FixedWidth = wid - 9;
    menu->popper = platform::Self(this);
    // The host takes its own coordinates, so the control's position is added; ShowMenu below gets
    // the same offsets relative to the control. Without a host no menu opens.
    if (directlistn) {
        // The host holding the list, directly or through its container.
        if (const Ref<pgui> host = parentPGUi())
            host->ShowMenu(menu, lef + lastlw - 11, topp - 6);
    } else {
        ShowMenu(lastlw - 11, -6, menu);
    }
    return false;
}
