#include "model/lists/entrysearchcolumn.h"

#include "model/lists/entrytarget.h"
#include "model/lists/plit.h"
#include "model/songs/searchfieldtexts.h"
#include "model/songs/song.h"

using platform::Ref;

namespace {

// How many entries ahead the texts' place and first bytes are asked for.
constexpr qsizetype columnAhead = 8;

// The entry's place, or 0 when the entry must be searched through itself.
std::uint32_t placeOf(const plit* entry)
{
    if (!entry || entry->PlaylistLink || !entry->oso)
        return 0;
    return entry->oso->searchPlace;
}

} // namespace

bool EntrySearchColumn::inStep(const QList<Ref<plit>>& entries) const
{
    if (changes_ != EntryTarget<Song>::changes() || entries_.size() != std::size_t(entries.size()))
        return false;
    const Ref<plit>* const list = entries.constData();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i] != list[i].get())
            return false;
    }
    return true;
}

void EntrySearchColumn::make(const QList<Ref<plit>>& entries)
{
    changes_ = EntryTarget<Song>::changes();
    entries_.resize(std::size_t(entries.size()));
    places_.resize(std::size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        plit::PrefetchSearch(entries, i);
        entries_[std::size_t(i)] = entries[i].get();
        places_[std::size_t(i)] = placeOf(entries[i].get());
    }
    entries_.shrink_to_fit();
    places_.shrink_to_fit();
}

void EntrySearchColumn::makeCurrent(const QList<Ref<plit>>& entries)
{
    const SearchFieldTexts& texts = SearchFieldTexts::all();
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (places_[i] != 0 && texts.current(places_[i]))
            continue;
        const plit* const entry = entries[qsizetype(i)].get();
        if (!entry || entry->PlaylistLink || !entry->oso)
            continue;
        entry->oso->MakeFieldTexts();
        places_[i] = placeOf(entry);
    }
}

bool EntrySearchColumn::searchEntry(const Ref<plit>& entry, qsizetype index, const plitlivie& view)
{
    const bool found = entry->Search(view);
    // The search made the song's texts when it had none.
    places_[std::size_t(index)] = placeOf(entry.get());
    return found;
}

std::vector<qsizetype> EntrySearchColumn::matching(const QList<Ref<plit>>& entries, const plitlivie& view)
{
    std::vector<qsizetype> found;
    const qsizetype count = entries.size();
    if (!SearchFieldTexts::answers(view)) {
        for (qsizetype i = 0; i < count; ++i) {
            plit::PrefetchSearch(entries, i, &view);
            if (entries[i]->Search(view))
                found.push_back(i);
        }
        return found;
    }
    if (!inStep(entries))
        make(entries);
    SearchFieldTexts& texts = SearchFieldTexts::all();
    // A list of a good part of all songs is searched at once: one pass over
    // every song's texts per word, which costs less than the song by song
    // search of each entry's texts. Hits are then read per entry, while no
    // texts were made since the pass.
    std::vector<std::uint32_t> words;
    std::uint64_t makes = 0;
    if (std::size_t(count) * 2 >= texts.placed() && SearchFieldTexts::findsWords(view)) {
        makeCurrent(entries);
        words = texts.findWords(view);
        makes = texts.makes();
    }
    for (qsizetype i = 0; i < count; ++i) {
        if (words.empty() && i + columnAhead < count) {
            if (const std::uint32_t ahead = places_[std::size_t(i + columnAhead)]) {
                __builtin_prefetch(texts.entry(ahead));
                __builtin_prefetch(texts.head(ahead));
            }
        }
        const std::uint32_t place = places_[std::size_t(i)];
        if (place != 0 && texts.current(place)) {
            const bool match = !words.empty() && texts.makes() == makes
                                   ? SearchFieldTexts::matchesFound(words[place], view)
                                   : texts.matches(place, view);
            if (match)
                found.push_back(i);
            continue;
        }
        if (searchEntry(entries[i], i, view))
            found.push_back(i);
        // A linked playlist's search lets other threads run, which may have
        // changed entries' songs: the rest goes through the entries, and
        // the column is made anew next time.
        if (changes_ != EntryTarget<Song>::changes()) {
            for (++i; i < count; ++i) {
                plit::PrefetchSearch(entries, i, &view);
                if (entries[i]->Search(view))
                    found.push_back(i);
            }
        }
    }
    return found;
}
