// A microphone recording into the source view: the engine records into the
// view's block while the owner polls the view, which builds the overview as
// the frames come; stopping writes the recording as a source cache file
// (path "Microphone", no title) and opens it.
#include "base/files/fileops.h"
#include "model/bridge/amo.h"
#include "platform/binarystream.h"
#include "platform/clock.h"
#include "ui/sampler/samplerdatafile.h"
#include "ui/sampler/samplersourcefile.h"
#include "ui/sampler/samplersourceview.h"

#include <algorithm>
#include <cstdlib>

using platform::BinaryStream;
using platform::FolderItem;
using platform::MemoryBlock;
using platform::Ref;

void SamplerSourceView::StartRecording()
{
    if (IsBusy())
        return;
    // Deletes the cache file shown, too. It runs first because it resets the name, rate and
    // overview that are set below.
    ClearSample(true, true, QString());
    IsRecording = true;
    PollRecWavePosition = 0;
    PollRecWaveAdd = 0;
    PollRecWaveMaxAmp = 0;
    PollRecWaveWritePosition = 0;
    const std::int64_t R = amo::OutputSampleRate;
    SampleRate(R);
    SourceName = QStringLiteral("Mic Recording");
    LastRecPosition = 0;
    // One overview entry per 80 frames of the longest recording (240 s at
    // the output rate), so no rate writes past its end.
    SourceWaveformData = platform::New<MemoryBlock>(4 * (R * 240 / 80 + 1));
    // 240 s at 4 bytes a frame (16-bit stereo) makes 960 bytes per unit of rate: at 48000 Hz,
    // 46,080,000 bytes for 11,520,000 frames. The engine is given the limit in frames, not bytes.
    RecordBuffer = platform::New<MemoryBlock>(R * 960);
    amo::MicToFileStart(RecordBuffer, R * 240);
    StartedRecording();
}

// Carries on from LastRecPosition, and a group of 80 frames may span several calls because its sum
// and count are kept in fields. An entry is written when its 80th frame arrives, so 200 frames
// give two entries and the last 40 give none. Both blocks must exist.
void SamplerSourceView::takeRecorded(std::int64_t end)
{
    const auto* frames = reinterpret_cast<const std::int16_t*>(RecordBuffer->Data());
    auto* overview = reinterpret_cast<float*>(SourceWaveformData->Data());
    const std::int64_t capacity = SourceWaveformData->Size() / 4;
    end = std::min<std::int64_t>(end, RecordBuffer->Size() / 4);
    for (std::int64_t j = LastRecPosition; j < end; ++j) {
        ++PollRecWavePosition;
        const double s = std::abs(int(frames[2 * j])) + std::abs(int(frames[2 * j + 1]));
        // Averages the two channels on a scale where 1 is full level: both at 16384 give about
        // 0.5.
        PollRecWaveLastMaxAmp = std::max(PollRecWaveLastMaxAmp, s / 32767.0 / 2.0);
        PollRecWaveAdd += s;
        if (PollRecWavePosition == 80) {
            // Entries stay raw sums while recording; the largest one is kept so that StopRecording
            // can have them normalised.
            PollRecWaveMaxAmp = std::max(PollRecWaveMaxAmp, PollRecWaveAdd);
            if (PollRecWaveWritePosition < capacity)
                overview[PollRecWaveWritePosition++] = float(PollRecWaveAdd);
            PollRecWaveAdd = 0;
            PollRecWavePosition = 0;
        }
    }
    SourceLengthval = end;
    LastRecPosition = end;
}

void SamplerSourceView::PollRec()
{
    // Reset before the recording test, so the level covers just the frames new since the last poll
    // and is 0 when there are none.
    PollRecWaveLastMaxAmp = 0;
    LastPollTicks = platform::Ticks();
    if (!IsRecording)
        return;
    const std::int64_t P = amo::MicToFilePosition();
    if (P - LastRecPosition <= 0)
        return;
    takeRecorded(P);
    const std::int64_t w = Diwid();
    // Follows the newest frame at the right edge, and just forwards. With 600 columns at zoom 0
    // the view spans 48000 frames, so a length of 96000 scrolls to 48000.
    if (SamplePositionToWavePosition(ScrollPosition()) < SamplePositionToWavePosition(SourceLengthval) - w)
        ScrollPositionval = SourceLengthval - WavePositionToSamplePosition(w);
    Draw(nullptr, false, false);
}

void SamplerSourceView::StopRecording()
{
    if (!IsRecording)
        return;
    IsRecording = false;
    const std::int64_t N = std::min<std::int64_t>(amo::MicToFileStop(), RecordBuffer ? RecordBuffer->Size() / 4 : 0);
    // Takes in the frames that came after the last poll, so the overview and its count are
    // complete before the header is filled.
    if (RecordBuffer)
        takeRecorded(N);
    const QString name = getname(0);
    filename = name;
    const Ref<FolderItem> folder = name.isEmpty() ? nullptr : sampmo::dataFolder();
    if (folder && folder->Child(name)->Exists())
        folder->Child(name)->Delete();
    // Told before the file is created, so the owner hears of the stop even when writing fails.
    StoppedRecording();
    const Ref<BinaryStream> out = folder ? BinaryStream::Create(*folder->Child(name), true) : nullptr;
    // Without a name, folder or file the recording is dropped and nothing is opened.
    if (!out) {
        RecordBuffer = nullptr;
        return;
    }
    out->SetLittleEndian(true);
    const std::int64_t R = amo::OutputSampleRate;
    sampmo::SourceFileHeader header;
    header.frames = N;
    header.overview = PollRecWaveWritePosition;
    header.rate = R;
    header.clipLength = 2 * R;
    header.path = QStringLiteral("Microphone");
    // The file is laid out as header, then 4 bytes per frame, then 4 bytes per overview entry; the
    // two counts in the header describe those parts.
    sampmo::writeSourceHeader(*out, header, false);
    out->Write(RecordBuffer ? RecordBuffer->Bytes().left(qsizetype(4 * N)) : QByteArray());
    sampmo::normaliseOverview(*SourceWaveformData, PollRecWaveWritePosition, PollRecWaveMaxAmp);
    out->Write(SourceWaveformData->Bytes().left(qsizetype(4 * PollRecWaveWritePosition)));
    // Offset 20 is the clip length, as in Savesample. It becomes two seconds or a quarter of the
    // recording, whichever is shorter: at 48000 Hz, 240000 frames give 60000, and from 384000
    // frames on it stays 96000.
    out->SetPosition(20);
    out->WriteInt32(qint32(std::min<std::int64_t>(2 * R, N / 4)));
    // Closed first, because LoadSample opens the same file again. The empty path keeps it from
    // starting a decode should that fail.
    out->Close();
    RecordBuffer = nullptr;
    LoadSample(QString(), name);
}
