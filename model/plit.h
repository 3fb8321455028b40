// An entry of a list (a playlist row, a deck item, a composition layer's
// file): so far its song and whether it links to a search instead of a file.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Song;

class plit : public platform::Object {
public:
    plit() = default;
    // An entry of the song, everything else at its defaults.
    explicit plit(platform::Ref<Song> song) : oso(std::move(song)) {}

    // The song's location text and persistent ID; MissingObjectException
    // when the entry has no song.
    QString Path() const;
    QString PersistentID() const;
    // The location as lists show it: the POSIX path of the entry's file with
    // "%20" as blanks, or the empty text.
    QString PathDisp() const;

    platform::Ref<Song> oso;
    // 1: the entry links to a search rather than to a file.
    std::int64_t searchLink = 0;
};
