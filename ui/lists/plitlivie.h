// A view of one playlist as a list shows it: the playlist, its search (the
// text and its parsed form), sort column and direction, scroll positions, the
// selection and scroll position of each of the three browser columns, the
// album chosen as a filter and the selected entries. Holders share a view by
// reference; only Duplicate copies one. The dictionaries a view holds are its
// own: copies get dictionaries of their own with the same keys. An empty
// dictionary counts as none.
#pragma once

#include "platform/ref.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class plitli;
class songListsc;
class zembrioartworkitem;

// Dictionaries addressed by an index; an index outside them raises
// OutOfRangeException.
class dictmult : public platform::Object {
public:
    explicit dictmult(qsizetype n) : dict(std::size_t(n)) {}

    bool hasKey(qsizetype i, std::uint32_t key) const;
    qsizetype value(qsizetype i, std::uint32_t key) const;
    void value(qsizetype i, std::uint32_t key, qsizetype v);

    std::vector<QHash<std::uint32_t, qsizetype>> dict;
};

class plitlivie : public platform::Object {
public:
    // Keys mapped to true: string-pool indexes in a browser column, entry
    // indexes of the playlist in the selection.
    using Dict = QHash<std::int64_t, bool>;

    plitlivie() = default;
    explicit plitlivie(platform::Ref<plitli> shown) : playlist(std::move(shown)) {}

    // A new view of the same playlist with copies of this view's state; the
    // search is assigned anew, so a search starts the copy at its top.
    platform::Ref<plitlivie> Duplicate() const;
    // Takes the other view's state, all but its playlist and lastbsel; a
    // browser column or selection that is empty in the other view keeps its
    // own.
    // Nothing for other raises MissingObjectException before any change.
    void UpdateWith(const platform::Ref<plitlivie>& other);
    // Back to the whole playlist, unscrolled, sorted by column 0 ascending.
    void Reset();
    // The present browser selection becomes the baseline in lastbsel.
    void loaded();
    // Takes the file-browser folder entries out for the library to add;
    // true when it did and the list must not load the view. Folder entries
    // are not handed over yet: false.
    bool CheckFileBrowser(const platform::Ref<songListsc>& list);
    // 1 when a browser selection differs from the one at the last completed
    // load, after forgetting the selected entries and scrolling to the top;
    // else 0 (plitlivieload.cpp).
    std::int64_t CompareLastBrowser();
    // The song list tells its view that the row selection changed.
    void selectionhaschanged() {}

    // The name the view goes by: its playlist's.
    QString nam() const;
    std::int64_t scrollposition() const { return Scrollpositionv; }
    void scrollposition(std::int64_t position) { Scrollpositionv = position; }

    QString SearchString() const { return SearchStringvalue; }
    // Stores and parses the text. A prefix chooses the kind, letter case
    // aside: "E." 0 (every word, every field), "A." 1 (any word, every field),
    // "R." 2 and "RR." 3 (the artist), "T." 4 and "TT." 5 (the title), "F." 6
    // and "FF." 7 (the folder above the song's folder), "L." 8 and "LL." 9
    // (the album); without one prefmo::defsearpre. A text in double quotes is
    // one phrase; otherwise the text splits at every blank. A word beginning
    // with "-" excludes. A non-empty text scrolls to the top and forgets the
    // selected entries; on the library playlist it also goes to the searches
    // playlist.
    void SearchString(const QString& text);
    // No search, no browser, album or entry selection; sort and horizontal
    // scroll stay.
    void ClearSearch();
    // 0 when the other view shows the same: the same playlist, search text
    // (letter case aside; skipped when ignoreSearch is not 0), album filter,
    // sort column and direction and browser selections; else 1.
    std::int64_t Compare(const platform::Ref<plitlivie>& other, std::int64_t ignoreSearch) const;

    platform::Ref<plitli> playlist;
    QString SearchStringvalue;
    QList<QString> SearchStringWordArray;
    // The same words in UTF-8, as the field scan compares them.
    QList<QByteArray> SearchStringWordBytes;
    std::int64_t SearchStringWordUbound = -1;
    // Element 0: every word excludes; element i + 1: word i excludes.
    QList<bool> SearchHasMinus;
    // The search kind 0 to 9, and 1 when every word must occur (0: any word).
    std::array<std::int64_t, 2> SearchTypem{};
    // The song fields searched: vkind to vkindc[0].
    std::int64_t vkind = 0;
    std::array<std::int64_t, 2> vkindc{};
    // Per song field 0 to 24, a match cache with one dictionary per word,
    // made anew by each search; element 25 stays nothing.
    std::array<platform::Ref<dictmult>, 26> searchSameDict;
    std::int64_t Scrollpositionv = 0;
    std::int64_t HScrollposition = 0;
    std::int64_t SortedColumn = 0;
    bool SortDescending = false;
    std::array<std::int64_t, 3> BrowserScrollposition{};
    // Per browser column 0 to 2: the string-pool indexes selected there.
    std::array<Dict, 3> browsel;
    // The selection of a song list showing the view: the entry indexes of
    // the selected entries.
    Dict Selected;
    // The album whose entries alone the list shows, or nothing.
    platform::Ref<zembrioartworkitem> Albumfilterval;
    // browsel as it was at the last loaded().
    std::array<Dict, 3> lastbsel;
};
