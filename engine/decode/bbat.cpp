// Batch BPM analysis: the tempo of a list of files, found on a thread of its
// own. A file not opened yet is analysed while conversion thread 0 decodes
// it; a file already open without analysis is decoded completely and
// analysed here from 18 seconds in.

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#include "decode/conv.h"
#include "decode/dbpm.h"
#include "vorta.h"

struct bbat {
    explicit bbat(int n) : capacity(n > 0 ? n : 0), batchItems(new convs*[capacity]()), batchResults(new float[capacity]()) {}
    ~bbat()
    {
        for (int i = 0; i < batchCount; ++i)
            delete batchItems[i];
        delete[] batchItems;
        delete[] batchResults;
    }
    bbat(const bbat&) = delete;
    bbat& operator=(const bbat&) = delete;

    void run();
    float analyseOpenFile(convs* reader, econv* file);

    const int capacity;
    convs** batchItems;
    int batchCount = 0;
    std::atomic<int> batchPosition{0};
    float* batchResults;
    std::atomic<bool> batchCancelled{false};
    std::thread batchThread;
    int batchBpmLow = 0, batchBpmHigh = 0;
    float batchLeft[1024] = {};
    float batchRight[1024] = {};
};

float bbat::analyseOpenFile(convs* reader, econv* file)
{
    file->waitForWrite(2);
    dbpmmulti analyser(file->sampleRate, 18 * file->sampleRate, file->channels, file->lengthFrames);
    analyser.lowestBpm = batchBpmLow;
    analyser.highestBpm = batchBpmHigh;
    analyser.samplesToSkip = 0;
    reader->seek(18 * file->sampleRate);
    float* planar[2] = {batchLeft, batchRight};
    while (!batchCancelled) {
        int n = reader->read(planar, 0, 1024, 1024, true);
        if (n == 0)
            break;
        float tempo = analyser.input(nullptr, planar, n, nullptr);
        if (tempo != 0)
            return tempo;
    }
    return 0;
}

void bbat::run()
{
    for (int pos = 0; pos < batchCount && !batchCancelled; pos = ++batchPosition) {
        convs* reader = batchItems[pos];
        econv* file = reader != nullptr ? reader->decodedFile : nullptr;
        if (file == nullptr) {
            delete reader;
            batchItems[pos] = nullptr;
            continue;
        }
        reader->outputChannels = file->channels;
        if (file->state == 0)
            file->bpmsettings(true, batchBpmLow, batchBpmHigh); // decoding feeds the analyser
        file->waitForWrite(3);
        batchResults[pos] = file->bpm;
        if (file->bpm == 0 && !file->bpmEnabled) {
            if (batchCancelled)
                return;
            batchResults[pos] = analyseOpenFile(reader, file);
        }
        delete reader;
        batchItems[pos] = nullptr;
    }
}

VORTA_API bbat* bbat_new(int n)
{
    return new bbat(n);
}

VORTA_API void bbat_additem(bbat* batch, convs* reader)
{
    // A full or running batch takes no more readers; the reader is released.
    if (batch->batchCount >= batch->capacity || batch->batchThread.joinable()) {
        delete reader;
        return;
    }
    batch->batchItems[batch->batchCount++] = reader;
}

VORTA_API void bbat_bpmsettings(bbat* batch, int low, int high)
{
    batch->batchBpmLow = low;
    batch->batchBpmHigh = high;
}

VORTA_API int bbat_start(bbat* batch)
{
    if (batch->batchThread.joinable())
        return EBUSY;
    try {
        batch->batchThread = std::thread([batch] { batch->run(); });
    } catch (const std::system_error& e) {
        return e.code().value() != 0 ? e.code().value() : EAGAIN;
    }
    return 0;
}

VORTA_API int bbat_posit(bbat* batch)
{
    return batch->batchPosition;
}

VORTA_API double bbat_bpm(bbat* batch, int i)
{
    return i >= 0 && i < batch->batchCount ? batch->batchResults[i] : 0.0;
}

VORTA_API void bbat_cancel(bbat* batch)
{
    if (batch == nullptr)
        return;
    batch->batchCancelled = true;
    if (batch->batchThread.joinable())
        batch->batchThread.join();
    delete batch;
}

// Deleting stops the run first, so the thread never outlives the batch.
VORTA_API void bbat_delete(bbat* batch)
{
    bbat_cancel(batch);
}
