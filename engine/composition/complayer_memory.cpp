// The passes that keep a composition supplied while it sits in a sound
// system: the memory pass (which parts hold players and effect buffers), the
// fill pass (read-ahead of the layer players) and the write pass (decoding
// ahead, with the memory pass when it is due).

#include <cstdlib>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "deck/player.h"

void compLayer::memoryObjects()
{
    // fillLock as well: a fill pass must not be inside a player that this
    // pass gives back to its pool (its play items are deleted).
    mutlo(writeLock);
    mutlo(fillLock);
    mutlo(memLock);
    if (noAllocation != 0) {
        mutun(memLock);
        mutun(fillLock);
        mutun(writeLock);
        return;
    }
    if (debugOptions[1] != 0)
        debugOptions[0] = 0;
    const int n = nParts;
    const int current = curPart;
    const int repeat = repeatMode(nullptr);
    for (int i = 0; i < n; ++i) {
        clPartAB* pair = parts[i];
        const int d = std::abs(i - current);
        bool keep = true;
        int pool = d <= 1 ? 0 : 1;
        if (d > 10)
            keep = (repeat == 2 && i == 0) || !pair->parts[0]->paused(1) || !pair->parts[1]->paused(1);
        for (int which = 0; which < 2; ++which) {
            clPart* h = pair->parts[which];
            if (keep) {
                h->partmutlo();
                h->resident = 1;
                h->partmutun();
                h->isActiveForOutput(which, pool);
            } else {
                h->releasePlayers(which);
            }
        }
    }
    if (noAutoCue != 1)
        for (int i = 0; i < n; ++i) {
            if (i == selPart)
                continue;
            for (clPart* h : parts[i]->parts)
                h->autoCue();
        }
    mutun(memLock);
    mutun(fillLock);
    mutun(writeLock);
}

void compLayer::clearBeforeUpdateLayers()
{
    for (clPartAB* pair : parts)
        for (int which = 0; which < 2; ++which) {
            clPart* h = pair->parts[which];
            h->partmutlo();
            h->clearBuffers(which);
            h->partmutun();
        }
    unallocPlayers();
}

int compLayer::fill()
{
    mutlo(fillLock);
    bool again = true;
    while (again) {
        again = false;
        for (clPartAB* pair : parts)
            for (clPart* h : pair->parts)
                if (h->fill_wmut())
                    again = true;
    }
    int result = 0;
    if (backgroundPlayer != nullptr && backgroundPlayer->fill(true))
        result = 1;
    mutun(fillLock);
    return result;
}

int compLayer::write()
{
    int count = writeCount;
    if (count == 0) {
        const int at = curPart;
        memoryObjects();
        // The current part moved during the pass: due again at once.
        if (curPart != at)
            count = -1;
    }
    // Counts on unless the block render zeroed the count meanwhile.
    if (count >= 0)
        writeCount.compare_exchange_strong(count, count + 1 >= 100 ? 0 : count + 1);
    mutlo(writeLock);
    int result = 0;
    for (clPartAB* pair : parts)
        for (clPart* h : pair->parts) {
            const int r = h->write();
            if (r != 0)
                result = r;
        }
    if (backgroundPlayer != nullptr && backgroundPlayer->write())
        result = 1;
    mutun(writeLock);
    return result;
}
