// Whether a song or an entry matches the parsed search of a playlist view,
// and the song's own search data. The field scan looks in the song's
// lowercased field texts, kept ready with every other song's
// (searchfieldtexts.h).
#include "model/songs/song.h"

#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/searchfieldtexts.h"
#include "platform/thread.h"
#include "model/library/libfunctions.h"
#include "model/lists/plitlivie.h"

using platform::Ref;

void Song::CreateSearch()
{
    if (prefmo::searchMethod != 0)
        return;
    if (LibFunctions::SkipSearchDictNext == 2) {
        SearchDict = std::make_shared<QSet<QByteArray>>();
        for (const QString& text : {artist(), album(), genre(), titlevalue, grouping(), Composer(), Comment()})
            AddSearchTerms(text);
    } else {
        SearchDict.reset();
        SearchContent = (artist() + album() + genre() + titlevalue + grouping() + Composer() + Comment()).toLower();
    }
    LibFunctions::SkipSearchDictNext = (LibFunctions::SkipSearchDictNext + 1) % 3;
}

void Song::AddSearchTerms(const QString& text)
{
    if (!SearchDict)
        platform::throwMissingObject();
    QSet<QByteArray>& pieces = *SearchDict;
    for (QByteArray word : text.toLower().toUtf8().split(' ')) {
        if (word.size() > 30)
            word.truncate(6);
        const qsizetype n = word.size();
        if (n <= 2) {
            pieces.insert(word);
        } else {
            for (qsizetype j = 2; j <= n; ++j) {
                pieces.insert(word.left(j));
                pieces.insert(word.right(j));
                platform::YieldToNextThread();
            }
        }
        platform::YieldToNextThread();
    }
}

namespace {

// The field scan, with occurs telling whether word i (given in UTF-8)
// occurs in one of the view's fields of the song.
template <class Occurs>
bool fieldScan(const plitlivie& view, const Occurs& occurs)
{
    const QList<QString>& words = view.SearchStringWordArray;
    const QList<QByteArray>& bytes = view.SearchStringWordBytes;
    const auto excludes = [&](qsizetype i) { return view.SearchHasMinus.at(i + 1); };
    for (qsizetype i = 0; i <= view.SearchStringWordUbound; ++i) {
        if (!words[i].isEmpty() && excludes(i) && occurs(i, bytes[i]))
            return false;
    }
    if (view.SearchHasMinus.at(0))
        return true;
    const bool everyWord = view.SearchTypem[1] != 0;
    for (qsizetype i = 0; i <= view.SearchStringWordUbound; ++i) {
        if (words[i].isEmpty() || excludes(i))
            continue;
        const bool found = occurs(i, bytes[i]);
        if (found && !everyWord)
            return true;
        if (!found && everyWord)
            return false;
    }
    return everyWord;
}

bool wordDictionary(const QSet<QByteArray>& pieces, const plitlivie& view)
{
    const bool everyWord = view.SearchTypem[1] != 0;
    for (qsizetype i = 0; i <= view.SearchStringWordUbound; ++i) {
        const QString& word = view.SearchStringWordArray[i];
        if (word.isEmpty())
            continue;
        const bool found = pieces.contains(word.toUtf8());
        if (view.SearchHasMinus.at(i + 1)) {
            if (found)
                return false;
        } else if (!found) {
            return false;
        } else if (!everyWord) {
            return true;
        }
    }
    return true;
}

} // namespace

bool Song::Search(const plitlivie& view)
{
    if (prefmo::searchMethod == 0 && !SearchDict && SearchContent.isEmpty())
        CreateSearch();
    // A view with no words (also a view never given a search) keeps every
    // song.
    if (view.SearchStringWordUbound < 0)
        return true;
    if (prefmo::searchMethod == 1 || prefmo::searchMethod == 2 || !SearchDict) {
        const std::int64_t field = view.vkind;
        if (field >= 1 && field < SearchFieldTexts::FieldCount && view.vkindc[0] == field) {
            // One pool field (the artist, the album, the folder): its text is
            // the pool's, shared with other songs, at the song's present
            // index.
            const QByteArrayView text = SearchFieldTexts::poolText(int(field), dictn[std::size_t(field)]);
            return fieldScan(view, [&](qsizetype, const QByteArray& word) {
                return SearchFieldTexts::contains(text.data(), std::size_t(text.size()), word);
            });
        }
        SearchFieldTexts& texts = SearchFieldTexts::all();
        if (!texts.current(*this))
            texts.make(*this);
        return texts.matches(searchPlace, view);
    }
    return wordDictionary(*SearchDict, view);
}

bool SearchFieldTexts::matches(std::uint32_t place, const plitlivie& view) const
{
    return fieldScan(view, [&](qsizetype, const QByteArray& word) {
        return occurs(place, view.vkind, view.vkindc[0], word);
    });
}

bool SearchFieldTexts::matchesFound(std::uint32_t words, const plitlivie& view)
{
    return fieldScan(view, [&](qsizetype i, const QByteArray&) { return (words >> i & 1) != 0; });
}

// A search of one pool field reads the pool's text; the song's texts, while
// up to date, hold the same bytes for that field.
bool SearchFieldTexts::answers(const plitlivie& view)
{
    return view.SearchStringWordUbound >= 0 && (prefmo::searchMethod == 1 || prefmo::searchMethod == 2);
}

void Song::MakeFieldTexts() { SearchFieldTexts::all().make(*this); }

void Song::FieldTextsChanged()
{
    if (searchPlace != 0)
        SearchFieldTexts::all().changed(searchPlace);
}

namespace {

// How many entries ahead each read is asked for: the entry first, its song
// once the entry has arrived, the song's texts once the song has.
constexpr qsizetype entryAhead = plit::PrefetchEntryAhead;
constexpr qsizetype songAhead = plit::PrefetchSongAhead;
constexpr qsizetype textsAhead = 4;
// The first lines of a song's texts: those of a search of every field (the
// texts of the songs read after it follow them, so the lines past its own
// are rarely wasted), the head with the title for a search of the title
// alone.
constexpr int textsLines = 4;
constexpr int titleLines = 1;

// Which of a song's data the view's search reads.
enum class Reads { Nothing, OnePool, Texts, TitleTexts };

Reads searchReads(const plitlivie* view)
{
    if (!view)
        return Reads::Texts;
    if (view->SearchStringWordUbound < 0)
        return Reads::Nothing;
    if (prefmo::searchMethod == 0)
        return Reads::Texts;
    const std::int64_t field = view->vkind;
    if (field >= 1 && field < SearchFieldTexts::FieldCount && view->vkindc[0] == field)
        return Reads::OnePool;
    return field == 0 && view->vkindc[0] == 0 ? Reads::TitleTexts : Reads::Texts;
}

} // namespace

void plit::PrefetchSearch(const QList<Ref<plit>>& entries, qsizetype at, const plitlivie* view)
{
    const Reads reads = searchReads(view);
    const qsizetype count = entries.size();
    if (at + entryAhead < count) {
        if (const plit* entry = entries[at + entryAhead].get()) {
            __builtin_prefetch(&entry->oso);
            __builtin_prefetch(&entry->PlaylistLink);
        }
    }
    if (reads == Reads::Nothing)
        return;
    if (at + songAhead < count) {
        const plit* entry = entries[at + songAhead].get();
        if (const ::Song* song = entry ? entry->oso.get() : nullptr) {
            if (reads == Reads::OnePool)
                __builtin_prefetch(&song->dictn[std::size_t(view->vkind)]);
            else
                __builtin_prefetch(&song->searchPlace);
        }
    }
    if (reads == Reads::OnePool)
        return;
    if (at + textsAhead < count) {
        const plit* entry = entries[at + textsAhead].get();
        const ::Song* song = entry ? entry->oso.get() : nullptr;
        if (const std::uint32_t place = song ? song->searchPlace : 0) {
            const SearchFieldTexts& texts = SearchFieldTexts::all();
            __builtin_prefetch(texts.entry(place));
            const char* const first = texts.head(place);
            const int lines = reads == Reads::TitleTexts ? titleLines : textsLines;
            for (int line = 0; line < lines; ++line)
                __builtin_prefetch(first + 64 * line);
        }
    }
}

bool plit::Search(const plitlivie& view) const
{
    if (PlaylistLink)
        return PlaylistLink->playlist->Search(view);
    return oso->Search(view);
}
