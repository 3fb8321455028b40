// Storage of decoded 16-bit frames: blocks of a process-wide RAM pool, and
// the engine's temporary files.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>

constexpr int kMaxBlocksPerFile = 400;
constexpr int kRamPoolEntries = 9999;
// Four hours at 44.1 kHz: longer files never go to RAM.
constexpr int kMaxRamFrames = 635040000;

// The pool blocks of one decoded file. Frame f lies in block f / B at frame
// offset f % B (B = RAMbf_blocksize), as `blockChannels` interleaved samples.
// One writer (under the file's write lock) and readers below framesStored.
struct allocBlocks {
    allocBlocks(int channels, int unused);
    void init();
    // Appends frames; returns how many were stored (fewer when the blocks are full).
    int write(const int16_t* frames16, int frames);
    // Copies up to frames frames from frame on, never beyond framesStored; returns them.
    int read(int16_t* out, int frame, int frames) const;
    // Frames the blocks can hold.
    int64_t capacity() const;

    int blockChannels;
    // Frames per block (the pool's block size when the grant was made).
    int blockFrames;
    int16_t* blocks[kMaxBlocksPerFile];
    int poolIndex[kMaxBlocksPerFile];
    int blockCount;
    std::atomic<int> framesStored{0};
    int writeBlock = 0;
    int16_t* writePointer = nullptr;
    int writeFill = 0;
};

extern int RAMbf_blocksize;

// Grants pool blocks for frames frames of channels channels, or none.
allocBlocks* getRAMbf(int frames, int channels);
// Adds pool blocks to a grant until it holds frames frames; false when the
// pool refuses (the grant is left as it was).
bool growRAMbf(allocBlocks* store, int64_t frames);
// Gives a grant's blocks back to the pool and deletes it; idle blocks above
// 700 MiB are freed, lowest pool entry first.
void returnRAMbf(allocBlocks* store);
// Bytes of pool blocks that exist (in use or idle), and the allowance.
double ramPoolUsed();
double ramPoolAllowance();

// A new temporary file, "rectempdata%d" for a recording else "tempdata%d",
// in the application's data folder, opened for reading and writing; its path
// goes into path (at most pathSize bytes). Null on failure.
FILE* aCreateFile(bool recording, char* path, int pathSize);
void aDeleteFile(const char* path);

// Positions file at header + frame x channels x bytesPerSample.
int fseeka(FILE* file, int header, int64_t frame, int channels, int bytesPerSample);
// Reads up to count float samples; a value that is no finite number (a
// damaged float file) reads as silence. Returns the samples read.
size_t freadFloats(float* out, size_t count, FILE* file);
// One value in the machine's byte order (0 from an empty read).
int frInt(FILE* file);
unsigned frUInt(FILE* file);
short frShort(FILE* file);
