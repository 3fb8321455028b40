/*
 * Mixes a deck's audio out of three items, each reading its part of the file into a ring ahead of
 * its own position. BC::fill asks under the player's mutex which items want data, then each item's
 * fill reads without that mutex and publishes the new range; output copies frames from the ring
 * and moves the position. Frame n sits in slot n modulo ringLength, so code that moves position
 * must keep ringIndex in step. Whatever changes a flag or level that decides the fade target calls
 * setk afterwards, because settled selects the render loop. setcurm rotates the roles of the three
 * items.
 */
#include "deck/playeritem.h"

#include <algorithm>
#include <cmath>

#include "core/deq.h"
#include "core/zeroedblock.h"
#include "deck/player.h"
#include "decode/conv.h"
#include "vorta.h"

float PLAYERBUFFERING[2] = {0, 0};

namespace {

constexpr int kFillStep = 8192;    // frames one fill reads at most
constexpr int kEnoughAhead = 8000; // frames ahead before an item counts as ready

// The % operator keeps the sign of the dividend, so negative frames are lifted back into range:
// wrap(-1, 8) is 7. The length must not be zero.
int wrap(int frame, int length)
{
    const int m = frame % length;
    return m < 0 ? m + length : m;
}

econv* fileOf(const convs* reader)
{
    return reader != nullptr ? reader->decodedFile : nullptr;
}

} // namespace

mplayeritem::mplayeritem(BC* ownerPlayer)
    : owner(ownerPlayer),
      channels(ownerPlayer->channels),
      externalBufferMode(ownerPlayer->itemBufferMode ? 1u : 0u),
      itemMutex(newmut())
{
    const double seconds = owner->direct ? 1.1 : PLAYERBUFFERING[0];
    ringLength = static_cast<int>(seconds * owner->fileRate);
    // Every position is taken modulo the ring: a player built before the
    // buffering was set gets the ring of a direct player instead of none.
    if (ringLength < 1)
        ringLength = static_cast<int>(1.1 * std::max(1, owner->fileRate));
    ringLengthCopy = ringLength;
    // With external buffers the ring pointers stay null until setBuffer supplies them, and the
    // destructor leaves that memory to its provider.
    if (externalBufferMode == 0)
        for (int c = 0; c < channels; ++c)
            ring[c] = zeroedFloats(ringLength);
    keepBehind = static_cast<int>(ringLength * 0.25);
    setk();
}

mplayeritem::~mplayeritem()
{
    destroymut(itemMutex);
    clearConv();
    if (externalBufferMode == 0)
        for (float* r : ring)
            freethru(r);
}

// The source only lends its decoded file. The old reader goes first, so a null source leaves the
// item without one: fill then returns 0 and filledenough reports true.
void mplayeritem::setConv(convs* source)
{
    clearConv();
    if (source == nullptr || source->decodedFile == nullptr)
        return;
    reader = new convs;
    reader->constructor(source->decodedFile, owner->channels);
}

void mplayeritem::clearConv()
{
    delete reader;
    reader = nullptr;
}

// Play off and no loop make the fade target 0, equal to the level set here, so settled can be set
// without setk. Position and ring contents stay.
void mplayeritem::reset()
{
    play = false;
    fadeLevel = 0;
    settled = true;
    starting = false;
    itemLoopLength = 0;
}

// Comparing for equality works because updatefplay clamps the level to exactly 0 or 1. Setting
// stop on an item at level 1, for example, makes the target 0, so settled turns false and the next
// block fades.
void mplayeritem::setk()
{
    recompute = 1;
    settled = fadeLevel == bplayf();
}

bool mplayeritem::bplay(bool playOnly) const
{
    if (play || (!playOnly && itemLoopLength != 0))
        return !stop;
    return false;
}

// A stopped item that is still fading is not empty, so BC::fill keeps reading for it until its
// level reaches 0.
bool mplayeritem::empty() const
{
    return fadeLevel == 0 && !bplay(false);
}

float mplayeritem::updatefplay()
{
    const double target = bplayf();
    if (fadeLevel != target) {
        fadeLevel = target > fadeLevel ? fadeLevel + fadeStep : fadeLevel - fadeStep;
        // Clamping lands exactly on the target, which ends the stepping and lets setk mark the
        // item settled: 0.9 with a step of 0.3 becomes 1, not 1.2.
        if (fadeLevel >= 1) {
            fadeLevel = 1;
            setk();
        } else if (fadeLevel <= 0) {
            fadeLevel = 0;
            setk();
        }
    }
    // The level moves linearly and the power bends the curve: level 0.5 gives a gain of about
    // 0.39.
    return static_cast<float>(std::pow(fadeLevel, 1.35));
}

// Works in absolute file frames: b is the end of what the ring holds, c the oldest frame that must
// survive. It realigns the reader if needed, then reads as much as fits without overwriting c.
int mplayeritem::fill(bool flag, int maxFrames, bool lockHeld)
{
    if (externalBufferMode != 0 && externalBufferPresent == 0)
        return 0;
    // The transport's state is read, and what the ring holds is published,
    // under the player's mutex; the reading itself runs without it.
    auto lock = [&] {
        if (!lockHeld)
            mutlo(owner->mtx);
    };
    auto unlock = [&] {
        if (!lockHeld)
            mutun(owner->mtx);
    };
    lock();
    if (recompute != 0) {
        recompute = 0;
        // Reverse play consumes frames below the position, so most of the ring is kept there: of
        // 48000 frames 38400 lie behind, against 12000 when playing forwards.
        keepBehind = static_cast<int>(ringLength * (reverse ? 0.8 : 0.25));
    }
    int b = filledUpTo;
    // A pending reseek or an item loop anchors the ring at the start position, so the loop start
    // stays available for the crossfade; otherwise the window slides with the position.
    int c = reseek != 0 || itemLoopLength > 0 ? startPosition.load() : position - keepBehind;
    unlock();
    econv* file = fileOf(reader);
    if (file == nullptr || (file->sourceKind == kConvRecording && !file->finished))
        return 0;
    c = std::max(0, c);
    // The ring is usable only if its end lies between c and c + ringLength. With c = 100000 and a
    // ring of 48000, an end of 99000 falls short and one of 150000 has already overwritten c. The
    // jump waits until c is readable, and reseek stays set until a seek succeeds.
    if ((reseek != 0 || b < c || b > c + ringLength) && c < file->framesReadable.load()) {
        if (!reader->seek(c))
            return 0;
        reseek = 0;
        fillStart = c;
        b = c;
    }
    // The reader may stand elsewhere than the ring's end, for instance after setConv. The run of
    // valid frames then starts anew at b.
    if (b != file->readPositions[reader->slot]) {
        reader->seek(b);
        fillStart = b;
    }
    if (reader->eof())
        return 0;

    // With a ring of 48000, c = 100000 and b = 140000, 8000 frames are free. While b is below c,
    // because c is not readable yet, nothing is read.
    int space = b < c ? 0 : ringLength - (b - c);
    space = std::min(space, maxFrames > 0 ? maxFrames : kFillStep);
    if (space > 0) {
        const int got = reader->read(ring, b, space, ringLength, flag);
        shortRead = file->starved != 0;
        if (got > 0) {
            lock();
            // Published after the samples are in the ring, so the render pass does not count
            // frames still being read.
            filledUpTo = b + got;
            // The oldest usable frame is the start of the run or, once the ring has gone round,
            // one ring length before its end: a run from 100000 to 160000 in a 48000 ring is valid
            // from 112000.
            validStart = std::max(fillStart, filledUpTo - ringLength);
            unlock();
            const double threshold = std::max(2205.0, ringLength * static_cast<double>(PLAYERBUFFERING[1]));
            return b - c <= threshold || file->readsSource == 1 ? 1 : 2;
        }
    }
    // Even without new frames b is published, since a seek above may have moved it and the old end
    // would then describe the wrong range.
    lock();
    filledUpTo = b;
    unlock();
    return 0;
}

bool mplayeritem::filledenough() const
{
    econv* file = fileOf(reader);
    if (file == nullptr || file->sourceKind == kConvSilence)
        return true;
    const int p = position;
    const int s = itemLoopLength > 0 ? startPosition.load() : p;
    // Before frame 0 the item plays silence, so there is nothing to wait for.
    if (p < 0)
        return true;
    // Forward items on a file in RAM are filled by output itself, so decoding progress counts
    // here, not the ring.
    if (file->usesRam == 1 && !reverse)
        return file->framesDecoded.load() >= std::max(0, s);
    if (filledUpTo < s || filledUpTo > s + ringLength)
        return false;
    // The end of the file waives the lead: a file of 3000 frames is ready once it has been read
    // through.
    return !(filledUpTo - s < kEnoughAhead && !reader->eof());
}

void mplayeritem::addFrame(float** dst, int at, int slot, float g)
{
    for (int ch = 0; ch < channels; ++ch)
        dst[ch][at] += ring[ch][slot] * g;
}

// Over the last loop-crossfade frames of an item loop the frames from the
// loop start fade in; returns what is left of the gain for the frame itself.
float mplayeritem::blendLoopStart(float** dst, int at, float g)
{
    // With start 1000, length 10000 and crossfade 512 the blend begins at 10488. At 10744 the
    // weight is 0.5 and frame 1256 is mixed in. At 11000 checkloopwithin continues at 1512, just
    // where the blended-in audio had arrived.
    const int h = startPosition + itemLoopLength - loopCrossfade;
    if (position <= h)
        return g;
    const int slot = wrap(startPosition + position - h, ringLength);
    const float w = static_cast<float>(position - h) / loopCrossfade;
    if (slot != 0)
        addFrame(dst, at, slot, g * w);
    return g * (1 - w);
}

// The caller must hold the player's mutex, as the fill below is told that it is already locked.
bool mplayeritem::output(float** dst, int& frames, int offset)
{
    econv* attached = fileOf(owner->attachedReader);
    if (attached != nullptr && attached->usesRam == 1 && !reverse) {
        for (;;) {
            // A ring left over from another position is refilled from where
            // the fill would seek to; an item loop is filled up to the
            // frames it plays now, not only its first block.
            const int low = itemLoopLength > 0 ? startPosition.load() : std::max(0, position - keepBehind);
            const int have = filledUpTo < low || filledUpTo > low + ringLength ? low : filledUpTo;
            // Asks for just what this block lacks: 512 frames at position 1000 with the ring
            // filled to 1200 need 312. Larger gaps are closed in steps of kFillStep by the loop.
            const int need = std::clamp(frames + std::max(0, position.load()) - have, 0, kFillStep);
            if (need == 0 || fill(false, need, true) == 0)
                break;
            econv* own = fileOf(reader);
            if (own == nullptr || own->starved != 0)
                break;
        }
    }
    if (externalBufferMode != 0) {
        // Keeps setBuffer from exchanging the ring pointers while frames are being copied from
        // them.
        MutLock hold(itemMutex);
        if (externalBufferPresent == 0)
            return false;
        reverse ? outputReverse(dst, frames, offset) : outputForward(dst, frames, offset);
        return true;
    }
    // A file whose decoding has not reached this item's position leaves it
    // silent where it stands; frames already in the ring still play.
    econv* own = fileOf(reader);
    if (own != nullptr && own->starved != 0 && position >= filledUpTo)
        return true;
    reverse ? outputReverse(dst, frames, offset) : outputForward(dst, frames, offset);
    return true;
}

void mplayeritem::outputForward(float** dst, int frames, int offset)
{
    const int total = owner->totalLength();
    if (settled && itemLoopLength <= 0) {
        for (int i = 0; i < frames; ++i) {
            if (position >= total || position >= filledUpTo) {
                // The position stands still while data is missing, and mrp adds this count so the
                // reported position runs on: 300 missing frames at 5000 report 5300.
                ++waitCount;
            } else if (position < 0) {
                // Holding the index at 0 through the negative positions makes frame 0 meet slot 0.
                ringIndex = 0;
                ++position;
            } else {
                waitCount = 0;
                addFrame(dst, offset + i, ringIndex, 1.0f);
                ++position;
                if (++ringIndex >= ringLength)
                    ringIndex = 0;
            }
        }
        return;
    }
    for (int i = 0; i < frames; ++i) {
        // The fade advances even on missing frames, so a starved item still finishes fading out.
        float g = updatefplay();
        if (position >= total || position >= filledUpTo) {
            ++waitCount;
            continue;
        }
        waitCount = 0;
        if (itemLoopLength > 0) {
            // The wrap comes before the blend, which needs a position inside the loop and returns
            // the gain left for the frame added below.
            checkloopwithin();
            g = blendLoopStart(dst, offset + i, g);
        }
        if (position < 0) {
            ringIndex = 0;
            ++position;
            continue;
        }
        addFrame(dst, offset + i, ringIndex, g);
        ++position;
        if (++ringIndex >= ringLength)
            ringIndex = 0;
    }
}

void mplayeritem::outputReverse(float** dst, int frames, int offset)
{
    // Frames outside what the ring holds are silent, never stale audio.
    auto missing = [&](bool atValidStart) {
        return position < 0 || position >= filledUpTo || (atValidStart ? position <= validStart : position < validStart);
    };
    auto stepDown = [&] {
        --position;
        if (--ringIndex < 0)
            ringIndex = ringLength - 1;
    };
    if (settled && itemLoopLength <= 0) {
        for (int i = 0; i < frames; ++i) {
            if (missing(true)) {
                // Unlike forward play, reverse does not wait for data: the position keeps falling,
                // and the index is derived again from it.
                --position;
                ringIndex = wrap(position, ringLength);
                continue;
            }
            addFrame(dst, offset + i, ringIndex, 1.0f);
            stepDown();
        }
        return;
    }
    for (int i = 0; i < frames; ++i) {
        float g = updatefplay();
        if (missing(false)) {
            stepDown();
            continue;
        }
        if (itemLoopLength > 0) {
            checkloopwithin_r();
            g = blendLoopStart(dst, offset + i, g);
        }
        addFrame(dst, offset + i, ringIndex, g);
        stepDown();
    }
}

void mplayeritem::checkloopwithin()
{
    if (position >= startPosition + itemLoopLength) {
        position = startPosition + loopCrossfade;
        waitCount = 0;
        ringIndex = wrap(position, ringLength);
    }
}

void mplayeritem::checkloopwithin_r()
{
    // Mirrors the forward wrap: with start 1000, length 10000 and crossfade 512, position 1511
    // becomes 10999, where the blend is almost entirely frame 1511.
    if (position < startPosition + loopCrossfade) {
        position = startPosition + itemLoopLength - 1;
        waitCount = 0;
        ringIndex = wrap(position, ringLength);
    }
}

// Parks the item at the loop start, silent but ready: play is on while stop holds the target at 0,
// so clearing stop and calling setk lets it fade in from 0. The argument is not used.
void mplayeritem::copyloop(mplayeritem*)
{
    startPosition = position = owner->loopStart + startOffset;
    ringIndex = wrap(position, ringLength);
    waitCount = 0;
    fadeLevel = 0;
    play = true;
    reverse = false;
    itemLoopLength = 0;
    stop = true;
    setk();
}

void mplayeritem::setBuffer(float** buffers, int frames)
{
    if (externalBufferMode == 0)
        return;
    MutLock hold(itemMutex);
    for (int c = 0; c < channels; ++c) {
        ring[c] = buffers != nullptr ? buffers[c] : nullptr;
        if (ring[c] != nullptr)
            std::fill(ring[c], ring[c] + frames, 0.0f);
    }
    // The new memory holds silence, so the next fill has to start over from the start position,
    // where the position is put as well.
    reseek = 1;
    ringLength = std::max(1, frames);
    position = startPosition;
    waitCount = 0;
    ringIndex = wrap(position, ringLength);
    externalBufferPresent = buffers != nullptr ? 1 : 0;
}

float** mplayeritem::getBuffer()
{
    return externalBufferPresent != 0 ? ring : nullptr;
}

// ---- the player's side ---------------------------------------------------------

void BC::setcurm(int a)
{
    // Index 2 makes item 2 current, item 0 spare and item 1 previous; stepping on by one turns the
    // current item into the previous one.
    currentIndex = wrap(a, 3);
    current = items[currentIndex];
    spare = items[(currentIndex + 1) % 3];
    previous = items[(currentIndex + 2) % 3];
}

bool BC::fill(bool flag)
{
    MutLock hold(fillMutex);
    if (current == nullptr)
        return false;
    // Items that play forwards from a file in RAM fill themselves when they
    // render; filling them here as well would run two reads on one reader.
    econv* attached = fileOf(attachedReader);
    const bool selfFilling = attached != nullptr && attached->usesRam == 1;
    // Which items want reading is the transport's state: asked under the
    // player's mutex, taken inside the fill mutex.
    bool wanted[3] = {};
    {
        MutLock state(mtx);
        for (int i = 0; i < 3; ++i) {
            const mplayeritem* item = items[i];
            // An active loop needs the spare filled before its repeat, even while it is still
            // empty.
            if (selfFilling && !item->reverse)
                wanted[i] = false;
            else if (item == current || (item == spare && activeLoopLength != 0))
                wanted[i] = true;
            else
                wanted[i] = !item->empty() || item->starting;
        }
    }
    bool worked = false;
    for (int i = 0; i < 3; ++i)
        if (wanted[i] && items[i]->fill(flag) != 0)
            worked = true;
    if (econv* rec = recording)
        while (rec->rectofile(true))
            worked = true;
    return worked;
}

bool BC::write()
{
    econv* file = items[0] != nullptr ? fileOf(items[0]->reader) : nullptr;
    return file != nullptr && file->write(kFillStep) != 0;
}

int BC::mrp() const
{
    return current != nullptr ? current->position + current->waitCount : 0;
}

void BC::resetToNext()
{
    previous->stop = true;
    previous->starting = false;
    previous->setk();
    // A spare whose stop is already cleared takes over: the old current item gets fade target 0
    // and becomes previous through the rotation. The lines after this block act on the new current
    // item.
    if (!spare->stop) {
        current->stop = true;
        current->setk();
        setcurm(currentIndex + 1);
    }
    current->starting = false;
    current->stop = false;
    current->setk();
    resetResampler();
    for (SweepFilter& s : sweep)
        if (s.filter != nullptr)
            s.filter->reset();
}

void BC::setCurItemEmpty()
{
    current->fadeLevel = 0;
    current->play = false;
}

void BC::setBuffer(int index, float** buffers, int frames)
{
    if (index >= 0 && index < 3 && items[index] != nullptr)
        items[index]->setBuffer(buffers, frames);
}

float** BC::getBuffer(int index)
{
    return index >= 0 && index < 3 && items[index] != nullptr ? items[index]->getBuffer() : nullptr;
}

VORTA_API void BC_buffering(int index, float value)
{
    // Index 0 reaches only items built later, because the constructor sizes the ring; index 1 is
    // read by fill at each successful read.
    if (index == 0 || index == 1)
        PLAYERBUFFERING[index] = value;
}
