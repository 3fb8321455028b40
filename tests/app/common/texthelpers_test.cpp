// Helpers on texts and lists of texts.
#include "base/common/texthelpers.h"

#include "apptest.h"
#include "ui/kit/controls/sc.h"

using namespace Globals;
using namespace MoreGlobals;

TEST(TextHelpers, PiecesOfTexts)
{
    // The texts are computed while the table is built, before the loop compares any of them; call
    // labels the row in a failure.
    struct Case {
        const char* call;
        QString text;
        const char* expected;
    };
    // rightL drops as many characters as its second text is long, matching or not: "abc" less the
    // two of "zz" leaves "c". NoExtensionInName cuts at the last dot, so ".hidden" leaves nothing.
    // The note in revst's last row is a surrogate pair, which must stay in order while the text
    // around it is reversed.
    const Case cases[] = {
        {"rightL", rightL(QStringLiteral("Lists: Main"), QStringLiteral("Lists: ")), "Main"},
        {"rightL zz", rightL(QStringLiteral("abc"), QStringLiteral("zz")), "c"},
        {"rightL longer", rightL(QStringLiteral("ab"), QStringLiteral("abc")), ""},
        {"leftminus", leftminus(QStringLiteral("12.50"), 1), "12.5"},
        {"leftminus all", leftminus(QStringLiteral("ab"), 5), ""},
        {"nthFieldc", nthFieldc(QStringLiteral("a/b/c"), QStringLiteral("/")), "c"},
        {"nthFieldc trailing", nthFieldc(QStringLiteral("a/b/"), QStringLiteral("/")), ""},
        {"nthFieldc none", nthFieldc(QStringLiteral("abc"), QStringLiteral("/")), "abc"},
        {"nthFieldc letter case", nthFieldc(QStringLiteral("oneXtwoxthree"), QStringLiteral("x")), "three"},
        {"GetTitle", GetTitle(QStringLiteral("/Users/x/Music/song.mp3")), "song.mp3"},
        {"NoExtension a.b.c", NoExtensionInName(QStringLiteral("a.b.c")), "a.b"},
        {"NoExtension song.mp3", NoExtensionInName(QStringLiteral("song.mp3")), "song"},
        {"NoExtension name.", NoExtensionInName(QStringLiteral("name.")), "name"},
        {"NoExtension .hidden", NoExtensionInName(QStringLiteral(".hidden")), ""},
        {"NoExtension name", NoExtensionInName(QStringLiteral("name")), "name"},
        {"NoExtension empty", NoExtensionInName(QString()), ""},
        {"removereturns", string_removereturns(QStringLiteral("a\r\nb\rc\n")), "abc"},
        {"revst", revst(QStringLiteral("abc")), "cba"},
        {"revst empty", revst(QString()), ""},
        {"revst outside the BMP", revst(QStringLiteral("a\U0001F3B5b")), "b\U0001F3B5a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.call;

    EXPECT_TRUE(leftIs(QStringLiteral("Lists: Main"), QStringLiteral("lists: ")));
    // A text shorter than the prefix cannot begin with it.
    EXPECT_FALSE(leftIs(QStringLiteral("Li"), QStringLiteral("Lists")));
    EXPECT_TRUE(RightIs(QStringLiteral("song.MP3"), QStringLiteral(".mp3")));
    EXPECT_FALSE(RightIs(QStringLiteral("song.mp4"), QStringLiteral(".mp3")));
    EXPECT_TRUE(isSpace(QStringLiteral(" ")));
    // isSpace means exactly one space, not a text made of spaces.
    EXPECT_FALSE(isSpace(QStringLiteral("  ")));
}

TEST(TextHelpers, Lists)
{
    QStringList list{QStringLiteral("x"), QStringLiteral("Y"), QStringLiteral("y")};
    // One call removes one entry, the first that matches without regard to case: "Y" goes and the
    // exact "y" after it stays.
    removeIf(list, QStringLiteral("y"));
    EXPECT_EQ(list, (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    // No match leaves the list as it was.
    removeIf(list, QStringLiteral("z"));
    EXPECT_EQ(list.size(), 2);

    // aru gives the last element, and null for an empty list.
    EXPECT_EQ(aru({}), nullptr);
    const auto first = platform::New<sc>();
    const auto last = platform::New<sc>();
    EXPECT_EQ(aru({first, last}), last);
}
