#include "model/songs/searchfieldtexts.h"

#include "model/songs/dcst.h"
#include "model/songs/song.h"

#include <cstring>
#include <limits>
#include <vector>

namespace {

// Never a byte of UTF-8.
constexpr char fieldEnd = char(0xFF);

// The lowercased UTF-8 of every pool text, made once per text: songs share
// their pool texts, so that making a song's texts mostly copies bytes.
// Dropped when the pools are replaced.
class LowercasePools {
public:
    QByteArray text(int pool, std::uint32_t index)
    {
        if (generation != dcst::generation()) {
            for (std::vector<QByteArray>& texts : pools)
                texts.clear();
            generation = dcst::generation();
        }
        std::vector<QByteArray>& texts = pools[std::size_t(pool)];
        if (index >= texts.size()) {
            const qsizetype count = dcst::dicts[std::size_t(pool)]->Count();
            if (qsizetype(index) >= count)
                return {};
            for (qsizetype i = qsizetype(texts.size()); i < count; ++i)
                texts.push_back(dcst::get(pool, std::int64_t(i)).toLower().toUtf8());
        }
        return texts[index];
    }

private:
    std::array<std::vector<QByteArray>, dcst::PoolCount> pools;
    std::uint64_t generation = std::numeric_limits<std::uint64_t>::max();
};

LowercasePools& lowercasePools()
{
    static LowercasePools pools;
    return pools;
}

} // namespace

SearchFieldTexts::SearchFieldTexts(const Song& song) : title(song.titlevalue), pools(dcst::generation())
{
    std::array<QByteArray, FieldCount> texts;
    texts[0] = song.titlevalue.toLower().toUtf8();
    qsizetype size = texts[0].size() + FieldCount;
    for (int f = 1; f < FieldCount; ++f) {
        indices[std::size_t(f)] = song.dictn[std::size_t(f)];
        if (indices[std::size_t(f)] != 0)
            texts[std::size_t(f)] = lowercasePools().text(f, indices[std::size_t(f)]);
        size += texts[std::size_t(f)].size();
    }
    joined.reserve(size);
    for (int f = 0; f < FieldCount; ++f) {
        start[std::size_t(f)] = std::uint32_t(joined.size());
        joined.append(texts[std::size_t(f)]);
        joined.append(fieldEnd);
    }
    start[FieldCount] = std::uint32_t(joined.size());
}

bool SearchFieldTexts::current(const Song& song) const
{
    const QString& now = song.titlevalue;
    return pools == dcst::generation() &&
           std::memcmp(indices.data() + 1, song.dictn.data() + 1, (FieldCount - 1) * sizeof(std::uint32_t)) == 0 &&
           title.size() == now.size() && (title.constData() == now.constData() || title == now);
}

bool SearchFieldTexts::occurs(std::int64_t first, std::int64_t last, QByteArrayView word) const
{
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, FieldCount - 1);
    if (first > last)
        return false;
    const std::uint32_t from = start[std::size_t(first)];
    const std::size_t length = start[std::size_t(last) + 1] - from;
    return ::memmem(joined.constData() + from, length, word.data(), std::size_t(word.size())) != nullptr;
}
