// The replacement step: phrases match whole texts in any letter case, words
// match inside texts by exact bytes and apply after the phrase, the case
// setting makes three forms of each word, hidden texts apply only when asked
// for, user texts pass untouched, and an obtaining pass records each drawn
// interface text once.
#include "tests/tools/wording/wordingtest.h"

using textReplace::replace;

namespace {

struct Pair {
    const char* typed;
    const char* replacement;
};

struct Case {
    const char* name;
    std::vector<Pair> phrases;
    std::vector<Pair> words;
    int cases;  // "word usage words cases"
    int hidden; // "replacehiddentexts_int"
    const char* text;
    const char* shown;
};

class Replacement : public wordingtest::Fixture, public ::testing::WithParamInterface<Case> {};

TEST_P(Replacement, ShowsTheReworded)
{
    const Case& c = GetParam();
    for (const Pair& p : c.phrases)
        phrases().add(QString::fromUtf8(p.typed), QString::fromUtf8(p.replacement));
    for (const Pair& p : c.words)
        words().add(QString::fromUtf8(p.typed), QString::fromUtf8(p.replacement));
    Globals::Prefs->SetInt(QStringLiteral("word usage words cases"), c.cases);
    Globals::Prefs->SetInt(QStringLiteral("replacehiddentexts_int"), c.hidden);
    textReplace::initB();
    EXPECT_EQ(replace(QString::fromUtf8(c.text), 0, 0), QString::fromUtf8(c.shown));
    EXPECT_EQ(replace(QString::fromUtf8(c.text), 0, textReplace::measuring), QString::fromUtf8(c.shown));
}

const Case cases[] = {
    {"PhraseIgnoresCase", {{"Play", "Start"}}, {}, 1, 0, "PLAY", "Start"},
    {"PhraseIsWholeText", {{"Play", "Start"}}, {}, 1, 0, "Play list", "Play list"},
    {"PhraseLeadingSpace", {{"Play", "Start"}}, {}, 1, 0, " Play", " Play"},
    {"WordAppliesAfterPhrase", {{"Play", "Start"}}, {{"Start", "Go"}}, 1, 0, "Play", "Go"},
    {"WordInsideWords", {}, {{"art", "ART"}}, 0, 0, "Start", "StART"},
    {"WordExactCaseWhenOff", {}, {{"art", "ART"}}, 0, 0, "START art", "START ART"},
    {"CaseFormsUpper", {}, {{"dj", "deejay"}}, 1, 0, "DJ mix", "DEEJAY mix"},
    {"CaseFormsTitle", {}, {{"dj", "deejay"}}, 1, 0, "Dj and dj", "Deejay and deejay"},
    {"MixedCaseWordNotSearched", {}, {{"reMix", "edit"}}, 1, 0, "a reMix", "a reMix"},
    {"TitlecaseEachWord", {}, {{"play list", "set list"}}, 1, 0, "Play List", "Set List"},
    {"HiddenPhraseOff", {{"Stop", ""}}, {}, 1, 0, "Stop", "Stop"},
    {"HiddenPhraseOn", {{"Stop", ""}}, {}, 1, 1, "Stop", ""},
    {"HiddenWordOn", {}, {{"the", ""}}, 0, 1, "the theme", " me"},
    {"EmptySearchWord", {}, {{"", "x"}}, 0, 0, "abc", "abc"},
    {"LaterPhraseOfSameText", {{"play", "A"}, {"PLAY", "B"}}, {}, 1, 0, "Play", "B"},
    {"EmptyPhrase", {{"", "Nothing"}}, {}, 1, 0, "", "Nothing"},
    {"InsertedTextNotSearchedAgain", {}, {{"a", "aa"}}, 0, 0, "aXa", "aaXaa"},
    {"PairsApplyInOrder", {}, {{"a", "b"}, {"b", "c"}}, 0, 0, "ab", "cc"},
    {"NonAsciiWord", {}, {{"über", "over"}}, 1, 0, "ÜBER Über", "OVER Over"},
};

INSTANTIATE_TEST_SUITE_P(Table, Replacement, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

using TextReplace = wordingtest::Fixture;

// A user's text stays as it is and unrecorded even while obtaining, and with
// nothing in force a text takes the cheap exit: the very string comes back.
TEST_F(TextReplace, UserTextsAndTheCheapExit)
{
    const QString text = QStringLiteral("Play");
    EXPECT_FALSE(textReplace::norep1);
    EXPECT_EQ(replace(text, 0, 0).constData(), text.constData());

    phrases().add(QStringLiteral("Play"), QStringLiteral("Start"));
    textReplace::initB();
    wordUsageMod::initObtaining();
    EXPECT_EQ(replace(text, 1, 0), QStringLiteral("Play"));
    EXPECT_FALSE(textReplace::tempdict);
}

// Pairs that are all hidden texts put nothing in force; a rebuild starts
// from nothing, so a removed pair stops applying.
TEST_F(TextReplace, RebuildKeepsNothingFromBefore)
{
    phrases().add(QStringLiteral("Stop"), QString());
    words().add(QStringLiteral("the"), QString());
    textReplace::initB();
    EXPECT_FALSE(textReplace::norep1);
    EXPECT_EQ(textReplace::cc, -1);

    words().add(QStringLiteral("mix"), QStringLiteral("blend"));
    textReplace::initB();
    EXPECT_EQ(textReplace::cc, 2);
    EXPECT_EQ(textReplace::lister.size(), 3);
    EXPECT_EQ(replace(QStringLiteral("Mix"), 0, 0), QStringLiteral("Blend"));

    words().remove(0);
    ASSERT_EQ(entries(words()), QStringList{QStringLiteral("the=")});
    textReplace::initB();
    EXPECT_FALSE(textReplace::norep1);
    EXPECT_EQ(replace(QStringLiteral("Mix"), 0, 0), QStringLiteral("Mix"));
}

// While obtaining, drawn interface texts are recorded once in the case they
// were met first, before any replacement; measured and user texts are not.
// The pass hands every text recorded in the run to the phrase list and
// brings the editor back.
TEST_F(TextReplace, ObtainingRecordsDrawnTexts)
{
    phrases().add(QStringLiteral("Play"), QStringLiteral("Start"));
    textReplace::initB();
    wordUsageMod::initObtaining();
    EXPECT_EQ(replace(QStringLiteral("Play"), 0, 0), QStringLiteral("Start"));
    EXPECT_EQ(replace(QStringLiteral("PLAY"), 0, 0), QStringLiteral("Start"));
    replace(QStringLiteral("Width"), 0, textReplace::measuring);
    replace(QStringLiteral("my song"), 1, 0);
    replace(QStringLiteral("Eject"), 0, 0);
    replace(QString(), 0, 0);
    ASSERT_TRUE(textReplace::tempdict);
    EXPECT_EQ(textReplace::tempdict->Count(), 3);
    EXPECT_EQ(textReplace::tempdict->Key(0).StringValue(), QStringLiteral("Play"));
    EXPECT_TRUE(textReplace::tempdict->HasKey(QStringLiteral("Eject")));

    int shown = 0;
    wordUsageMod::showEditorAgain = [&shown] { ++shown; };
    windows.Script(ScriptedWindows::PressEscape()); // "Clear Previous?": No
    windows.Script(ScriptedWindows::PressReturn()); // song data: No
    wordUsageMod::Obtained();
    EXPECT_EQ(wordUsageMod::obtaining, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(entries(phrases()), (QStringList{QStringLiteral("="), QStringLiteral("Eject="),
                                               QStringLiteral("Play=Start")}));

    // A second pass hands the first pass's texts again with its own.
    phrases().Clear();
    wordUsageMod::initObtaining();
    replace(QStringLiteral("Loop"), 0, 0);
    windows.Script(ScriptedWindows::PressEscape());
    windows.Script(ScriptedWindows::PressReturn());
    wordUsageMod::Obtained();
    EXPECT_EQ(entries(phrases()), (QStringList{QStringLiteral("="), QStringLiteral("Eject="), QStringLiteral("Loop="),
                                               QStringLiteral("Play=")}));
    EXPECT_EQ(shown, 2);
}

// Ending a pass with nothing recorded asks nothing and adds nothing.
TEST_F(TextReplace, EndingAnEmptyPassAsksNothing)
{
    int shown = 0;
    wordUsageMod::showEditorAgain = [&shown] { ++shown; };
    wordUsageMod::initObtaining();
    replace(QStringLiteral("Width"), 0, textReplace::measuring);
    wordUsageMod::Obtained();
    EXPECT_TRUE(windows.questions.isEmpty());
    EXPECT_EQ(phrases().Count(), 0);
    EXPECT_EQ(shown, 1);
}

TEST(TextReplaceSpaces, RemovesSpacesOnly)
{
    const struct {
        const char* text;
        const char* nosp;
        const char* nospaces;
    } rows[] = {
        {"  two words  ", "two words", "twowords"},
        {"   ", "", ""},
        {"a b c", "a b c", "abc"},
        {"\ta b\t", "\ta b\t", "\tab\t"},
        {"", "", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(textReplace::nosp(QString::fromUtf8(row.text)), QString::fromUtf8(row.nosp)) << row.text;
        EXPECT_EQ(textReplace::nospaces(QString::fromUtf8(row.text)), QString::fromUtf8(row.nospaces)) << row.text;
    }
}

} // namespace
