/*
 * Shows rows of text cells with one focused row, and lets the keyboard edit one column of it. Two
 * lists share the row objects: r holds all rows added, rv the visible ones, so an edit made
 * through rv is seen in r as well. The focus listnp and the scroll position scp count in rv.
 * Typing collects in the buffer typed, a copy of which replaces the focused cell; moving the focus
 * through listn empties the buffer.
 */
#include "ui/kit/lists/plainlistsc.h"

#include "base/dialogs/messageboxes.h"
#include "input/keytests.h"
#include "platform/gui/keys.h"
#include "platform/numbers.h"
#include "ui/kit/wording/wordusagemod.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <algorithm>
#include <cmath>

using platform::Ref;
using platform::keys::DownArrow;
using platform::keys::UpArrow;

namespace {

// Control codes lie below 32, and 127 is Delete.
bool typesNothing(const QString& key)
{
    const int c = Globals::KeyCharCode(key);
    return c < 32 || c == 127;
}

} // namespace

// Makes numcols + 1 cells, at least one, and drops texts that have no cell. With numcols 3 the
// fourth cell stays null, so readers must test a cell before using it. A later change of numcols
// does not alter rows already made.
plainlistrow::plainlistrow(const plainListsc& list, const QString& text0, const QString& text1, const QString& text2,
                           bool visible)
    : visib(visible)
{
    text.resize(std::size_t(std::max<std::int64_t>(1, list.numcols + 1)));
    text[0] = wordUsageMod::brainwashish(text0);
    if (text.size() >= 2)
        text[1] = wordUsageMod::brainwashish(text1);
    if (text.size() >= 3)
        text[2] = wordUsageMod::brainwashish(text2);
}

// The focus and scroll position stay as they are: listn() answers -1 on an empty list, and the
// next drawing brings scp into range.
void plainListsc::Clear()
{
    r.clear();
    rv.clear();
}

void plainListsc::ADdrow(const QString& text0, const QString& text1, const QString& text2, bool visible)
{
    const auto row = platform::New<plainlistrow>(*this, text0, text1, text2, visible);
    r.append(row);
    if (visible)
        rv.append(row);
}

// Counts whole rows only, where RowsVisibleRound goes to the nearest: a height of 110 with rows of
// 20 gives 5 here and 6 there. rowheight must be above 0.
std::int64_t plainListsc::RowsVisible() const
{
    return std::int64_t(std::floor(double(hei) / double(rowheight)));
}

std::int64_t plainListsc::RowsVisibleRound() const { return std::llround(double(hei) / double(rowheight)); }

// The stored focus may lie outside the list; readers get it limited to -1 up to the last row. A
// stored 7 with three rows reads as 2, and an empty list gives -1.
std::int64_t plainListsc::listn() const { return std::max<std::int64_t>(-1, std::min(num() - 1, listnp)); }

// Stores the index unchecked, as the reading listn limits it. The buffer is emptied because it
// belongs to the row just left: otherwise its text would be typed into the new one.
void plainListsc::listn(std::int64_t index)
{
    listnp = index;
    typingreset();
    Draw(nullptr, false, false);
}

// Takes percentages and keeps fractions: 25 becomes 0.25, which DrawContent multiplies by the
// width.
void plainListsc::Setpercents(double a, double b, double c)
{
    percents[0] = a / 100;
    percents[1] = b / 100;
    percents[2] = c / 100;
}

void plainListsc::SetModes(std::int64_t a, std::int64_t b, std::int64_t c)
{
    Modes[0] = a;
    Modes[1] = b;
    Modes[2] = c;
}

void plainListsc::typingreset()
{
    if (typed)
        typed->Clear();
}

// Finds the first match regardless of letter case and focuses it at the top. In mode 1 the first
// cell alone decides; otherwise the second must match too. Without a match nothing moves.
void plainListsc::ScrolltoText(const QString& text0, const QString& text1, std::int64_t mode)
{
    // The search walks r for as many rows as are visible: the one owner
    // calls it on a list whose rows are all visible.
    for (std::int64_t i = 0; i < num() && i < numtotal(); ++i) {
        const Ref<plainlistrow>& row = r[i];
        if (row->text[0]->get().compare(text0, Qt::CaseInsensitive) != 0)
            continue;
        if (mode != 1 && (row->text.size() < 2 || row->text[1]->get().compare(text1, Qt::CaseInsensitive) != 0))
            continue;
        // The focus counts visible rows, so the position in r is turned into the number of visible
        // rows before it.
        std::int64_t visibleBefore = 0;
        for (std::int64_t j = 0; j < i; ++j)
            if (r[j]->visib)
                ++visibleBefore;
        listn(visibleBefore);
        // listn has already asked for a drawing at the old scroll position, hence the second
        // request.
        scp = i;
        Draw(nullptr, false, false);
        return;
    }
}

void plainListsc::remover(std::int64_t index)
{
    if (index < 0 || index >= num())
        return;
    // Holds the row itself, since its index in r differs from that in rv as soon as a hidden row
    // stands before it.
    const Ref<plainlistrow> row = rv[index];
    const qsizetype at = r.indexOf(row);
    if (at >= 0)
        r.removeAt(at);
    rv.removeAt(index);
    // Draws the focus back when the list has become too short: removing one of three rows with the
    // focus on 2 leaves it on 1, and removing the only row leaves -1.
    if (listnp >= num())
        listnp = num() - 1;
}

void plainListsc::Loaded()
{
    listnp = 0;
    scp = 0;
    Draw(nullptr, false, false);
}

// Turns the focus into an index of r. With rows A, B and C, where B is hidden, a focus of 1 means
// C and gives 2.
std::int64_t plainListsc::Rv_listn() const
{
    const std::int64_t n = listn();
    if (n < 0)
        return -1;
    return r.indexOf(rv[n]);
}

// Until this has run typed is null; typingreset and KeyDown test for that.
void plainListsc::Open() { typed = platform::New<brainwashISBEAUTY>(); }

void plainListsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(imageModul::ListColor_Back());
    g->fillEntire();
    g->ForeColor(imageModul::ListColor_Backtext());
    g->PenWidth(1);
    g->PenHeight(1);
    g->DrawRect(0, 0, g->Width(), g->Height());
    g->TextSize(ts);
    if (tf.isEmpty())
        tf = QStringLiteral("System");
    g->TextFont(tf);
    // The last row may stand one row above the bottom, an empty row below.
    if (num() - RowsVisible() + 1 < scp)
        scp = num() - RowsVisible() + 1;
    if (scp < 0)
        scp = 0;
    const std::int64_t mode = textReplaceOff == 1 ? -1 : 0;
    if (num() <= 0)
        return;
    for (std::int64_t i = scp; i < num(); ++i) {
        const std::int64_t top = (i - scp) * rowheight;
        const Ref<plainlistrow>& row = rv[i];
        g->ForeColor(imageModul::ListColor_Text());
        g->underline(i == listnp);
        g->Bold(i == listnp);
        double x = 0.0;
        for (std::int64_t j = 0; j < numcols; ++j) {
            // A cell that is missing or null counts as empty, and may then show the substitute
            // text of its column.
            QString text = j < std::int64_t(row->text.size()) && row->text[std::size_t(j)]
                               ? row->text[std::size_t(j)]->get()
                               : QString();
            if (text.isEmpty() && j < blanktextforcolumn.size() && !blanktextforcolumn[j].isEmpty())
                text = blanktextforcolumn[j];
            g->DrawStrTC(text, mode, platform::Trunc(3 + x), top + g->TextHYC(rowheight, false, 1.0));
            if (g->Height() < top)
                break;
            // With a width of 200 and a first fraction of 0.25, the second column starts at 3 + 50
            // = 53.
            x += percents[std::size_t(j)] * double(wid);
        }
    }
    g->underline(false);
    g->Bold(false);
}

bool plainListsc::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t deltaY)
{
    // Only the lower limit is kept here; the upper one is applied in DrawContent.
    scp = std::max<std::int64_t>(0, scp + deltaY);
    Draw(nullptr, false, false);
    return false;
}

bool plainListsc::MouseDown(std::int64_t, std::int64_t y, bool)
{
    std::int64_t row = std::llround(double(y) / double(rowheight)) + scp;
    // A press below the last row takes the focus away.
    if (row >= num())
        row = -1;
    listn(row);
    // Relies on the focus having just moved to the pressed row, which is the one removed.
    if (RightClick() && listn() >= 0 && rightclickremoves) {
        remover(listn());
        Draw(nullptr, false, false);
    }
    return false;
}

void plainListsc::typedIntoFocusRow()
{
    // Needs a focused row and a buffer, which KeyDown checks before calling: an index of -1 would
    // reach outside rv.
    const Ref<plainlistrow>& row = rv[listn()];
    if (editcol >= 0 && editcol < std::int64_t(row->text.size()))
        row->text[std::size_t(editcol)] = typed->Dupl();
    Draw(nullptr, false, false);
}

bool plainListsc::KeyDown(const QString& key)
{
    const int c = Globals::KeyCharCode(key);
    // The arrows are handled before the focus test, so that Down can enter a list without focus:
    // -1 + 1 gives row 0.
    if (c == UpArrow) {
        listn(listn() - 1);
        return false;
    }
    if (c == DownArrow) {
        listn(listn() + 1);
        return false;
    }
    if (nolistn() || !typed)
        return false;
    // Must precede the typesNothing test, which would discard Backspace as a control code.
    if (Globals::IsBackSpace(key)) {
        if (Globals::KeyboardShiftKey()) {
            if (Globals::messAsker(QStringLiteral("Remove entry?"), QString(), QString(), QString(), 0) == 1)
                remover(listnp);
            Draw(nullptr, false, false);
            return false;
        }
        // The buffer is shortened, not the cell. Right after a change of focus it is empty, so
        // Backspace then clears the whole cell.
        typed->remove();
        typedIntoFocusRow();
        return false;
    }
    // Characters are taken only in a column whose mode is 1.
    if (editcol < 0 || editcol >= std::int64_t(Modes.size()) || Modes[std::size_t(editcol)] != 1)
        return false;
    // Keys that type no character (Return, Escape, Tab, the other arrows,
    // Delete, Home, End, the page keys) would leave invisible control
    // characters in the cell: they edit nothing.
    if (typesNothing(key))
        return false;
    // The first key after a change of focus replaces the old text of the cell, because the buffer
    // starts empty; later keys extend it.
    typed->add(key);
    typedIntoFocusRow();
    return false;
}
