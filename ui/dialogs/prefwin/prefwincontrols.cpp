/*
 * Passes widget events on to handlers that the window assigns, so the widgets hold no settings
 * themselves; an event without a handler is dropped. In the row list, mouse and key input first
 * move the current row and then go through picked(), which reports a row once while it stays
 * current. The makers set name, size and caption, range or style; a handler not passed to a maker
 * is assigned on the returned control.
 */
#include "ui/dialogs/prefwin/prefwincontrols.h"

#include "platform/gui/keys.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <utility>

using platform::New;
using platform::Ref;

namespace prefwincontrols {

void prefBox::ValueChanged(bool value)
{
    if (changed)
        changed(value);
}

void prefPopup::Changed(std::int64_t row)
{
    if (changed)
        changed(row);
}

void prefPopup::ShowMenu(std::int64_t x, std::int64_t y, const Ref<DMenu>& menu)
{
    // Keeps the pop-up alive to the end of the call, since a handler may drop the last other
    // reference to it. The handlers are its members and would be destroyed while running.
    const Ref<Popupsc> keep = platform::Self(this);
    if (beforeMenu)
        beforeMenu();
    if (show)
        show(*this, x, y, menu);
}

void prefSlider::ValueChanged(std::int64_t value)
{
    if (changed)
        changed(value);
}

void prefRowList::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const platform::Color back = imageModul::ListColor_Back();
    g->ForeColor(back);
    g->fillEntire();
    const platform::Color line =
        Colormods::JoinColors(Colormods::JoinColors(Colormods::SeparatorColor(), back), back);
    g->TextSize(ts);
    g->TextFont(QStringLiteral("System"));
    const std::int64_t current = listn();
    const std::int64_t rows = names ? names->size() : 0;
    // Starts at the scroll position: with scp 3 and rows 18 high, row 5 is drawn at y 36.
    for (std::int64_t row = scp; row < rows; ++row) {
        const std::int64_t top = (row - scp) * rowheight;
        if (top > g->Height())
            break;
        const bool selected = row == current;
        if (selected) {
            g->ForeColor(imageModul::ListColor_BackSel());
            Globals::BevelFillRect(g, 0, top, wid, rowheight, true, true, false);
        } else {
            // Parity is that of the row, not of its place on screen, so the stripes move with the
            // names when the list scrolls.
            g->ForeColor(alternate && row % 2 == 0 ? imageModul::ListColor_Mod() : back);
            g->FillRect(0, top, wid, rowheight);
            g->ForeColor(line);
            g->DrawLine(wid - 1, top, wid - 1, top + rowheight);
        }
        g->ForeColor(selected ? Colormods::selectedtextcolor : Colormods::gettextcolor);
        g->DrawStrTC(names->at(row), 0, 2, top + g->TextHYC(rowheight, false, 1.0));
    }
}

// A click picks the row under the pointer; below the last row it changes
// nothing, so the list always keeps a page.
bool prefRowList::MouseDown(std::int64_t, std::int64_t y, bool)
{
    // A zero height would divide by zero below, and a y of -5 would round to 0 and pick the top
    // visible row.
    if (rowheight <= 0 || y < 0)
        return false;
    const std::int64_t row = y / rowheight + scp;
    if (row >= num())
        return false;
    listn(row);
    picked();
    Draw(nullptr, false, false);
    return false;
}

bool prefRowList::KeyDown(const QString& key)
{
    // The base class handles the key first; picked() then compares the current row with the last
    // one reported.
    const bool taken = plainListsc::KeyDown(key);
    picked();
    return taken;
}

void prefRowList::picked()
{
    // The row is noted before the handler runs, so a nested call from the handler does not report
    // it again. As last starts at -2, the first call reports even row 0 or -1.
    if (listn() != last && changed) {
        last = listn();
        changed(last);
    }
}

Ref<prefBox> box(const char* name, const char* caption, std::int64_t width, std::function<void(bool)> changed)
{
    Ref<prefBox> made = named<prefBox>(name, width, 18);
    made->Text = QLatin1String(caption);
    made->changed = std::move(changed);
    return made;
}

Ref<prefPopup> popup(const char* name, std::int64_t width, std::int64_t index)
{
    Ref<prefPopup> made = named<prefPopup>(name, width, 18);
    made->index = index;
    return made;
}

Ref<prefSlider> slider(const char* name, std::int64_t minimum, std::int64_t maximum)
{
    Ref<prefSlider> made = named<prefSlider>(name, 144, 16);
    made->MinValue = minimum;
    made->MaxValue = maximum;
    return made;
}

Ref<editfieldsc> field(const char* name, std::int64_t width)
{
    Ref<editfieldsc> made = named<editfieldsc>(name, width, 20);
    made->s_AcceptFocus = true;
    return made;
}

Ref<labelsc> label(const char* text, std::int64_t width)
{
    Ref<labelsc> made = named<labelsc>("", width, 20);
    made->TextSize = 11;
    made->IconColorb = true;
    made->Text(QLatin1String(text));
    return made;
}

Ref<labelscMultiLine> multiLine(const char* name)
{
    Ref<labelscMultiLine> made = named<labelscMultiLine>(name, 360, 60);
    made->TextSize = 10;
    made->RoundedBox = true;
    made->Text(QStringLiteral("location"));
    return made;
}

Ref<dialogbutton> folderButton(const char* name)
{
    // The skin has no folder icon; the button carries a short caption.
    Ref<dialogbutton> made = New<dialogbutton>(QStringLiteral("..."));
    // Name and size are set by hand because the caption goes to the constructor, which named()
    // calls without arguments.
    made->s_name = QLatin1String(name);
    made->wid = 31;
    made->hei = 22;
    return made;
}

} // namespace prefwincontrols
