#include "ui/lists/plitlivie.h"

#include "app/settings/prefmo.h"
#include "model/lists/plitli.h"
#include "platform/checked.h"
#include "ui/library/searches.h"
#include "ui/library/tabmodule.h"

using platform::Ref;

bool dictmult::hasKey(qsizetype i, std::uint32_t key) const { return platform::At(dict, i).contains(key); }

qsizetype dictmult::value(qsizetype i, std::uint32_t key) const { return platform::At(dict, i).value(key); }

void dictmult::value(qsizetype i, std::uint32_t key, qsizetype v) { platform::At(dict, i).insert(key, v); }

QString plitlivie::nam() const { return playlist ? playlist->Name() : QString(); }

Ref<plitlivie> plitlivie::Duplicate() const
{
    auto copy = platform::New<plitlivie>(playlist);
    copy->SearchStringvalue = SearchStringvalue;
    copy->SearchStringWordArray = SearchStringWordArray;
    copy->SearchStringWordBytes = SearchStringWordBytes;
    copy->SearchStringWordUbound = SearchStringWordUbound;
    copy->SearchHasMinus = SearchHasMinus;
    copy->SearchTypem = SearchTypem;
    copy->vkind = vkind;
    copy->vkindc = vkindc;
    for (const Ref<dictmult>& cache : searchSameDict)
        copy->searchSameDict.append(platform::New<dictmult>(*cache));
    copy->Scrollpositionv = Scrollpositionv;
    copy->HScrollposition = HScrollposition;
    copy->SortedColumn = SortedColumn;
    copy->SortDescending = SortDescending;
    copy->BrowserScrollposition = BrowserScrollposition;
    copy->browsel = browsel;
    return copy;
}

namespace {

struct Prefix {
    const char* text;
    std::int64_t kind;
};

// The first field searched by each kind; kinds 0 and 1 search 0 to 24.
std::int64_t kindField(std::int64_t kind)
{
    switch (kind) {
    case 2:
    case 3:
        return 1;
    case 6:
    case 7:
        return 13;
    case 8:
    case 9:
        return 2;
    default:
        return 0;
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
    QString rest = text;
    for (const Prefix& prefix : twoCharacters) {
        if (kind == -1 && text.startsWith(QLatin1String(prefix.text), Qt::CaseInsensitive)) {
            kind = prefix.kind;
            rest = text.mid(2);
        }
    }
    for (const Prefix& prefix : threeCharacters) {
        if (kind == -1 && text.startsWith(QLatin1String(prefix.text), Qt::CaseInsensitive)) {
            kind = prefix.kind;
            rest = text.mid(3);
        }
    }
    if (kind == -1)
        kind = prefmo::defsearpre;
    SearchTypem[0] = kind;
    SearchTypem[1] = kind % 2 == 0 ? 1 : 0;
    if (kind == 0 || kind == 1) {
        vkind = 0;
        vkindc[0] = 24;
    } else {
        vkind = kindField(kind);
        vkindc[0] = vkind;
    }

    const bool phrase = rest.size() >= 2 && rest.startsWith(QLatin1Char('"')) && rest.endsWith(QLatin1Char('"'));
    QList<QString> words;
    if (phrase)
        words.append(rest.mid(1, rest.size() - 2).toLower());
    else
        words = rest.toLower().split(QLatin1Char(' '));

    SearchHasMinus = QList<bool>(words.size() + 1, false);
    searchSameDict.clear();
    for (int field = 0; field < 25; ++field)
        searchSameDict.append(platform::New<dictmult>(words.size()));
    SearchStringWordUbound = words.size() - 1;
    bool everyExcludes = true;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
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

    if (playlist && playlist == tabmodule::libraryPlaylist()) {
        Globals::AddToSearchesPlaylist(rest);
        Scrollpositionv = 0;
        Selected.clear();
    }
}
