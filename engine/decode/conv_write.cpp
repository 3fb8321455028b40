// The decoding step of a decoded file: opening on first use, then at most
// 8192 frames at a time into the storage, feeding the analyses on the way.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "core/bandsplit.h"
#include "decode/conv.h"
#include "decode/dbpm.h"
#include "decode/dispresample.h"
#include "decode/filereadwrite.h"
#include "decode/levelsums.h"
#include "platform/audiofile_reader.h"

// Decodes a file in steps and passes each step through the analyses. A call to write opens the
// file if needed, reads up to kConvStep frames at a time, measures tempo and level, stores the
// frames unless readsSource is set, and feeds the overviews. Only then is framesDecoded raised, as
// storing relies on the old count for its position. A short read ends the file through fendt and
// closeconvhandle. State 0 is unopened, 1 failed and 2 ready; the result is 1 while decoding can
// go on, else 0.
int econv::write(int frames, int /*unused*/)
{
    if (sourceKind == kConvRecording && !finished)
        return 0; // filled by the recorder
    if (state != 2) {
        // The state is looked at again under the lock, because another thread may have opened the
        // file while this one waited.
        MutLock hold(openMutex);
        if (state == 1)
            return 0; // failed before
        if (state == 0) {
            open();
            if (state != 0)
                return 0;
            continueOpen();
            if (state != 2)
                return 0;
        }
    }
    if (frames == 0 || sourceKind == kConvSilence)
        return 0;
    MutLock hold(writeMutex);
    if (finished)
        return 0;
    int left = frames;
    while (left > 0) {
        // A frame count holds no more than INT_MAX frames: the file ends there.
        const int step = std::min({kConvStep, left, INT_MAX - framesDecoded.load()});
        // With 2147480000 frames decoded only 3647 more fit below INT_MAX, so a step shrinks to
        // that, and the next one is 0 and ends the file.
        if (step <= 0) {
            fendt();
            closeconvhandle();
            break;
        }
        int got = step;
        const float* floatInput = nullptr;
        if (sourceKind == kConvFile) {
            got = audioFile != nullptr ? audioFile->read(decodeBuffer, step) : 0;
        } else if (sourceKind == kConvFloatWav) {
            {
                MutLock file(fileMutex);
                if (filePositionOwner != 0) {
                    fseeka(floatSourceFile, 44, framesDecoded.load(), channels, 4);
                    filePositionOwner = 0;
                }
                got = static_cast<int>(freadFloats(floatDecodeBuffer, static_cast<size_t>(step) * channels,
                                                   floatSourceFile) / channels);
            }
            if (readsSource == 0) {
                // These frames are to be stored as 16-bit samples, so values are clamped before
                // scaling: 0.5 becomes 16383, and 1.5 becomes 32767 instead of overflowing.
                for (int i = 0; i < got * channels; ++i)
                    decodeBuffer[i] = static_cast<int16_t>(std::clamp(floatDecodeBuffer[i], -1.0f, 1.0f) * 32767.0f);
            } else {
                floatInput = floatDecodeBuffer;
            }
        } else if (sourceKind == kConvShortWav) {
            MutLock file(fileMutex);
            if (filePositionOwner != 0) {
                fseeka(shortSourceFile, 44, framesDecoded.load(), channels, 2);
                filePositionOwner = 0;
            }
            got = static_cast<int>(fread(decodeBuffer, 2, static_cast<size_t>(step) * channels, shortSourceFile)
                                   / channels);
        } else {
            got = 0;
        }
        if (got > 0) {
            if (bpmEnabled && bpmAnalyser != nullptr) {
                bpm = bpmAnalyser->input(floatInput != nullptr ? nullptr : decodeBuffer, nullptr, got, floatInput);
                // Once a tempo is found the analyser is done; the null keeps fendt from replacing
                // the result.
                if (bpm > 0) {
                    delete bpmAnalyser;
                    bpmAnalyser = nullptr;
                }
            }
            analyseLevels(decodeBuffer, floatInput, got);
            if (!readsSource && !storeDecoded(decodeBuffer, got))
                got = 0; // nowhere to put the frames: the file ends here
        }
        if (got > 0) {
            overviews[0]->write(decodeBuffer, got, floatInput, nullptr);
            if (bandOverviews && threeBandDisplay) {
                splitter->processSep(decodeBuffer, floatInput, nullptr, got);
                for (int b = 0; b < 3; ++b)
                    overviews[b + 1]->write(nullptr, got, nullptr, splitter->bandBuffers(b));
            }
            framesDecoded.fetch_add(got);
            // Published after the store, so a reader that sees the new count finds the frames in
            // place.
            if (!readsSource)
                framesReadable.store(framesDecoded.load(), std::memory_order_release);
        }
        if (got < step) {
            fendt();
            closeconvhandle();
            break;
        }
        left -= step;
    }
    return finished ? 0 : 1;
}

// Averages the level over windows of gainWindowLength frames, which may span several calls, and
// lets the loudest window set the gain. For 16-bit input a mean of 8192 is about 0.25 of full
// scale, so the factor becomes about 4. A window still incomplete when the file ends has no
// effect.
void econv::analyseLevels(const int16_t* in16, const float* inFloat, int frames)
{
    const double scale = inFloat != nullptr ? 1.0 : 1.0 / 32767.0;
    const bool monoMix = channels > 1 && settings_mono_autogain;
    const auto stride = static_cast<size_t>(channels);
    for (int i = 0; i < frames;) {
        // The frames up to the end of the window (a window that cannot end,
        // of no length or already past it, takes everything).
        const int open = gainWindowLength - gainWindowCount;
        // With a window of 1000 frames already holding 900, a block of 300 is split into 100 that
        // close it and 200 that begin the next.
        const int n = open > 0 ? std::min(frames - i, open) : frames - i;
        if (inFloat != nullptr)
            gainWindowSum = levelSumFloat(inFloat + i * stride, n, channels, monoMix, gainWindowSum);
        else
            gainWindowSum += levelSum16(in16 + i * stride, n, channels, monoMix);
        gainWindowCount += n;
        i += n;
        if (gainWindowCount == gainWindowLength) {
            const double mean = gainWindowSum / gainWindowLength;
            if (mean > peakLevel) {
                peakLevel = mean;
                autogainFactor = static_cast<float>(1.0 / (mean * scale));
            }
            gainWindowSum = 0;
            gainWindowCount = 0;
        }
    }
}

// Puts count decoded frames after those already stored (writeMutex held).
// False when they could not be stored.
bool econv::storeDecoded(const int16_t* frames, int count)
{
    int64_t at = framesDecoded.load(); // frames stored before these
    if (usesRam) {
        int stored = ramBlocks->write(frames, count);
        if (stored == count)
            return true;
        // The source announced fewer frames than it has: take more blocks,
        // or move what is stored to a temporary file; never overwrite.
        const int64_t wanted = at + count + ramBlocks->blockFrames / 8;
        if (growRAMbf(ramBlocks, wanted)) {
            stored += ramBlocks->write(frames + static_cast<size_t>(stored) * channels, count - stored);
            return stored == count;
        }
        if (!moveRamToFile())
            return false;
        // The frames that fitted have moved to the file with the rest of the RAM contents, so only
        // the remainder is written: if 5000 of 8192 fitted, 3192 follow.
        frames += static_cast<size_t>(stored) * channels;
        count -= stored;
        at += stored;
    }
    MutLock hold(fileMutex);
    if (tempFile == nullptr)
        return false;
    if (filePositionOwner != 0) {
        fseeka(tempFile, 0, at, channels, 2);
        filePositionOwner = 0;
    }
    const size_t samples = static_cast<size_t>(count) * channels;
    return fwrite(frames, 2, samples, tempFile) == samples;
}

// Moves the frames stored in RAM into a new temporary file, which stores the
// file from then on (writeMutex held).
bool econv::moveRamToFile()
{
    char path[sizeof tempFileRef];
    FILE* file = aCreateFile(false, path, sizeof path);
    if (file == nullptr)
        return false;
    MutLock hold(fileMutex);
    const int stored = ramBlocks->framesStored.load();
    bool ok = true;
    for (int at = 0; at < stored && ok;) {
        int n = ramBlocks->read(readBuffer, at, kConvStep);
        ok = n > 0 && fwrite(readBuffer, 2, static_cast<size_t>(n) * channels, file) == static_cast<size_t>(n) * channels;
        at += n;
    }
    // Up to here the members still describe the storage in RAM, so a failed copy only removes the
    // new file and leaves the stored frames as they were.
    if (!ok) {
        fclose(file);
        aDeleteFile(path);
        return false;
    }
    tempFile = file;
    std::memcpy(tempFileRef, path, sizeof path);
    ownsTempFile = true;
    usesRam = 0;
    filePositionOwner = 0; // the file stands at the end of the stored frames
    returnRAMbf(ramBlocks);
    ramBlocks = nullptr;
    return true;
}

// An analyser that still exists has found no tempo yet, so its closing estimate is taken. Once
// finished is set, write returns without reading the source again.
void econv::fendt()
{
    if (bpmAnalyser != nullptr) {
        bpm = bpmAnalyser->inputFinished();
        delete bpmAnalyser;
        bpmAnalyser = nullptr;
    }
    finished = true;
    for (dispresample* o : overviews)
        if (o != nullptr)
            o->fend(framesDecoded);
}

// Clearing the pointer allows a second call, and makes a read in write yield 0 frames.
void econv::closeconvhandle()
{
    delete audioFile;
    audioFile = nullptr;
}

// Each of the ten entries stores the value in both forms; autogain_get uses the one from x at
// index 1. Other indexes are ignored.
void econv::settings(int index, int value, double x)
{
    if (index < 0 || index > 9)
        return;
    settingValues[index] = static_cast<float>(value);
    settingFloats[index] = static_cast<float>(x);
}

// The values are kept even when there is no analyser to pass them to. The skip depends on the
// length: at 44100 Hz a file of 200 seconds skips 1323000 samples and one of 150 seconds 441000,
// while one of 120 seconds or less leaves the analyser's value alone.
void econv::bpmsettings(bool on, int low, int high)
{
    bpmEnabled = on;
    bpmLow = low;
    bpmHigh = high;
    if (!on || bpmAnalyser == nullptr)
        return;
    bpmAnalyser->lowestBpm = low;
    bpmAnalyser->highestBpm = high;
    const unsigned length = static_cast<unsigned>(lengthFrames);
    const unsigned rate = static_cast<unsigned>(sampleRate);
    if (length > 180 * rate)
        bpmAnalyser->samplesToSkip = static_cast<int>(30 * rate);
    else if (length > 120 * rate)
        bpmAnalyser->samplesToSkip = static_cast<int>(10 * rate);
}

// Blends the measured factor with 1 by the weight w: a factor of 2 and a weight of 0.5 give 1.5.
// Until the file is finished or more than 60 seconds are decoded the gain stays at 1, as it does
// for recordings and for readers without a file.
float convs::autogain_get() const
{
    const econv* f = decodedFile;
    if (f == nullptr || f->sourceKind == kConvRecording)
        return 1.0f;
    if (f->finished || f->framesDecoded > 60 * f->sampleRate) {
        const float w = f->settingFloats[1];
        return f->autogainFactor * w + (1 - w);
    }
    return 1.0f;
}
