// What a search over a long list needs of its entries, in one column beside
// the list: each entry's place among the songs' search texts
// (searchfieldtexts.h), in entry order. A search the texts answer reads the
// column and the texts alone, and touches an entry and its song only when
// the column cannot answer for it: a playlist link, an entry without a song
// or whose song has no texts yet, texts out of date. Scattered over memory,
// the entries and songs cost far more to read than the texts themselves.
// A list of a good part of all songs reads not even the places' texts one by
// one: each word is looked for in one pass over all the texts
// (SearchFieldTexts::findWords), and each entry's answer is read by its
// place.
//
// The column is made anew at the search after the list changed: it keeps
// the entries it was made from (compared by address, a read of the list's
// own array), and the count of changes of entries' songs and links
// (entrytarget.h) it was made at.
#pragma once

#include "platform/ref.h"

#include <QList>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

class plit;
class plitlivie;

class EntrySearchColumn {
public:
    // The indexes of the entries of the list that match the view, in entry
    // order: the entries plit::Search keeps. A missing entry, or one without
    // a song or link, raises the missing-object error as plit::Search does.
    std::vector<qsizetype> matching(const QList<platform::Ref<plit>>& entries, const plitlivie& view);

    // The memory held, in bytes.
    std::size_t memory() const
    {
        return entries_.capacity() * sizeof(const plit*) + places_.capacity() * sizeof(std::uint32_t);
    }

private:
    // Whether the column was made from these very entries, with their songs
    // and links as they are now.
    bool inStep(const QList<platform::Ref<plit>>& entries) const;
    void make(const QList<platform::Ref<plit>>& entries);
    // Makes the texts of the entries' songs that have none or whose texts
    // are out of date, and takes their places.
    void makeCurrent(const QList<platform::Ref<plit>>& entries);
    // The search of the entry through the entry itself; its place in the
    // column is brought up to date.
    bool searchEntry(const platform::Ref<plit>& entry, qsizetype index, const plitlivie& view);

    std::vector<const plit*> entries_;
    // 0 for an entry searched through itself.
    std::vector<std::uint32_t> places_;
    std::uint64_t changes_ = std::numeric_limits<std::uint64_t>::max();
};
