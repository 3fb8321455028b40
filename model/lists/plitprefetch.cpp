// Prefetching for walks over many entries: a library list's load reads a
// number or two of each of 100,000 songs, each in a place of its own in
// memory, and would otherwise wait for every one of them in turn.
#include "model/lists/plit.h"

#include "model/songs/song.h"

namespace {

constexpr auto entryAhead = std::size_t(plit::PrefetchEntryAhead);
constexpr auto songAhead = std::size_t(plit::PrefetchSongAhead);

const plit* entryAt(const QList<platform::Ref<plit>>& entries, const std::vector<std::int64_t>* positions,
                    std::size_t step)
{
    if (step >= (positions ? positions->size() : std::size_t(entries.size())))
        return nullptr;
    const std::int64_t position = positions ? (*positions)[step] : std::int64_t(step);
    if (position < 0 || position >= entries.size())
        return nullptr;
    return entries[qsizetype(position)].get();
}

} // namespace

void plit::PrefetchWalk(const QList<platform::Ref<plit>>& entries, const std::vector<std::int64_t>* positions,
                        std::size_t at)
{
    if (const plit* entry = entryAt(entries, positions, at + entryAhead))
        __builtin_prefetch(&entry->oso);
    if (const plit* entry = entryAt(entries, positions, at + songAhead)) {
        if (const ::Song* song = entry->oso.get()) {
            __builtin_prefetch(&song->Action);
            __builtin_prefetch(&song->dictn.front());
            __builtin_prefetch(&song->dictn.back());
        }
    }
}
