// The search of a whole list at once: each search word looked for in one
// pass over the bytes of every song's texts, the way the bytes lie in
// memory, rather than song by song. A hit is taken back to the place whose
// texts hold it by the places' offsets in the order of the bytes; the rest
// of that place is skipped, since one hit answers for it.
#include "model/songs/searchfieldtexts.h"

#include "model/lists/plitlivie.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A word looked for over all the texts: its two least common bytes are
// compared at thirty-two places at once, and the whole word only where both
// are found.
struct BlockWord {
    explicit BlockWord(QByteArrayView text) : word(text), length(std::size_t(text.size()))
    {
        const auto commonness = [&](std::size_t k) {
            return searchtexts::commonness[std::uint8_t(text[qsizetype(k)])];
        };
        first = searchtexts::rarest(text);
        second = first == 0 ? 1 : 0;
        for (std::size_t k = 0; k < length; ++k) {
            if (k != first && commonness(k) < commonness(second))
                second = k;
        }
    }

    // The first occurrence at or after `from` that ends by `end`, or
    // nullptr.
    const char* findIn(const char* from, const char* end) const
    {
        if (std::size_t(end - from) < length)
            return nullptr;
        if (length == 1)
            return static_cast<const char*>(std::memchr(from, word[0], std::size_t(end - from)));
        const char* const lastStart = end - length;
        const char* at = from;
        const char a = word[qsizetype(first)];
        const char b = word[qsizetype(second)];
#if defined(__SSE2__)
        const __m128i as = _mm_set1_epi8(a);
        const __m128i bs = _mm_set1_epi8(b);
        // The starts of sixteen places where both bytes are found.
        const auto candidates = [&](const char* starts) {
            const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(starts + first));
            const __m128i atSecond = _mm_loadu_si128(reinterpret_cast<const __m128i*>(starts + second));
            return unsigned(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(atFirst, as), _mm_cmpeq_epi8(atSecond, bs))));
        };
        // Thirty-two starts at a time while the last of them leaves room for
        // the word.
        for (; lastStart - at >= 31; at += 32) {
            for (auto both = candidates(at) | candidates(at + 16) << 16; both != 0; both &= both - 1) {
                const char* const start = at + __builtin_ctz(both);
                if (std::memcmp(start, word.data(), length) == 0)
                    return start;
            }
        }
#endif
        for (; at <= lastStart; ++at) {
            if (at[first] == a && at[second] == b && std::memcmp(at, word.data(), length) == 0)
                return at;
        }
        return nullptr;
    }

    QByteArrayView word;
    std::size_t length;
    std::size_t first = 0;
    std::size_t second = 0;
};

} // namespace

bool SearchFieldTexts::findsWords(const plitlivie& view)
{
    return answers(view) && view.SearchStringWordUbound < std::numeric_limits<std::uint32_t>::digits;
}

void SearchFieldTexts::order()
{
    if (inOrder)
        return;
    ordered.clear();
    for (std::uint32_t p = 1; p < places.size(); ++p) {
        if (places[p].size != 0)
            ordered.push_back(p);
    }
    // Places are given out as the texts are first made, so they are mostly
    // in the order of their bytes already.
    const auto byOffset = [this](std::uint32_t a, std::uint32_t b) { return places[a].offset < places[b].offset; };
    if (!std::is_sorted(ordered.begin(), ordered.end(), byOffset))
        std::sort(ordered.begin(), ordered.end(), byOffset);
    starts.resize(ordered.size());
    for (std::size_t i = 0; i < ordered.size(); ++i)
        starts[i] = places[ordered[i]].offset;
    inOrder = true;
}

void SearchFieldTexts::findWord(QByteArrayView word, std::int64_t first, std::int64_t last, std::uint32_t bit,
                                std::vector<std::uint32_t>& found) const
{
    const std::size_t count = starts.size();
    if (count == 0)
        return;
    const std::uint32_t* const offsets = starts.data();
    const char* const end = data + used;
    const char* at = data;
    const BlockWord looked(word);
    // The place the last hit lay in, and the bounds of the searched fields
    // in it (from the place's start).
    std::size_t k = 0;
    std::size_t boundsOf = count;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    while (const char* const hit = looked.findIn(at, end)) {
        const auto offset = std::uint32_t(hit - data);
        if (offset < offsets[0]) {
            at = data + offsets[0];
            continue;
        }
        // The last place starting at or before the hit: a few places on
        // when hits are dense, a search over those ahead when they are not.
        std::size_t next = k + 1;
        for (std::size_t step = 1; next < count && offsets[next] <= offset; step *= 2) {
            k = next;
            next += step;
        }
        k = std::size_t(std::upper_bound(offsets + k, offsets + std::min(next, count), offset) - offsets) - 1;
        const std::uint32_t place = ordered[k];
        const Place& texts = places[place];
        const std::uint32_t within = offset - texts.offset;
        if (within >= texts.size) {
            // Bytes left behind by texts made anew elsewhere.
            if (k + 1 == count)
                return;
            at = data + offsets[k + 1];
            continue;
        }
        if (boundsOf != k) {
            boundsOf = k;
            std::tie(from, to) = fieldBounds(texts, first, last);
        }
        if (within < from) {
            at = data + texts.offset + from;
            continue;
        }
        if (within < to)
            found[place] |= bit;
        at = data + texts.offset + texts.size;
    }
}

std::vector<std::uint32_t> SearchFieldTexts::findWords(const plitlivie& view)
{
    std::vector<std::uint32_t> found(places.size(), 0);
    const std::int64_t first = std::max<std::int64_t>(view.vkind, 0);
    const std::int64_t last = std::min<std::int64_t>(view.vkindc[0], FieldCount - 1);
    if (first > last)
        return found;
    order();
    for (qsizetype i = 0; i <= view.SearchStringWordUbound; ++i) {
        if (!view.SearchStringWordArray[i].isEmpty())
            findWord(view.SearchStringWordBytes[i], first, last, std::uint32_t(1) << i, found);
    }
    return found;
}
