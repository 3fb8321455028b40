// The recording store: a decoded file of the recording kind that takes
// planar float frames from the audio threads into a ring, and a conversion
// thread moves them into its float file and waveform overview.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "decode/conv.h"
#include "decode/dispresample.h"
#include "decode/filereadwrite.h"
#include "vorta.h"

// Three hours at 48 kHz; the application keeps its files of recordings
// within the same limit (vorta.h).
const int recmaxlength = VORTA_RECORD_MAX_FRAMES;

namespace {

// Takes sound from the audio threads and turns it into a float file with a waveform overview.
// newRecorder builds the object, recstore copies planar frames into the ring and advances
// recStored, and rectofile empties the ring and advances recWritten. These two counters tie the
// sides together, so the audio threads need no lock. recStopFinish drains what is left and marks
// the file finished. Track marks are kept as frame positions in a table of fixed size.
constexpr float kSilenceLevel = 0.007f;
constexpr double kPeakLimitAbove = 5.0;
constexpr double kPeakGrowthStep = 0.00005;

} // namespace

// write() does not open an unfinished recording, so continueOpen is called here, after recinit has
// set the rate and channels. A null first ring means that a buffer is missing, and the whole
// object is given up.
econv* econv::newRecorder(int rate, int recChannels)
{
    auto* rec = new econv;
    rec->constructor(nullptr, kConvRecording, nullptr);
    rec->recinit(rate, recChannels);
    rec->continueOpen();
    if (rec->state != 2 || rec->recRing[0] == nullptr) {
        delete rec;
        return nullptr;
    }
    return rec;
}

// Buffers are allocated only where the pointer is null, while counters and marks start afresh on
// each call. A trackCount of -1 means that no mark has been set yet.
void econv::recinit(int rate, int recChannels)
{
    exportDeckStarted = 0;
    loopSilentSince = 0;
    recChannels = std::clamp(recChannels, 1, 2);
    auto floats = [](float*& buffer, int count) {
        if (buffer == nullptr)
            buffer = static_cast<float*>(mallocthru(static_cast<unsigned>(count) * sizeof(float), 0));
    };
    floats(floatReadBuffer, 2 * kConvStep);
    floats(recInterleaveBuffer, 2 * kConvStep);
    floats(recRing[0], kRecRingFrames);
    floats(recRing[1], kRecRingFrames);
    sampleRate = rate;
    channels = sourceChannels = recChannels;
    lengthFrames = recmaxlength;
    recStored = 0;
    recWritten = 0;
    recDropped = 0;
    recRingRead = 0;
    if (trackPositions == nullptr)
        trackPositions = static_cast<int*>(mallocthru(kRecTrackMarks * sizeof(int), 0));
    if (trackHandles == nullptr)
        trackHandles = static_cast<int*>(mallocthru(kRecTrackMarks * sizeof(int), 0));
    if (trackPositions != nullptr)
        std::memset(trackPositions, 0, kRecTrackMarks * sizeof(int));
    if (trackHandles != nullptr)
        std::memset(trackHandles, 0, kRecTrackMarks * sizeof(int));
    trackCount = -1;
    skipLeadingSilence = true;
    if (floatReadBuffer == nullptr || recInterleaveBuffer == nullptr || recRing[1] == nullptr
        || trackPositions == nullptr || trackHandles == nullptr) {
        freethru(recRing[0]); // a recorder without its buffers takes no frames
        recRing[0] = nullptr;
    }
}

// On the audio threads: copies only, never waits.
int econv::recstore(float** frames, int count, int offset)
{
    if (recPaused != 0 || recRing[0] == nullptr || count <= 0)
        return 0;
    // Nothing is stored until one channel of one frame passes the level. If that is frame 100 of
    // 512, the 412 frames from there on are kept, and the check is off until the next recinit.
    if (skipLeadingSilence) {
        int first = -1;
        for (int i = 0; i < count && first < 0; ++i)
            for (int c = 0; c < channels; ++c)
                if (std::abs(frames[c][offset + i]) > kSilenceLevel) {
                    first = i;
                    break;
                }
        if (first < 0)
            return 0;
        skipLeadingSilence = false;
        offset += first;
        count -= first;
    }
    // Relaxed is enough, because during a recording only this function changes recStored. The
    // acquire on recWritten below makes sure the writer has finished with the ring space about to
    // be reused.
    const int stored = recStored.load(std::memory_order_relaxed);
    int n = std::min(count, recmaxlength - stored);
    // The writer may lag at most one ring: frames that do not fit are dropped
    // rather than written over frames not yet in the file.
    const int room = kRecRingFrames - (stored - recWritten.load(std::memory_order_acquire));
    if (n > room) {
        recDropped.fetch_add(n - room, std::memory_order_relaxed);
        n = room;
    }
    if (n <= 0)
        return 0;
    // The copy may wrap: in a ring of 100 frames with p at 90, 30 frames split into 10 at the end
    // and 20 at the start.
    const int p = stored % kRecRingFrames;
    const int first = std::min(n, kRecRingFrames - p);
    for (int c = 0; c < channels; ++c) {
        std::memcpy(recRing[c] + p, frames[c] + offset, static_cast<size_t>(first) * sizeof(float));
        std::memcpy(recRing[c], frames[c] + offset + first, static_cast<size_t>(n - first) * sizeof(float));
    }
    // Advanced after the copies, so a thread that sees the new count also sees the frames.
    recStored.store(stored + n, std::memory_order_release);
    return 0;
}

// Without force it waits for a full step of frames, unless the length limit is reached and no more
// will come.
bool econv::rectofile(bool force)
{
    if (recRing[0] == nullptr)
        return false;
    const int stored = recStored.load(std::memory_order_acquire);
    int waiting = stored - recWritten.load();
    if (waiting <= 0)
        return false;
    if (!force && waiting < kConvStep && stored < recmaxlength)
        return false;
    MutLock hold(writeMutex);
    // Counted again under the lock, since another call may have emptied the ring meanwhile. stored
    // is not reloaded, so frames arriving during the loop wait for the next call.
    while ((waiting = stored - recWritten.load()) > 0) {
        const int n = std::min(kConvStep, waiting);
        double peak = peakLevel.load();
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c) {
                const float s = recRing[c][recRingRead];
                recInterleaveBuffer[i * channels + c] = s;
                // Above 5.0 the peak grows slowly, so a burst of garbage
                // does not make the rest of the recording inaudible.
                rawPeak = std::max(peak, static_cast<double>(std::abs(s)));
                // With the peak at 1.0, a sample of 3.0 raises it to 3.0 at once, but one of 8.0
                // only to 1.00005.
                if (rawPeak > kPeakLimitAbove && rawPeak > peak)
                    peak = std::min(rawPeak, peak + kPeakGrowthStep);
                else
                    peak = rawPeak;
            }
            if (++recRingRead == kRecRingFrames)
                recRingRead = 0;
        }
        peakLevel = peak;
        const int written = recWritten.load();
        {
            MutLock file(fileMutex);
            if (tempFile != nullptr) {
                if (filePositionOwner != 0) {
                    fseeka(tempFile, kRecHeaderBytes, written, channels, 4);
                    filePositionOwner = 0;
                }
                const size_t samples = static_cast<size_t>(n) * channels;
                if (fwrite(recInterleaveBuffer, 4, samples, tempFile) != samples)
                    filePositionOwner = -1; // position again before the next piece
            }
        }
        // Gives the ring space back to recstore, so it must follow the last read of these frames
        // from the ring.
        recWritten.store(written + n, std::memory_order_release);
        if (overviews[0] != nullptr)
            overviews[0]->writefloat(recInterleaveBuffer, n);
        framesDecoded.fetch_add(n);
        framesReadable.store(framesDecoded.load(), std::memory_order_release);
    }
    return true;
}

// Call it once no more frames are being stored, as frames arriving after the last pass would be
// left out. finished is set last, after the flush and the end of the overview.
void econv::recStopFinish()
{
    while (rectofile(true)) {
    }
    if (fileMutex != nullptr) {
        MutLock hold(fileMutex);
        if (tempFile != nullptr)
            fflush(tempFile); // the complete file is on disk
    }
    if (overviews[0] != nullptr)
        overviews[0]->fend(framesDecoded);
    finished = true;
}

double econv::recPositionSecs() const
{
    return sampleRate > 0 ? static_cast<double>(recStored.load()) / sampleRate : 0.0;
}

// The position is the stored count plus offset: 480000 stored frames and an offset of 100 give
// 480100. Once the table is full, further marks are ignored.
void econv::recaddtrack(int offset, int handle)
{
    if (trackCount > kRecTrackMarks - 1 || trackPositions == nullptr)
        return;
    if (trackCount == -1)
        trackCount = 0; // the first mark stays at position 0
    else
        trackPositions[trackCount] = offset + recStored.load();
    trackHandles[trackCount] = handle;
    ++trackCount;
}

// Sets the opening mark only when sound has begun and no other mark has taken that place.
void econv::recchecknofirsttrack(int handle)
{
    if (!skipLeadingSilence && trackCount == -1)
        recaddtrack(0, handle);
}

// ------------------------------------------------------------ exports

VORTA_API double econv_recDuration(econv* file)
{
    return file != nullptr ? file->recPositionSecs() : 0.0;
}

VORTA_API double convs_recDuration(convs* reader)
{
    return reader != nullptr ? econv_recDuration(reader->decodedFile) : 0.0;
}

VORTA_API int convs_rec_getnumtracks(convs* reader)
{
    econv* f = reader != nullptr ? reader->decodedFile : nullptr;
    if (f == nullptr || f->trackCount < 0 || f->trackCount > kRecTrackMarks)
        return 0;
    return f->trackCount;
}

VORTA_API int convs_rec_trackposition(convs* reader, int i)
{
    econv* f = reader != nullptr ? reader->decodedFile : nullptr;
    // The bound is the table size, not the number of marks; entries not yet used read as the 0
    // that recinit put there.
    if (f == nullptr || f->trackPositions == nullptr || i < 0 || i >= kRecTrackMarks)
        return 0;
    return f->trackPositions[i];
}

VORTA_API int convs_rec_trackhandle(convs* reader, int i)
{
    econv* f = reader != nullptr ? reader->decodedFile : nullptr;
    if (f == nullptr || f->trackHandles == nullptr || i < 0 || i >= kRecTrackMarks)
        return 0;
    return f->trackHandles[i];
}
