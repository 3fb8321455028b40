// Which playlists of the iTunes library file are kept: the keys that mark
// one of iTunes' own lists and those that clear the mark, in file order,
// and how the items of a playlist are read.
#include "tests/app/libraryimport/itunes/itunestest.h"

#include <optional>

using platform::New;
using platform::Ref;

namespace {

// A library file without tracks whose playlists have these key lines
// (without their indentation) and, where given, these item values.
QByteArray playlistsFile(const std::vector<std::pair<QStringList, std::optional<QStringList>>>& playlists)
{
    // The tabs are part of the data. The reader cuts a key by its position behind a given number
    // of tabs, so the keys of a playlist must stand behind three tabs and those of an item behind
    // five.
    QStringList lines = {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                         QStringLiteral("<!DOCTYPE plist>"),
                         QStringLiteral("<plist version=\"1.0\">"),
                         QStringLiteral("<dict>"),
                         QStringLiteral("\t<key>Major Version</key><integer>1</integer>"),
                         QStringLiteral("\t<key>Tracks</key>"),
                         QStringLiteral("\t<dict>"),
                         QStringLiteral("\t</dict>"),
                         QStringLiteral("\t<key>Playlists</key>"),
                         QStringLiteral("\t<array>")};
    for (const auto& [keys, items] : playlists) {
        lines.append(QStringLiteral("\t\t<dict>"));
        for (const QString& key : keys)
            lines.append(QStringLiteral("\t\t\t") + key);
        // No value leaves the "Playlist Items" key out altogether, while an empty list writes the
        // key with an array of nothing in it. The two are different inputs to the reader.
        if (items) {
            lines.append(QStringLiteral("\t\t\t<key>Playlist Items</key>"));
            lines.append(QStringLiteral("\t\t\t<array>"));
            for (const QString& item : *items) {
                lines.append(QStringLiteral("\t\t\t\t<dict>"));
                lines.append(QStringLiteral("\t\t\t\t\t<key>Track ID</key><integer>%1</integer>").arg(item));
                lines.append(QStringLiteral("\t\t\t\t</dict>"));
            }
            lines.append(QStringLiteral("\t\t\t</array>"));
        }
        lines.append(QStringLiteral("\t\t</dict>"));
    }
    // The empty text at the end makes the join close the file with a line feed.
    lines.append({QStringLiteral("\t</array>"), QStringLiteral("</dict>"), QStringLiteral("</plist>"), QString()});
    return lines.join(QLatin1Char('\n')).toUtf8();
}

// The name goes in as it stands, without XML escaping, so a name with an ampersand or an angle
// bracket would not be valid here. The whole text is also what addAfterItems searches for.
QString nameKey(const char* name) { return QStringLiteral("<key>Name</key><string>%1</string>").arg(QLatin1String(name)); }
QString flagKey(const char* key) { return QStringLiteral("<key>%1</key><true/>").arg(QLatin1String(key)); }
QString kindKey(int kind) { return QStringLiteral("<key>Distinguished Kind</key><integer>%1</integer>").arg(kind); }

using iTunesPlaylistsRead = iTunesImportTest;

// The cases go as playlists into one file that is parsed once, each named after its case, so the
// names that come back tell which were kept. The last key with a say decides: in "Master then kind
// 2" the first key marks and the second clears, so it is kept, while kind 19 after Master clears
// nothing and the playlist is dropped.
TEST_F(iTunesPlaylistsRead, MarksFollowTheKeysInFileOrder)
{
    const struct {
        const char* what;
        QStringList keys;
        bool kept;
    } cases[] = {
        {"plain", {}, true},
        {"Master", {flagKey("Master")}, false},
        {"Music then Purchased Music", {flagKey("Music"), flagKey("Purchased Music")}, true},
        {"Purchased Music then Master", {flagKey("Purchased Music"), flagKey("Master")}, false},
        {"Podcasts", {flagKey("podcasts")}, false},
        {"Party Shuffle", {flagKey("Party Shuffle")}, false},
        {"Audiobooks", {flagKey("Audiobooks")}, false},
        {"kind 2", {kindKey(2)}, true},
        {"Master then kind 2", {flagKey("Master"), kindKey(2)}, true},
        {"kind 7", {kindKey(7)}, false},
        {"kind 7 then Purchased Music", {kindKey(7), flagKey("Purchased Music")}, true},
        {"kind 4", {kindKey(4)}, true},
        {"Master then kind 19", {flagKey("Master"), kindKey(19)}, false},
        {"a key of no meaning", {QStringLiteral("<key>Smart Info</key><data>AQE=</data>")}, true},
    };
    std::vector<std::pair<QStringList, std::optional<QStringList>>> playlists;
    QList<QString> expected;
    for (const auto& c : cases) {
        // The name comes first and the keys under test follow in the order of the case, which is
        // the order being tested.
        playlists.push_back({QStringList{nameKey(c.what)} + c.keys, std::nullopt});
        if (c.kept)
            expected.append(QString::fromLatin1(c.what));
    }
    writeFile(path, playlistsFile(playlists));
    reader->ParseLibraryFile(false, false, false);
    // The comparison covers the order too, and it shows a mark that leaks into the next playlist:
    // "a key of no meaning" follows a dropped one and has no key that could clear a leftover mark.
    EXPECT_EQ(playlistNames(reader->IntiTunesPlaylist), expected);
}

TEST_F(iTunesPlaylistsRead, ItemsAreReadOnlyWhileThePlaylistIsNotMarked)
{
    // A playlist marked at its "Playlist Items" key and cleared after it is
    // kept without items; one marked after its items is dropped.
    QString withLater = QString::fromUtf8(playlistsFile({
        {{nameKey("items"), flagKey("Folder")}, QStringList{"7", "x", "8"}},
        {{nameKey("marked at its items"), flagKey("Master")}, QStringList{"1", "2"}},
        {{nameKey("marked after its items")}, QStringList{"3"}},
        {{nameKey("empty items")}, QStringList{}},
    }));
    // Puts a key line behind the items, which playlistsFile cannot do because it writes the items
    // last. The name must be in the file. As the search text includes the string tags, "items"
    // does not match "marked at its items".
    const auto addAfterItems = [&](const char* name, const QString& key) {
        const qsizetype at = withLater.indexOf(nameKey(name));
        // Two tabs right after the line feed single out the end of the playlist. The dicts of its
        // items close behind four tabs and are passed over. Inserting before that line feed makes
        // the new key the last line of the playlist.
        const qsizetype close = withLater.indexOf(QStringLiteral("\n\t\t</dict>"), at);
        withLater.insert(close, QStringLiteral("\n\t\t\t") + key);
    };
    addAfterItems("marked at its items", flagKey("Purchased Music"));
    addAfterItems("marked after its items", flagKey("Master"));
    writeFile(path, withLater.toUtf8());
    reader->ParseLibraryFile(false, false, false);

    // An assertion that stops the test, since the lines below index the list. With the third
    // playlist dropped, index 2 is "empty items".
    ASSERT_EQ(playlistNames(reader->IntiTunesPlaylist),
              (QList<QString>{QStringLiteral("items"), QStringLiteral("marked at its items"), QStringLiteral("empty items")}));
    const Ref<iTunesPlaylistClass> items = reader->IntiTunesPlaylist[0];
    EXPECT_TRUE(items->IsFolder);
    // The bad item keeps its place as 0 instead of being left out, so the positions of the items
    // after it do not shift.
    EXPECT_EQ(items->ItunesId, (QList<std::int64_t>{7, 0, 8})) << "an item that is no number gives 0";
    // Purchased Music cleared the mark after the array had gone by, and the reader does not go
    // back for the items 1 and 2.
    EXPECT_TRUE(reader->IntiTunesPlaylist[1]->ItunesId.isEmpty()) << "its items were passed over";
    // The playlist before this one was a folder, so this also shows that the folder flag is not
    // carried over.
    EXPECT_FALSE(reader->IntiTunesPlaylist[1]->IsFolder);
    EXPECT_TRUE(reader->IntiTunesPlaylist[2]->ItunesId.isEmpty());
}

TEST_F(iTunesPlaylistsRead, AnEmptySectionGivesNoPlaylistAndPlaylistfOfNoneDoesNothing)
{
    writeFile(path, playlistsFile({}));
    // With true as the second argument the result is looked for in Globals::iTunesPlaylist, while
    // the tests above pass false and look at the reader's own list.
    reader->ParseLibraryFile(false, true, false);
    EXPECT_FALSE(reader->IsParsing);
    EXPECT_TRUE(Globals::iTunesPlaylist.isEmpty());
    // Called with an empty list on purpose: it must neither fail nor add a playlist.
    reader->playlistf();
    EXPECT_TRUE(Globals::iTunesPlaylist.isEmpty());
}

} // namespace
