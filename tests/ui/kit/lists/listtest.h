// Shared pieces of the list tests: a concrete list that keeps its rows'
// texts and selection flags and writes down the events it gets, painting
// stripes, the selection and a frame round the focus row; and a fixture
// that hosts it in a plistertsyd on an offscreen canvas with the generated
// skin and a manual clock, driven by QTest.
#pragma once

#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "platform/gui/keystate.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "base/values/columnstore.h"
#include "ui/kit/lists/plistertsyd.h"

#include <QSet>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace listtest {

// Supports list tests in two halves: a recording list, and a fixture that builds it and feeds it
// input. makeList creates the canvas, the host and the list, and the input helpers then send Qt
// events to the canvas widget. The list's overrides answer from flags and texts and note what they
// were asked in events, cells and the counters, which a test reads back. The helpers use canvas,
// host and list unchecked, so makeList has to run first. The distinct colours let a test tell from
// a pixel which branch painted it.
inline const platform::Color listBack{0xf0, 0xf0, 0xe8};
inline const platform::Color listText{0x20, 0x20, 0x30};
inline const platform::Color stripe{0xe0, 0xe4, 0xf0};
inline const platform::Color selBack{0x30, 0x60, 0xc0};
inline const platform::Color selText{0xff, 0xff, 0xff};
inline const platform::Color focusFrame{0xe0, 0x80, 0x20};

// One painted cell, as the list handed it over.
struct Cell {
    std::int64_t row, column;
    bool empty;
    std::int64_t left, top, width, height;
};

// The selection lives in flags alone: GetRowSelection reads it, RowSelectionChanged and RemovedRow
// rewrite it, and both paint methods choose their colours from it.
class TestList : public plister {
public:
    bool GetRowSelection(std::int64_t row) override
    {
        ++queries;
        return flags.contains(row);
    }
    void RowSelectionChanged(std::int64_t row, bool selected) override
    {
        // A negative row stands for no single row, so it is only logged and flags stays as it was.
        // Changes to single rows are the reverse: they alter flags and leave no event.
        if (row < 0) {
            events << QStringLiteral("RowSelectionChanged(-1)");
            return;
        }
        if (selected)
            flags.insert(row);
        else
            flags.remove(row);
    }
    void Change() override { events << QStringLiteral("Change"); }
    void SelectionHasChanged() override { events << QStringLiteral("SelectionHasChanged"); }
    void beforeListnChange() override { events << QStringLiteral("beforeListnChange"); }
    void Scrolled() override { events << QStringLiteral("Scrolled"); }
    void DoubleClick(std::int64_t top, std::int64_t x) override
    {
        events << QStringLiteral("DoubleClick(%1,%2)").arg(top).arg(x);
    }
    // Logs only the row and column, dropping the other four numbers. The result is whatever the
    // test put in takeCellClick, so both answers can be tried.
    bool CellClick(std::int64_t row, std::int64_t column, std::int64_t, std::int64_t, std::int64_t,
                   std::int64_t) override
    {
        events << QStringLiteral("CellClick(%1,%2)").arg(row).arg(column);
        return takeCellClick;
    }
    bool DragRow(const platform::Ref<InternalDragItem>&, std::int64_t row) override
    {
        events << QStringLiteral("DragRow(%1)").arg(row);
        return takeDrag;
    }
    QString rowtexte(std::int64_t row, std::int64_t) override
    {
        // Rows outside texts give an empty string instead of an out-of-range access. The column is
        // ignored, so every column gets the same text here.
        return row >= 0 && row < texts.size() ? texts[row] : QString();
    }
    bool KeyDown(const QString& key) override
    {
        // Logs the UTF-16 code of the first character, so "A" becomes KeyDown(65). An empty key is
        // logged as -1, because at(0) needs at least one character.
        events << QStringLiteral("KeyDown(%1)").arg(key.isEmpty() ? -1 : key.at(0).unicode());
        return false;
    }
    void RemovedRow(std::int64_t row) override
    {
        // The row must be a valid index into texts, since removeAt does no clamping.
        texts.removeAt(row);
        // Rows below the removed one move up by one, and their flags must follow. With flags {1,
        // 3, 4} and row 3 removed, 1 stays, 3 is dropped and 4 becomes 3, giving {1, 3}. A second
        // set is filled because changing flags while looping over it would invalidate the loop.
        QSet<std::int64_t> moved;
        for (const std::int64_t r : flags)
            if (r != row)
                moved.insert(r > row ? r - 1 : r);
        flags = moved;
    }
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t left, std::int64_t top, std::int64_t width,
                             std::int64_t height) override
    {
        // Cells pile up across paints and are not cleared here, so a test interested in one paint
        // clears them first.
        cells.push_back({row, column, empty, left, top, width, height});
        const bool selected = !empty && flags.contains(row);
        // Selection wins over striping, and odd rows get the stripe. Empty cells are striped too
        // but never shown as selected, even if flags holds their row number.
        g->ForeColor(selected ? selBack : (row % 2 == 1 ? stripe : listBack));
        g->FillRect(left, top, width, height);
        // Drawn after the fill, which would otherwise cover it. Each cell of the focus row gets
        // its own frame, not one frame round the whole row.
        if (!empty && row == listn()) {
            g->ForeColor(focusFrame);
            g->DrawRect(left, top, width, height);
        }
        return true;
    }
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t left, std::int64_t top, std::int64_t,
                       std::int64_t, std::int64_t) override
    {
        ++texted;
        g->ForeColor(flags.contains(row) ? selText : listText);
        // Column 0 shows the stored text; other columns show row and column, such as "2.1" for row
        // 2, column 1.
        const QString text = column == 0 ? rowtexte(row, 0) : QStringLiteral("%1.%2").arg(row).arg(column);
        g->DrawStrTC(text, -1, left + textX, top + textY);
        return true;
    }

    // The selection flags, in ascending order.
    std::vector<std::int64_t> selection() const
    {
        // QSet has no defined order, so the copy is sorted to make comparisons with a literal list
        // reliable.
        std::vector<std::int64_t> rows(flags.begin(), flags.end());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Goes through the list's own Selected instead of writing flags directly. Rows already
    // selected are not cleared first.
    void select(std::initializer_list<std::int64_t> rows)
    {
        for (const std::int64_t r : rows)
            Selected(r, true, true);
    }

    QSet<std::int64_t> flags;
    QStringList texts;
    QStringList events;
    std::vector<Cell> cells;
    int queries = 0;
    int texted = 0;
    bool takeCellClick = false;
    bool takeDrag = false;
};

// Columns of these widths.
inline platform::Ref<ColumnStore> columns(std::initializer_list<int> widths)
{
    auto store = platform::New<ColumnStore>();
    for (const int w : widths)
        store->Add(platform::New<ColumnStoreItem>(QStringLiteral("Title"), w));
    return store;
}

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        // The old values must be read before they are overwritten, as TearDown puts them back for
        // later tests.
        savedDoubleClick = Globals::DoubleClickTime;
        Globals::DoubleClickTime = 16;
        savedFont = Globals::ListTextFont;
        Globals::ListTextFont = QStringLiteral("Geneva");
        MoreGlobals::ListColors[4] = listBack;
        MoreGlobals::ListColors[6] = listText;
        platform::KeyState::Clear();
    }
    void TearDown() override
    {
        // Clearing here as well as in SetUp keeps a modifier left down by a failed test from
        // reaching the next one.
        platform::KeyState::Clear();
        Globals::DoubleClickTime = savedDoubleClick;
        Globals::ListTextFont = savedFont;
        // The list is null when a test never called makeList. It is closed before the base fixture
        // is torn down.
        if (list)
            list->preparetoClose();
        inputtest::Fixture::TearDown();
    }

    // A list of that many rows ("row 0", "row 1", ...) in a host of that
    // size at (left, top) on a canvas, row pitch 16, columns 100, 50 and 80.
    void makeList(std::int64_t rows, std::int64_t width = 230, std::int64_t height = 110, std::int64_t left = 10,
                  std::int64_t top = 10)
    {
        // Leaves 40 pixels beyond the host on the right and below; the defaults give a canvas of
        // 280 by 160.
        makeCanvas(int(left + width + 40), int(top + height + 40));
        host = platform::New<plistertsyd>();
        host->s_name = QStringLiteral("songs");
        host->bounder(left, top, width, height);
        host->AddTo(canvas, left, top);
        list = platform::New<TestList>();
        // The texts are in place before ListCount announces the rows, so rowtexte can answer for
        // each of them.
        for (std::int64_t r = 0; r < rows; ++r)
            list->texts << QStringLiteral("row %1").arg(r);
        // rowPoint assumes this pitch of 16: display row 2 is hit at y = 2 * 16 + 8 = 40. Change
        // both together.
        list->DefaultRowHeight(-1, 16);
        list->DefaultTextSize = 12;
        list->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(list);
        list->ListCount(rows);
        list->UpdateColumns(columns({100, 50, 80}), 1);
        // Drops events logged during the setup, so a test sees only its own. The cells and the
        // counters are not reset.
        list->events.clear();
    }

    // Canvas positions of a point of the list.
    QPoint at(std::int64_t x, std::int64_t y) const { return QPoint(int(host->lef + x), int(host->topp + y)); }
    // The middle of a visible row, in the first column.
    QPoint rowPoint(std::int64_t displayRow) const { return at(20, displayRow * 16 + 8); }

    void press(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, mods, p);
    }
    void release(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, mods, p);
    }
    void click(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        press(p, mods);
        release(p, mods);
    }
    // A click with the modifier key held down in the key-state table, as
    // a user holds it.
    void clickHolding(Qt::Key modifier, QPoint p)
    {
        // Any key other than Shift is treated as Control.
        const Qt::KeyboardModifiers mods = modifier == Qt::Key_Shift ? Qt::ShiftModifier : Qt::ControlModifier;
        QTest::keyPress(canvas->canvas(), modifier, mods);
        click(p, mods);
        // Released with no modifiers, since the key is no longer held once it is up.
        QTest::keyRelease(canvas->canvas(), modifier, {});
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(canvas->canvas(), k, mods); }
    void keyHolding(Qt::Key modifier, Qt::Key k)
    {
        const Qt::KeyboardModifiers mods = modifier == Qt::Key_Shift ? Qt::ShiftModifier : Qt::ControlModifier;
        QTest::keyPress(canvas->canvas(), modifier, mods);
        QTest::keyClick(canvas->canvas(), k, mods);
        QTest::keyRelease(canvas->canvas(), modifier, {});
    }
    // A wheel turn of that many steps toward later rows (Qt counts the
    // other way); whether the canvas accepted the event.
    bool wheel(QPoint p, int steps)
    {
        // Qt counts 120 units to a wheel notch and negative values turn toward the user, so steps
        // = 2 sends -240 and negative steps go back to earlier rows.
        QWheelEvent event(QPointF(p), QPointF(canvas->canvas()->mapToGlobal(p)), QPoint(), QPoint(0, -120 * steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers synchronously, so the accepted flag is already settled on return and
        // the event can live on the stack.
        QApplication::sendEvent(canvas->canvas(), &event);
        return event.isAccepted();
    }
    void focusList() { canvas->SetFocusedControl(host); }
    QImage drawn()
    {
        // Repaints first, so the image shows the current state and not that of an earlier paint.
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }

    platform::Ref<plistertsyd> host;
    platform::Ref<TestList> list;
    std::int64_t savedDoubleClick = 16;
    QString savedFont;
};

} // namespace listtest
