// A view of one playlist: its search, sort and scroll state. The search text
// is parsed once into lower-case words with their exclusion marks, a search
// kind that picks the fields and whether every word or any word must occur,
// and a cache of the positions found per field and word.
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
    plitlivie() = default;
    explicit plitlivie(platform::Ref<plitli> shown) : playlist(std::move(shown)) {}

    // A new view of the same playlist with this view's search, sort, scroll
    // and browser state.
    platform::Ref<plitlivie> Duplicate() const;

    // The name the view goes by: its playlist's.
    QString nam() const;
    void scrollposition(std::int64_t position) { Scrollpositionv = position; }
    // The song list showing the view changed its selection.
    void selectionhaschanged() {}

    QString SearchString() const { return SearchStringvalue; }
    // Stores and parses the text. A prefix chooses the kind, letter case
    // aside: "E." 0 (every word, every field), "A." 1 (any word, every field),
    // "R." 2 and "RR." 3 (the artist), "T." 4 and "TT." 5 (the title), "F." 6
    // and "FF." 7 (the folder above the song's folder), "L." 8 and "LL." 9
    // (the album); without one prefmo::defsearpre. A text in double quotes is
    // one phrase; otherwise the text splits at every blank. A word beginning
    // with "-" excludes. On the library playlist the text also goes to the
    // searches playlist.
    void SearchString(const QString& text);

    platform::Ref<plitli> playlist;
    QString SearchStringvalue;
    QList<QString> SearchStringWordArray;
    // The same words in UTF-8, as the field scan compares them.
    QList<QByteArray> SearchStringWordBytes;
    std::int64_t SearchStringWordUbound = -1;
    QList<bool> SearchHasMinus;
    std::array<std::int64_t, 2> SearchTypem{};
    std::int64_t vkind = 0;
    std::array<std::int64_t, 1> vkindc{};
    // One cache per field, built empty with each search text. Searches no
    // longer fill them: a song keeps its lowercased field texts ready.
    QList<platform::Ref<dictmult>> searchSameDict;
    std::int64_t Scrollpositionv = 0;
    std::int64_t HScrollposition = 0;
    std::int64_t SortedColumn = -1;
    bool SortDescending = false;
    std::array<std::int64_t, 3> BrowserScrollposition{};
    std::array<QHash<std::int64_t, bool>, 3> browsel;
    // The selection of a song list showing the view: the entry indexes of
    // the selected entries, each with true.
    QHash<std::int64_t, bool> Selected;
};
