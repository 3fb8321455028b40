// Small operations of the song list that redraw rows, move the view or the
// current row, run a named option over the selected entries, keep the
// delayed redraws of the timed events, and move the main playlist's start
// entry (rTopRow).
#include "ui/lists/songlistsc.h"

#include "base/globals/globalsettings.h"
#include "model/lists/plit.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/usercancel.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/lists/tlisttimeadd.h"

#include <algorithm>

namespace {

// Above this many rows option_ shows the wait window.
constexpr std::size_t quietRows = 11;

} // namespace

void songListsc::HeadingButton()
{
    if (bSortedColumn() != 0)
        ScrollPosition(true, 0);
}

// Passing -2 advances the start entry by one; another value is stored as given, without a range
// check. The result is 1 only when the advance ran past the last audio entry: with 5 audio
// entries, 4 becomes 5, is set back to 4 and 1 is returned. RemoveFirst relies on this to decide
// whether to keep the leaving entry in playedLast.
std::int64_t songListsc::IncrementrTopRow(std::int64_t n)
{
    std::int64_t heldBack = 0;
    if (n != -2) {
        rTopRow = n;
    } else {
        ++rTopRow;
        const std::int64_t audio = ListCountAudio();
        if (rTopRow >= audio) {
            // Stay on the last audio entry; without audio rows there is none,
            // and the start entry stays at 0, never below.
            rTopRow = std::max<std::int64_t>(audio - 1, 0);
            heldBack = 1;
        }
    }
    topRowChanged();
    return heldBack;
}

// rTopRow is a position in audioro, not a list row: with audioro holding 0, 2, 3 and rTopRow 1 the
// result is 2. An rTopRow outside audioro gives -1.
std::int64_t songListsc::TopRowNonAudio() const
{
    if (rTopRow < 0 || rTopRow >= std::int64_t(audioro.size()))
        return -1;
    return audioro[std::size_t(rTopRow)];
}

void songListsc::calltoprowchanged() { topRowChanged(); }

// Turns a height within a row into the index of the stacked text line there, capped at the last
// line. With 3 lines of 20 pixels, y 45 gives 2, and so does y 70.
std::int64_t songListsc::moniKolumniY(std::int64_t y) const
{
    if (NumColumnRowsStore <= 1 || Globals::ListRowHeight <= 0)
        return 0;
    const double line = std::min(double(y) / double(Globals::ListRowHeight), double(NumColumnRowsStore - 1));
    return std::int64_t(line);
}

void songListsc::naviDoubleClick(std::int64_t direction)
{
    // The lower bound is applied last, so an empty list yields row 0 rather than -1.
    const std::int64_t row = std::max<std::int64_t>(0, std::min(ListCount() - 1, listn() + direction));
    listn(true, row);
    Doubleclickt(0, 0);
}

void songListsc::option(const QString& name, std::int64_t value) { option_(name, value); }

void songListsc::option_(const QString& name, std::int64_t value)
{
    std::vector<std::int64_t> rows;
    for (std::int64_t row = 0; row < ListCount() && row < std::int64_t(VisibleItem.size()); ++row)
        if (Current->Selected.contains(VisibleItem[std::size_t(row)]))
            rows.push_back(row);
    if (rows.empty())
        return;
    platform::Ref<waitWin> wait;
    if (rows.size() > quietRows) {
        wait = waitWin::instance();
        wait->Construct(QString(), 1);
        wait->ShowModeless();
    }
    for (const std::int64_t row : rows) {
        if (const platform::Ref<::plit> entry = plit(row))
            entry->option(name, value);
        // Tested after the entry's turn, so the first selected row is handled even on a cancel;
        // entries already changed stay changed, and the reload below still runs.
        if (platform::UserCancelled())
            break;
    }
    if (wait)
        wait->Closer(0);
    Load(-1);
}

void songListsc::SetSelection(std::int64_t first, std::int64_t count)
{
    if (count == 0)
        return;
    for (std::int64_t row = first; row < first + count; ++row)
        if (row >= 0 && row < ListCount())
            Selected(row, false, true);
    Draw(-1);
}

// Stores the tick at which slot n falls due; a second call for the same slot replaces the first.
void songListsc::TimeEvent(std::int64_t n, std::int64_t delay)
{
    platform::At(timeEventv, n) = platform::Ticks() + delay;
}

void songListsc::TimeEventTest()
{
    const std::int64_t now = platform::Ticks();
    for (std::size_t i = 0; i < timeEventv.size(); ++i) {
        if (timeEventv[i] == 0 || now - timeEventv[i] < 0)
            continue;
        // Cleared before acting, so the event fires once per TimeEvent call.
        timeEventv[i] = 0;
        if (i == 0) {
            if (listTimeAdd)
                listTimeAdd->reset();
            UpdateAll();
        }
    }
}

void songListsc::UpdateAll() { Draw(-1); }

void songListsc::UpdateRow(std::int64_t row) { InvalidateCell(row, -1); }

void songListsc::UpdateRowOfThisItem(const platform::Ref<::plit>&) {}

void songListsc::Scrolltofirstselected()
{
    for (std::int64_t row = 0; row < ListCount(); ++row) {
        if (Selected(row)) {
            ScrollPosition(true, row);
            return;
        }
    }
}
