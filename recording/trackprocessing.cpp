/*
 * Cuts a recording into track files. Run turns the marker seconds into frame bounds, then for each
 * track checks the length, picks a target, and moves blocks from the TrackSource through one
 * shared buffer into a TrackFile or the AAC encoder. The source is positioned once and then read
 * in sequence, so the frame position carries over from track to track. A failure ends the run, but
 * tracks finished before it stay on disk and in the result's files.
 */
#include "recording/trackprocessing.h"

#include "base/files/fileops.h"
#include "base/globals/globalaccessors.h"
#include "base/system/mbsrepsystem.h"
#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/bridge/recsavedialogparams.h"
#include "platform/memoryblock.h"
#include "platform/softlib.h"
#include "recording/recdonenames.h"
#include "recording/trackfile.h"
#include "vorta.h"

#include <QFile>

#include <cmath>
#include <memory>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// These limits count frames, not bytes or seconds: at 44100 Hz longestAiffTrack is about 3.4 hours
// and longestTrack about 6.8.
constexpr std::int64_t longestAiffTrack = 536870901;
constexpr std::int64_t longestAacTrack = 536870900;
constexpr std::int64_t longestTrack = 1073741800;
// Also in frames, about 10 milliseconds at 44100 Hz.
constexpr std::int64_t shortestFadeIn = 460;

QString trackNameWithoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts, and a leading one does not: "Mix 1.2.m4a" gives "Mix 1.2", while
    // ".take" stays whole.
    return dot > 0 ? name.left(dot) : name;
}

// Adapts the decoder to TrackSource. It holds its own reference, so the reader lives as long as a
// job still uses the source.
class RecordingDecoderSource : public TrackSource {
public:
    explicit RecordingDecoderSource(const Ref<pconv>& reader) : reader_(reader) {}
    std::int64_t frames() override { return std::int64_t(double(reader_->samplerate()) * reader_->Duration()); }
    void seek(std::int64_t frame) override { reader_->seeksamples(frame); }
    std::int64_t read(short* samples, std::int64_t count, std::int64_t channels) override
    {
        return VORTA(convs_readtobuffer)(reader_->handle, samples, int(count), int(channels));
    }

private:
    Ref<pconv> reader_;
};

} // namespace

std::shared_ptr<TrackSource> TrackSource::of(const Ref<pconv>& reader)
{
    // A reader without a handle gives null too, which Run answers with Failed before it reads
    // anything.
    return reader && reader->handle != nullptr ? std::make_shared<RecordingDecoderSource>(reader) : nullptr;
}

void TrackProcessing::send(std::int64_t kind, std::int64_t value, const QString& text) const
{
    if (post)
        post(kind, value, text);
}

void TrackProcessing::pause() const
{
    if (yield)
        yield();
}

// Nothing returned with stop false is a failure, which Run reports; with stop true the run ends as
// Done without a file. The destination is changed in place for the AIFF pass, "Mix.m4a" becoming
// "Mix.aif", and Run passes it on in the result.
Ref<FolderItem> TrackProcessing::singleTarget(const TrackJob& job, Ref<FolderItem>& destination, bool& stop) const
{
    stop = false;
    if (!destination)
        return nullptr;
    const Ref<FolderItem> folder = destination->Parent();
    if (!folder)
        return nullptr;
    if (job.formatRow == recdonenames::AACAndAIFF && job.pass == 1)
        destination = folder->Child(trackNameWithoutExtension(destination->Name()) + QStringLiteral(".aif"));
    const Ref<recsavedialogparams>& params = job.params;
    if (params && (params->childmultiple == 1 || params->childmultiple == -1))
        return trackfiles::FreeChild(folder, destination->Name());
    const Ref<FolderItem> target = folder->Child(destination->Name());
    if (!target || !target->Exists())
        return target;
    if (params) {
        // The requester decides: replace it, or leave it and write nothing.
        if (params->replaceifexists) {
            // Deleted here because TrackFile::Finish does not replace a file: if the old one
            // stayed, the new take would land under the next free name.
            target->Delete();
            return target;
        }
        stop = true;
        return nullptr;
    }
    // A file the user's save would meet is kept: the next free name.
    return trackfiles::FreeChild(folder, destination->Name());
}

TrackRunResult TrackProcessing::Run(const TrackJob& job)
{
    TrackRunResult result;
    result.destination = job.destination;
    const std::int64_t R = job.rate;
    const std::int64_t C = job.channels;
    // There is one position more than tracks. An empty list gives -1 and is refused below, before
    // first() and last() are called on it.
    const std::int64_t tracks = job.positions.size() - 1;
    if (!job.reader || R <= 0 || tracks < 0) {
        result.outcome = TrackRunResult::Failed;
        return result;
    }
    const double fadeSeconds = recdonenames::FadeSeconds(job.fadeKnob);
    const std::int64_t fadeStart = std::int64_t(job.positions.first() * double(R));
    // Even a knob at 0 gets the shortest fade. A knob at 0.25 is 2.5 seconds, 110250 frames at
    // 44100 Hz.
    const std::int64_t fadeLength = std::max(std::int64_t(double(R) * fadeSeconds), shortestFadeIn);

    Kind kind = Kind::AAC;
    if (job.formatRow == recdonenames::AACAndAIFF)
        kind = job.pass != 0 ? Kind::AIFF : Kind::AAC;
    else if (job.formatRow == recdonenames::AIFF)
        kind = Kind::AIFF;
    else if (job.formatRow == recdonenames::WAVE)
        kind = Kind::WAVE;
    const QString extension = recdonenames::Extension(job.formatRow, job.pass);

    const std::int64_t available = job.reader->frames();
    const std::int64_t first = std::int64_t(std::floor(job.positions.first() * double(R)));
    const std::int64_t last = std::int64_t(std::floor(job.positions.last() * double(R)));
    send(9, last - first);
    send(10, 0);
    send(11, 0);
    job.reader->seek(first);

    Ref<FolderItem> destination = job.destination;
    if (tracks >= 2 && destination && !destination->Exists())
        Globals::CreateAsFolderM(destination);
    // Each bound is rounded down once and serves as the end of one track and the start of the
    // next, so no frame is lost or written twice between them.
    QList<std::int64_t> frames;
    for (const double position : job.positions) {
        frames.append(std::int64_t(std::floor(position * double(R))));
        pause();
    }
    // Two bytes per sample: 176400 bytes for a stereo block. A size of 0 is taken as a failed
    // allocation.
    auto buffer = New<platform::MemoryBlock>(C * blockFrames * 2);
    if (buffer->Size() == 0) {
        send(12, 0, QStringLiteral("oom"));
        result.outcome = TrackRunResult::Failed;
        return result;
    }

    const auto fail = [&](std::int64_t messageKind, const QString& text) {
        send(messageKind, 0, text);
        result.outcome = TrackRunResult::Failed;
        return result;
    };
    std::int64_t position = first;
    for (std::int64_t k = 1; k <= tracks; ++k) {
        const std::int64_t end = frames[k];
        // Measured from the position reached, not from the track's own marker: if a read ended the
        // previous track early, this one goes on from there, in step with the source.
        const std::int64_t length = end - position;
        if (kind == Kind::AIFF && length >= longestAiffTrack)
            return fail(7, QStringLiteral("maxaif"));
        if (job.formatText == QLatin1String("AAC") && length > longestAacTrack)
            return fail(12, QStringLiteral("track duration is too long, select another file format or split tracks"));
        if (length > longestTrack)
            return fail(12, QStringLiteral("track duration is too long, split tracks"));

        Ref<FolderItem> target;
        if (tracks == 1) {
            bool stop = false;
            target = singleTarget(job, destination, stop);
            result.destination = destination;
            if (stop)
                break;
        } else {
            target = trackfiles::FreeChild(destination, QStringLiteral("File %1%2").arg(k).arg(extension));
        }
        if (!target)
            return fail(7, QStringLiteral("unablefile"));

        // Lives for one track only, so each early return below also deletes the temporary file
        // through the destructor.
        TrackFile file(target);
        aacWriter* encoder = nullptr;
        bool broken = false;
        if (kind == Kind::AAC) {
            encoder = file.OpenEncoder(R, Globals::PrefIndexToBitRate(job.bitRateRow), C);
            if (encoder == nullptr)
                return fail(7, QStringLiteral("unablefile"));
        } else {
            if (!file.Open())
                return fail(7, QStringLiteral("unablefile"));
            // The header's room; its values come once the length is known.
            const QByteArray header(kind == Kind::AIFF ? 54 : 44, '\0');
            broken = !file.Write(header.constData(), header.size());
        }
        while (!broken && position != end) {
            std::int64_t count = blockFrames;
            // A track of 100000 frames is read as 44100, 44100 and 11800.
            if (end < position + blockFrames)
                count = end - position;
            if (available < position + count)
                count = available - position;
            // Reached when the recording has no frames left, or when the end lies before the
            // position because the last track's start passed the end marker. Without this the
            // loop, which waits for equality, would not end.
            if (count <= 0)
                break;
            auto* samples = reinterpret_cast<short*>(buffer->Data());
            const std::int64_t got = job.reader->read(samples, count, C);
            if (got <= 0)
                break;
            // The test uses the position in the whole recording, so a fade longer than track 1
            // goes on into track 2. It has to come before the byte swap, since it calculates with
            // samples in native order.
            if (position < fadeStart + fadeLength)
                VORTA(rd_NormalizeFadeIn)(samples, int(got), int(position), int(fadeStart), int(fadeLength), int(C));
            if (kind == Kind::AIFF)
                mbsrep::SwapBytes16MBSv(*buffer, 0, got * 2 * C);
            if (kind == Kind::AAC) {
                VORTA(Convert2AACProcessBlock)(encoder, samples, int(got));
            } else if (!file.Write(buffer->Data(), got * 2 * C)) {
                broken = true;
                break;
            }
            // Advances by what was read, not by what was asked for, so a short read is followed by
            // another for the rest.
            position += got;
            send(10, position - first);
            send(11, 0);
            pause();
        }
        // The encoder must be closed before Finish gives the file its name, or an incomplete file
        // would be published.
        if (encoder != nullptr)
            VORTA(Convert2AACClose)(encoder);
        if (broken) {
            file.Discard();
            send(7, 0, QStringLiteral("errw"));
            result.outcome = TrackRunResult::WriteFailed;
            return result;
        }
        Ref<FolderItem> written;
        // The header writers run inside Finish, on the closed temporary file, and a false from
        // them deletes it. AAC needs none, as the encoder writes the whole file.
        if (kind == Kind::AIFF)
            written = file.Finish([R, C](const Ref<FolderItem>& f) { return amo::WriteAIFFHeader(f, R, C); });
        else if (kind == Kind::WAVE)
            written = file.Finish([R, C](const Ref<FolderItem>& f) { return amo::WriteWaveHeader(f, R, C, 0, 0); });
        else
            written = file.Finish(nullptr);
        if (!written) {
            send(7, 0, QStringLiteral("errw"));
            result.outcome = TrackRunResult::WriteFailed;
            return result;
        }
        result.files.append(written);
        pause();
    }
    // The outcome is still the initial Done here, also after a stop or when there were no tracks.
    return result;
}
