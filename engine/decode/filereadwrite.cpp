/*
 * Hands out equal-sized memory blocks from one process-wide table and copies 16-bit frames in and
 * out of them; the rest is small helpers for temporary files and binary reads. conv_initRamMode
 * opens the pool and fixes the block size and allowance, and until then getRAMbf grants nothing. A
 * grant then passes through takeBlocks, is filled by write and read back by read, and returns
 * through returnRAMbf, which leaves its blocks idle for the next grant or frees them. The table,
 * the byte counts and the open flag are shared under rammut; frame copying takes no lock and
 * relies on framesStored.
 */
#include "decode/filereadwrite.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "decode/conv.h"
#include "platform/tempfiles.h"
#include "vorta.h"

// Frames per block for new grants, 0 until conv_initRamMode sets it. Existing stores keep their
// own blockFrames, so the two can differ after a second call.
int RAMbf_blocksize = 0;

namespace {

// Idle blocks up to this many bytes stay in the pool for the next file.
constexpr int64_t kIdleKeepBytes = 734003200;

// One slot of the pool table. A null block marks a free slot; a block that is not inUse is idle
// and still counts in tRAMused.
struct PoolEntry {
    int16_t* block = nullptr;
    int frames = 0; // block size in frames (4 bytes each)
    bool inUse = false;
};

pthread_mutex_t rammut = PTHREAD_MUTEX_INITIALIZER;
PoolEntry pool[kRamPoolEntries];
// Both in bytes. tRAMused covers idle blocks as well as those in use, so reusing an idle block
// costs none of the allowance.
double tRAMAvailable = 0;
double tRAMused = 0;
// Between conv_initRamMode and conv_freeRamMode; blocks given back while the
// pool is closed are freed at once.
bool poolOpen = false;

// Holds rammut for the enclosing scope, so the early returns below release it too. The mutex is a
// plain one: a function holding it must not call another that takes a RamLock.
class RamLock {
public:
    RamLock() { pthread_mutex_lock(&rammut); }
    ~RamLock() { pthread_mutex_unlock(&rammut); }
};

int64_t blockBytes(int frames)
{
    // Widened before multiplying. The 4 bytes are two 16-bit samples, whatever the store's channel
    // count, so a mono store fills half of each block.
    return static_cast<int64_t>(frames) * 4;
}

void releaseEntry(int index)
{
    // The size must be subtracted before the slot is cleared, since clearing sets frames to 0.
    tRAMused -= static_cast<double>(blockBytes(pool[index].frames));
    freethru(pool[index].block);
    pool[index] = PoolEntry{};
}

void markIdle(const int* indices, int count)
{
    for (int i = 0; i < count; ++i)
        pool[indices[i]].inUse = false;
}

// Takes count blocks for store (appended after its blocks), reusing idle
// ones first; refuses when the new bytes exceed the allowance. rammut held.
bool takeBlocks(allocBlocks* store, int count)
{
    const int frames = store->blockFrames;
    if (!poolOpen || frames <= 0 || store->blockCount + count > kMaxBlocksPerFile)
        return false;
    int taken[kMaxBlocksPerFile];
    int got = 0;
    for (int i = 0; i < kRamPoolEntries && got < count; ++i)
        if (pool[i].block != nullptr && !pool[i].inUse && pool[i].frames == frames) {
            pool[i].inUse = true;
            taken[got++] = i;
        }
    // Only blocks that must be newly made count against the allowance. With blocks of 2646000
    // frames (10584000 bytes), a request for 5 that finds 2 idle needs 3 x 10584000 = 31752000
    // bytes.
    const double needed = static_cast<double>(blockBytes(frames)) * (count - got);
    if (needed > tRAMAvailable - tRAMused) {
        markIdle(taken, got);
        return false;
    }
    for (int i = 0; i < kRamPoolEntries && got < count; ++i) {
        if (pool[i].block != nullptr)
            continue;
        auto* block = static_cast<int16_t*>(mallocthru(static_cast<unsigned>(blockBytes(frames)), 0));
        if (block == nullptr)
            break;
        pool[i] = PoolEntry{block, frames, true};
        tRAMused += static_cast<double>(blockBytes(frames));
        taken[got++] = i;
    }
    // Reached short when memory or free slots ran out. Blocks made so far stay in the pool as idle
    // ones and stay counted; the store has not been touched yet, so a refused grant leaves it as
    // it was.
    if (got < count) {
        markIdle(taken, got);
        return false;
    }
    for (int i = 0; i < got; ++i) {
        store->poolIndex[store->blockCount] = taken[i];
        store->blocks[store->blockCount] = pool[taken[i]].block;
        ++store->blockCount;
    }
    return true;
}

// rammut held.
void trimIdleBlocks()
{
    int64_t idleBytes = 0;
    for (int i = 0; i < kRamPoolEntries; ++i) {
        PoolEntry& e = pool[i];
        if (e.block == nullptr || e.inUse)
            continue;
        // After a change of block size the old idle blocks match no request, as takeBlocks
        // compares sizes exactly.
        if (!poolOpen || e.frames != RAMbf_blocksize)
            releaseEntry(i); // of no use to later grants
        else
            idleBytes += blockBytes(e.frames);
    }
    const int64_t size = blockBytes(RAMbf_blocksize);
    if (idleBytes <= kIdleKeepBytes || size <= 0)
        return;
    // Rounds down, so less than one block may stay above the limit. With 10584000-byte blocks, 70
    // idle ones are 6876800 bytes over and none goes; 71 are 17460800 over and one goes. The first
    // loop has left idle blocks of the current size alone, so one size serves for all.
    int64_t toFree = (idleBytes - kIdleKeepBytes) / size;
    for (int i = 0; i < kRamPoolEntries && toFree > 0; ++i)
        if (pool[i].block != nullptr && !pool[i].inUse) {
            releaseEntry(i);
            --toFree;
        }
}

int64_t ceilDiv(int64_t a, int64_t b)
{
    // Expects a >= 0 and b > 0; 1001 frames in blocks of 1000 give 2.
    return (a + b - 1) / b;
}

} // namespace

allocBlocks::allocBlocks(int channels, int /*unused*/)
    : blockChannels(channels), blockFrames(RAMbf_blocksize), blocks{}, poolIndex{}, blockCount(0)
{
    init();
}

void allocBlocks::init()
{
    // Rewinds the store to empty but keeps its blocks. getRAMbf calls it again after the blocks
    // are attached, because the constructor ran with none and left writePointer null.
    writeBlock = 0;
    writeFill = 0;
    framesStored.store(0);
    writePointer = blockCount > 0 ? blocks[0] : nullptr;
}

int64_t allocBlocks::capacity() const
{
    return static_cast<int64_t>(blockCount) * blockFrames;
}

int allocBlocks::write(const int16_t* frames16, int frames)
{
    int done = 0;
    while (done < frames && writeBlock < blockCount) {
        if (writePointer == nullptr)
            writePointer = blocks[writeBlock]; // a block added after the store was full
        // A piece ends at the block's end: with 1000-frame blocks filled to 900, 250 frames go in
        // as 100 and then 150.
        int piece = std::min(frames - done, blockFrames - writeFill);
        std::memcpy(writePointer + static_cast<size_t>(writeFill) * blockChannels,
                    frames16 + static_cast<size_t>(done) * blockChannels,
                    static_cast<size_t>(piece) * blockChannels * sizeof(int16_t));
        writeFill += piece;
        done += piece;
        // Published after the copy, with release order, so that a reader that sees the new count
        // also sees the samples.
        framesStored.fetch_add(piece, std::memory_order_release);
        if (writeFill == blockFrames) {
            writeFill = 0;
            ++writeBlock;
            writePointer = writeBlock < blockCount ? blocks[writeBlock] : nullptr;
        }
    }
    return done;
}

int allocBlocks::read(int16_t* out, int frame, int frames) const
{
    // Loaded once, pairing with the release in write; frames added during the call wait for the
    // next one.
    const int stored = framesStored.load(std::memory_order_acquire);
    int done = 0;
    while (done < frames && frame < stored) {
        int offset = frame % blockFrames;
        int piece = std::min({frames - done, blockFrames - offset, stored - frame});
        std::memcpy(out + static_cast<size_t>(done) * blockChannels,
                    blocks[frame / blockFrames] + static_cast<size_t>(offset) * blockChannels,
                    static_cast<size_t>(piece) * blockChannels * sizeof(int16_t));
        done += piece;
        frame += piece;
    }
    return done;
}

allocBlocks* getRAMbf(int frames, int channels)
{
    RamLock hold;
    const int b = RAMbf_blocksize;
    if (b <= 0 || frames < 1 || frames > kMaxRamFrames || ceilDiv(frames, b) > kMaxBlocksPerFile)
        return nullptr;
    auto* store = new allocBlocks(channels, 0);
    if (!takeBlocks(store, static_cast<int>(ceilDiv(frames, b)))) {
        delete store;
        return nullptr;
    }
    store->init();
    return store;
}

bool growRAMbf(allocBlocks* store, int64_t frames)
{
    RamLock hold;
    // A store made with another block size cannot grow, because frame positions are computed from
    // a single blockFrames.
    if (store->blockFrames != RAMbf_blocksize || frames > kMaxRamFrames)
        return false;
    int64_t more = ceilDiv(frames, store->blockFrames) - store->blockCount;
    return more <= 0 || takeBlocks(store, static_cast<int>(more));
}

void returnRAMbf(allocBlocks* store)
{
    if (store == nullptr)
        return;
    RamLock hold;
    // The indices live in the store, so the blocks are marked before it is deleted. Trimming comes
    // last to see them as idle; with the pool closed it frees them here.
    markIdle(store->poolIndex, store->blockCount);
    delete store;
    trimIdleBlocks();
}

double ramPoolUsed()
{
    RamLock hold;
    return tRAMused;
}

double ramPoolAllowance()
{
    RamLock hold;
    return tRAMAvailable;
}

VORTA_API void conv_initRamMode(unsigned allowance, int unit)
{
    RamLock hold;
    poolOpen = true;
    tRAMAvailable = allowance;
    // Set before trimming, which drops idle blocks of any other size.
    RAMbf_blocksize = unit * 60;
    trimIdleBlocks();
    // Blocks still held by decoded files made before stay counted.
    tRAMused = 0;
    for (const PoolEntry& e : pool)
        if (e.block != nullptr)
            tRAMused += static_cast<double>(blockBytes(e.frames));
}

VORTA_API void conv_freeRamMode(void)
{
    RamLock hold;
    // Blocks in use survive and go when their store is returned; further grants and growth are
    // refused.
    poolOpen = false;
    trimIdleBlocks();
}

FILE* aCreateFile(bool recording, char* path, int pathSize)
{
    std::string made;
    FILE* file = createNumberedFile(appDataFolder(conv_appname()), recording ? "rectempdata" : "tempdata", made);
    if (file == nullptr)
        return nullptr;
    // A path that just fits is refused as well, since the terminating zero needs a byte. The file
    // is removed because the caller would have no name to delete it by.
    if (static_cast<int>(made.size()) >= pathSize) {
        fclose(file);
        unlink(made.c_str());
        return nullptr;
    }
    std::memcpy(path, made.c_str(), made.size() + 1);
    return file;
}

void aDeleteFile(const char* path)
{
    if (path != nullptr && *path != 0)
        unlink(path);
}

int fseeka(FILE* file, int header, int64_t frame, int channels, int bytesPerSample)
{
    // frame is 64-bit and comes first in the product, so offsets beyond 2 GiB do not overflow.
    // Returns 0 on success, as fseeko does.
    return fseeko(file, static_cast<off_t>(header + frame * channels * bytesPerSample), SEEK_SET);
}

size_t freadFloats(float* out, size_t count, FILE* file)
{
    const size_t n = fread(out, sizeof(float), count, file);
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(out[i]))
            out[i] = 0;
    return n;
}

int frInt(FILE* file)
{
    int v = 0;
    // A short read may have filled part of v, so the count decides, not the value.
    return fread(&v, 4, 1, file) == 1 ? v : 0;
}

unsigned frUInt(FILE* file)
{
    unsigned v = 0;
    return fread(&v, 4, 1, file) == 1 ? v : 0;
}

short frShort(FILE* file)
{
    short v = 0;
    return fread(&v, 2, 1, file) == 1 ? v : 0;
}
