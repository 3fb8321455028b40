// The exported-playlists file on a temporary library: the bytes an export
// writes, the folder tree an import rebuilds on new identifiers (one entry,
// several, nested folders, repeats written as marker 0), header variants,
// the playlist-document fallback and the messages of files that are not
// exports, and files cut short or crafted to nest without end.
#include "tests/ui/library/librarytabstest.h"

#include "base/common/messagetable.h"
#include "base/dialogs/scriptedwindows.h"
#include "app/library/export/exportmodule.h"
#include "base/records/bmstream.h"
#include "model/records/playlistrecords.h"
#include "base/records/records.h"
#include "platform/binarystream.h"
#include "platform/dictionary.h"
#include "ui/library/filebrowsermodule.h"
#include "model/lists/playlistsaveopts.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <functional>

using platform::New;
using platform::Ref;

namespace {

class ExportFile : public LibraryTabsTest {
protected:
    void SetUp() override
    {
        LibraryTabsTest::SetUp();
        previous = SetWindows(&scripted);
        // The two message texts are set to their own keys, so the tests can compare messages
        // without depending on the real wording.
        for (const char* key : {"unablefile", "notvalid1"})
            Globals::messDict[Globals::RepeatTexts]->SetValue(QString::fromLatin1(key), QString::fromLatin1(key));
        // The chooser answers from the fixture and records each request. It captures this, so
        // TearDown has to remove it before the fixture is gone.
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest& request) -> Ref<platform::FolderItem> {
            requests.append(request);
            // A null file stands for a cancelled chooser.
            return answer.isEmpty() ? nullptr : New<platform::FolderItem>(answer);
        });
        ExportModule::ExportList.clear();
    }
    void TearDown() override
    {
        FileBrowserModule::SetChooser({});
        // These lists are static and would otherwise carry playlists into the next test.
        ExportModule::ExportList.clear();
        ExportModule::writtenplaylistdict.clear();
        SetWindows(previous);
        LibraryTabsTest::TearDown();
    }

    // Adds a playlist or folder to the library. The parent is linked by its UniqueID, and 0 means
    // the top level, so a parent has to exist before its children unless the link is set later.
    static Ref<plitli> add(const QString& name, const Ref<plitli>& parent = nullptr, bool folder = false)
    {
        auto playlist = New<plitli>();
        playlist->Name(name);
        playlist->IsFolder = folder;
        playlist->ParentFolderID = parent ? parent->UniqueID : 0;
        tabmodule::playlistAppend(playlist);
        return playlist;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Exports the playlists through the save chooser, answered with the name.
    QByteArray exportAs(const QString& name, const QList<Ref<plitli>>& playlists)
    {
        ExportModule::ExportList = playlists;
        // The answer stays set after the call, so a test that wants a cancelled chooser has to
        // clear it.
        answer = path(name);
        ExportModule::ExportListToFile();
        QFile file(answer);
        // An export that wrote no file gives empty bytes, which callers check before reading at
        // fixed places.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        // An existing file is overwritten, so one name can serve several cases.
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Imports through the open chooser; the playlists that came in.
    QList<Ref<plitli>> importFrom(const QString& name)
    {
        // New playlists are found by object and not by index or name, because an import sorts the
        // library again and its copies share names with the originals.
        QSet<plitli*> before;
        // uboundPlaylist() is the last index and not a count, hence the <=.
        for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i)
            before.insert(tabmodule::playlist(i).get());
        answer = path(name);
        ExportModule::ImportListFromFile();
        QList<Ref<plitli>> added;
        for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i) {
            if (!before.contains(tabmodule::playlist(i).get()))
                added.append(tabmodule::playlist(i));
        }
        return added;
    }
    // Only the playlists in among are searched, so originals already in the library do not appear
    // in an imported tree.
    static QList<Ref<plitli>> childrenOf(std::int64_t id, const QList<Ref<plitli>>& among)
    {
        QList<Ref<plitli>> children;
        for (const Ref<plitli>& playlist : among)
            if (playlist->ParentFolderID == id)
                children.append(playlist);
        return children;
    }
    // A folder as "name[contents]", a playlist as its name, in library order.
    static QString tree(const Ref<plitli>& playlist, const QList<Ref<plitli>>& among)
    {
        if (!playlist->IsFolder)
            return playlist->Name();
        QStringList parts;
        // Children are written the same way in turn: a folder F holding A and a folder G with B
        // gives "F[A,G[B]]", and an empty folder gives "E[]".
        for (const Ref<plitli>& child : childrenOf(playlist->UniqueID, among))
            parts.append(tree(child, among));
        return playlist->Name() + QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // The imported playlists that hang from none of the others.
    static QList<Ref<plitli>> roots(const QList<Ref<plitli>>& added)
    {
        QList<Ref<plitli>> top;
        for (const Ref<plitli>& playlist : added) {
            // A playlist is inside only if its parent is a folder that came in with it. One that
            // points at a folder already in the library counts as a root.
            const bool inside = std::any_of(added.begin(), added.end(), [&](const Ref<plitli>& other) {
                return other->IsFolder && other->UniqueID == playlist->ParentFolderID;
            });
            if (!inside)
                top.append(playlist);
        }
        return top;
    }
    // Reads one of the file's little-endian numbers at a byte offset. The caller makes sure that
    // four bytes are there.
    static qint32 int32At(const QByteArray& bytes, qsizetype at)
    {
        return qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
    }

    QTemporaryDir dir;
    // The full path the chooser returns. Empty means cancelled.
    QString answer;
    QList<FileBrowserModule::ChooserRequest> requests;
    ScriptedWindows scripted;
    DialogWindows* previous = nullptr;
};

} // namespace

TEST_F(ExportFile, OnePlaylistIsWrittenInTheDocumentedLayout)
{
    const Ref<plitli> warmup = add(QStringLiteral("Warm-up"));
    const QByteArray bytes = exportAs(QStringLiteral("Friday.zmb"), {warmup});
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].mode, 2) << "a save chooser";
    EXPECT_EQ(requests[0].suggestedName, QStringLiteral("Exported Playlists.zmb"));
    ASSERT_GT(bytes.size(), 40);
    // The offsets follow from the sizes: 7 bytes of signature, three 4-byte version numbers at 7,
    // 11 and 15, a 2-byte name length at 19 and the name from 21. "Friday" has 6 letters, so the
    // entry count is at 27, the first marker at 31 and the record at 35.
    EXPECT_EQ(bytes.left(7), QByteArray("QRSTT__"));
    EXPECT_EQ(int32At(bytes, 7), ZEMBRIO_VERSION_MAJOR);
    EXPECT_EQ(int32At(bytes, 11), ZEMBRIO_VERSION_MINOR);
    EXPECT_EQ(int32At(bytes, 15), ZEMBRIO_VERSION_PATCH);
    EXPECT_EQ(qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData() + 19)), 6);
    // The stored name is the file name without its ending.
    EXPECT_EQ(bytes.mid(21, 6), QByteArray("Friday"));
    EXPECT_EQ(int32At(bytes, 27), 1) << "entry count";
    EXPECT_EQ(int32At(bytes, 31), 1) << "marker: a playlist follows";
    EXPECT_EQ(qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(bytes.constData() + 35)), writers::recordMarker);
    // Offset 39 is 4 bytes into the record. The end it gives is the place just behind the record,
    // where the folder flag stands as the last byte, hence the size less 1.
    EXPECT_EQ(int32At(bytes, 39), bytes.size() - 1) << "the record's end counts from the file's first byte";
    EXPECT_EQ(bytes.back(), '\0') << "folder flag, and nothing after it";
    EXPECT_EQ(ExportModule::ExportList.size(), 1) << "the export leaves its list as it was";
}

TEST_F(ExportFile, NothingIsAskedOrWrittenForAnEmptyListOrACancelledChooser)
{
    // An empty list has to return before the chooser is opened.
    exportAs(QStringLiteral("Empty.zmb"), {});
    EXPECT_TRUE(requests.isEmpty());
    ExportModule::ExportList = {add(QStringLiteral("A"))};
    // The empty answer makes the chooser return null, as if it had been cancelled.
    answer.clear();
    ExportModule::ExportListToFile();
    EXPECT_EQ(requests.size(), 1);
    // Hidden files are listed too, so a temporary file left behind would also be found.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ExportFile, ImportRebuildsTheExportedTreeUnderNewFolders)
{
    struct Case {
        const char* savedAs;
        const char* importedAs;
        QStringList picked; // names, in export order
        QString tree;       // what the import makes, from the top folder
        int markerZeroAtTop; // 1: the last entry is a marker 0; -1: not looked at
    };
    // The top folder is named after the file, cut at the first dot, so "Set.2.zmb" gives "Set".
    // When the file counts more than one entry, a second folder inside carries the name stored in
    // the header. Saved as Friday and renamed to Saturday, three playlists come in as
    // "Saturday[Friday[Warm-up,X,Y]]".
    const Case cases[] = {
        {"Friday.zmb", "Friday.zmb", {"Warm-up"}, "Friday[Warm-up]", 0},
        {"Friday.zmb", "Friday.zmb", {"Warm-up", "X", "Y"}, "Friday[Friday[Warm-up,X,Y]]", 0},
        {"Friday.zmb", "Saturday.zmb", {"Warm-up", "X", "Y"}, "Saturday[Friday[Warm-up,X,Y]]", 0},
        {"Set.2.zmb", "Set.2.zmb", {"Warm-up"}, "Set[Warm-up]", 0},
        {"Friday.zmb", "Friday.zmb", {"F"}, "Friday[F[A,G[B]]]", 0},
        // The playlist after its folder is written inside the folder and
        // its own place gets a marker 0.
        {"Friday.zmb", "Friday.zmb", {"F", "A"}, "Friday[Friday[F[A,G[B]]]]", 1},
        // Before its folder it stays at the top; inside, the folder gets the
        // marker 0.
        {"Friday.zmb", "Friday.zmb", {"A", "F"}, "Friday[Friday[A,F[G[B]]]]", 0},
        {"Friday.zmb", "Friday.zmb", {"Warm-up", "Warm-up"}, "Friday[Friday[Warm-up]]", 1},
        {"Friday.zmb", "Friday.zmb", {"E"}, "Friday[E[]]", -1}, // ends in a child count of 0
    };
    const Ref<plitli> f = add(QStringLiteral("F"), nullptr, true);
    const Ref<plitli> b = add(QStringLiteral("B"));
    const Ref<plitli> a = add(QStringLiteral("A"), f);
    const Ref<plitli> g = add(QStringLiteral("G"), f, true);
    // B was added before its folder G existed, so its parent is set afterwards. The library now
    // holds F[A,G[B]] beside the single playlists.
    b->ParentFolderID = g->UniqueID;
    add(QStringLiteral("Warm-up"));
    add(QStringLiteral("X"));
    add(QStringLiteral("Y"));
    add(QStringLiteral("E"), nullptr, true);
    // Finds the first playlist of that name, or null. This works because each case removes its
    // imported copies, which have the same names.
    const auto named = [](const QString& name) {
        for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i)
            if (tabmodule::playlist(i)->Name() == name)
                return tabmodule::playlist(i);
        return Ref<plitli>();
    };
    // Collected before the first import, so the loop can tell an original's id from a new one.
    QSet<std::int64_t> originalIds;
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i)
        originalIds.insert(tabmodule::playlist(i)->UniqueID);

    for (const Case& c : cases) {
        const QString label = c.picked.join(QLatin1Char(',')) + QStringLiteral(" as ") + QString::fromLatin1(c.importedAs);
        QList<Ref<plitli>> picked;
        for (const QString& name : c.picked)
            picked.append(named(name));
        const QByteArray bytes = exportAs(QString::fromLatin1(c.savedAs), picked);
        ASSERT_FALSE(bytes.isEmpty()) << label.toStdString();
        // The entry count follows the stored name, which starts at 21 and ends before the first
        // dot: 27 for "Friday", 24 for "Set".
        EXPECT_EQ(int32At(bytes, 21 + int(QByteArray(c.savedAs).indexOf('.')) ), c.picked.size())
            << "the count includes repeats: " << label.toStdString();
        // For F and then A, A was already written inside F, so its own entry is only a marker 0
        // and the file ends in four zero bytes. An exported empty folder ends in the same bytes
        // through its child count, so that case is not looked at.
        if (c.markerZeroAtTop >= 0)
            EXPECT_EQ(c.markerZeroAtTop == 1, int32At(bytes, bytes.size() - 4) == 0) << label.toStdString();
        // After the rename the file name and the name in the header differ, which shows which
        // folder takes which name.
        if (QString::fromLatin1(c.savedAs) != QString::fromLatin1(c.importedAs))
            ASSERT_TRUE(QFile::rename(path(QString::fromLatin1(c.savedAs)), path(QString::fromLatin1(c.importedAs))));

        const QList<Ref<plitli>> added = importFrom(QString::fromLatin1(c.importedAs));
        const QList<Ref<plitli>> top = roots(added);
        ASSERT_EQ(top.size(), 1) << label.toStdString();
        EXPECT_EQ(tree(top[0], added), c.tree) << label.toStdString();
        EXPECT_EQ(top[0]->ParentFolderID, 0);
        EXPECT_TRUE(top[0]->IsOpen) << label.toStdString();
        for (const Ref<plitli>& playlist : added) {
            EXPECT_FALSE(originalIds.contains(playlist->UniqueID)) << "a new id: " << playlist->Name().toStdString();
            // The inner folder is recognised by sharing the top folder's name, so the renamed case
            // does not reach this check.
            if (playlist != top[0] && playlist->Name() == top[0]->Name() && c.picked.size() > 1)
                EXPECT_FALSE(playlist->IsOpen) << "the inner folder stays closed";
        }
        // Removal runs from the end, so the indexes still to be visited do not move.
        for (std::int64_t i = tabmodule::uboundPlaylist(); i >= 0; --i)
            if (added.contains(tabmodule::playlist(i)))
                tabmodule::PlaylistRemove(i);
        // QFile::rename does not replace an existing file, so nothing is left behind for a later
        // case to collide with.
        QFile::remove(path(QString::fromLatin1(c.importedAs)));
    }
    EXPECT_TRUE(scripted.messages.isEmpty()) << "a successful import shows nothing";
}

TEST_F(ExportFile, HeaderVariantsAndRepeatedImports)
{
    const Ref<plitli> f = add(QStringLiteral("F"), nullptr, true);
    const Ref<plitli> a = add(QStringLiteral("A"), f);
    // A is exported without its folder F, but its record still stores F's id as the parent. The
    // last case below relies on this.
    const QByteArray one = exportAs(QStringLiteral("Friday.zmb"), {a});
    ASSERT_FALSE(one.isEmpty());
    struct Case {
        const char* name;
        std::function<QByteArray(QByteArray)> patch;
        QString tree; // empty: no folder is made
    };
    // The signature is read in any case, and a different major version, 99 here, does not stop the
    // import. Cutting at 27 and adding four zero bytes leaves a header with a count of 0, so only
    // the folder is made. With the name ".zmb" nothing stands before the dot and there is no
    // folder at all. The explicit length 4 keeps the zero bytes, at which the text would otherwise
    // end.
    const Case cases[] = {
        {"Friday.zmb", [](QByteArray b) { return b.replace(0, 7, "qrstt__"); }, "Friday[A]"},
        {"Friday.zmb", [](QByteArray b) { return b.replace(7, 4, QByteArray("\x63\0\0\0", 4)); }, "Friday[A]"},
        {"Friday.zmb", [](QByteArray b) { return b.left(27) + QByteArray(4, '\0'); }, "Friday[]"},
        {".zmb", [](QByteArray b) { return b; }, QString()},
    };
    for (const Case& c : cases) {
        write(QString::fromLatin1(c.name), c.patch(one));
        const QList<Ref<plitli>> added = importFrom(QString::fromLatin1(c.name));
        if (c.tree.isEmpty()) {
            // Only A comes in, and its parent is the original F, which is still in the library.
            ASSERT_EQ(added.size(), 1) << c.name;
            EXPECT_EQ(added[0]->Name(), QStringLiteral("A"));
            EXPECT_EQ(added[0]->ParentFolderID, f->UniqueID) << "without a folder it keeps the stored parent";
        } else {
            // Imports of earlier cases stay in the library, but importFrom() returns only the new
            // playlists.
            const QList<Ref<plitli>> top = roots(added);
            ASSERT_EQ(top.size(), 1) << c.name;
            EXPECT_EQ(tree(top[0], added), c.tree) << c.name;
        }
    }
    // The same file twice: two copies with ids of their own.
    write(QStringLiteral("Friday.zmb"), one);
    const QList<Ref<plitli>> first = importFrom(QStringLiteral("Friday.zmb"));
    const QList<Ref<plitli>> second = importFrom(QStringLiteral("Friday.zmb"));
    // Each import brings the folder and A.
    ASSERT_EQ(first.size(), 2);
    ASSERT_EQ(second.size(), 2);
    QSet<std::int64_t> ids;
    for (const Ref<plitli>& playlist : first + second)
        ids.insert(playlist->UniqueID);
    // Four different ids mean that no playlist shares one with its own import or with the other.
    EXPECT_EQ(ids.size(), 4);
    EXPECT_EQ(tree(roots(second)[0], second), QStringLiteral("Friday[A]"));
}

TEST_F(ExportFile, FilesThatAreNoExportsAreTriedAsDocumentsOrRefused)
{
    // A playlist document: its marker, then the document record.
    {
        auto document = New<playlistSaveOpts>();
        // The list gets no name here, so the "Set.2" expected below can only come from the file
        // name. For a document only the last ending is cut off, unlike the folder name of an
        // export.
        document->list = New<plitli>();
        const Ref<platform::BinaryStream> out =
            platform::BinaryStream::Create(platform::FolderItem(path(QStringLiteral("Set.2.zpl"))), true);
        ASSERT_TRUE(out);
        // The byte order has to be set before the first write, because it applies to the numbers
        // written after it.
        out->SetLittleEndian(true);
        writers::WriteString(out, QStringLiteral("zembrioplaylist"));
        writers::wplitliSave(Module1::newbmstream(out), document);
        // Closed before the import opens the same file, so that it finds the whole document.
        out->Close();
    }
    write(QStringLiteral("notes.txt"), "hello, this is no playlist");
    struct Case {
        const char* name;
        QStringList added;
        QStringList messages;
    };
    // A file that is neither an export nor a document gives two messages, one from each attempt. A
    // missing file gives only the message that it cannot be opened.
    const Case cases[] = {
        {"Set.2.zpl", {"Set.2"}, {}},
        {"notes.txt", {}, {"Not a valid Zembrio playlist file!", "notvalid1"}},
        {"missing.zmb", {}, {"unablefile"}},
    };
    for (const Case& c : cases) {
        // Each case counts only its own messages.
        scripted.messages.clear();
        const QList<Ref<plitli>> added = importFrom(QString::fromLatin1(c.name));
        QStringList names, shown;
        for (const Ref<plitli>& playlist : added) {
            names.append(playlist->Name());
            EXPECT_EQ(playlist->ParentFolderID, 0) << "no folder is made";
        }
        for (const Ref<MessageWindow>& message : scripted.messages)
            shown.append(message->text);
        EXPECT_EQ(names, c.added) << c.name;
        EXPECT_EQ(shown, c.messages) << c.name;
    }
}

TEST_F(ExportFile, CutFilesEndAtTheDamageWithWhatWasComplete)
{
    const Ref<plitli> f = add(QStringLiteral("F"), nullptr, true);
    add(QStringLiteral("A"), f);
    const Ref<plitli> g = add(QStringLiteral("G"), f, true);
    add(QStringLiteral("B"), g);
    const Ref<plitli> w = add(QStringLiteral("Warm-up"));
    const QByteArray whole = exportAs(QStringLiteral("Friday.zmb"), {f, w});
    const qsizetype all = importFrom(QStringLiteral("Friday.zmb")).size();
    // Five playlists and folders were written. Two picks also bring the top folder and the inner
    // folder, which makes seven.
    ASSERT_EQ(all, 2 + 5);
    // The names in the export, and "Cut" for the top folder, which takes its name from the cut
    // file.
    const QSet<QString> known{"Cut", "Friday", "F", "A", "G", "B", "Warm-up"};
    qsizetype previousCount = 0;
    // Steps of 13 bytes put cuts in the header, inside records and between them. The first two, at
    // 13 and 26, fall within the 27 bytes before the entry count.
    for (qsizetype cut = 13; cut < whole.size(); cut += 13) {
        write(QStringLiteral("Cut.zmb"), whole.left(cut));
        const QList<Ref<plitli>> added = importFrom(QStringLiteral("Cut.zmb"));
        EXPECT_LE(added.size(), all) << "cut at " << cut;
        // Anything read before the damage must still be read when the piece is longer, so the
        // number can only stay or grow.
        EXPECT_GE(added.size(), previousCount) << "a longer piece never gives less, cut at " << cut;
        previousCount = added.size();
        for (const Ref<plitli>& playlist : added)
            EXPECT_TRUE(known.contains(playlist->Name())) << "nothing made up: " << playlist->Name().toStdString() << " at " << cut;
    }
    // This is the count of the longest piece. More than 2 means that at least one record came in
    // besides the top and inner folders.
    EXPECT_GT(previousCount, 2) << "the pieces before the damage came in";
}

TEST_F(ExportFile, NestingDeeperThanTheLimitIsRefused)
{
    // One empty folder's entry, repeated inside itself 300 times, each record
    // framed at its own place; the innermost claims more children than any
    // file holds.
    const Ref<plitli> d = add(QStringLiteral("D"), nullptr, true);
    const QByteArray one = exportAs(QStringLiteral("D.zmb"), {d});
    // 21 bytes up to the name, 1 for the name "D" and 4 for the entry count.
    const qsizetype headerSize = 21 + 1 + 4;
    // Cuts out the bare record: the 4-byte marker in front and 5 bytes at the end, the folder flag
    // and the child count, are left off.
    const QByteArray record = one.mid(headerSize + 4, one.size() - headerSize - 4 - 5);
    ASSERT_EQ(qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(record.constData())), writers::recordMarker);
    QByteArray crafted = one.left(headerSize);
    const auto int32 = [](qint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, reinterpret_cast<uchar*>(bytes.data()));
        return bytes;
    };
    const int levels = 300;
    for (int level = 0; level < levels; ++level) {
        // Each level works on a copy, so the template keeps its original bytes.
        QByteArray framed = record;
        // The record's end is stored 4 bytes into it and counts from the start of the file. It is
        // therefore the size so far plus 4 for the marker plus the record, and has to be worked
        // out before the level is appended.
        framed.replace(4, 4, int32(qint32(crafted.size() + 4 + record.size())));
        // One level is a marker 1, the record, a folder flag of 1 and a child count. A count of 1
        // makes the next level its child, so the levels nest simply by following one another.
        crafted += int32(1) + framed + QByteArray(1, '\1') + int32(level + 1 < levels ? 1 : 0x7fffffff);
    }
    write(QStringLiteral("Deep.zmb"), crafted);
    const QList<Ref<plitli>> added = importFrom(QStringLiteral("Deep.zmb"));
    // With the limit at 256 that makes 258 of the 301 folders a full read would give.
    EXPECT_EQ(added.size(), 1 + ExportModule::maxNesting + 1) << "the top folder and levels 0 to 256";
}

TEST_F(ExportFile, AnImportMakesItsFolderTheSourceListsCurrentRow)
{
    // The panel has to exist before the import, since the checks read its rows.
    withSourcesPanel();
    const Ref<plitli> warmup = add(QStringLiteral("Warm-up"));
    add(QStringLiteral("Zebra"));
    exportAs(QStringLiteral("Friday.zmb"), {warmup});
    // Clears what adding and exporting caused, so reloaded() below reports only on the import.
    forgetRows();
    const QList<Ref<plitli>> added = importFrom(QStringLiteral("Friday.zmb"));
    const QList<Ref<plitli>> top = roots(added);
    ASSERT_EQ(top.size(), 1);
    EXPECT_TRUE(reloaded());
    const std::int64_t row = mawra::playlistmenuc->listnPlaylist(top[0]);
    EXPECT_GT(row, 0) << "the new folder has a row";
    // The new folder is not only listed but also the selected row.
    EXPECT_EQ(mawra::playlistmenuc->listn(), row);
    QStringList order;
    for (std::int64_t i = 0; i <= tabmodule::uboundPlaylist(); ++i)
        order.append(tabmodule::playlist(i)->Name());
    // The import brings "Friday" and a second "Warm-up". Without sorting, playlists added at the
    // end would stand behind "Zebra".
    EXPECT_EQ(order, QStringList({"Friday", "Warm-up", "Warm-up", "Zebra"})) << "the playlists are sorted again";
}
