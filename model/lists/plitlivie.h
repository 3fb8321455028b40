// A view of one playlist as a list shows it: the playlist, its search (the
// text and its parsed form), sort column and direction, scroll positions, the
// selection and scroll position of each of the three browser columns, the
// album chosen as a filter and the selected entries. Holders share a view by
// reference; only Duplicate copies one. The dictionaries a view holds are its
// own: copies get dictionaries of their own with the same keys. An empty
// dictionary counts as none.
#pragma once

#include "platform/boxedarray.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class plitli;
class songListsc;
class zembrioartworkitem;

// A row of dictionaries addressed by an index: the search's memo, one
// dictionary per search word. An index outside them raises
// OutOfRangeException and changes nothing.
class dictmult : public platform::Object {
public:
    // count empty dictionaries; none for a count of 0 or less.
    explicit dictmult(qsizetype count) : dict(std::size_t(std::max<qsizetype>(count, 0))) {}

    bool hasKey(qsizetype i, std::uint32_t key) const;
    // A key dictionary i lacks raises KeyNotFoundException: ask hasKey first.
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
    // Before a list loads the view: takes the file-browser folder entries out
    // of the playlist and hands their folders, last entry first, to the
    // library's folder add, which puts the folders' files where the first of
    // them stood; true then, and the list must not load the view. A list with
    // a picture list beside it hands them to the picture import instead and
    // loads on (false). A folder listing is left alone; no folder entries:
    // false. A view without a playlist raises MissingObjectException.
    bool CheckFileBrowser(const platform::Ref<songListsc>& list);
    // 1 when a browser selection differs from the one at the last completed
    // load, after forgetting the selected entries and scrolling to the top;
    // else 0 (plitliviecompare.cpp).
    std::int64_t CompareLastBrowser();
    // The song list tells its view that the row selection changed.
    void selectionhaschanged() {}

    // The name the view goes by: the values picked in the last browser
    // column that has any (two at most), else the album filter while the
    // current tab shows the artwork browser, else a folder listing's
    // location, else the playlist's name (none for the searched library
    // playlist); a search goes in front, "search-name". Empty without a
    // playlist (plitlivienames.cpp).
    QString nam() const;
    // The values picked in the last browser column that has any, sorted and
    // joined by ", "; empty when nothing is picked.
    QString browserInfo() const;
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
    // Nothing for other raises MissingObjectException.
    std::int64_t Compare(const platform::Ref<plitlivie>& other, std::int64_t ignoreSearch) const;
    // 1 when two browser selections differ, else 0. The browsers store true
    // under every picked key, so that is when they pick other keys; an empty
    // dictionary picks nothing.
    static std::int64_t Comparedicts(const Dict& first, const Dict& second);
    // 1 when some browser column of this view picks a value, else 0; the
    // argument is not looked at.
    std::int64_t nobrowser(const platform::Ref<plitlivie>& other) const;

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
    // made anew by each search; element 25 stays nothing. The array itself
    // is made by the first search: most views are never searched.
    platform::BoxedArray<platform::Ref<dictmult>, 26> searchSameDict;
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
