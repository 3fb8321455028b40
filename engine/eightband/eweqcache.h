// The cache of measured band alignments shared by every eight-band engine of
// the process: a ring of 20 records, keyed by band count, quality and the
// used crossover corners. Records are held by value, so that storing and
// finding one allocates nothing; each stored record gets an id, by which an
// engine finds (and replaces) its own record as long as the ring keeps it.
#pragma once

#include "core/mallocsmallards.h"

struct eweqcorsetup {
    int corners[8] = {};  // the first band count - 1 are used; the top band's is 0
    int delays[8] = {};
    int quality = 0;
    int bandCount = 0;

    // Same band count, quality and used corners.
    bool sameKey(const eweqcorsetup& other) const;
};

class eweqcorsetupcont {
public:
    static constexpr int slots = 20;

    eweqcorsetupcont();
    ~eweqcorsetupcont();
    eweqcorsetupcont(const eweqcorsetupcont&) = delete;
    eweqcorsetupcont& operator=(const eweqcorsetupcont&) = delete;

    // Copies the first record in slot order with the probe's key into found.
    bool findIfAlready(const eweqcorsetup& probe, eweqcorsetup& found);
    // Stores a copy of record in the next slot, or in the slot of the
    // caller's previous record (id) while the ring still holds it, dropping
    // what was there. Returns the new record's id.
    int addNew(int previous, const eweqcorsetup& record);

    eweqcorsetup records[slots];
    int ids[slots] = {};  // 0: empty
    int position = 0;
    int nextId = 1;
    mutex* lock;
};

// The shared cache, made by EWB_init; null before.
extern eweqcorsetupcont* eweqcorsetupcontp;
