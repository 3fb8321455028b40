// A song list's status line (its totals and the number of selected rows),
// published to the panel that shows it, and the alphabet bar's jump to the
// rows of a letter or of the digits.
#include "ui/lists/songlistsc.h"

#include "base/common/numbertext.h"
#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/library/searches.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::Ref;

void songListsc::UpdateStatusBar()
{
    // The selection count goes onto a local copy. statusbartext keeps the bare totals, so a later
    // selection change does not add a second count behind the first.
    QString text = statusbartext;
    const std::int64_t selected = Selcount();
    if (selected > 0)
        text += QStringLiteral("  ") + QString::number(selected) + QStringLiteral(" selected");
    UpdateStatusbarEv(text);
}

void songListsc::UpdateStatusBar(const QString& name, double duration, std::int64_t count)
{
    const QString totals = QString::number(count) + QStringLiteral(" items, ")
                           + Globals::FormatTimeDaysHoursMinutesSeconds(duration) + QStringLiteral(" ")
                           + Globals::FormatSize(statusbarfilesize);
    // This has to be stored before the call below, which builds the published line from
    // statusbartext.
    statusbartext = StatusNoName ? totals : name + QStringLiteral(": ") + totals;
    UpdateStatusBar();
}

void songListsc::ReupdateStatusBar()
{
    const Ref<TabClass>& tab = Globals::ctab;
    // The library and drawer lists ask the current tab one question, the main playlist another.
    // For other lists, or without a current tab, the function leaves before it touches the totals,
    // so the last published line stays.
    bool takesPart = false;
    if (this == mawra::tlist.get() || this == mawra::drawerlist.get())
        takesPart = tab && tab->ShowStatusBar();
    else if (this == mawra::sublist.get())
        takesPart = tab && tab->ShowAutoListStatusBar();
    if (!takesPart)
        return;
    StatusBarDuration = 0;
    StatusBarNumItems = 0;
    const Ref<plitli> playlist = Current ? Current->playlist : nullptr;
    if (playlist) {
        for (const std::int64_t at : VisibleItem) {
            // An index outside the playlist is skipped and adds neither time nor count.
            if (at < 0 || at >= playlist->itemvalue.size())
                continue;
            StatusBarDuration += playlist->itemvalue[at]->Time(0);
            ++StatusBarNumItems;
        }
    }
    // A file-browser folder shown as a playlist is named after its location.
    UpdateStatusBar(playlist ? playlist->Name() : QString(), StatusBarDuration, StatusBarNumItems);
}

QString songListsc::SetAlphabetScrollPositionIndexToString(std::int64_t index) const
{
    // 1 gives A, 3 gives C and 26 gives Z. Index 0, the digits, gives an empty string like an
    // invalid index, which is why inGroup tests for 0 before it looks at the letter.
    if (index < 1 || index > 26)
        return {};
    return QString(QChar(char16_t(u'A' + index - 1)));
}

void songListsc::SetAlphabetScrollposition(std::int64_t index)
{
    // The jump compares values of the sorted column, so it needs a view with a column above 0.
    if (!Current || Current->SortedColumn <= 0)
        return;
    const std::int64_t column = Current->SortedColumn;
    const QString letter = SetAlphabetScrollPositionIndexToString(index);
    // Whether the row's sort value, without a leading "the ", starts with
    // the letter (letter case aside) or, for index 0, with a digit.
    const auto inGroup = [&](std::int64_t row) {
        const Ref<::plit> entry = plit(row);
        if (!entry)
            return false;
        const QString value = Globals::StripTheAtBeginning(entry->ValueByKey(column));
        if (value.isEmpty())
            return false;
        const QChar first = value.at(0);
        if (index == 0)
            return first >= u'0' && first <= u'9';
        return !letter.isEmpty() && first.toUpper() == letter.at(0);
    };
    const auto goTo = [this](std::int64_t row) {
        // Scrolling to three rows above the target keeps some context in sight: row 10 scrolls to
        // 7, row 1 to 0.
        ScrollPosition(true, std::max<std::int64_t>(0, row - 3));
        listn(true, row);
    };
    const std::int64_t rows = std::int64_t(VisibleItem.size());
    const std::int64_t current = listn();
    bool currentInGroup = false;
    std::int64_t remembered = 0;
    // Repeated jumps alternate between the two ends of a group, which relies on the sort keeping
    // its rows together. With the group on rows 3 to 5 of a longer list, a current row of 0, 4 or
    // 5 goes to 3, the first match. From 3 the loop runs on, remembers 5 and goes there when row 6
    // falls outside. A group reaching the last row has no such row behind it, hence the test for
    // rows - 1.
    for (std::int64_t j = 0; j < rows; ++j) {
        if (inGroup(j)) {
            if (j == current) {
                currentInGroup = true;
            } else if (!currentInGroup || j == rows - 1) {
                goTo(j);
                return;
            }
            remembered = j;
        } else if (currentInGroup) {
            goTo(remembered);
            return;
        }
    }
}
