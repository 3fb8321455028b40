#include "model/songs/searchfieldtexts.h"

#include "model/songs/dcst.h"
#include "model/songs/song.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace {

// Never a byte of UTF-8.
constexpr char fieldEnd = char(0xFF);

class TextArena;
TextArena& textArena();

// The memory of the songs' texts, handed out one block after the other from
// large chunks: the texts of songs read one after the other lie one after
// the other, so that a search over a library reads them as a stream rather
// than from all over the heap. A chunk is freed when the last of its blocks
// is, unless it is the one being filled.
class TextArena {
public:
    void* allocate(std::size_t size)
    {
        // Room for the chunk's address before the block.
        size = alignment + (size + alignment - 1) / alignment * alignment;
        if (size > chunkBytes / 4)
            return place(newChunk(size), size);
        if (!filling || filling->used + size > filling->capacity) {
            Chunk* full = filling;
            filling = newChunk(chunkBytes);
            if (full && full->live == 0)
                std::free(full);
        }
        return place(filling, size);
    }

    static void release(void* block)
    {
        if (!block)
            return;
        Chunk* const chunk = *(static_cast<Chunk**>(block) - 1);
        if (--chunk->live == 0 && chunk != textArena().filling)
            std::free(chunk);
    }

private:
    static constexpr std::size_t alignment = alignof(std::max_align_t);
    static constexpr std::size_t chunkBytes = std::size_t(256) * 1024;

    struct alignas(alignof(std::max_align_t)) Chunk {
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::size_t live = 0;
    };

    static Chunk* newChunk(std::size_t capacity)
    {
        void* memory = std::malloc(sizeof(Chunk) + capacity);
        if (!memory)
            throw std::bad_alloc();
        return new (memory) Chunk{capacity, 0, 0};
    }

    static void* place(Chunk* chunk, std::size_t size)
    {
        char* const at = reinterpret_cast<char*>(chunk + 1) + chunk->used;
        chunk->used += size;
        ++chunk->live;
        // The chunk's address stands before the block, so that freeing the
        // block finds it.
        *reinterpret_cast<Chunk**>(at + alignment - sizeof(Chunk*)) = chunk;
        return at + alignment;
    }

    friend TextArena& textArena();
    Chunk* filling = nullptr;
};

// Never destroyed: songs may outlive every other static object.
TextArena& textArena()
{
    static TextArena* const arena = new TextArena;
    return *arena;
}

} // namespace

namespace searchtexts {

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
    for (qsizetype i = qsizetype(texts.size()); i < count; ++i)
        texts.push_back(dcst::get(pool, std::int64_t(i)).toLower().toUtf8());
    return texts[index];
}

} // namespace searchtexts

void* SearchFieldTexts::operator new(std::size_t size, std::size_t bytes) { return textArena().allocate(size + bytes); }
void SearchFieldTexts::operator delete(void* block, std::size_t) { TextArena::release(block); }
void SearchFieldTexts::operator delete(void* block) { TextArena::release(block); }

SearchFieldTexts::SearchFieldTexts(const Song& song) : pools(dcst::generation()), title(song.titlevalue)
{
    std::copy(song.dictn.begin() + 1, song.dictn.begin() + FieldCount, indices.begin());
}

std::unique_ptr<SearchFieldTexts> SearchFieldTexts::make(const Song& song)
{
    // A title of ASCII letters alone (most are) is lowercased as its bytes
    // are copied; any other goes through the platform's lowercasing.
    const QString& title = song.titlevalue;
    const bool ascii = std::all_of(title.begin(), title.end(), [](QChar c) { return c.unicode() < 0x80; });
    const QByteArray otherTitle = ascii ? QByteArray() : title.toLower().toUtf8();
    std::array<QByteArrayView, FieldCount> texts;
    texts[0] = otherTitle;
    std::size_t size = std::size_t(ascii ? title.size() : otherTitle.size()) + FieldCount;
    for (int f = 1; f < FieldCount; ++f) {
        if (const std::uint32_t index = song.dictn[std::size_t(f)])
            texts[std::size_t(f)] = poolText(f, index);
        size += std::size_t(texts[std::size_t(f)].size());
    }
    std::unique_ptr<SearchFieldTexts> made(new (size) SearchFieldTexts(song));
    char* const out = made->bytes();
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
        out[at++] = fieldEnd;
        if (f == 0)
            made->titleEnd = at;
    }
    made->size = at;
    return made;
}

bool SearchFieldTexts::occursAmong(std::int64_t first, std::int64_t last, QByteArrayView word) const
{
    const char* const all = bytes();
    // The byte after the end byte of the field before `field`.
    const auto startOf = [&](std::int64_t field, std::uint32_t from, std::int64_t fromField) {
        for (; fromField < field; ++fromField)
            from = std::uint32_t(static_cast<const char*>(std::memchr(all + from, fieldEnd, size - from)) - all) + 1;
        return from;
    };
    const std::uint32_t from = startOf(first, 0, 0);
    const std::uint32_t to = startOf(last + 1, from, first);
    return contains(all + from, to - from, word);
}
