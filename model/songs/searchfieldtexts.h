// The texts the field scan of a song search looks in, kept ready: the song's
// title (field 0) and its 24 string-pool fields, each lowercased and in
// UTF-8, one after the other in one buffer. A byte that UTF-8 never holds
// ends each field, so a search word (UTF-8 itself) found anywhere in a run of
// fields lies inside one of them.
//
// The texts remember the title, the pool indices and the pools they were
// made from; a song whose tags changed since, by whatever way, makes them
// anew before it is searched.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

class Song;

class SearchFieldTexts {
public:
    static constexpr int FieldCount = 25;

    explicit SearchFieldTexts(const Song& song);

    // Whether they were made from the song's present title, pool indices
    // and pools.
    bool current(const Song& song) const;
    // Whether the word occurs in one of the fields first to last; fields
    // outside 0 to 24 hold nothing.
    bool occurs(std::int64_t first, std::int64_t last, QByteArrayView word) const;

private:
    QByteArray joined;
    // Where field f starts in joined; the last element is joined's size.
    std::array<std::uint32_t, FieldCount + 1> start{};
    std::array<std::uint32_t, FieldCount> indices{};
    QString title;
    std::uint64_t pools = 0;
};
