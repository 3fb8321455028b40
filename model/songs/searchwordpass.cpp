// The search of a whole list at once: each search word looked for in one
// pass over the bytes of every song's texts, the way the bytes lie in
// memory, rather than song by song. A hit is taken back to the place whose
// texts hold it by the places' offsets in the order of the bytes; the rest
// of that place is skipped, since one hit answers for it.
#include "model/songs/searchfieldtexts.h"

#include "model/lists/plitlivie.h"

#include <algorithm>

bool SearchFieldTexts::findsWords(const plitlivie& view)
{
    return answers(view) && view.SearchStringWordUbound < 32;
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
    const std::size_t rare = searchtexts::rarest(word);
    // The place the last hit lay in, and the bounds of the searched fields
    // in it (from the place's start).
    std::size_t k = 0;
    std::size_t boundsOf = count;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    while (const char* const hit = find(at, std::size_t(end - at), word, rare)) {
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
            from = first == 0 ? 0 : first == 1 ? texts.titleEnd : searchtexts::pastEnds(data + texts.offset, 0, texts.size, first);
            to = last == FieldCount - 1 ? texts.size
                 : last == 0            ? texts.titleEnd
                                        : searchtexts::pastEnds(data + texts.offset, from, texts.size, last + 1 - first);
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
