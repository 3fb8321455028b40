// The search of a playlist view: the words, exclusions, kind and fields that
// a text parses into, what a search resets, what the searches playlist keeps,
// and clearing the search with every other narrowing.
#include "model/lists/plitlivie.h"

#include "model/library/zembrioartworkitem.h"
#include "model/library/searches.h"
#include "tests/model/modeltest.h"

using platform::New;
using platform::Ref;

namespace {

// Runs texts through SearchString and reads back the fields it sets, first from a table of cases
// and then for the limits on word length. The other tests follow the side effects: the caches,
// scroll position and selection of the view, and the entries in the library's searches playlist.
// The kind used for a text without a prefix comes from prefmo::defsearpre, which is shared by all
// views, so the parsing test sets it before each search that depends on it. searchTexts gives the
// recorded searches as plain strings for comparison.
class ViewSearch : public ModelTest {};

plitlivie::Dict selection(std::int64_t key) { return {{key, true}}; }

QList<QString> searchTexts()
{
    QList<QString> texts;
    const Ref<plitli>& searches = tabmodule::curlibp()->SearchesPlaylist;
    // Ubound is the last index and not the count, hence the inclusive test; an empty playlist
    // yields an empty list.
    for (std::int64_t i = 0; i <= searches->Ubound(); ++i)
        texts.append(searches->Item(i)->Path());
    return texts;
}

} // namespace

TEST_F(ViewSearch, TextsParseIntoKindFieldsWordsAndExclusions)
{
    struct Case {
        const char* text;
        std::int64_t defaultKind;
        // The kind and every are the two parts of SearchTypem, where every is 1 if all words must
        // match and 0 if any will do. The numbers first and last bound the fields searched, so 0
        // to 24 is all of them and 1 to 1 a single one.
        std::int64_t kind, every, first, last;
        QList<QString> words;
        // One entry longer than the words: word i has its mark at i + 1, and in these cases entry
        // 0 equals the first word's. So "rock -live" gives false, false, true.
        QList<bool> minus;
    };
    const QString long31(31, QLatin1Char('w'));
    const QByteArray dash40 = "-" + QByteArray(39, 'x');
    // A prefix counts in either case, and a doubled letter asks for any word: "R." is kind 2,
    // "rr." kind 3. "EE." is no prefix and stays in the word, and only one prefix is taken, so
    // "e.t. home" keeps "t.". Splitting is at each space, which is why "a  b" has an empty word in
    // the middle and "R. x" one in front. A lone quote is a phrase with nothing in it, still one
    // word.
    const Case cases[] = {
        {"R.Beatles", 0, 2, 1, 1, 1, {"beatles"}, {false, false}},
        {"rr.a b", 0, 3, 0, 1, 1, {"a", "b"}, {false, false, false}},
        {"rock -live", 0, 0, 1, 0, 24, {"rock", "live"}, {false, false, true}},
        {"-live", 0, 0, 1, 0, 24, {"live"}, {true, true}},
        {"\"Love me\"", 0, 0, 1, 0, 24, {"love me"}, {false, false}},
        {"R. x", 0, 2, 1, 1, 1, {"", "x"}, {false, false, false}},
        {"EE.abc", 0, 0, 1, 0, 24, {"ee.abc"}, {false, false}},
        {"e.t. home", 0, 0, 1, 0, 24, {"t.", "home"}, {false, false, false}},
        {"Tt.x", 0, 5, 0, 0, 0, {"x"}, {false, false}},
        {"f.x", 0, 6, 1, 13, 13, {"x"}, {false, false}},
        {"lL.x", 0, 9, 0, 2, 2, {"x"}, {false, false}},
        {"A.x", 0, 1, 0, 0, 24, {"x"}, {false, false}},
        {"a  b", 0, 0, 1, 0, 24, {"a", "", "b"}, {false, false, false, false}},
        {"\"", 0, 0, 1, 0, 24, {""}, {false, false}},
        {"abc", 5, 5, 0, 0, 0, {"abc"}, {false, false}},
    };
    for (const Case& c : cases) {
        prefmo::defsearpre = c.defaultKind;
        // A fresh view for each case, because a search can leave the fields of the previous one in
        // place.
        plitlivie view;
        view.SearchString(QString::fromUtf8(c.text));
        EXPECT_EQ(view.SearchStringvalue, QString::fromUtf8(c.text));
        EXPECT_EQ(view.SearchTypem[0], c.kind) << c.text;
        EXPECT_EQ(view.SearchTypem[1], c.every) << c.text;
        EXPECT_EQ(view.vkind, c.first) << c.text;
        EXPECT_EQ(view.vkindc[0], c.last) << c.text;
        EXPECT_EQ(view.SearchStringWordArray, c.words) << c.text;
        EXPECT_EQ(view.SearchStringWordUbound, c.words.size() - 1) << c.text;
        EXPECT_EQ(view.SearchHasMinus, c.minus) << c.text;
        // Each of the 25 searchable fields gets a cache with one dictionary per word; the 26th
        // slot stays null.
        for (std::size_t field = 0; field < 25; ++field) {
            ASSERT_TRUE(view.searchSameDict[field]) << c.text;
            EXPECT_EQ(view.searchSameDict[field]->dict.size(), std::size_t(c.words.size())) << c.text;
        }
        EXPECT_FALSE(view.searchSameDict[25]);
    }

    prefmo::defsearpre = 0;
    plitlivie view;
    view.SearchString(long31);
    EXPECT_EQ(view.SearchStringWordArray, (QList<QString>{long31.left(30)})) << "a word keeps 30 bytes";
    // The 40 bytes are cut to 30 with the mark included, so 29 letters remain once it is taken
    // off.
    view.SearchString(QString::fromLatin1(dash40));
    EXPECT_EQ(view.SearchStringWordArray, (QList<QString>{QString(29, QLatin1Char('x'))}))
        << "cut first, then the exclusion mark goes";
    EXPECT_EQ(view.SearchHasMinus, (QList<bool>{true, true}));
    const QString phrase = QLatin1Char('"') + QString(50, QLatin1Char('p')) + QLatin1Char('"');
    view.SearchString(phrase);
    EXPECT_EQ(view.SearchStringWordArray.at(0).size(), 50) << "a phrase is not cut";
    // The accented letter takes two bytes in UTF-8, so the text is 31 bytes long and the cut
    // leaves 2 + 28 = 30. The limit counts bytes, not characters.
    view.SearchString(QStringLiteral("é") + QString(29, QLatin1Char('z')));
    EXPECT_EQ(view.SearchStringWordArray.at(0), QStringLiteral("é") + QString(28, QLatin1Char('z')))
        << "a cut ends on a character";

    // A default kind outside the ten: any word, the previous fields.
    view.SearchString(QStringLiteral("L.x"));
    prefmo::defsearpre = 12;
    view.SearchString(QStringLiteral("x"));
    EXPECT_EQ(view.SearchTypem, (std::array<std::int64_t, 2>{12, 0}));
    EXPECT_EQ(view.vkind, 2);
    EXPECT_EQ(view.vkindc[0], 2);
}

TEST_F(ViewSearch, ASearchStartsAtTheTopAndAnEmptyOneChangesNothingElse)
{
    auto view = New<plitlivie>(New<plitli>());
    view->SearchString(QStringLiteral("T.one"));
    // Kept so that the checks can tell by identity whether a search made new caches or left the
    // old ones.
    const Ref<dictmult> cache = view->searchSameDict[0];
    view->scrollposition(40);
    view->Selected = selection(3);

    // Only the text, the words, their bound and the marks are emptied. The marks lose even their
    // leading entry, so the list has no elements, not one.
    view->SearchString(QString());
    EXPECT_EQ(view->SearchStringvalue, QString());
    EXPECT_TRUE(view->SearchStringWordArray.isEmpty());
    EXPECT_TRUE(view->SearchHasMinus.isEmpty());
    EXPECT_EQ(view->SearchStringWordUbound, -1);
    EXPECT_EQ(view->SearchTypem[0], 4) << "the kind stays";
    EXPECT_EQ(view->searchSameDict[0], cache);
    EXPECT_EQ(view->scrollposition(), 40);
    EXPECT_TRUE(view->Selected.contains(3));

    // Any playlist: a search scrolls to the top and forgets the selection.
    view->SearchString(QStringLiteral("T.one"));
    EXPECT_NE(view->searchSameDict[0], cache) << "the same text gets new caches";
    EXPECT_EQ(view->scrollposition(), 0);
    EXPECT_TRUE(view->Selected.isEmpty());
    EXPECT_TRUE(searchTexts().isEmpty()) << "only the library's searches are recorded";
}

TEST_F(ViewSearch, TheLibrarysSearchesAreKeptNewestFirstWhateverTheirCase)
{
    auto view = New<plitlivie>(tabmodule::libraryPlaylist());
    view->SearchString(QStringLiteral("R.\"Love me\""));
    EXPECT_EQ(searchTexts(), (QList<QString>{"\"Love me\""})) << "as typed, without the prefix";
    // The recorded entry is marked as a search link with a title only, and its title is the same
    // text as its path, quotes included.
    const Ref<plit> recorded = tabmodule::curlibp()->SearchesPlaylist->Item(0);
    EXPECT_EQ(recorded->searchLink, 1);
    EXPECT_TRUE(recorded->oso->TitleOnly);
    EXPECT_EQ(recorded->Title(0), QStringLiteral("\"Love me\""));

    struct Step {
        const char* text;
        QList<QString> after;
    };
    // The steps run on one list, each starting from what the last one left. A repeated text adds
    // no entry, "house" replaces "House" with the new spelling, and the second "a" moves up from
    // behind "b".
    const Step steps[] = {
        {"House", {"House", "\"Love me\""}},
        {"House", {"House", "\"Love me\""}},
        {"house", {"house", "\"Love me\""}},
        {"a", {"a", "house", "\"Love me\""}},
        {"b", {"b", "a", "house", "\"Love me\""}},
        {"a", {"a", "b", "house", "\"Love me\""}},
    };
    for (const Step& step : steps) {
        view->SearchString(QString::fromUtf8(step.text));
        EXPECT_EQ(searchTexts(), step.after) << step.text;
    }

    // A view of another playlist with the same songs records nothing.
    auto other = New<plitlivie>(New<plitli>());
    // Sharing the library's songs is not enough: the view must show the library's own playlist
    // object. The count stays at the four entries the steps left.
    other->playlist->itemvalue = tabmodule::libraryPlaylist()->itemvalue;
    other->SearchString(QStringLiteral("jazz"));
    EXPECT_EQ(searchTexts().size(), 4);
}

TEST_F(ViewSearch, ClearSearchTakesAwayEveryNarrowingButTheSort)
{
    auto view = New<plitlivie>(New<plitli>());
    view->SearchString(QStringLiteral("rock"));
    view->Albumfilterval = New<zembrioartworkitem>();
    view->browsel[1] = selection(5);
    view->lastbsel[1] = selection(6);
    view->BrowserScrollposition = {4, 5, 6};
    // Set after the search above, which would have put the position back to 0 and emptied the
    // selection by itself.
    view->scrollposition(9);
    view->HScrollposition = 20;
    view->Selected = selection(1);
    view->SortedColumn = 18;
    view->SortDescending = true;

    // The columns, their scroll positions, the artwork filter and the selection go along with the
    // text. A caller that wants the sort and horizontal position gone as well needs Reset.
    view->ClearSearch();
    EXPECT_EQ(view->SearchStringvalue, QString());
    EXPECT_EQ(view->SearchStringWordUbound, -1);
    EXPECT_FALSE(view->Albumfilterval);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(view->browsel[i].isEmpty());
        EXPECT_EQ(view->BrowserScrollposition[i], 0);
    }
    EXPECT_TRUE(view->Selected.isEmpty());
    EXPECT_EQ(view->scrollposition(), 0);
    EXPECT_TRUE(view->lastbsel[1].contains(6)) << "the baseline stays";
    EXPECT_EQ(view->HScrollposition, 20);
    EXPECT_EQ(view->SortedColumn, 18);
    EXPECT_TRUE(view->SortDescending);
}
