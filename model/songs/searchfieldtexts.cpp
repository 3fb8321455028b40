/*
 * Builds the block of lowercased song texts and finds the bytes of a field range in it. Making a
 * song's texts joins its title with pool texts taken from a shared cache and writes them over the
 * song's old bytes or at the end of the block. Changing or releasing a place only updates its
 * entry; bytes left behind are counted and squeezed out once they outweigh the rest. Places hold
 * offsets, not pointers, because the block moves when it grows or is packed.
 */
#include "model/songs/searchfieldtexts.h"

#include "model/songs/dcst.h"
#include "model/songs/song.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first room taken: small libraries (and tests) stay small.
constexpr std::size_t firstRoom = std::size_t(64) * 1024;
// Below this much left behind, packing is not worth its copy.
constexpr std::size_t packFrom = std::size_t(1) << 20;

} // namespace

namespace searchtexts {

// The slow path of poolText, taken when the cache is older than the pools or does not reach the
// index yet.
QByteArrayView LowercasePools::refill(int pool, std::uint32_t index)
{
    if (generation != dcst::generation()) {
        for (std::vector<QByteArray>& texts : pools)
            texts.clear();
        generation = dcst::generation();
    }
    std::vector<QByteArray>& texts = pools[std::size_t(pool)];
    const qsizetype count = dcst::dicts[std::size_t(pool)]->Count();
    if (qsizetype(index) >= count)
        return {};
    // Fills every index up to the pool's end, not just the one asked for, since a text's position
    // here must equal its index in the pool.
    for (qsizetype i = qsizetype(texts.size()); i < count; ++i)
        texts.push_back(dcst::get(pool, std::int64_t(i)).toLower().toUtf8());
    return texts[index];
}

} // namespace searchtexts

SearchFieldTexts& SearchFieldTexts::all()
{
    static SearchFieldTexts* const texts = new SearchFieldTexts;
    return *texts;
}

char* SearchFieldTexts::room(std::size_t bytes)
{
    if (used + bytes > capacity) {
        // Large blocks are mapped by the allocator: growing them moves no
        // bytes, and the room not yet written takes no memory.
        const std::size_t grown = std::max({capacity * 2, used + bytes, firstRoom});
        // Places keep their offsets in 32 bits, so the block must not outgrow that range.
        if (grown > std::size_t(std::numeric_limits<std::uint32_t>::max()))
            throw std::bad_alloc();
        // The result goes into data only after the check: a failed realloc leaves the old block
        // valid and still owned.
        char* const moved = static_cast<char*>(std::realloc(data, grown));
        if (!moved)
            throw std::bad_alloc();
        data = moved;
        capacity = grown;
    }
    return data + used;
}

void SearchFieldTexts::pack()
{
    char* const packed = static_cast<char*>(std::malloc(std::max(capacity, firstRoom)));
    if (!packed)
        throw std::bad_alloc();
    std::size_t at = 0;
    // Place 0 and freed places have size 0 and copy nothing. titleEnd counts from the place's own
    // start, so only the offset changes.
    for (Place& place : places) {
        std::memcpy(packed + at, data + place.offset, place.size);
        place.offset = std::uint32_t(at);
        at += place.size;
    }
    inOrder = false;
    std::free(data);
    data = packed;
    capacity = std::max(capacity, firstRoom);
    used = at;
    unused = 0;
}

void SearchFieldTexts::changed(std::uint32_t place) { places[place].generation = outOfDate; }

void SearchFieldTexts::release(std::uint32_t place)
{
    unused += places[place].size;
    // The reset gives the place size 0 and marks it out of date, so pack drops its bytes and a
    // later song starts with no room of its own.
    places[place] = Place{};
    freePlaces.push_back(place);
    inOrder = false;
}

void SearchFieldTexts::make(Song& song)
{
    // A title of ASCII letters alone (most are) is lowercased as its bytes
    // are copied; any other goes through the platform's lowercasing.
    const QString& title = song.titlevalue;
    const bool ascii = std::all_of(title.begin(), title.end(), [](QChar c) { return c.unicode() < 0x80; });
    const QByteArray otherTitle = ascii ? QByteArray() : title.toLower().toUtf8();
    std::array<QByteArrayView, FieldCount> texts;
    texts[0] = otherTitle;
    // FieldCount adds one end byte per field, empty ones included: the title "Abc" with no other
    // text takes 3 + 25 = 28 bytes.
    std::size_t size = std::size_t(ascii ? title.size() : otherTitle.size()) + FieldCount;
    for (int f = 1; f < FieldCount; ++f) {
        if (const std::uint32_t index = song.dictn[std::size_t(f)])
            texts[std::size_t(f)] = poolText(f, index);
        size += std::size_t(texts[std::size_t(f)].size());
    }

    if (song.searchPlace == 0) {
        if (freePlaces.empty()) {
            // This can move the entries of places, so the reference to the song's place is taken
            // only afterwards.
            places.emplace_back();
            song.searchPlace = std::uint32_t(places.size() - 1);
        } else {
            song.searchPlace = freePlaces.back();
            freePlaces.pop_back();
        }
    }
    // The old place when the texts still fit there, else the end.
    Place& place = places[song.searchPlace];
    char* out = nullptr;
    // Shrinking from 40 to 30 bytes keeps the offset and leaves 10 unused, so the byte order of
    // the places still holds.
    if (size <= place.size) {
        out = data + place.offset;
        unused += place.size - size;
    } else {
        // Called before the place is altered, since it may throw, and before out is used, since it
        // may move the block. With used at 1000, 40 bytes replacing 30 get offset 1000; used
        // becomes 1040 and unused grows by 30.
        out = room(size);
        unused += place.size;
        place.offset = std::uint32_t(used);
        used += size;
        inOrder = false;
    }

    std::uint32_t at = 0;
    for (int f = 0; f < FieldCount; ++f) {
        if (f == 0 && ascii) {
            for (const QChar c : title) {
                const char16_t u = c.unicode();
                out[at++] = char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
            }
        } else if (const QByteArrayView text = texts[std::size_t(f)]; !text.isEmpty()) {
            std::memcpy(out + at, text.data(), std::size_t(text.size()));
            at += std::uint32_t(text.size());
        }
        // Written for empty fields too: a field is found by counting the end bytes before it.
        out[at++] = searchtexts::fieldEnd;
        if (f == 0)
            place.titleEnd = at;
    }
    place.size = at;
    place.generation = generation();
    ++makes_;
    // Packing waits until the place's size and offset are final, as it copies by them. With 1.5
    // MiB unused, a block of 4 MiB used stays and one of 2.5 MiB is packed.
    if (unused > packFrom && unused > used / 2)
        pack();
}

// Sixteen bytes at a time where the machine compares them so: a song's
// fields are short, one call per field would cost more than the bytes.
std::uint32_t searchtexts::pastEnds(const char* all, std::uint32_t from, std::uint32_t size, std::int64_t count)
{
#if defined(__SSE2__)
    const __m128i end = _mm_set1_epi8(searchtexts::fieldEnd);
    // Only whole blocks within the size are loaded; a shorter tail is left to the memchr loop.
    while (count > 0 && from + 16 <= size) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(all + from));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, end)));
        const int ends = __builtin_popcount(mask);
        if (ends >= count) {
            // Each step clears the lowest set bit. With end bytes at 2, 5 and 9 and a count of 2,
            // bit 2 goes, the lowest left is 5, and the result is from + 6.
            for (; count > 1; --count)
                mask &= mask - 1;
            return from + std::uint32_t(__builtin_ctz(mask)) + 1;
        }
        count -= ends;
        from += 16;
    }
#endif
    // Relies on the caller's count: the memchr result is used without a null check. A count of 0
    // returns from unchanged.
    for (; count > 0; --count)
        from = std::uint32_t(static_cast<const char*>(std::memchr(all + from, searchtexts::fieldEnd, size - from)) -
                             all) +
               1;
    return from;
}

std::pair<std::uint32_t, std::uint32_t> SearchFieldTexts::fieldBounds(const Place& place, std::int64_t first,
                                                                       std::int64_t last) const
{
    const char* const all = data + place.offset;
    const std::uint32_t size = place.size;
    // Field 3 starts past the third end byte, so first is itself the count to skip; titleEnd saves
    // the scan for field 1.
    const std::uint32_t from = first == 0   ? 0
                               : first == 1 ? place.titleEnd
                                            : searchtexts::pastEnds(all, 0, size, first);
    if (last == FieldCount - 1)
        return {from, size};
    if (last == 0)
        return {from, place.titleEnd};
    // Counts on from the start already found: fields 2 to 4 need 4 + 1 - 2 = 3 more end bytes.
    return {from, searchtexts::pastEnds(all, from, size, last + 1 - first)};
}

bool SearchFieldTexts::occursAmong(const Place& place, std::int64_t first, std::int64_t last,
                                   QByteArrayView word) const
{
    const auto [from, to] = fieldBounds(place, first, last);
    return contains(data + place.offset + from, to - from, word);
}
