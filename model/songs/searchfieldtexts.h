// The texts the field scan of a song search looks in, kept ready: the song's
// title (field 0) and its 24 string-pool fields, each lowercased and in
// UTF-8, one after the other. A byte that UTF-8 never holds ends each field,
// so a search word (UTF-8 itself) found anywhere in a run of fields lies
// inside one of them.
//
// The texts remember the title, the pool indices and the pools they were
// made from; a song whose tags changed since, by whatever way, makes them
// anew before it is searched. They and their bytes share one block of
// memory, so that a search over many songs reaches each song's texts at one
// place.
#pragma once

#include "model/songs/dcst.h"
#include "model/songs/song.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace searchtexts {

// The lowercased UTF-8 of every pool text, made once per text and shared by
// the songs of that text. Dropped when the pools are replaced; the bytes of
// a text stay where they are however many texts are added.
struct LowercasePools {
    // Fills the pool's texts up to the pool's end; the text at the index.
    QByteArrayView refill(int pool, std::uint32_t index);

    std::array<std::vector<QByteArray>, dcst::PoolCount> pools;
    std::uint64_t generation = std::numeric_limits<std::uint64_t>::max();
};

inline LowercasePools lowercasePools;

} // namespace searchtexts

class SearchFieldTexts {
public:
    static constexpr int FieldCount = 25;

    static std::unique_ptr<SearchFieldTexts> make(const Song& song);

    // Whether they were made from the song's present title, pool indices
    // and pools.
    bool current(const Song& song) const;
    // Whether the word occurs in one of the fields first to last; fields
    // outside 0 to 24 hold nothing.
    bool occurs(std::int64_t first, std::int64_t last, QByteArrayView word) const;

    // The lowercased UTF-8 of a pool's text at the index, shared by all the
    // songs of that text; empty for index 0 and past the pool's end.
    static QByteArrayView poolText(int pool, std::uint32_t index);
    // Whether the word occurs in the bytes.
    static bool contains(const char* bytes, std::size_t length, QByteArrayView word);

    static void* operator new(std::size_t size, std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes);
    static void operator delete(void* block);

private:
    explicit SearchFieldTexts(const Song& song);
    const char* bytes() const { return reinterpret_cast<const char*>(this + 1); }
    char* bytes() { return reinterpret_cast<char*>(this + 1); }

    // Whether the word occurs in fields first to last, other than all of
    // them or the title alone: their bounds are found by the fields' end
    // bytes.
    bool occursAmong(std::int64_t first, std::int64_t last, QByteArrayView word) const;

    std::uint64_t pools = 0;
    // The bytes of the title with its end byte, and of all the fields: the
    // searches look in all of them or in the title alone, so no other
    // bounds are kept.
    std::uint32_t titleEnd = 0;
    std::uint32_t size = 0;
    // The indices of fields 1 to 24.
    std::array<std::uint32_t, FieldCount - 1> indices{};
    QString title;
};

// Called for every song of a list at every search: kept inline and short,
// so that one song's work overlaps the next one's memory reads.
inline bool SearchFieldTexts::current(const Song& song) const
{
    const QString& now = song.titlevalue;
    return pools == dcst::generation() &&
           std::memcmp(indices.data(), song.dictn.data() + 1, sizeof(indices)) == 0 && title.size() == now.size() &&
           (title.constData() == now.constData() || title == now);
}

namespace searchtexts {

// How common each byte is in tag texts, higher for more common ones: blanks,
// then letters in the order of their use in English words, digits, other
// signs; bytes of characters outside ASCII in between.
inline constexpr std::array<std::uint8_t, 256> commonness = [] {
    std::array<std::uint8_t, 256> table{};
    for (std::size_t b = 0; b < 256; ++b)
        table[b] = b >= 0x80 ? 40 : 10;
    const char* const letters = "zqjxkvbpygfwmucldrhsnioate";
    for (std::uint8_t i = 0; letters[i] != 0; ++i)
        table[std::uint8_t(letters[i])] = std::uint8_t(50 + 4 * i);
    for (char digit = '0'; digit <= '9'; ++digit)
        table[std::uint8_t(digit)] = 45;
    table[std::uint8_t(' ')] = 255;
    return table;
}();

} // namespace searchtexts

// Looks for the word's least common byte and compares the whole word only
// where that byte is found: most songs hold the rare byte few times or not
// at all.
inline bool SearchFieldTexts::contains(const char* bytes, std::size_t length, QByteArrayView word)
{
    const auto n = std::size_t(word.size());
    if (n == 0)
        return true;
    if (n > length)
        return false;
    const char* const data = word.data();
    std::size_t rare = 0;
    for (std::size_t k = 1; k < n; ++k) {
        if (searchtexts::commonness[std::uint8_t(data[k])] < searchtexts::commonness[std::uint8_t(data[rare])])
            rare = k;
    }
    const char* at = bytes + rare;
    const char* const last = bytes + (length - n) + rare;
    while (at <= last) {
        at = static_cast<const char*>(std::memchr(at, data[rare], std::size_t(last - at) + 1));
        if (at == nullptr)
            return false;
        if (std::memcmp(at - rare, data, n) == 0)
            return true;
        ++at;
    }
    return false;
}

inline QByteArrayView SearchFieldTexts::poolText(int pool, std::uint32_t index)
{
    searchtexts::LowercasePools& cache = searchtexts::lowercasePools;
    if (cache.generation == dcst::generation() && index < cache.pools[std::size_t(pool)].size())
        return cache.pools[std::size_t(pool)][index];
    return index == 0 ? QByteArrayView() : cache.refill(pool, index);
}

inline bool SearchFieldTexts::occurs(std::int64_t first, std::int64_t last, QByteArrayView word) const
{
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, FieldCount - 1);
    if (first > last)
        return false;
    if (first == 0 && last == FieldCount - 1)
        return contains(bytes(), size, word);
    if (first == 0 && last == 0)
        return contains(bytes(), titleEnd, word);
    return occursAmong(first, last, word);
}
