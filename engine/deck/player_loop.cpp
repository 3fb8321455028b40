// Loops of a deck player. While the current play item plays toward the loop
// end, the spare item waits armed (silent) at the loop start; at the end the
// two crossfade over a fraction of the loop length and the roles move on.
// Shift, halve and double requests are applied by the render pass.

#include <algorithm>
#include <cmath>

#include "deck/player.h"
#include "deck/playeritem.h"
#include "vorta.h"

// Fade change per frame, so that a crossfade lasts the given fraction of the loop: 44100 frames at
// 0.01 give 441 frames and a step of about 0.0023. Without a loop, 13230 frames stand in as the
// length.
float BC::loopcrossfb() const
{
    const double length = activeLoopLength > 0 ? activeLoopLength : 13230;
    return static_cast<float>(1.0 / (length * loopCrossfadeFraction));
}

// Sets a loop. Mode 2 changes the loop to come while the active one plays on; the other modes
// replace it at once, where mode 1 also does so while the current item is not settled. The caller
// holds the mutex.
void BC::loopin(int start, float length, int mode, float fraction)
{
    if (mode == 2) {
        // A length within 20 frames of the active one is taken over at once, provided the new end
        // is still more than 400 frames ahead. With start 0, length 44110 and 44100 active, that
        // holds at position 40000 but not at 43900. Otherwise loopStep() takes it over at the next
        // repeat.
        if (activeLoopStart + length - 400 > current->position && std::fabs(activeLoopLength - length) < 20) {
            loopLengthF = length;
            activeLoopLength = static_cast<int>(length);
        }
        loopStartF = static_cast<float>(start);
        loopStart = start;
        loopLength = static_cast<int>(length);
        loopCrossfadeFraction = fraction;
        return;
    }
    if (!current->settled && mode != 1)
        return;
    loopCrossfadeFraction = fraction;
    // Open requests were meant for the old loop and would distort the new one.
    loopShiftRequest = loopHalveRequest = loopDoubleRequest = 0;
    loopStartF = static_cast<float>(start);
    loopLengthF = length;
    loopStart = activeLoopStart = start;
    loopLength = activeLoopLength = static_cast<int>(length);
    if (length > 0) {
        // If the position is already past the new end, the spare item gets the excess as its
        // offset, so the beat is kept. Start 1000, length 4000 and position 5300 give 300. The cap
        // at half the loop keeps the offset inside short loops.
        const int overshoot = std::max(0, mrp() - start - static_cast<int>(length));
        spare->startOffset = std::min(overshoot, activeLoopLength / 2);
        nextloopitem();
    }
    // Comes after the new active length is set, as loopcrossfb() reads it.
    current->fadeStep = loopcrossfb();
}

// For callers that already hold the mutex; loopout() takes it itself. With the active length at 0,
// loopStep() no longer repeats and loopLimit() no longer shortens the pass.
void BC::loopoutm()
{
    loopLengthF = loopStartF = 0;
    loopStart = loopLength = 0;
    activeLoopLength = activeLoopStart = 0;
}

void BC::loopout()
{
    MutLock hold(mtx);
    loopoutm();
}

void BC::loopParam(int which, float value)
{
    if (which == 0) {
        loopCrossfadeFraction = value;
        if (loopLength != 0)
            current->fadeStep = spare->fadeStep = loopcrossfb();
    } else if (which == 1) {
        // Takes effect at the next repeat, when loopStep() decides whether the spare item plays.
        loopMute = value > 0;
    }
}

bool BC::loopMuted() const
{
    // Holds once a repeat has happened and both items have faded to 0, not as soon as the mute is
    // requested.
    return !previous->starting && previous->stop && previous->fadeLevel == 0 && !current->starting
           && current->fadeLevel == 0;
}

void BC::nextloopitem()
{
    // A loop is armed whenever one is set, also one that starts at frame 0.
    if (!spare->starting && loopLength > 0 && current->play) {
        spare->fadeStep = loopcrossfb();
        spare->copyloop(current);
    }
}

// Takes the other player's loop to come, not the one it is still playing, and makes it active here
// at once.
void BC::copyLoop(BC* other)
{
    loopCrossfadeFraction = other->loopCrossfadeFraction;
    loopStart = activeLoopStart = other->loopStart;
    loopStartF = static_cast<float>(other->loopStart);
    loopLength = activeLoopLength = other->loopLength;
    loopLengthF = static_cast<float>(other->loopLength);
    loopHalveRequest = loopDoubleRequest = 0;
    if (loopLength > 0) {
        nextloopitem();
        current->fadeStep = loopcrossfb();
    }
}

// Loads the entry at the index, converting seconds to frames, and then steps on, so the index
// points to the entry that comes next. With no count set, the whole table is used.
void BC::loopListUpdate(int advance)
{
    loopStartF = loopListStarts[loopListIndex] * fileRate;
    loopStart = activeLoopStart = static_cast<int>(loopStartF);
    loopLengthF = loopListLengths[loopListIndex] * fileRate;
    loopLength = activeLoopLength = static_cast<int>(loopLengthF);
    if (advance == 1) {
        const int count = loopListCount > 0 ? loopListCount : kLoopList;
        if (++loopListIndex >= count)
            loopListIndex = 0;
    }
}

void BC::loopListStart()
{
    if (loopListMode != 0) {
        loopListIndex = 0;
        loopListUpdate(1);
    }
}

// A kind of -1 accepts any item with a loop; 0 or 1 must also match whether the item plays.
bool BC::state_loopwithin(int kind) const
{
    // A player a composition made holds no item until its layer's file is
    // given to it.
    if (current == nullptr || current->empty() || current->itemLoopLength == 0)
        return false;
    return kind == -1 || kind == static_cast<int>(current->play);
}

// Called by the render pass. The repeat comes first, so the requests after it already work on the
// loop just taken over.
void BC::loopStep(bool spareReady)
{
    // Repeat: the spare item takes over at the loop start.
    if (activeLoopLength != 0 && current->play && current->settled && !spare->starting && spareReady
        && mrp() >= activeLoopStart + activeLoopLength && spare->stop) {
        // Must come before loopcrossfb(), which then uses the new entry's length.
        if (loopListMode == 1)
            loopListUpdate(1);
        current->fadeStep = loopcrossfb();
        current->stop = true;
        current->setk();
        current->startOffset = previous->startOffset = 0;
        spare->play = !loopMute;
        spare->stop = false;
        spare->setk();
        // From here on, changes made by mode 2 or a shift are in force.
        activeLoopStart = loopStart;
        loopLengthF = static_cast<float>(loopLength);
        activeLoopLength = loopLength;
        // Moves the roles on, so it has to follow the lines above, which address the items by
        // their old roles.
        setcurm(currentIndex + 1);
    }
    if (loopShiftRequest != 0) {
        const int request = loopShiftRequest;
        loopShiftRequest = 0;
        // One step is half a loop: start 10000 and length 4000 give 12000 for 1 and 8000 for -1.
        // The active start is left alone, so the loop moves at its next repeat.
        loopStartF += loopLengthF * request * 0.5f;
        if (request < 0)
            loopStartF = std::max(1.0f, loopStartF);
        loopStart = static_cast<int>(loopStartF);
    }
    if (loopLengthF > 0) {
        if (loopHalveRequest > 0) {
            // Two steps make one halving; a single one scales by about 0.71.
            const double d = std::pow(0.5, loopHalveRequest * 0.5);
            // Shortening waits while the position is past the new end. With start 0 and length
            // 8000, a request of 2 is applied up to position 4000; later it stays open and is
            // tried again on each pass.
            if (activeLoopStart + loopLengthF * d >= mrp()) {
                loopHalveRequest = 0;
                loopLengthF = std::max(1.0f, static_cast<float>(loopLengthF * d));
                loopLength = activeLoopLength = static_cast<int>(loopLengthF);
            }
        }
        if (loopDoubleRequest > 0) {
            // Needs no such wait, because the end moves away from the position.
            loopLengthF = static_cast<float>(loopLengthF * std::pow(2.0, loopDoubleRequest * 0.5));
            loopLength = activeLoopLength = static_cast<int>(loopLengthF);
            loopDoubleRequest = 0;
        }
    }
}

// Cuts a pass so that it ends at the loop end, where loopStep() can repeat. Start 1000, length
// 4000 and position 4900 leave 100 of 256 wanted frames. If the spare item cannot take over, the
// pass keeps its full size.
int BC::loopLimit(int wanted, bool spareReady) const
{
    if (activeLoopLength != 0 && current->play && current->settled && !current->stop && spareReady
        && !spare->starting && spare->stop)
        return std::clamp(activeLoopStart + activeLoopLength - current->position, 0, wanted);
    return wanted;
}

// ---- exports ---------------------------------------------------------------

VORTA_API void player_loopin(BC* player, int start, int mode, float length, float crossfadeFraction)
{
    MutLock hold(player->mtx);
    // Length and mode change places between this export and loopin().
    player->loopin(start, length, mode, crossfadeFraction);
}

VORTA_API void player_loopout(BC* player)
{
    // No lock here, since loopout() takes the mutex itself.
    player->loopout();
}

VORTA_API void player_loopParam(BC* player, int which, float value)
{
    MutLock hold(player->mtx);
    player->loopParam(which, value);
}

VORTA_API void ShiftLoopRight(BC* player, int n)
{
    if (player->loopLength != 0)
        player->loopShiftRequest = n;
}

VORTA_API void ShiftLoopLeft(BC* player, int n)
{
    if (player->loopLength != 0)
        player->loopShiftRequest = -n;
}

// Counts in half steps, so two calls with 1 halve the loop once.
VORTA_API void LoopHalve(BC* player, int n)
{
    if (player->loopLength != 0)
        player->loopHalveRequest += n;
}

VORTA_API void LoopDouble(BC* player, int n)
{
    if (player->loopLength != 0)
        player->loopDoubleRequest += n;
}

VORTA_API bool player_state_loopactive(BC* player)
{
    return player->loopLength != 0;
}

// Gives the loop to come, which may differ from the active one until the next repeat.
VORTA_API int GetLoopLength(BC* player)
{
    return player->loopLength;
}

VORTA_API int GetLoopStart(BC* player)
{
    return static_cast<int>(player->loopStartF);
}

VORTA_API bool player_state_loopwithin(BC* player, int kind)
{
    return player->state_loopwithin(kind);
}

VORTA_API void BC_updateLoopList(BC* player, int index, float startSeconds, float lengthSeconds)
{
    if (index < 0 || index >= BC::kLoopList)
        return;
    player->loopListStarts[index] = startSeconds;
    player->loopListLengths[index] = lengthSeconds;
    // The entry written last sets the count, so entries have to be written in rising order.
    // Writing index 0 again leaves a list of one.
    player->loopListCount = index + 1;
}

VORTA_API int GetIsLoopExit(BC*)
{
    return 0;
}

VORTA_API int GetIsLoopStart(BC*)
{
    return 0;
}

VORTA_API int ReadPosition(BC*)
{
    return 0;
}

VORTA_API void ExitLoop(BC*) {}

// Returns once no render pass holds the player.
VORTA_API void UnloopSearchPosition(BC* player)
{
    mutlo(player->mtx);
    mutun(player->mtx);
}

// Releases the player mutex the caller holds.
VORTA_API void SeekLoopSearchPosition(BC* player)
{
    mutun(player->mtx);
}
