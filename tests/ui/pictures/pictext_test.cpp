// The picture side's text helpers, as tables, and the image libraries: free
// names without regard to letter case, plain text order, the current library
// kept across a sort.
#include "tests/ui/pictures/picturetoolstest.h"

#include "model/library/pictext.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/lists/playlistkinds.h"

using platform::New;
using platform::Ref;

namespace {

// Pins down the picture module's string helpers with fixed inputs and results, then its list of
// libraries through the fixture further down. The string tests need no setup and touch only one
// module flag, which is put back at once. The library tests replace the module's list, its views
// and the current index together, because those three have to agree with one another.
TEST(PictureText, TagsQuotesAndLineEnds)
{
    // A tag runs from a "<" to the next ">". In "x<b>y<z" the last "<" is not closed and stays as
    // text, and in "<a<b>c>d" the tag ends at the first ">", which leaves "c>d".
    const std::pair<const char*, const char*> notags[] = {
        {"a > b <i>c</i>", "a > b c"},
        {"x<b>y<z", "xy<z"},
        {"<a<b>c>d", "c>d"},
    };
    for (const auto& [text, expected] : notags)
        EXPECT_EQ(picmod::notags(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;

    // Only spaces inside a closed quotation become %20. In the second row the apostrophe ends what
    // the double quote began, so the spaces after it stay. In the third the quote is not closed
    // and nothing changes.
    const std::pair<const char*, const char*> quoted[] = {
        {"<img src = \"a b.jpg\">", "<img src = \"a%20b.jpg\">"},
        {"\"a b' c d\" e f", "\"a%20b' c d\" e f"},
        {"odd \"one two", "odd \"one two"},
    };
    for (const auto& [text, expected] : quoted)
        EXPECT_EQ(picmod::notagspacest(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;

    // Inside tags unquoted spaces vanish and quoted ones become %20, while the space in "t u"
    // between the tags is kept.
    EXPECT_EQ(picmod::notagspaces(QStringLiteral("<img src = \"a b.jpg\"><a href = x>t u</a>")),
              QStringLiteral("<imgsrc=\"a%20b.jpg\"><ahref=x>t u</a>"));
    // With this module-wide flag on, the text comes back as it was. It is switched off right after
    // so that later tests see the usual behaviour.
    picmod::skiptagspaces = true;
    EXPECT_EQ(picmod::notagspaces(QStringLiteral("<a b = \"c d\">")), QStringLiteral("<a b = \"c d\">"));
    picmod::skiptagspaces = false;
    EXPECT_EQ(picmod::noreturns(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("abcd"));
    // The scheme goes in either letter case and also in the middle of the text, not just at its
    // start.
    EXPECT_EQ(picmod::cleanURL(QStringLiteral("HTTP://a.b/ and https://c.d")), QStringLiteral("a.b/ and c.d"));
}

TEST(PictureText, AddressesAndFields)
{
    // The result begins with a slash: one is added when missing, and an empty text gives the slash
    // alone.
    EXPECT_EQ(picmod::urlt(QString()), QStringLiteral("/"));
    EXPECT_EQ(picmod::urlt(QStringLiteral("/a")), QStringLiteral("/a"));
    EXPECT_EQ(picmod::urlt(QStringLiteral("a")), QStringLiteral("/a"));

    // Drops the last field and keeps the separator before it. A separator at the very end does not
    // open another field, so "a/b/c/" and "a/b/c" both give "a/b/".
    const std::pair<const char*, const char*> fields[] = {{"a/b/c/", "a/b/"}, {"a/b/c", "a/b/"}, {"abc", ""}};
    for (const auto& [text, expected] : fields)
        EXPECT_EQ(picmod::nthfields(QString::fromUtf8(text), QStringLiteral("/")), QString::fromUtf8(expected)) << text;

    // Fields count from 1 and the rest of the text comes along with its separators. In "a,,b"
    // field 2 is empty, so the result starts at the second comma. A field past the end gives an
    // empty text.
    EXPECT_EQ(picmod::nthfieldRight(QStringLiteral("Key: a: b"), QStringLiteral(": "), 2), QStringLiteral("a: b"));
    EXPECT_EQ(picmod::nthfieldRight(QStringLiteral("a,b"), QStringLiteral(","), 3), QString());
    EXPECT_EQ(picmod::nthfieldRight(QStringLiteral("a,,b"), QStringLiteral(","), 2), QStringLiteral(",b"));

    const QString address = QStringLiteral("http://x.org/Dir/Page.HTML");
    // Positions count from 1 and 0 means not found, so the slash before "Page" is 17. Letter case
    // is ignored, a start past the end is accepted, and a start of 0 finds nothing.
    EXPECT_EQ(picmod::instrRev(address, address.size(), QStringLiteral("/")), 17);
    EXPECT_EQ(picmod::instrRev(address, 100, QStringLiteral(".html")), 22);
    EXPECT_EQ(picmod::instrRev(address, 0, QStringLiteral("h")), 0);
    EXPECT_EQ(picmod::instrRev(address, 1, QStringLiteral("H")), 1);
    EXPECT_EQ(picmod::instrRev(address, 20, QStringLiteral("zz")), 0);
}

class ImageLibraries : public picturetoolstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // Taken before the lines below overwrite the three, and in the order that std::tie uses to
        // put them back.
        saved = {picmod::imglib, picmod::imglibv, picmod::imglibListn};
        picmod::imglib = {Module2::NewEditPlaylist()};
        picmod::imglib[0]->Name(QStringLiteral("New Library"));
        // The view is made from the library just created, so the list has to be filled first.
        picmod::imglibv = {New<plitlivie>(picmod::imglib[0])};
        picmod::imglibListn = 0;
    }
    void TearDown() override
    {
        std::tie(picmod::imglib, picmod::imglibv, picmod::imglibListn) = saved;
        Fixture::TearDown();
    }
    static QStringList names()
    {
        QStringList made;
        for (const Ref<plitli>& library : picmod::imglib)
            made << library->Name();
        return made;
    }
    std::tuple<QList<Ref<plitli>>, QList<Ref<plitlivie>>, std::int64_t> saved;
};

TEST_F(ImageLibraries, NewLibrariesTakeAFreeNameWhateverItsLetterCase)
{
    // An empty name stands for "New Library". That is taken by the library from SetUp, so the
    // number 2 is added without a space.
    EXPECT_EQ(picmod::newimglib(QString())->Name(), QStringLiteral("New Library2"));
    // In small letters the name must still block "New Library2", which makes the next free one
    // "New Library3".
    picmod::imglib[1]->Name(QStringLiteral("new library2"));
    EXPECT_EQ(picmod::newimglib(QString())->Name(), QStringLiteral("New Library3"));
    picmod::newimglib(QStringLiteral("SEEN"));
    // "SEEN" already takes the name, yet the new library keeps the spelling that was asked for and
    // only gains the number.
    const Ref<plitli> seen = picmod::newimglib(QStringLiteral("Seen"));
    EXPECT_EQ(seen->Name(), QStringLiteral("Seen2"));
    EXPECT_EQ(picmod::curImgLib(), seen);
    EXPECT_EQ(picmod::imglibv[qsizetype(picmod::imglibListn)]->playlist, seen) << "its view at the same index";
}

TEST_F(ImageLibraries, LibrariesSortAsPlainTextAndTheCurrentOneStays)
{
    picmod::imglib[0]->Name(QStringLiteral("b"));
    const Ref<plitli> a = picmod::newimglib(QStringLiteral("A"));
    picmod::newimglib(QStringLiteral("c"));
    picmod::newimglib(QStringLiteral("New Library2"));
    picmod::newimglib(QStringLiteral("New Library10"));
    // The library at index 1 is made current. Sorting moves it to index 0, so the stored index has
    // to move along with it.
    picmod::selectImgLib(a);
    picmod::sortImgLibs();
    // Letter case does not count, or "New Library2" would come before "b". Digits compare as
    // characters, so "10" stands before "2".
    EXPECT_EQ(names(), (QStringList{"A", "b", "c", "New Library10", "New Library2"}));
    EXPECT_EQ(picmod::curImgLib(), a);
    for (qsizetype i = 0; i < picmod::imglib.size(); ++i)
        EXPECT_EQ(picmod::imglibv[i]->playlist, picmod::imglib[i]);
    // This list was not added to the libraries, so there is no index to switch to.
    picmod::selectImgLib(Module2::NewEditPlaylist());
    EXPECT_EQ(picmod::curImgLib(), a) << "a list that is no library changes nothing";
}

} // namespace
