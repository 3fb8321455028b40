/*
 * Turns one list entry into a value to sort by under a numbered column. SortModeByKey tells which
 * kind of key the column sorts with; SortValueByKeyD then gives a double and SortValueByKey a
 * text. The text starts from columnValue and gains the further columns that the shared
 * ColumnSortingDict names for that key.
 */
#include "ui/lists/sorting/sortkeys.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/format.h"
#include "platform/text.h"
#include "model/library/itunesdates.h"
#include "model/library/searches.h"

#include <QLocale>

namespace Globals {

namespace {

// The number rounded and padded with zeros to the pattern, a negative one
// behind a "-". Sort texts do not depend on the user's decimal mark.
QString fixed(double value, const char* pattern)
{
    return platform::Format(value, QLatin1Char('-') + QString::fromLatin1(pattern), QLocale::c());
}

// Each key listed here needs its own case in SortValueByKeyD; without one, its entries would all
// get 0 there and compare as equal.
bool sortsByNumber(std::int64_t key)
{
    switch (key) {
    case 1: case 2: case 4: case 6: case 7: case 8: case 11: case 12: case 19: case 38: case 39: case 40:
        return true;
    default:
        return false;
    }
}

// A BPM of 0 counts as 999.99, so in ascending order such an entry comes after one of 120 instead
// of first.
double bpmValue(const plit& entry) { return entry.BPM() == 0 ? 999.99 : entry.BPM(); }

double lastPlaySeconds(const plit& entry)
{
    const auto played = entry.lastpla();
    return played ? played->TotalSeconds() : 0;
}

double playTimeValue(const plit& entry)
{
    std::int64_t out = 0;
    return entry.playTimeB(out);
}

// The column's own text sort value.
QString columnValue(const plit& entry, std::int64_t key)
{
    switch (key) {
    case 0: return fixed(double(entry.OriginalIndex), "0000");
    case 1: return fixed(entry.Time(0), "0000.00");
    case 2: return entry.BPM() == 0 ? QStringLiteral("999.99") : fixed(entry.BPM(), "000.00");
    case 4: return fixed(double(entry.Year()), "0000");
    case 6: return fixed(platform::Val(entry.BitRate()), "0000");
    case 7: return fixed(double(entry.PlayCount()), "0000");
    // Subtracting from 100 puts higher ratings first in an ascending sort: 80 becomes 20, while 20
    // becomes 80.
    case 8: return fixed(double(100 - entry.Rating()), "000");
    case 9: return entry.Composer() + QLatin1Char('_');
    case 11: return fixed(platform::Val(entry.Disc()), "00");
    case 12: {
        const auto played = entry.lastpla();
        // Counts in minutes, unlike lastPlaySeconds: 100 and 110 seconds both round to 2 here but
        // stay apart as numbers.
        return played ? fixed(played->TotalSeconds() / 60, "0000000000") : QString();
    }
    case 13: return fixed(iTunesDatetoSeconds(entry.oso->AddDate), "0000000000");
    case 14: {
        const auto modified = entry.ModificationDate();
        return modified ? fixed(modified->TotalSeconds(), "0000000000") : QStringLiteral("0");
    }
    case 15: case 21: return {};
    case 16: return StripTheAtBeginning(entry.Artist());
    case 17: return StripTheAtBeginning(entry.Album());
    case 18: return StripTheAtBeginning(entry.Title(0));
    case 19: return fixed(double(entry.Track()), "000");
    case 38: return fixed(double(entry.oso->samplerate), "000000");
    case 39: return fixed(double(entry.oso->filesizei), "00000000000");
    case 40: return fixed(playTimeValue(entry), "0000.00");
    default: return entry.oso->ValueByKey(key);
    }
}

} // namespace

std::int64_t SortModeByKey(std::int64_t key)
{
    // Must come before the lookup below, where the key is used as an index into columnremap.
    if (key <= 0 || key >= dcst::ColumnCount)
        return -1;
    if (sortsByNumber(key))
        return 0;
    return dcst::columnremap[std::size_t(key)] != -1 ? 1 : 2;
}

QString SortValueByKey(const plit& entry, std::int64_t key, std::int64_t single)
{
    QString value = columnValue(entry, key);
    if (single != 0)
        return value;
    // The further keys are those of this column; they do not chain.
    for (const platform::Ref<platform::Dictionary>& level : ColumnSortingDict) {
        // Passing single as 1 ends the recursion after one step, so two columns naming each other
        // cannot loop. If a level maps 16 to 17, artist Abba with album Arrival gives
        // Abba_Arrival.
        if (level->HasKey(key))
            value += QLatin1Char('_') + SortValueByKey(entry, level->Value(key).IntegerValue(), 1);
    }
    // Tests the joined text: a further key adds at least its underscore, so the placeholder
    // appears only when the column is blank and no level has the key.
    if (value.isEmpty())
        value = QStringLiteral("AAAAAAA");
    return value;
}

double SortValueByKeyD(const plit& entry, std::int64_t key)
{
    switch (key) {
    case 0: return double(entry.OriginalIndex);
    case 1: return entry.Time(0);
    case 2: return bpmValue(entry);
    case 4: return double(entry.Year());
    case 6: return platform::Val(entry.BitRate());
    case 7: return double(entry.PlayCount());
    case 8: return double(100 - entry.Rating());
    case 11: return platform::Val(entry.Disc());
    case 12: return lastPlaySeconds(entry);
    case 19: return double(entry.Track());
    case 38: return double(entry.oso->samplerate);
    case 39: return double(entry.oso->filesizei);
    case 40: return playTimeValue(entry);
    default: return 0;
    }
}

} // namespace Globals
