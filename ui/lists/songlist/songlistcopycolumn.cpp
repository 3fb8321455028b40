// A column of a song list as text on the clipboard: the value of every row
// in row order, one a line (lines joined, none after the last), each
// distinct value once unless duplicates are asked for. In a list whose rows
// show several lines the clicked line picks which of the column's keys is
// copied.
#include "ui/lists/songlistsc.h"

#include "model/lists/plit.h"
#include "platform/checked.h"
#include "platform/dictionary.h"
#include "platform/gui/clipboard.h"
#include "base/values/columnstore.h"


using platform::Ref;

void songListsc::Copycolumnastext(std::int64_t column, std::int64_t y, bool withDuplicates)
{
    const std::int64_t line = moniKolumniY(y);
    const std::int64_t key = column == -1 ? 0 : platform::At(platform::At(ColumnNameStore, column)->names, line);
    QString text;
    bool first = true;
    // Text keys ignore letter case: "a" after "A" is a duplicate.
    const Ref<platform::Dictionary> seen = platform::New<platform::Dictionary>();
    for (std::int64_t row = 0; row < ListCount(); ++row) {
        const Ref<::plit> entry = plit(row);
        if (!entry)
            platform::throwMissingObject();
        const QString value = entry->ValueByKey(key);
        if (!withDuplicates) {
            if (seen->HasKey(value))
                continue;
            seen->SetValue(value, true);
        }
        if (!first)
            text += QStringLiteral("\n");
        text += value;
        first = false;
    }
    platform::clipboard::SetText(text);
}
