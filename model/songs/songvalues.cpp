// What a song shows in the columns of a song list.
#include "model/songs/song.h"

#include "base/common/module1.h"
#include "base/common/numbertext.h"
#include "base/common/timetext.h"
#include "base/settings/prefmo.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "platform/gui/fonts.h"
#include "model/library/itunesdates.h"
#include "model/songs/textwidths.h"

namespace {

QString dateAndTime(const platform::Date& date) { return date.ShortDate() + QLatin1Char(' ') + date.ShortTime(); }

} // namespace

// The column numbers are fixed keys with gaps and in no order of display. An unknown one gives an
// empty text, as column 15 does.
QString Song::ValueByKey(std::int64_t column) const
{
    switch (column) {
    case 18:
        return Title(0);
    case 33:
        return getFold(0);
    case 34:
        return getFold(1);
    case 35:
        return getFold(2);
    case 16:
        return artist();
    case 17:
        return album();
    case 1:
        // A duration of 0 means not known and shows as a single space, not as a time.
        return timev == 0 ? QStringLiteral(" ") : Globals::FormTimeH2(timev, 1);
    case 37:
        return Title(1);
    case 36: {
        const QString by = artist();
        const QString on = album();
        // The separator appears only when both artist and album are there; otherwise the one that
        // exists stands alone.
        if (by.isEmpty())
            return on;
        if (on.isEmpty())
            return by;
        return by + QStringLiteral(" -  ") + on;
    }
    case 19:
        // With a track count the number is shown even when it is 0, as in "0 of 12". Without one,
        // track 3 shows as "3" and track 0 as nothing.
        if (trackco > 0)
            return QString::number(track) + QStringLiteral(" of ") + QString::number(trackco);
        return track > 0 ? QString::number(track) : QString();
    case 2:
        return Globals::FormatBPM(bpm, 1);
    case 3:
        return genre();
    case 4:
        return Globals::FormatYear(year);
    case 5:
        return Comment();
    case 6: {
        const QString rate = bitrate();
        return rate.isEmpty() ? QStringLiteral(" ") : rate + QStringLiteral(" kbps");
    }
    case 7:
        return Globals::FormatCount(PlayCount);
    case 8:
        return Globals::RatingToString(Rating);
    case 9:
        return Composer();
    case 10:
        return grouping();
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
        // Columns 41 to 45 map to the custom fields 0 to 4, so column 43 reads Custom(2).
        return Custom(column - 41);
    case 47:
        return path1;
    case 38:
        return prefmo::formatsamplerate(samplerate);
    case 39:
        return Globals::FormatSize(filesizei);
    case 11:
        return Disc();
    case 13:
        // A song without an add date shows none rather than a date made of
        // nothing.
        return AddDate.isEmpty() ? QString() : dateAndTime(Globals::iTunesDatetoDate(AddDate));
    case 14:
        return ModificationDate ? dateAndTime(*ModificationDate) : QString();
    case 15:
        return {};
    case 46:
        return Module1::namext(filename);
    case 48:
        return gtype();
    case 49:
        return gtypeB();
    case 50:
        return rare().customEntry[9];
    default:
        return {};
    }
}

// These indices are a numbering of their own and don't match the columns of ValueByKey(). Index 6
// runs the folder and the one above it together without a separator: "Gold" in "Abba" gives
// "GoldAbba", the reverse order of getFold(2).
QString Song::valbyInd(std::int64_t index) const
{
    switch (index) {
    case 0:
        return titlevalue;
    case 1:
        return artist();
    case 2:
        return album();
    case 3:
        return genre();
    case 4:
        return Composer();
    case 5:
        return grouping();
    case 6:
        return par(0) + par(1);
    default:
        return {};
    }
}

// Builds "artist - title" and cuts it from the end until it is narrower than width, so the title
// is shortened before the artist. No ellipsis is added.
QString Song::SimpleView(std::int64_t width) const
{
    // Text is measured in the window system's fonts; without one there is
    // nothing to measure with.
    if (!platform::fonts::Available())
        return {};
    const textwidths::Measure measure = textwidths::measureAt(11);
    // The measure is an empty std::function while none is installed, and calling that would throw.
    if (!measure)
        return {};
    QString text = Title(0);
    // Without a title, the part of the path after its last colon stands in; a path with no colon
    // is taken whole.
    if (text.isEmpty())
        text = path1.section(QLatin1Char(':'), -1);
    const QString by = artist();
    if (!by.isEmpty())
        text = by + QStringLiteral(" - ") + text;
    // The comparison includes equality, so a text exactly as wide as the limit is cut too. The
    // test for an empty text ends the loop when the width is 0 or negative.
    while (!text.isEmpty() && measure(text) >= double(width)) {
        // A character outside the basic plane takes two QChars. Both go at once, so that no half
        // of a surrogate pair is left to measure or show.
        text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
        platform::YieldToNextThread();
    }
    return text;
}
