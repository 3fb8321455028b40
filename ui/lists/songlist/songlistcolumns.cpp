// Sizing the song list's columns to what the last paint drew in them, the
// column that shows an id, and the index letters of the sort column for the
// alphabet bar.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "platform/checked.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "base/values/tabclass.h"
#include "ui/lists/columnsc.h"
#include "base/values/columnstore.h"
#include "ui/kit/lists/plistertsyd.h"

#include <algorithm>

using platform::Ref;

namespace {

// The widest text drawn in the column at the last paint; columns past the
// measured ones count as empty.
std::int64_t drawnWidth(const std::vector<std::int64_t>& widths, qsizetype column)
{
    return column < qsizetype(widths.size()) ? widths[std::size_t(column)] : 0;
}

} // namespace

void songListsc::AUtoSizeColumns(std::int64_t mode)
{
    if (mode == 2) {
        const Ref<ColumnStoreItem> first = platform::At(ColumnNameStore, 0);
        first->Width = int(platform::Trunc(std::max(50.0, double(drawnWidth(drawnmaxStrWid, 0) + 18))));
    } else {
        if (Width() == 32 && Height() == 32)
            return;
        std::int64_t total = 0;
        for (qsizetype i = 0; i < ColumnNameStore.size(); ++i) {
            const std::int64_t w =
                std::max<std::int64_t>(ColumnStore::ResizeMinimum, drawnWidth(drawnmaxStrWid, i) + 4);
            ColumnNameStore[i]->Width = int(w);
            total += w;
        }
        const Ref<plistertsyd> holder = host();
        if (!holder)
            return;
        // Without sideways scrolling the list's width is shared out in
        // proportion to the content widths.
        if (!holder->UseHorizontalScrollbar && total > 0) {
            const double room = double(Width() - total);
            for (const Ref<ColumnStoreItem>& item : ColumnNameStore)
                item->Width = int(platform::Trunc(item->Width + (double(item->Width) / double(total)) * room));
        }
    }
    if (columns)
        columns->Draw(nullptr, false, false);
    UpdateColumns(nullptr, 0);
}

std::int64_t songListsc::getColumnById(std::int64_t id) const
{
    for (qsizetype c = 0; c < ColumnNameStore.size(); ++c)
        for (const int name : ColumnNameStore[c]->names)
            if (name == id)
                return c;
    return -1;
}

void songListsc::ColumnWidthsUpdated() { UpdatedColumns(); }

void songListsc::CheckAlphabets()
{
    std::array<bool, 27> available{};
    // Without a tab there is no alphabet bar to tell.
    if (!Globals::ctab || !Globals::ctab->ShowAlphabets())
        return;
    const plitlivie& view = platform::need(Current, "the list's view");
    if (view.SortedColumn == 0) {
        AlphabetsAvailable(available);
        return;
    }
    // The main playlist loads without sorting and gathers no letters: a
    // sorted view of it offers none rather than failing its load.
    if (Alphadict) {
        const platform::Dictionary& present = *Alphadict;
        for (int digit = 0; digit <= 9 && !available[0]; ++digit)
            available[0] = present.HasKey(QString::number(digit));
        for (std::int64_t i = 1; i <= 26; ++i)
            if (!available[std::size_t(i)])
                available[std::size_t(i)] = present.HasKey(SetAlphabetScrollPositionIndexToString(i));
    }
    AlphabetsAvailable(available);
}
