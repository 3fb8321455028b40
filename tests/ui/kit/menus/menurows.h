// The rows of an open drawn menu for the interface tests: their texts, the
// row of a text, the point of a row on the canvas, and a click on a row
// with the pointer, as a user chooses an item.
#pragma once

#include "platform/clock.h"
#include "ui/kit/menus/dmenu.h"

#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>

namespace menurows {

// The texts of the menu's rows ("-" for a separator); none without a menu.
inline QStringList texts(const platform::Ref<DMenu>& menu)
{
    QStringList out;
    if (menu)
        for (const platform::Ref<DMenuitem>& item : menu->Items)
            out.append(item->Separator ? QStringLiteral("-") : item->text);
    return out;
}

// The first row of that text, -1 for none.
inline std::int64_t rowOf(const platform::Ref<DMenu>& menu, const QString& text)
{
    for (std::size_t i = 0; menu && i < menu->Items.size(); ++i)
        if (menu->Items[i]->text == text)
            return std::int64_t(i);
    return -1;
}

// A point inside the row, on the canvas that shows the menu.
inline QPoint rowPoint(const platform::Ref<DMenu>& menu, std::int64_t row)
{
    return QPoint(int(menu->left + 30), int(menu->top + menu->ItemTop[std::size_t(row)] + menu->RowHeight() / 2));
}

// Points at the row (the pointer moves onto it), checks that it is the
// highlighted one, and clicks it past the double-click time of the press
// that opened the menu.
inline void clickRow(QWidget* view, platform::ManualClock& clock, const platform::Ref<DMenu>& menu,
                     std::int64_t row)
{
    ASSERT_TRUE(menu) << "no menu open";
    ASSERT_GE(row, 0) << "no such row in " << texts(menu).join('|').toStdString();
    ASSERT_LT(row, menu->CoUNT());
    const QPoint at = rowPoint(menu, row);
    QTest::mouseMove(view, at + QPoint(3, 0));
    QTest::mouseMove(view, at);
    ASSERT_EQ(menu->SelectedItem(), row) << "the pointer highlights row " << row;
    clock.advanceTicks(30);
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
}

} // namespace menurows
