/*
 * Keeps one file's tag values in a table of rows and slots, and picks the format's reader or
 * writer from the file's name. The named accessors work on slot 0 of a row as UTF-8 text, while
 * storeValue fills a row's slots in turn and counts them. Read and Write both choose by thefile,
 * so it must be set before either is called; Clear drops it together with the tables.
 */
#include "media/audioinfo.h"

#include "model/files/audiofiletypes.h"
#include "base/records/bmstream.h"
#include "media/framerows.h"
#include "media/tagnumbers.h"
#include "platform/text.h"

#include <cmath>

using platform::FolderItem;
using platform::Ref;

namespace {

bool endsWithAny(const Ref<FolderItem>& file, std::initializer_list<const char*> endings)
{
    if (!file)
        return false;
    const QString last = platform::Right(file->Name(), 3);
    for (const char* ending : endings)
        if (platform::TextEquals(last, QLatin1String(ending)))
            return true;
    return false;
}

} // namespace

AudioInfoBaseClass::AudioInfoBaseClass(const Ref<FolderItem>& file)
{
    // Clear also resets thefile, so the file can be assigned only after it.
    Clear();
    thefile = file;
}

AudioInfoBaseClass::~AudioInfoBaseClass() = default;

QString AudioInfoBaseClass::text(int row) const { return QString::fromUtf8(framedata[row][0]); }
void AudioInfoBaseClass::setText(int row, const QString& value) { framedata[row][0] = value.toUtf8(); }

QString AudioInfoBaseClass::Album() const { return text(AlbumRow); }
void AudioInfoBaseClass::Album(const QString& value) { setText(AlbumRow, value); }
QString AudioInfoBaseClass::Artist() const { return text(ArtistRow); }
void AudioInfoBaseClass::Artist(const QString& value) { setText(ArtistRow, value); }

double AudioInfoBaseClass::BPM() const
{
    const double value = platform::Val(text(BpmRow));
    // Size alone tells hundredths from whole beats: a stored 12850 gives 128.5, while exactly 1000
    // stays 1000.
    return value > 1000 ? value / 100 : value;
}

void AudioInfoBaseClass::BPM(double bpm) { setText(BpmRow, QString::number(tagnumbers::truncated(std::floor(bpm)))); }

QString AudioInfoBaseClass::Comment() const { return text(CommentRow); }

void AudioInfoBaseClass::Comment(const QString& value)
{
    setText(CommentRow, value);
    framedatalang[CommentRow][0] = "eng";
}

QString AudioInfoBaseClass::Composer() const { return text(ComposerRow); }
QString AudioInfoBaseClass::Disc() const { return text(DiscRow); }
void AudioInfoBaseClass::Disc(const QString& value) { setText(DiscRow, value); }

QString AudioInfoBaseClass::Genre() const
{
    return framedata[GenreRow][0].isEmpty() ? text(NumericGenreRow) : text(GenreRow);
}

void AudioInfoBaseClass::Genre(const QString& value) { setText(GenreRow, value); }
QString AudioInfoBaseClass::Grouping() const { return text(GroupingRow); }
bool AudioInfoBaseClass::IsCompilation() const { return framedata[CompilationRow][0] == "1"; }
void AudioInfoBaseClass::IsCompilation(bool flag) { framedata[CompilationRow][0] = flag ? "1" : "0"; }
QString AudioInfoBaseClass::Title() const { return text(TitleRow); }
void AudioInfoBaseClass::Title(const QString& value) { setText(TitleRow, value); }
QString AudioInfoBaseClass::Track() const { return text(TrackRow); }
void AudioInfoBaseClass::Track(const QString& value) { setText(TrackRow, value); }
QString AudioInfoBaseClass::Year() const { return text(YearRow); }
void AudioInfoBaseClass::Year(const QString& value) { setText(YearRow, value); }

void AudioInfoBaseClass::Clear()
{
    // From here on all 95 rows exist with empty values, which lets the accessors index a row
    // without a bounds check.
    framedata.assign(FrameRows, {});
    framedatalang.assign(FrameRows, {});
    framedatacount.fill(0);
    apicdata.fill({});
    tagsize = tagversion = write_tagversion = 0;
    // Element 0 is an empty placeholder that Write_Data skips. The three vectors run in parallel,
    // so an item must be appended to all of them.
    unknownframedata.assign(1, {});
    unknownframeid.assign(1, {});
    unknownframeencoding.assign(1, 0);
    thefile = nullptr;
}

bool AudioInfoBaseClass::IsMP3() const { return endsWithAny(thefile, {"mp3", "mpg"}); }
bool AudioInfoBaseClass::IsAAC() const { return endsWithAny(thefile, {"m4a", "m4p", "m4b", "mp4"}); }

void AudioInfoBaseClass::Read()
{
    // Without a file both name tests are false, so control reaches IsAIFF with the null reference.
    if (IsAAC())
        Read_AAC();
    else if (IsMP3())
        Read_ID3();
    else if (AudioFileTypes::IsAIFF(thefile))
        Read_ID3();
    // Calling an empty std::function would throw, hence the test. The event is also raised when
    // the name matched no format and nothing was read.
    if (ReadingDone)
        ReadingDone();
}

void AudioInfoBaseClass::Write(bool noAlerts)
{
    noalertsval = noAlerts;
    if (IsAAC())
        Write_AAC();
    else if (AudioFileTypes::IsAIFF(thefile))
        Write_AIFF();
}

void AudioInfoBaseClass::reportError(const QString& message)
{
    if (ErrorOccured)
        ErrorOccured(message);
}

void AudioInfoBaseClass::storeValue(int row, const QByteArray& value, int limit)
{
    std::int64_t& count = framedatacount[row];
    // With a limit of 1 the first value is kept and a second finds the count at 1 and is dropped.
    // The named setters leave the count alone, so a row they filled still takes its first stored
    // value in slot 0.
    if (count >= limit)
        return;
    framedata[row][count] = value;
    ++count;
}

QByteArray AudioInfoBaseClass::Read_ClearNulls(const QByteArray& bytes)
{
    QByteArray cleared = bytes;
    cleared.replace('\0', QByteArray());
    return cleared;
}
