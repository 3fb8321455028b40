// The texts the field scan of a song search looks in, kept ready for every
// song in one block of memory: per song its title (field 0) and its 24
// string-pool fields, each lowercased and in UTF-8, one after the other. A
// byte that UTF-8 never holds ends each field, so a search word (UTF-8
// itself) found anywhere in a run of fields lies inside one of them.
//
// Songs take their places in the order their texts are first made (the
// library's order, as the start-up reads it), so that a search over a list
// reads the texts as one stream. A song whose searched fields change says so
// (Song::FieldTextsChanged); its texts are made anew at its next search, in
// their old place when they still fit, else at the end. Texts made before
// the pools were replaced are made anew too.
//
// A search of a list of most songs looks for each word in all the bytes in
// one pass and takes each hit back to its place (findWords,
// searchwordpass.cpp); a shorter list's is searched place by place.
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
#include <utility>
#include <vector>

class plitlivie;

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

    // The texts of every song. Never destroyed: songs may outlive every
    // other static object.
    static SearchFieldTexts& all();

    // Makes the song's texts from its present title and pool texts, giving
    // it a place first when it has none.
    void make(Song& song);
    // The texts at the place are out of date.
    void changed(std::uint32_t place);
    // The song of the place is gone: the place and its bytes are free.
    void release(std::uint32_t place);
    // Whether the song's texts were made, and not changed since, under the
    // present pools.
    bool current(const Song& song) const;
    // Whether the texts at the place were made, and not changed since, under
    // the present pools.
    bool current(std::uint32_t place) const { return places[place].generation == generation(); }
    // Whether the view's search words (a search the texts answer) match the
    // up-to-date texts at the place.
    bool matches(std::uint32_t place, const plitlivie& view) const;
    // Whether a song's search under the view is answered by its up-to-date
    // texts alone: the field scan, with words.
    static bool answers(const plitlivie& view);
    // Whether findWords answers the view's search: the field scan, with no
    // more words than the bits of a place's answer.
    static bool findsWords(const plitlivie& view);
    // For every place (the index), which of the view's words occur in the
    // view's fields of its texts: bit i for word i. One pass over all the
    // bytes per word, each hit taken back to its place and the rest of that
    // place skipped. Holds for the places current now until texts are made
    // again (makes()).
    std::vector<std::uint32_t> findWords(const plitlivie& view);
    // Whether the view's search matches texts in which the words of these
    // bits occur.
    static bool matchesFound(std::uint32_t words, const plitlivie& view);
    // How many times texts were made so far.
    std::uint64_t makes() const { return makes_; }
    // How many songs have a place.
    std::size_t placed() const { return places.size() - 1 - freePlaces.size(); }
    // Whether the word occurs in one of the fields first to last of the
    // texts at the place; fields outside 0 to 24 hold nothing.
    bool occurs(std::uint32_t place, std::int64_t first, std::int64_t last, QByteArrayView word) const;
    // The first bytes of the texts at the place, to be read ahead.
    const char* head(std::uint32_t place) const { return data + places[place].offset; }
    const void* entry(std::uint32_t place) const { return &places[place]; }

    // Every byte held, the places' texts and the bytes left behind by texts
    // made anew elsewhere, and how many of them are left behind.
    QByteArrayView bytes() const { return {data, qsizetype(used)}; }
    std::size_t unusedBytes() const { return unused; }
    // The memory held, in bytes.
    std::size_t memory() const
    {
        return capacity + places.capacity() * sizeof(Place) +
               (freePlaces.capacity() + ordered.capacity() + starts.capacity()) * sizeof(std::uint32_t);
    }

    // The lowercased UTF-8 of a pool's text at the index, shared by all the
    // songs of that text; empty for index 0 and past the pool's end.
    static QByteArrayView poolText(int pool, std::uint32_t index);
    // Whether the word occurs in the bytes.
    static bool contains(const char* bytes, std::size_t length, QByteArrayView word);

    SearchFieldTexts(const SearchFieldTexts&) = delete;
    SearchFieldTexts& operator=(const SearchFieldTexts&) = delete;

private:
    SearchFieldTexts() { places.emplace_back(); }

    // A song's texts: where they start, their length, the length of the
    // title with its end byte, and the pools' generation they were made
    // under (`outOfDate` once changed).
    struct Place {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        std::uint32_t titleEnd = 0;
        std::uint32_t generation = outOfDate;
    };
    static constexpr std::uint32_t outOfDate = std::numeric_limits<std::uint32_t>::max();
    static std::uint32_t generation() { return std::uint32_t(dcst::generation() % outOfDate); }

    // Room for bytes more at the end, the memory grown to twice its size
    // when they do not fit.
    char* room(std::size_t bytes);
    // Moves every place's texts together, in the order of the places: done
    // once more than half of the bytes held are left behind.
    void pack();
    // Whether the word occurs in fields first to last, other than all of
    // them or the title alone: their bounds are found by the fields' end
    // bytes.
    bool occursAmong(const Place& place, std::int64_t first, std::int64_t last, QByteArrayView word) const;
    // Where fields first to last (within 0 to 24, first not after last)
    // start and end in the place's texts, from the texts' start; the end
    // is past the last field's end byte.
    std::pair<std::uint32_t, std::uint32_t> fieldBounds(const Place& place, std::int64_t first,
                                                        std::int64_t last) const;
    // Lists the places that hold texts in the order of their bytes, when a
    // place moved since the last time.
    void order();
    // Marks in found, with the bit, every place whose fields first to last
    // hold the word.
    void findWord(QByteArrayView word, std::int64_t first, std::int64_t last, std::uint32_t bit,
                  std::vector<std::uint32_t>& found) const;

    // Place 0 stands for none.
    std::vector<Place> places;
    std::vector<std::uint32_t> freePlaces;
    char* data = nullptr;
    std::size_t used = 0;
    std::size_t capacity = 0;
    std::size_t unused = 0;
    std::uint64_t makes_ = 0;
    // The places with texts by their offsets, and their offsets, in the
    // order of the bytes; out of date once inOrder is false.
    std::vector<std::uint32_t> ordered;
    std::vector<std::uint32_t> starts;
    bool inOrder = false;
};

// Called for every song of a list at every search: kept inline and short,
// so that one song's work overlaps the next one's memory reads.
inline bool SearchFieldTexts::current(const Song& song) const
{
    return song.searchPlace != 0 && current(song.searchPlace);
}

namespace searchtexts {

// Never a byte of UTF-8: ends each field of a song's texts.
inline constexpr char fieldEnd = char(0xFF);

// The offset just past the count-th end byte at or after `from` in the
// texts of that size (there are that many).
std::uint32_t pastEnds(const char* all, std::uint32_t from, std::uint32_t size, std::int64_t count);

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

// The index of the word's least common byte (the first of them).
inline std::size_t rarest(QByteArrayView word)
{
    std::size_t rare = 0;
    for (std::size_t k = 1; k < std::size_t(word.size()); ++k) {
        if (commonness[std::uint8_t(word[qsizetype(k)])] < commonness[std::uint8_t(word[qsizetype(rare)])])
            rare = k;
    }
    return rare;
}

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
    const std::size_t rare = searchtexts::rarest(word);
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

inline bool SearchFieldTexts::occurs(std::uint32_t place, std::int64_t first, std::int64_t last,
                                     QByteArrayView word) const
{
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, FieldCount - 1);
    if (first > last)
        return false;
    const Place& at = places[place];
    if (first == 0 && last == FieldCount - 1)
        return contains(data + at.offset, at.size, word);
    if (first == 0 && last == 0)
        return contains(data + at.offset, at.titleEnd, word);
    return occursAmong(at, first, last, word);
}
