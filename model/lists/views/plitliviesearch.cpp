// The search of a playlist view: parsing the text into the words, exclusions,
// kind and field range that the song filter applies, and clearing it with
// every other narrowing of the list.
#include "model/lists/plitlivie.h"

#include "base/settings/prefmo.h"
#include "model/library/searches.h"
#include "model/library/tabmodule.h"

namespace {

struct Prefix {
    const char* text;
    std::int64_t kind;
};

// The first field searched by each kind; kinds 0 and 1 search 0 to 24.
std::int64_t kindField(std::int64_t kind, std::int64_t unchanged)
{
    switch (kind) {
    case 2:
    case 3:
        return 1;
    case 4:
    case 5:
        return 0;
    case 6:
    case 7:
        return 13;
    case 8:
    case 9:
        return 2;
    default:
        return unchanged;
    }
}

// The text cut to at most that many UTF-8 bytes, at a character's end.
QString firstBytes(const QString& text, qsizetype bytes)
{
    QString cut = text;
    while (cut.toUtf8().size() > bytes)
        cut.chop(cut.size() >= 2 && cut.back().isLowSurrogate() ? 2 : 1);
    return cut;
}

} // namespace

void plitlivie::SearchString(const QString& text)
{
    SearchStringvalue = text;
    SearchStringWordArray.clear();
    SearchStringWordBytes.clear();
    SearchHasMinus.clear();
    SearchStringWordUbound = -1;
    if (text.isEmpty())
        return;

    static constexpr Prefix twoCharacters[] = {{"E.", 0}, {"A.", 1}, {"R.", 2}, {"T.", 4}, {"F.", 6}, {"L.", 8}};
    static constexpr Prefix threeCharacters[] = {{"RR.", 3}, {"TT.", 5}, {"FF.", 7}, {"LL.", 9}};
    std::int64_t kind = -1;
    QString body = text;
    for (const Prefix& prefix : twoCharacters) {
        if (kind == -1 && text.startsWith(QLatin1String(prefix.text), Qt::CaseInsensitive)) {
            kind = prefix.kind;
            body = text.mid(2);
        }
    }
    for (const Prefix& prefix : threeCharacters) {
        if (kind == -1 && text.startsWith(QLatin1String(prefix.text), Qt::CaseInsensitive)) {
            kind = prefix.kind;
            body = text.mid(3);
        }
    }
    // A default kind outside 0 to 9 is kept as it is: any word, and the
    // field range of the previous search.
    if (kind == -1)
        kind = prefmo::defsearpre;
    SearchTypem[0] = kind;
    SearchTypem[1] = kind >= 0 && kind <= 8 && kind % 2 == 0 ? 1 : 0;
    if (kind == 0 || kind == 1) {
        vkind = 0;
        vkindc[0] = 24;
    } else {
        vkind = kindField(kind, vkind);
        vkindc[0] = vkind;
    }

    // A lone double quote is a phrase too: the empty one.
    const bool phrase = body.startsWith(QLatin1Char('"')) && body.endsWith(QLatin1Char('"'));
    QList<QString> words;
    if (phrase)
        words.append(body.size() >= 2 ? body.mid(1, body.size() - 2).toLower() : QString());
    else
        words = body.toLower().split(QLatin1Char(' '));

    SearchHasMinus = QList<bool>(words.size() + 1, false);
    for (std::size_t field = 0; field < 25; ++field)
        searchSameDict[field] = platform::New<dictmult>(words.size());
    SearchStringWordUbound = words.size() - 1;
    bool everyExcludes = true;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        // Cutting comes first: a long exclusion keeps 29 bytes.
        if (!phrase)
            word = firstBytes(word, 30);
        if (word.startsWith(QLatin1Char('-'))) {
            word = word.mid(1);
            SearchHasMinus[i + 1] = true;
        } else {
            everyExcludes = false;
        }
        SearchStringWordArray.append(word);
        SearchStringWordBytes.append(word.toUtf8());
    }
    SearchHasMinus[0] = everyExcludes;

    // The searches playlist keeps the text as typed, without its prefix.
    if (playlist && playlist == tabmodule::libraryPlaylist())
        Globals::AddToSearchesPlaylist(body);
    Scrollpositionv = 0;
    Selected.clear();
}

void plitlivie::ClearSearch()
{
    SearchString(QString());
    Selected.clear();
    Scrollpositionv = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        browsel[i].clear();
        BrowserScrollposition[i] = 0;
    }
    Albumfilterval = nullptr;
}
