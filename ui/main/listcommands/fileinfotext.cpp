/*
 * Gathers one song's values as labelled lines in a list and joins them at the end, so a line that
 * is left out leaves no empty row in the text.
 */
#include "ui/main/listcommands/fileinfotext.h"

#include "base/common/module1.h"
#include "base/common/numbertext.h"
#include "base/common/prefmotext.h"
#include "base/common/timetext.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"

#include <QStringList>

namespace {

// The pool of the songs' bit-rate texts.
constexpr int bitRatePool = 6;

} // namespace

QString songlistmenu::fileInfoText(const Song& song)
{
    QStringList lines;
    lines << QStringLiteral("Extension: ") + Module1::namext(song.filename);
    lines << QStringLiteral("Sample Rate: ") + prefmo::formatsamplerate(song.samplerate);
    // Index 0 counts as no bit rate and skips the lookup. An index whose pool text is empty drops
    // the line too, so the label never stands without a value.
    if (const std::uint32_t index = song.dictn[bitRatePool]; index != 0) {
        const QString bitRate = dcst::getn(bitRatePool, index);
        if (!bitRate.isEmpty())
            lines << QStringLiteral("Bit Rate: ") + bitRate;
    }
    lines << QStringLiteral("Channels: ") + Globals::formatchannels(song.channels);
    lines << QStringLiteral("File Size: ") + Globals::FormatSize(song.filesizei);
    lines << QStringLiteral("Duration: ") + Globals::FormatTimeHourIfMSif(song.timev);
    return lines.join(QLatin1Char('\n'));
}
