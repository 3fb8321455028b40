// File names, typed numbers, text resources, the Documents folder, playlist
// views and the folder listing cache.
#include "base/common/module1.h"

#include "base/files/foitem.h"
#include "model/lists/plitli.h"
#include "tests/app/recordtest.h"
#include "base/files/fomodule.h"
#include "model/lists/plitlivie.h"
#include "model/lists/plitliviecompare.h"

#include <QDir>

using platform::New;
using platform::Ref;

// namex2 is the stricter of the two strippers. It takes off the 14-character ending of
// "clip.abcdefghijklmn" but leaves a 15-character one in place, and it keeps "rev1.2/notes" whole,
// where a slash follows the last full stop. namex cuts at the last full stop in both cases and
// gives "clip" and "rev1".
TEST(FileNames, ExtensionsEndingsAndNumbers)
{
    struct Case {
        const char* name;
        const char* extension;
        const char* without;
        const char* without2;
    };
    const Case cases[] = {
        {"a.b.mp3", "mp3", "a.b", "a.b"},
        {"a.", "", "a", "a"},
        {".profile", "profile", "", ""},
        {"README", "", "README", "README"},
        {"archive.tar.gz", "gz", "archive.tar", "archive.tar"},
        {"rev1.2/notes", "2/notes", "rev1", "rev1.2/notes"},
        {"clip.abcdefghijklmn", "abcdefghijklmn", "clip", "clip"},
        {"clip.abcdefghijklmno", "abcdefghijklmno", "clip", "clip.abcdefghijklmno"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(Module1::nameextornone(name), QString::fromUtf8(c.extension));
        EXPECT_EQ(Module1::namext(name), QString::fromUtf8(c.extension));
        EXPECT_EQ(Module1::namex(name), QString::fromUtf8(c.without));
        EXPECT_EQ(Module1::namex2(name), QString::fromUtf8(c.without2));
    }

    // A number that follows a blank goes together with that blank, also in the middle of a name:
    // "Layer 12 copy" becomes "Layer copy". A number at the front stays.
    const std::pair<const char*, const char*> numbers[] = {
        {"Layer 2", "Layer"}, {"Layer 12 copy", "Layer copy"}, {"A B 7", "A B"}, {"2 Layers", "2 Layers"},
        {"Mix A2", "MixA2"},  {"", ""},                        {"Zoë 3", "Zoë"},
    };
    for (const auto& [in, out] : numbers)
        EXPECT_EQ(Module1::namenoNumRight(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

    // leftR takes off the length of the second text plus the given extra: 9 - 3 - 1 leaves the 5
    // characters of "track", so the 1 accounts for the full stop.
    EXPECT_EQ(Module1::leftR(QStringLiteral("track.mp3"), QStringLiteral("mp3"), 1), QStringLiteral("track"));
    // The count is in characters, not UTF-8 bytes: dropping one from "Zoë" removes the whole ë.
    EXPECT_EQ(Module1::leftlen(QString::fromUtf8("Zoë"), 1), QStringLiteral("Zo"));
    // Dropping more than there is gives an empty text. QString's comparison treats null and empty
    // as equal, so this does not tell the two apart.
    EXPECT_EQ(Module1::leftlen(QStringLiteral("ab"), 5), QString());
}

TEST(FileNames, NumbersTypedWithEitherSeparator)
{
    // Reading stops at a second separator, so "1.2.3" is 1.2. The zeros in "10.007" must keep
    // their places, and "-0.5" must keep its sign although its whole part is zero.
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5}, {"3,05", 3.05}, {"-2,25", -2.25}, {"-0.5", -0.5}, {"7", 7},  {"1.2.3", 1.2},
        {"10.007", 10.007}, {"abc", 0}, {"-0.25", -0.25}, {"", 0},       {",5", 0.5},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(Module1::valuef_fromstr(QString::fromLatin1(text)), value) << text;
}

TEST(FileNames, TextResourcesDocumentsAndPlaylistViews)
{
    TestBundle bundle;
    // Asked for before the file exists: a missing resource gives an empty text, not an error.
    EXPECT_EQ(Module1::gettextfile_text(QStringLiteral("credits_mac")), QString());
    QDir().mkpath(bundle.resources() + QStringLiteral("/texts"));
    writeFile(bundle.resources() + QStringLiteral("/texts/credits_mac.txt"), "Thanks to Zoë\nand all\n");
    EXPECT_EQ(Module1::gettextfile_text(QStringLiteral("credits_mac")), QString::fromUtf8("Thanks to Zoë\nand all\n"));
    EXPECT_EQ(Module1::gettextfile_text(QStringLiteral("revision")), QString());

    // Paths are compared, not objects, so two separate items for the same folder still pass.
    EXPECT_EQ(Module1::SpecialFolder_Documents()->NativePath(), platform::SpecialFolder::Documents()->NativePath());
    EXPECT_EQ(Module1::documentsfolderMBS_32767()->NativePath(), platform::SpecialFolder::Documents()->NativePath());

    auto view = New<plitlivie>();
    auto other = New<plitlivie>();
    EXPECT_TRUE(Module1::playlistcomp(view, view));
    EXPECT_TRUE(Module1::playlistcomp(view, other)); // both show no playlist
    view->playlist = New<plitli>();
    // One view has a playlist and the other has none, which counts as different. Sharing the same
    // playlist object below makes them equal again.
    EXPECT_FALSE(Module1::playlistcomp(view, other));
    other->playlist = view->playlist;
    EXPECT_TRUE(Module1::playlistcomp(view, other));
    EXPECT_FALSE(Module1::playlistcomp(view, nullptr));
    EXPECT_TRUE(Module1::kThreee().IsNull() && Module1::k1812().IsNull() && Module1::chill().IsNull());
}

TEST(FolderListings, TheNthVisibleItemInNameOrder)
{
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("listed"));
    for (const char* name : {"b", ".hidden", "a", "B2"})
        writeFile(folder->NativePath() + QLatin1Char('/') + QString::fromLatin1(name), "x");
    const Ref<foitem> wrapped = fomodule::newfoitem(folder);
    // With 1 as the last argument an unlisted folder is not read, so even a valid position gives
    // null. The call with 0 on the next line makes the listing that the later calls use.
    EXPECT_EQ(Module1::brokenpromises_item(wrapped, 1, 1), nullptr); // not listed yet, no refresh
    EXPECT_EQ(Module1::brokenpromises_item(wrapped, 1, 0)->name, QStringLiteral("a"));
    EXPECT_EQ(Module1::brokenpromises_item(wrapped, 2, 1)->name, QStringLiteral("b"));
    // "B2" comes after "a" and "b", so the order ignores letter case; by character code it would
    // come first. ".hidden" takes up no position.
    EXPECT_EQ(Module1::brokenpromises_item(wrapped, 3, 1)->name, QStringLiteral("B2"));
    // Positions run from 1 to the number of visible items, here 3. Both 4 and 0 give null.
    EXPECT_FALSE(Module1::brokenpromises_item(wrapped, 4, 0));
    EXPECT_FALSE(Module1::brokenpromises_item(wrapped, 0, 0));

    // The listing stays until the folder is refreshed from a new wrapper.
    writeFile(folder->NativePath() + QStringLiteral("/0"), "x");
    // The 0 reads a folder only if it has no listing yet, so the new file "0" does not show up
    // here.
    EXPECT_EQ(Module1::brokenpromises_item(wrapped, 1, 0)->name, QStringLiteral("a"));
    // The refresh goes through another wrapper of the same folder, yet the old wrapper sees the
    // result: the listing belongs to the folder, not to the wrapper object.
    Module1::brokenpromises_refresh(New<foitem>(folder));
    EXPECT_EQ(Module1::brokenpromises_item(wrapped, 1, 0)->name, QStringLiteral("0"));
}
