// The decoded file: construction, opening, reading, seeking, references and
// destruction; and its readers.

#include "decode/conv.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "core/Globals.h"
#include "core/bandsplit.h"
#include "decode/dbpm.h"
#include "decode/dispresample.h"
#include "decode/filereadwrite.h"
#include "platform/audiofile_reader.h"

// Opens an audio source in two stages, serves its frames to many independent readers and tears it
// down once the last reference goes. open() finds rate, channels and length; continueOpen() then
// picks where the frames live (RAM blocks, a temporary file or the source itself) and sets state
// 2, without which reading and seeking do nothing. A reader holds a slot from addref(), and read()
// and read2() bring the storage to that slot's position before converting frames to the caller's
// layout. framesReadable, framesDecoded and finished tell them how far decoding has come. convs
// ties one slot to one file and gives it back on destruction.
int tripledisplay_enabled = 0;
// When set, removeref() destroys a listed file with its last reader instead of keeping it for
// reuse.
bool conv_unloadrightaway = false;
// Nonzero makes continueOpen() try to copy uncompressed WAV sources into RAM; at 0 they are read
// straight from their own file.
int settings_loaduncompressedfilestomemory = 0;
int settings_mono_autogain = 0;
std::atomic<int> debug_convs_created{0};

namespace {

// An overview of a recording starts with one hour at 44.1 kHz and grows.
constexpr int kRecOverviewFrames = 158760000;
// Four times the starting size: 4 * 158760000 = 635040000 frames, four hours at 44.1 kHz.
constexpr unsigned kOverviewGrowFrames = 635040000;

// An existing buffer is kept whatever count says, so a repeated call neither leaks nor enlarges
// it. The byte count must fit an unsigned.
template <typename T>
bool allocOnce(T*& buffer, size_t count)
{
    if (buffer == nullptr)
        buffer = static_cast<T*>(mallocthru(static_cast<unsigned>(count * sizeof(T)), 0));
    return buffer != nullptr;
}

// Clearing the pointer lets allocOnce() allocate the buffer again later.
template <typename T>
void freeBuffer(T*& buffer)
{
    freethru(buffer);
    buffer = nullptr;
}

// Planar ring output of n interleaved frames (16-bit or float) from `in`.
template <typename T>
void toPlanar(const T* in, int srcChannels, int n, float scale, float** out, int outPos, int ringSize,
              int outChannels)
{
    // The start wraps into the ring: outPos 10 with ringSize 8 begins at index 2. With ringSize 0,
    // outPos is ignored and the frames go out linearly from index 0.
    int idx = ringSize > 0 ? outPos % ringSize : 0;
    for (int i = 0; i < n; ++i, idx = idx + 1 == ringSize ? 0 : idx + 1) {
        const T* f = in + static_cast<size_t>(i) * srcChannels;
        if (srcChannels == 2 && outChannels == 2) {
            out[0][idx] = f[0] * scale;
            out[1][idx] = f[1] * scale;
        } else if (srcChannels == 2 && outChannels == 1) {
            // Averaging keeps the mix within the range of its inputs; a plain sum of two
            // full-scale channels would reach 2.0.
            out[0][idx] = (f[0] * scale + f[1] * scale) * 0.5f;
        } else if (srcChannels == 1 && outChannels == 2) {
            out[0][idx] = out[1][idx] = f[0] * scale;
        } else if (srcChannels == 1 && outChannels == 1) {
            out[0][idx] = f[0] * scale;
        }
    }
}

// Clamps before the cast, since converting a double outside the 16-bit range is undefined. The
// fraction is cut toward zero, so 16383.5 becomes 16383.
int16_t clampShort(double v)
{
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// Bytes of an open file, 0 when unknown.
long long openFileSize(FILE* f)
{
    // fstat leaves the stream position alone, so open() can ask for the size in the middle of its
    // header parsing.
    struct stat info {};
    return fstat(fileno(f), &info) == 0 ? static_cast<long long>(info.st_size) : 0;
}

} // namespace

// ---------------------------------------------------------------- life cycle

econv::econv() : threeBandDisplay(tripledisplay_enabled != 0)
{
    refMutex = newmut();
}

int econv::constructor(const char* fileName, int kind, const void* extra)
{
    sourceKind = kind;
    openMutex = newmut();
    if (fileName != nullptr)
        name = copyString(fileName);
    // For silence, extra must point at a double holding the length in seconds; the other kinds
    // ignore it.
    if (kind == kConvSilence && extra != nullptr)
        std::memcpy(&silenceSeconds, extra, sizeof(double));
    return 0;
}

econv::~econv()
{
    closeconvhandle();
    if (floatSourceFile != nullptr)
        fclose(floatSourceFile);
    if (shortSourceFile != nullptr)
        fclose(shortSourceFile);
    destroyStorage();
    freeBuffer(decodeBuffer);
    freeBuffer(readBuffer);
    freeBuffer(floatReadBuffer);
    freeBuffer(floatDecodeBuffer);
    freeBuffer(recInterleaveBuffer);
    freeBuffer(recRing[0]);
    freeBuffer(recRing[1]);
    freeBuffer(trackPositions);
    freeBuffer(trackHandles);
    destroymut(fileMutex);
    destroymut(writeMutex);
    destroymut(openMutex);
    destroymut(refMutex);
    for (dispresample*& o : overviews)
        delete o;
    delete splitter;
    delete bpmAnalyser;
    freeBuffer(name);
}

// Closes the temporary file before deleting it, and leaves it on disk when keepTempFile is set or
// this object did not create it. The cleared members keep a second call from closing or deleting
// twice.
void econv::destroyStorage()
{
    if (tempFile != nullptr)
        fclose(tempFile);
    tempFile = nullptr;
    if (ownsTempFile && !keepTempFile)
        aDeleteFile(tempFileRef);
    ownsTempFile = false;
    returnRAMbf(ramBlocks);
    ramBlocks = nullptr;
}

// ---------------------------------------------------------------- opening

void econv::open()
{
    // Set first, so that every early return below leaves the file marked as failed.
    state = 1;
    switch (sourceKind) {
    case kConvFile: {
        if (name == nullptr)
            return;
        audioFile = new AudioFileReader;
        lastStatus = audioFile->open(name);
        if (lastStatus != 0) {
            closeconvhandle();
            return;
        }
        sampleRate = audioFile->sampleRate();
        // sourceChannels keeps the real count, which sizes the work buffers, while at most two
        // channels are kept for storage and readers.
        sourceChannels = channels = audioFile->sourceChannels();
        channels = std::min(2, channels);
        // An unknown length, or one no frame count holds, is taken as the
        // longest; decoding then cuts it to the frames the file really has.
        // An unknown one is reported as unknown until then.
        const int64_t announced = audioFile->lengthFrames();
        lengthFrames = announced >= 0 && announced <= INT_MAX ? static_cast<int>(announced) : INT_MAX;
        lengthUnknown = announced < 0;
        break;
    }
    case kConvSilence: {
        channels = 2;
        sampleRate = 44100;
        // Only a finite, non-negative length that a frame count holds.
        const double frames = silenceSeconds * 44100;
        // 2.5 seconds give 110250 frames. NaN, infinite, negative or oversized lengths become 0,
        // which the check at the end of open() refuses.
        lengthFrames = std::isfinite(frames) && frames >= 0 && frames <= INT_MAX ? static_cast<int>(frames) : 0;
        sourceChannels = 2;
        // Counting silence as its own source keeps continueOpen() from reserving RAM or a
        // temporary file for it; there is nothing to decode, so it is finished from the start.
        readsSource = 1;
        framesDecoded = framesReadable = lengthFrames;
        finished = true;
        break;
    }
    case kConvFloatWav:
    case kConvShortWav: {
        if (name == nullptr)
            return;
        FILE* f = fopen(name, "rb");
        if (f == nullptr)
            return;
        (sourceKind == kConvFloatWav ? floatSourceFile : shortSourceFile) = f;
        // Skips the 20 bytes before the format tag. The fields have to be read in exactly this
        // order, as each call only advances the stream; after the data size it stands at byte 44,
        // where the samples begin.
        for (int i = 0; i < 5; ++i)
            frInt(f);
        frShort(f); // format
        channels = frShort(f);
        sampleRate = frInt(f);
        frInt(f); // byte rate
        frShort(f);
        frShort(f);
        frInt(f);
        unsigned dataSize = frUInt(f);
        // The engine's own WAV files are mono or stereo; more channels would
        // not fit the 16-bit stereo RAM blocks.
        if (channels < 1 || channels > 2) {
            // Zero channels makes the check at the end of open() report failure.
            channels = 0;
            break;
        }
        // The header's data size, but never more than the file holds after
        // its 44 bytes.
        const long long held = std::max(0LL, openFileSize(f) - 44);
        // A 1000044-byte stereo 16-bit file whose header claims 4000000000 bytes gets 1000000 / 4
        // = 250000 frames. The largest possible result, 4294967295 / 2 = 2147483647 for mono
        // 16-bit, still fits an int.
        const long long bytes = std::min<long long>(dataSize, held);
        const int bytesPerSample = sourceKind == kConvFloatWav ? 4 : 2;
        lengthFrames = static_cast<int>(bytes / (static_cast<long long>(channels) * bytesPerSample));
        sourceChannels = channels;
        uncompressedSource = 1;
        framesReadable = lengthFrames;
        break;
    }
    default: // kinds without a reader
        break;
    }
    if (lengthFrames < 0)
        lengthFrames = INT_MAX;
    // Not yet 2: the format is known, but there are no buffers or storage until continueOpen() has
    // run.
    state = 0;
    // A rate outside the supported range fails here already, so that the
    // duration query refuses what the reader would refuse.
    if (channels < 1 || lengthFrames < 1 || sampleRate < kConvMinRate || sampleRate > kConvMaxRate) {
        state = 1;
        return;
    }
    gainWindowSum = 0;
    gainWindowCount = 0;
}

// Second stage: allocates the work buffers, chooses the storage and builds the analysers. State
// stays 1 on every early return, so readers get nothing from a half-opened file.
void econv::continueOpen()
{
    state = 1;
    // Room for one full step at the source's own channel count: six channels need 6 * 8192 = 49152
    // samples, although only two are kept. Readers limit each transfer to kConvStep frames to stay
    // within it.
    const size_t work = static_cast<size_t>(std::max(sourceChannels, 1)) * kConvStep;
    if (!allocOnce(decodeBuffer, work) || !allocOnce(readBuffer, work))
        return;
    if (sourceKind == kConvFloatWav && (!allocOnce(floatReadBuffer, work) || !allocOnce(floatDecodeBuffer, work)))
        return;
    if (sourceKind == kConvFile && audioFile != nullptr)
        audioFile->setOutputChannels(channels);
    usesRam = 0;
    if (fileMutex == nullptr)
        fileMutex = newmut();
    if (writeMutex == nullptr)
        writeMutex = newmut();
    if (uncompressedSource)
        readsSource = settings_loaduncompressedfilestomemory == 0 ? 1 : 0;
    // RAM is tried first, but not for recordings or for sources read directly.
    if (readsSource == 0 && allowRam && ramPoolAllowance() > 0 && sourceKind != kConvRecording) {
        ramBlocks = getRAMbf(lengthFrames, channels);
        usesRam = ramBlocks != nullptr;
    }
    if (!usesRam) {
        // Without RAM an uncompressed source falls back to its own file, which already holds plain
        // samples; other kinds need a temporary file to decode into.
        if (uncompressedSource) {
            readsSource = 1;
        } else if (readsSource == 0) {
            tempFile = aCreateFile(sourceKind == kConvRecording, tempFileRef, sizeof tempFileRef);
            ownsTempFile = tempFile != nullptr;
        }
    }
    filePositionOwner = 0;
    if (sourceKind != kConvSilence)
        framesDecoded = 0;
    // With no place to keep frames the opening has failed, and state remains 1.
    if ((tempFile == nullptr && !usesRam && !readsSource) || sampleRate <= 1000)
        return;

    unsigned length = static_cast<unsigned>(lengthFrames);
    if (sourceKind == kConvRecording)
        length = std::min<unsigned>(length, kRecOverviewFrames);
    auto makeOverview = [&](int overviewChannels) {
        auto* o = new dispresample(sampleRate, length, overviewChannels, false);
        o->setGrowBounds(kOverviewGrowFrames, static_cast<unsigned>(recmaxlength));
        return o;
    };
    overviews[0] = makeOverview(channels);
    if (noBandOverviews)
        bandOverviews = 0;
    // The three band overviews are mono, whereas overview 0 has the file's channel count.
    if (bandOverviews) {
        for (int b = 1; b <= 3; ++b)
            overviews[b] = makeOverview(1);
        splitter = new BandSplit(sampleRate, channels, 1, 2, true, false, false, false, 1, kConvStep);
    }
    std::fill(std::begin(readPositions), std::end(readPositions), 0);
    peakLevel = 0;
    autogainFactor = 1.0f;
    state = 2;
    bpmAnalyser = new dbpmmulti(sampleRate, 18 * sampleRate, channels, lengthFrames);
    bpmsettings(bpmEnabled, bpmLow, bpmHigh);
    // settingValues[0] counts frames at 44.1 kHz, so it is scaled to the file's rate: 44100
    // becomes 48000 at 48 kHz. The clamp keeps the cast to int in range.
    gainWindowLength = static_cast<int>(
        std::clamp(static_cast<double>(settingValues[0]) / 44100.0 * sampleRate, 0.0, static_cast<double>(INT_MAX)));
    if (sourceKind == kConvSilence) {
        fendt();
    } else if (sourceKind == kConvRecording) {
        // Holds the place of the WAV header, so that samples start at byte 44, where
        // positionStorage() expects them in a recording.
        const char zeros[kRecHeaderBytes] = {};
        fwrite(zeros, 1, sizeof zeros, tempFile);
    }
}

// ---------------------------------------------------------------- reading

// The file a reader's frames come from (none for RAM blocks and silence).
FILE* econv::storageFile() const
{
    if (sourceKind == kConvRecording)
        return tempFile;
    if (readsSource)
        return sourceKind == kConvFloatWav ? floatSourceFile : sourceKind == kConvShortWav ? shortSourceFile : nullptr;
    return usesRam ? nullptr : tempFile;
}

// Puts the storage at frame for a reader (fileMutex held).
void econv::positionStorage(int frame)
{
    FILE* file = storageFile();
    if (file == nullptr)
        return;
    // Recordings and float WAV sources hold 4-byte samples, all other storage 2-byte ones. Only
    // recordings and direct sources have a header: frame 1000 in stereo lies at byte 44 + 8000 =
    // 8044 of a recording, but at byte 4000 of a temporary file of decoded frames.
    const bool floats = sourceKind == kConvRecording || (readsSource && sourceKind == kConvFloatWav);
    const int header = sourceKind == kConvRecording || readsSource ? 44 : 0;
    fseeka(file, header, frame, channels, floats ? 4 : 2);
}

// Moves up to frames frames at frame from the storage into the read buffers
// (fileMutex held, storage positioned). Returns the frames moved.
int econv::transfer(int frames, int frame)
{
    if (frames <= 0)
        return 0;
    const size_t samples = static_cast<size_t>(frames) * channels;
    // Only RAM blocks are addressed by frame; files are read on from their current position, which
    // is why the caller must position them first.
    if (usesRam && !readsSource)
        return ramBlocks->read(readBuffer, frame, frames);
    if (sourceKind == kConvSilence) {
        std::memset(readBuffer, 0, samples * sizeof(int16_t));
        return frames;
    }
    FILE* file = storageFile();
    if (file == nullptr)
        return 0; // the application closed the file
    // Float storage lands in floatReadBuffer, everything else in readBuffer, and callers must
    // repeat this test to pick the right one. Dividing by channels drops an incomplete last frame.
    if (sourceKind == kConvRecording || (readsSource && sourceKind == kConvFloatWav))
        return static_cast<int>(freadFloats(floatReadBuffer, samples, file) / channels);
    return static_cast<int>(fread(readBuffer, 2, samples, file) / channels);
}

// Delivers at most kConvStep frames per call and returns how many were written, so a caller
// wanting more has to loop. It never decodes; what is not there yet is left out of the count.
int econv::read(float** out, int outPos, int slot, int frames, int ringSize, bool untilReadable, int outChannels)
{
    if (state != 2 || slot < 0 || slot >= kConvSlots)
        return 0;
    frames = std::clamp(frames, 0, kConvStep);
    starved = 0;
    const int position = readPositions[slot];
    int n = frames;
    const int readable = framesReadable.load(std::memory_order_acquire);
    // Summed in 64 bits, because a position near INT_MAX plus a step would overflow an int.
    if (static_cast<int64_t>(position) + frames > readable) {
        if (readsSource || finished || untilReadable || sourceKind == kConvRecording) {
            // From position 10000 with 12000 readable, a request for 8192 frames gets 2000.
            n = std::max(0, readable - position);
        } else {
            // While decoding still runs, frames decoded beyond the readable mark may be used too:
            // with 15000 decoded, position 10000 yields 5000. Getting none sets starved, which
            // tells a late decoder from the end of the file.
            n = std::max(0, std::min(frames, framesDecoded.load() - position));
            if (n == 0)
                starved = 1;
        }
    }
    {
        MutLock hold(fileMutex);
        // All readers share one file position. A reader that was the last to place it continues
        // without a seek; the mark is slot + 1 because 0 stands for the writer.
        if (filePositionOwner != slot + 1) {
            positionStorage(position);
            filePositionOwner = slot + 1;
        }
        n = transfer(n, position);
    }
    readPositions[slot] = position + n;
    if (sourceKind == kConvRecording) {
        const double peak = peakLevel.load();
        // Recordings are stored unscaled, so dividing by the peak brings the loudest sample to
        // 1.0. A peak of 0 gives silence instead of a division by zero.
        const float scale = peak > 0 ? static_cast<float>(1.0 / peak) : 0.0f;
        const int c = std::min(outChannels, channels);
        int idx = ringSize > 0 ? outPos % ringSize : 0;
        for (int i = 0; i < n; ++i, idx = idx + 1 == ringSize ? 0 : idx + 1)
            for (int k = 0; k < c; ++k)
                out[k][idx] = floatReadBuffer[static_cast<size_t>(i) * channels + k] * scale;
    } else if (sourceKind == kConvFloatWav && readsSource) {
        toPlanar(floatReadBuffer, channels, n, 1.0f, out, outPos, ringSize, outChannels);
    } else {
        toPlanar(readBuffer, channels, n, 1.0f / 32767.0f, out, outPos, ringSize, outChannels);
    }
    return n;
}

// Unlike read(), takes any number of frames and decodes on this thread until enough are readable,
// the file is finished or write() returns 0. out16 needs room for frames times outStride samples.
int econv::read2(int slot, int frames, dbpmmulti* analyser, int16_t* out16, int outChannels)
{
    if (state != 2 || slot < 0 || slot >= kConvSlots || frames <= 0)
        return 0;
    // These kinds have all their frames readable once opened, so the decoding loop is skipped for
    // them.
    const bool direct = sourceKind == kConvFloatWav || sourceKind == kConvShortWav || sourceKind == kConvSilence;
    if (!direct)
        while (static_cast<int64_t>(readPositions[slot]) + frames > framesReadable.load() && !finished
               && write(kConvStep) != 0) {
        }
    const int n = std::max(0, std::min(frames, framesReadable.load() - readPositions[slot]));
    // Samples per delivered frame: a mono-stereo conversion changes it.
    const bool convert = (channels == 1 && outChannels == 2) || (channels == 2 && outChannels == 1);
    const int outStride = convert ? outChannels : channels;
    const double peak = peakLevel.load();
    int done = 0;
    MutLock hold(fileMutex);
    if (filePositionOwner != slot + 1) {
        positionStorage(readPositions[slot]);
        filePositionOwner = slot + 1;
    }
    while (done < n) {
        int piece = transfer(std::min(n - done, kConvStep), readPositions[slot]);
        // The storage can end before the promised count; stopping here avoids an endless loop and
        // returns what was copied.
        if (piece <= 0)
            break;
        const size_t samples = static_cast<size_t>(piece) * channels;
        if (sourceKind == kConvRecording) {
            // With a peak of 2.0, a sample of 1.0 becomes 16383.
            const double scale = peak > 0 ? 32767.0 / peak : 0.0;
            for (size_t i = 0; i < samples; ++i)
                readBuffer[i] = clampShort(floatReadBuffer[i] * scale);
        } else if (sourceKind == kConvFloatWav && readsSource) {
            for (size_t i = 0; i < samples; ++i)
                readBuffer[i] = static_cast<int16_t>(std::clamp(floatReadBuffer[i], -1.0f, 1.0f) * 32767.0f);
        }
        readPositions[slot] += piece;
        // The analyser is fed only until it reports a nonzero BPM; that value is then kept.
        if (analyser != nullptr && bpm == 0)
            bpm = analyser->input(readBuffer, nullptr, piece, nullptr);
        int16_t* dst = out16 + static_cast<size_t>(done) * outStride;
        if (channels == 1 && outChannels == 2) {
            for (int i = 0; i < piece; ++i)
                dst[2 * i] = dst[2 * i + 1] = readBuffer[i];
        } else if (channels == 2 && outChannels == 1) {
            // The sum is formed as int, so two full-scale samples cannot overflow; 3 and 4 average
            // to 3, as the half is cut off.
            for (int i = 0; i < piece; ++i)
                dst[i] = static_cast<int16_t>((readBuffer[2 * i] + readBuffer[2 * i + 1]) * 0.5);
        } else {
            std::memcpy(dst, readBuffer, samples * sizeof(int16_t));
        }
        done += piece;
    }
    return done;
}

// A finished file answers true even for frames past its end, because waiting would bring no more;
// seek() checks the range itself.
bool econv::enough(int frame) const
{
    return framesReadable.load() >= frame || finished || sourceKind == kConvRecording;
}

bool econv::seek(int slot, int frame)
{
    // Refusal leaves the position unchanged, so a seek beyond the decoded part can be repeated
    // once decoding has got there.
    if (state != 2 || slot < 0 || slot >= kConvSlots || frame < 0 || !enough(frame))
        return false;
    // Once the length is known, a seek goes no further than its end.
    if (sourceKind != kConvRecording && (finished || readsSource) && frame > framesReadable.load())
        return false;
    MutLock hold(fileMutex);
    // Claiming the file position here spares this slot's next read a second seek. A frame equal to
    // the readable count is accepted and puts the reader at the end.
    readPositions[slot] = frame;
    filePositionOwner = slot + 1;
    positionStorage(frame);
    return true;
}

bool econv::eof(int slot) const
{
    // The positions are set up by the opening, which may still run on a
    // conversion thread: before it is done no reader is at the end.
    if (state.load() != 2)
        return false;
    // The decoder makes its last frames readable before it marks the file
    // finished: reading the mark first makes the count read after it the
    // final one. The other order could take a count from before the last
    // frames with a mark from after them, and end a reader early.
    if (!finished.load())
        return false;
    return readPositions[slot] >= framesReadable.load();
}

// Becomes exact once the file is finished; until then a decoded source reports its announced
// length, or INT_MAX when that is unknown.
int econv::duration() const
{
    if (readsSource)
        return framesReadable;
    if (finished)
        return framesDecoded;
    return lengthFrames;
}

int econv::knownDuration() const
{
    return lengthUnknown && !finished && !readsSource ? 0 : duration();
}

// ---------------------------------------------------------------- references

int econv::addref()
{
    // Hands out the lowest free slot. When none is free the reference count stays as it was, so a
    // caller given -1 must not call removeref().
    MutLock hold(refMutex);
    for (int s = 0; s < kConvSlots; ++s)
        if (!slotTaken[s]) {
            slotTaken[s] = true;
            ++references;
            return s;
        }
    return -1;
}

bool econv::noref() const
{
    MutLock hold(refMutex);
    return references == 0;
}

bool econv::removeref(int slot)
{
    // The list lock is taken before refMutex and held through the decision, so nobody holding it
    // can look the file up between the last release and its removal from the list.
    convref_lock();
    {
        MutLock hold(refMutex);
        if (slot >= 0 && slot < kConvSlots && slotTaken[slot]) {
            slotTaken[slot] = false;
            readPositions[slot] = 0;
        }
        // The count drops whether or not the slot was taken, so each reader must release exactly
        // once.
        if (references > 1) {
            --references;
            convref_unlock();
            return false;
        }
        references = 0;
        // A file of the shared list stays for a later reader of its name;
        // one that is not in it could never be found again.
        if (sourceKind != kConvRecording && !conv_unloadrightaway && conv_listed(this)) {
            lastReleased = getClock();
            convref_unlock();
            return false;
        }
    }
    // refMutex has been released by the end of the block above, which matters because the
    // destructor destroys it. After a true result the caller must not touch the file again.
    conv_unlist(this);
    convref_unlock();
    delete this;
    return true;
}

// ---------------------------------------------------------------- readers

convs::convs()
{
    ++debug_convs_created;
}

convs::~convs()
{
    --debug_convs_created;
    removeReference();
}

// outputChannels is set even if binding fails. An unbound reader stays usable: it reads 0 frames,
// refuses seeks and reports its end.
void convs::constructor(econv* file, int outChannels)
{
    outputChannels = outChannels;
    decodedFile = nullptr;
    if (file == nullptr)
        return;
    int s = file->addref();
    if (s < 0)
        return; // every slot taken: the reader stays unbound
    slot = s;
    decodedFile = file;
}

int convs::read(float** out, int outPos, int frames, int ringSize, bool untilReadable)
{
    return decodedFile != nullptr
               ? decodedFile->read(out, outPos, slot, frames, ringSize, untilReadable, outputChannels)
               : 0;
}

bool convs::seek(int frame)
{
    return decodedFile != nullptr && decodedFile->seek(slot, frame);
}

bool convs::eof() const
{
    return decodedFile == nullptr || decodedFile->eof(slot);
}

bool convs::removeReference()
{
    econv* file = decodedFile;
    if (file == nullptr)
        return false;
    // Cleared before the release, as that may delete the file; it also makes a later call, such as
    // the destructor's, do nothing.
    decodedFile = nullptr;
    return file->removeref(slot);
}

int convs::samplerate() const
{
    return decodedFile != nullptr ? decodedFile->sampleRate : 0;
}
