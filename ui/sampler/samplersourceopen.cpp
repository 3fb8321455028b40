// A source cache file opened as the view's source (its header applied, its
// overview in memory, the file kept open for the clip), the clip selection
// written back into its header, and the view emptied.
#include "base/settings/folders/settingsfolders.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "ui/sampler/samplersourcefile.h"
#include "ui/sampler/samplersourceview.h"

using platform::BinaryStream;
using platform::FolderItem;
using platform::Ref;

namespace sampmo {

// The library's song of the path, when its track dictionary holds it.
Ref<Song> librarySong(const QString& path, bool& known)
{
    // The flag tells a path the library holds from one it does not, which a null result alone
    // cannot. It is set before the value is cast, so an entry that yields no song still counts as
    // known, and LoadSample then falls back to "Untitled" instead of looking the path up again.
    known = false;
    if (path.isEmpty())
        return nullptr;
    try {
        const Ref<platform::Dictionary>& tracks = tabmodule::trackdict();
        if (!tracks || !tracks->HasKey(platform::Variant(path)))
            return nullptr;
        known = true;
        return platform::Cast<Song>(tracks->Value(platform::Variant(path)).ObjectValue());
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace sampmo

namespace {

// Null unless the settings folder can be had and the folder already exists in it, so callers need
// just one test.
Ref<FolderItem> existingDataFolder()
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    const Ref<FolderItem> folder = settings ? settings->Child(QStringLiteral("SamplerData")) : nullptr;
    return folder && folder->Exists() ? folder : nullptr;
}

} // namespace

SamplerSourceView::~SamplerSourceView() = default;

// The path serves just as a fallback for decoding again when the file cannot be opened; on success
// the header's own path takes its place. False means that the file was not opened, even if a new
// decode has been started.
bool SamplerSourceView::LoadSample(const QString& path, const QString& name)
{
    ClearSample(false, false, QString());
    // Set after ClearSample, which ends by lowering this flag. It holds timeline updates back
    // while the fields are half filled, so each return below has to lower it again.
    noupdatetimeline = true;
    const Ref<FolderItem> folder = existingDataFolder();
    if (!folder || name.isEmpty()) {
        noupdatetimeline = false;
        return false;
    }
    const Ref<FolderItem> file = folder->Child(name);
    // Both are kept even if opening fails: Reopenstream goes by currentfile, and ClearSample
    // deletes by filename.
    filename = name;
    currentfile = file;
    const Ref<BinaryStream> stream = file->Exists() ? BinaryStream::Open(*file, true) : nullptr;
    if (!stream) {
        noupdatetimeline = false;
        if (path.isEmpty())
            return false;
        const Ref<Song> song = Globals::PathToSong(path, nullptr, false, nullptr);
        if (!song)
            return false;
        LoadFile(platform::New<plit>(song), 0, 0, nullptr);
        return false;
    }
    stream->SetLittleEndian(true);
    sampmo::SourceFileHeader header;
    if (!sampmo::readSourceHeader(*stream, header)) {
        stream->Close();
        noupdatetimeline = false;
        return false;
    }
    // ClearSample left length and rate at 0, so both go in before the clip setters run.
    SourceLengthval = header.frames;
    SampleRateval = header.rate;
    ClipStart(header.clipStart);
    ClipLength(header.clipLength);
    IsLoop(header.loop);
    LoopFade(header.loopFade);
    SourceName = header.hasTitle ? header.title : QString();
    bool known = false;
    Ref<Song> song = sampmo::librarySong(header.path, known);
    // "Microphone" marks a recording and is no path, so no song is looked up for it.
    if (!known && !header.path.isEmpty() && header.path != QLatin1String("Microphone"))
        song = Globals::PathToSong(header.path, nullptr, false, nullptr);
    currentsong = song;
    spath = header.path;
    if (SourceName.isEmpty()) {
        if (header.path == QLatin1String("Microphone"))
            SourceName = QStringLiteral("Microphone");
        else if (known)
            SourceName = song ? song->Title(0) : QStringLiteral("Untitled");
        else
            SourceName = header.path;
    }
    sampledatastart = header.dataStart;
    SourceWaveformData = sampmo::readOverview(*stream, header);
    SourceFilestore = file;
    SourceBinaryStream = stream;
    // Puts the clip start 32 wave columns from the left edge. At zoom 0 that is 32 * 80 = 2560
    // frames, so a start at 10000 scrolls to 7440 and one below 2560 scrolls to 0.
    ScrollPositionval = std::max<std::int64_t>(0, ClipStart() - WavePositionToSamplePosition(32));
    Draw(nullptr, false, false);
    SetTimelineWaveform();
    // Lowered before the call below, which does nothing while the flag is up.
    noupdatetimeline = false;
    UpdateTimeline();
    SwitchToFilePlay(FilePlay());
    return true;
}

// Savesample closes the stream; this opens the same file again and leaves the fields read from it
// as they are. If the file is gone, the view is emptied.
void SamplerSourceView::Reopenstream()
{
    if (!currentfile)
        return;
    const Ref<BinaryStream> stream = currentfile->Exists() ? BinaryStream::Open(*currentfile, true) : nullptr;
    if (!stream) {
        ClearSample(false, false, QString());
        return;
    }
    stream->SetLittleEndian(true);
    SourceBinaryStream = stream;
}

// Overwrites four header fields in place, each at its fixed byte offset, and leaves the rest of
// the file alone. The offsets have to match the layout that readSourceHeader expects.
void SamplerSourceView::Savesample()
{
    if (!SourceBinaryStream)
        return;
    BinaryStream& out = *SourceBinaryStream;
    out.SetPosition(16);
    out.WriteInt32(qint32(ClipStart()));
    out.SetPosition(20);
    out.WriteInt32(qint32(ClipLength()));
    out.SetPosition(24);
    out.WriteBoolean(IsLoop());
    out.SetPosition(41);
    out.WriteDouble(LoopFade());
    out.Close();
}

void SamplerSourceView::ClearSample(bool noRedraw, bool deleteFile, const QString& missingText)
{
    noupdatetimeline = true;
    SourceWaveformData = nullptr;
    SourceName = QStringLiteral("No Sample");
    SourceLengthval = 0;
    SourceFilestore = nullptr;
    // Has to come before the clip setters below, or the zeroed selection would be written into the
    // file's header. It also closes the file before it may be deleted.
    Savesample();
    SourceBinaryStream = nullptr;
    ClipStart(0);
    ClipLength(0);
    SampleRate(0);
    currentfile = nullptr;
    currentsong = nullptr;
    missingt = missingText;
    SwitchToFilePlay(false);
    if (!noRedraw)
        Draw(nullptr, false, false);
    SetTimelineWaveform();
    ClearAndStopPreview();
    if (deleteFile && !filename.isEmpty())
        if (const Ref<FolderItem> folder = existingDataFolder())
            if (const Ref<FolderItem> file = folder->Child(filename); file && file->Exists())
                file->Delete();
    // Cleared last, since the deletion above finds the file by this name.
    filename.clear();
    noupdatetimeline = false;
}
