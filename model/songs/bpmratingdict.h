// The store of BPM values and ratings the user gives songs by hand, kept
// apart from the library by title, artist and album, and given back to a song
// of the same three when it is added to the library. Read from the user's
// Documents folder at start-up and written back at quit, at saves and, when
// it changed, from the main window's slow timer at most every ten minutes.
//
// File "Zembrio tapped BPM and MyRating Data": "KWXR", then one record per
// pair up to the end: a 16-bit key length and the key's UTF-8 bytes, the BPM
// (double), the rating (32-bit) and four 32-bit zeros, all little-endian.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Song;
class plit;

class BPMRatingCon : public platform::Object {
public:
    BPMRatingCon(double bpmValue, std::int64_t ratingValue) : bpm(bpmValue), rating(ratingValue) {}

    const double bpm;
    const std::int64_t rating;
};

namespace BPMRatingDict {

// "T:" title ",A:" artist ",L:" album; the entry's title as the entry shows
// it, the song's as Title(0).
QString Key(const QString& title, const QString& artist, const QString& album);

// Stores the entry's BPM and rating under its key, replacing an earlier pair.
void Add(const platform::Ref<plit>& entry);
// Gives the song the pair stored under its key, if there is one.
void Check(const platform::Ref<Song>& song);
// The pair stored under the key (letter case aside), or nothing.
platform::Ref<BPMRatingCon> Lookup(const QString& key);
// The number of pairs held.
qsizetype Count();

// A new empty store, filled from the file when it is there and begins with
// "KWXR".
void ReadDict();
// Writes the file unless the setting "bpm_myrating_int" is 0 or no pair holds
// a value; the old file is replaced only by a complete new one.
void WriteDict();
// Writes the file when the store changed and more than 36,000 ticks passed
// since the last check.
void CheckWriteDict();

// Set by Add; cleared when CheckWriteDict writes.
extern bool changed;
extern std::int64_t checkwritedictticks;

} // namespace BPMRatingDict
