// Song information, entry captions and the closest tempo.
#include "model/transitions/playbackoptions.h"

#include "base/common/timetext.h"
#include "base/dialogs/dialogwindows.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/lists/plit.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/text.h"
#include "model/lists/columns.h"

#include <cmath>

using platform::Ref;

namespace playbackOptions {

namespace {

// The lines of the summary after the play time: "label: text" per pool with
// a text, but not the bit rate, the older path pieces, a comment of several
// lines or more than 200 characters, nor a disc "1 of 1".
QString summary(const Song& song)
{
    QString text = Globals::FormatTimeHourIfMSif(song.timev);
    for (int pool = 0; pool < dcst::PoolCount; ++pool) {
        if (pool == 6 || pool == 9 || pool == 10 || pool == 11)
            continue;
        const std::uint32_t index = song.dictn[pool];
        if (index == 0)
            continue;
        const QString value = dcst::getn(pool, index);
        if (value.isEmpty())
            continue;
        if (pool == 8 && (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) || platform::Len(value) > 200))
            continue;
        if (pool == 7 && platform::TextEquals(value, QStringLiteral("1 of 1")))
            continue;
        text += QLatin1Char('\n') + columns_t::asString(pool) + QStringLiteral(": ") + value;
    }
    return text;
}

} // namespace

void songInfo(const Ref<plit>& entry, std::int64_t mode)
{
    if (!entry)
        return;
    Song& song = *entry->oso;
    song.FindTime(2, nullptr);
    if (song.artist().isEmpty())
        entry->option(QStringLiteral("tags"), 1);
    if (mode == 1) {
        const std::uint32_t index = song.dictn[8];
        const QString comment = dcst::getn(8, index);
        if (index == 0 || comment.isEmpty())
            return;
        platform::New<textareawin>()->Construct(comment, entry->Title(0));
        return;
    }
    mainwindow::requests().DisplayBoxnm(summary(song), 12, 1200, 2);
}

QString artistTitle(const Ref<plit>& entry)
{
    const QString artist = entry->Artist();
    return artist.isEmpty() ? entry->Title(0) : artist + QStringLiteral(" : ") + entry->Title(0);
}

double FindClosestBPM(double bpm, double target)
{
    const double same = std::abs(bpm - target);
    const double twice = std::abs(2 * bpm - target);
    const double half = std::abs(bpm / 2 - target);
    if (same <= twice && same <= half)
        return bpm;
    if (twice <= half)
        return 2 * bpm;
    return bpm / 2;
}

} // namespace playbackOptions
