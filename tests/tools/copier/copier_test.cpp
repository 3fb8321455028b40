// The playlist file copier on a scratch library: the names it gives (table),
// copies and links of a 12-entry playlist, names that must not leave the
// chosen folder, the missing-file report, playlist folders, a folder that
// cannot be made, Cancel, and items that exist never being replaced. A grab
// of the window while it copies.
#include "copiertest.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/thread.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/library/copier/copierfiles.h"
#include "ui/library/copier/filecopierwin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <unistd.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

struct Entry {
    QString artist;
    QString title;
    QString file; // empty: the entry has no file
};

// Each test works in its own src and dest folders under root. run() is prepared(), Start() and
// finish() in one; tests that have to look at or change the window between those steps call them
// separately.
class Copier : public copiertest::Fixture {
protected:
    void SetUp() override
    {
        copiertest::Fixture::SetUp();
        root = scratchFolder("copier").NativePath();
        QDir().mkpath(root + "/src");
        QDir().mkpath(root + "/dest");
        dest = New<FolderItem>(root + "/dest");
    }

    // A playlist of the library whose entries play files of src/.
    Ref<plitli> playlist(const QString& name, const QList<Entry>& entries, std::int64_t id = 0,
                         std::int64_t parent = 0)
    {
        auto list = New<plitli>();
        list->Name(name);
        list->UniqueID = id;
        list->ParentFolderID = parent;
        for (const Entry& e : entries) {
            // An entry without a file still gets a path, but nothing is written there, so the
            // copier finds it missing.
            const QString path = root + "/src/" + (e.file.isEmpty() ? "missing-" + e.title : e.file);
            // The contents carry the title, so comparing bytes shows whether the right source
            // ended up under a name.
            if (!e.file.isEmpty())
                writeFile(path, ("audio of " + e.title).toUtf8());
            auto song = New<Song>();
            song->titlevalue = e.title;
            song->artist(e.artist);
            song->path(FolderItem(path).URLPath());
            list->itemvalue.append(New<plit>(song));
        }
        // Playlists stay in the library for the rest of the test. Children are tied to their
        // folder through ParentFolderID alone; the folder object isn't given them.
        tabmodule::curlibp()->playlist.append(list);
        return list;
    }
    // Titles and files count from 1: numbered(2) gives T1 with s1.mp3 and T2 with s2.mp3.
    static QList<Entry> numbered(int count)
    {
        QList<Entry> out;
        for (int i = 1; i <= count; ++i)
            out.append({"A", QString("T%1").arg(i), QString("s%1.mp3").arg(i)});
        return out;
    }
    // A copier window made as its opener does, not yet started.
    Ref<filecopierwin> prepared(const Ref<plitli>& list, std::int64_t mode)
    {
        auto copier = New<filecopierwin>();
        // In the tests below, 2 makes copies and 1 makes symbolic links.
        copier->mode = mode;
        copier->dest = dest;
        copier->pli = list;
        copier->Construct();
        copier->Show();
        return copier;
    }
    // Runs the worker to its end and carries out its requests, which close
    // the window.
    void finish(const Ref<filecopierwin>& copier)
    {
        QElapsedTimer waited;
        waited.start();
        // The window closes only when the worker's queued requests are carried out, so the loop
        // calls timed() itself between sleeps. The 10000 ms bound turns a run that hangs into a
        // failure.
        while (!copier->closed && waited.elapsed() < 10000) {
            platform::SleepYielding(1);
            Globals::threadsuip->timed();
        }
        // ASSERT_TRUE returns from the enclosing function, which therefore has to be void. It
        // leaves only finish(), so a caller still goes on after a failure here.
        ASSERT_TRUE(copier->closed) << "the run closes its window";
        settle();
    }
    // The window object is returned so that tests can read its counters after it has closed.
    Ref<filecopierwin> run(const Ref<plitli>& list, std::int64_t mode)
    {
        const Ref<filecopierwin> copier = prepared(list, mode);
        copier->Start();
        finish(copier);
        return copier;
    }
    QStringList listing(const QString& sub) const
    {
        // Hidden and System are included so that leftover dot files and links without a target
        // show up too; a plain listing would pass over them.
        return QDir(root + "/dest/" + sub).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                     QDir::Name);
    }
    QStringList reports() const
    {
        QStringList out;
        for (const Ref<MessageWindow>& message : scripted.messages)
            out.append(message->text);
        return out;
    }

    QString root;
    Ref<FolderItem> dest;
};

TEST_F(Copier, NamesArePaddedCleanedAndKeepTheSourcesExtension)
{
    // The number is padded to the digits of the count: 3 of 12 gives 03, 7 of 100 gives 007, and 9
    // of 9 stays 9. Without an artist the title is dropped as well. Only the last extension is
    // kept, and a source name without a dot, such as "track", serves whole as the extension.
    const struct {
        std::int64_t number, count;
        QString artist, title, source, name;
    } cases[] = {
        {3, 12, "A", "B", "x.mp3", "03 A - B.mp3"},
        {3, 12, "", "B", "x.mp3", "03 .mp3"},
        {1, 5, "A", "B", "track", "1 A - B.track"},
        {9, 9, "A", "B", "x.aiff", "9 A - B.aiff"},
        {10, 10, "A", "B", "x.mp3", "10 A - B.mp3"},
        {7, 100, "A", "B", "x.y.m4a", "007 A - B.m4a"},
        {1, 1, "AC/DC", "Intro: Part 1", "x.mp3", "1 ACDC - Intro Part 1.mp3"},
        {2, 2, QString("N") + QChar(0) + "ul", "T", "x.mp3", "2 Nul - T.mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(copierfiles::entryName(c.number, c.count, c.artist, c.title, c.source), c.name) << c.name;

    // Slashes and colons are removed rather than replaced, so "../x" becomes the harmless-looking
    // single name "..x". What is left empty, or as one or two dots alone, becomes "Untitled",
    // since those dots would name the folder itself or its parent.
    const struct {
        QString name, clean;
    } folders[] = {{"Party", "Party"}, {"../x", "..x"}, {"..", "Untitled"}, {".", "Untitled"},
                   {"", "Untitled"}, {"/", "Untitled"}, {"AC/DC: Live", "ACDC Live"}};
    for (const auto& f : folders)
        EXPECT_EQ(copierfiles::cleanName(f.name), f.clean) << f.name;
    // The hyphen goes and leaves two spaces behind; the ö is kept, while the ó and the question
    // mark are dropped.
    EXPECT_EQ(copierfiles::reducedName("03 Björk - Jóga?.mp3"), QStringLiteral("03 Björk  Jga.mp3"));
}

TEST_F(Copier, CopiesAndLinksTwelveEntriesIntoThePlaylistsFolder)
{
    QList<Entry> entries = numbered(12);
    // A slash and a colon in the first entry, to show that they neither split the path nor reach
    // the file name.
    entries[0] = {"AC/DC", "Intro: Part 1", "intro.mp3"};
    const Ref<plitli> list = playlist("Mix", entries);
    QStringList expected;
    expected.append("01 ACDC - Intro Part 1.mp3");
    // Pads to two digits, as the copier does for twelve entries: 2 gives "02 A - T2.mp3".
    for (int i = 2; i <= 12; ++i)
        expected.append(QString("%1 A - T%2.mp3").arg(i, 2, 10, QChar('0')).arg(i));
    expected.sort();

    // Copies come first and take the folder name "Mix"; the links then find it in use and go to
    // "Mix_2".
    for (const std::int64_t mode : {2, 1}) {
        SCOPED_TRACE(mode);
        const Ref<filecopierwin> copier = run(list, mode);
        const QString folder = mode == 2 ? "Mix" : "Mix_2";
        EXPECT_EQ(listing(""), mode == 2 ? QStringList{"Mix"} : QStringList({"Mix", "Mix_2"}))
            << "the artist \"AC/DC\" makes no sub-folder";
        EXPECT_EQ(listing(folder), expected) << "no temporary file stays";
        EXPECT_EQ(copier->maxer, 12);
        EXPECT_EQ(copier->poser, 12);
        for (int i = 0; i < 12; ++i) {
            // The two-digit numbers make the sorted listing follow the playlist, so position i in
            // it belongs to entry i.
            const QFileInfo made(root + "/dest/" + folder + "/" + listing(folder)[i]);
            // Entry 0 was replaced above; the others came from numbered(), whose files count from
            // 1, so entry 1 plays s2.mp3.
            const QString source = root + "/src/" + (i == 0 ? QString("intro.mp3") : QString("s%1.mp3").arg(i + 1));
            EXPECT_EQ(made.isSymLink(), mode == 1) << made.fileName().toStdString();
            if (mode == 1) {
                EXPECT_EQ(made.symLinkTarget(), source);
            }
            // Reading follows a link to its target, so the same comparison holds for both modes.
            EXPECT_EQ(fileBytes(made.filePath()), fileBytes(source)) << made.fileName().toStdString();
        }
    }
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(Copier, PlaylistNamesStayInsideTheChosenFolder)
{
    // The cases share one dest and depend on their order: ".." takes "Untitled", so the empty name
    // after it gets "Untitled_2", and the second "Party" gets "Party_2".
    const struct {
        QString name, folder, renamed;
    } cases[] = {
        {"../x", "..x", "../x"},
        {"..", "Untitled", ".."},
        {"", "Untitled_2", "Untitled"},
        {"Party", "Party", "Party"},
        {"Party", "Party_2", "Party"},
        {"a/b", "ab", "a/b"},
    };
    // Taken before the first run and compared after the last, so a folder that escaped through
    // ".." would show up as a new item beside src and dest.
    const QStringList outside = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const auto& c : cases) {
        const Ref<plitli> list = playlist(c.name, {{"A", "B", "one.mp3"}});
        run(list, 2);
        EXPECT_TRUE(QFileInfo::exists(root + "/dest/" + c.folder + "/1 A - B.mp3")) << c.name;
        EXPECT_EQ(list->Name(), c.renamed) << "only an empty name becomes the playlist's own";
    }
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), outside);
    // One folder for each of the six cases, so none was merged into an earlier one.
    EXPECT_EQ(listing("").size(), 6);
}

TEST_F(Copier, MissingFilesAreReportedAfterTheRun)
{
    const Ref<plitli> list = playlist("Gaps", {{"A", "One", "1.mp3"},
                                               {"A", "Two", ""},
                                               {"A", "Three", "3.mp3"},
                                               {"A", "Four", ""},
                                               {"A", "Five", "5.mp3"}});
    run(list, 2);
    // Files keep their place in the playlist as their number, so the missing second and fourth
    // entries leave gaps instead of moving the later ones up.
    EXPECT_EQ(listing("Gaps"), QStringList({"1 A - One.mp3", "3 A - Three.mp3", "5 A - Five.mp3"}));
    // A single message lists the missing titles, one per line in playlist order.
    EXPECT_EQ(reports(), QStringList{"File Not Found:\nTwo\nFour\n"});

    // Nothing found: no folder, and every entry in the report.
    scripted.messages.clear();
    run(playlist("Gone", {{"A", "X", ""}, {"A", "Y", ""}}), 1);
    EXPECT_FALSE(QFileInfo::exists(root + "/dest/Gone"));
    EXPECT_EQ(reports(), QStringList{"File Not Found:\nX\nY\n"});
}

TEST_F(Copier, APlaylistFolderGetsASubFolderPerChild)
{
    // The folder's own entries are its children's; they are counted, not
    // copied from the folder itself.
    const Ref<plitli> set = playlist("Set", {{"A", "a1", "a1.mp3"}, {"B", "b1", "b1.mp3"}}, 7);
    set->IsFolder = true;
    // "A" and "B" name 7, the folder's id, as their parent. "Other" has parent 0 and must not
    // appear in the result.
    playlist("A", {{"A", "a1", "a1.mp3"}}, 8, 7);
    playlist("Other", {{"C", "c1", "c1.mp3"}}, 9, 0);
    playlist("B", {{"B", "b1", "b1.mp3"}, {"B", "b2", ""}}, 10, 7);
    const Ref<filecopierwin> copier = run(set, 1);
    EXPECT_EQ(listing(""), QStringList{"Set"});
    EXPECT_EQ(listing("Set"), QStringList({"A", "B"}));
    // Numbering starts again in each sub-folder and is padded for that child's own count.
    EXPECT_EQ(listing("Set/A"), QStringList{"1 A - a1.mp3"});
    EXPECT_EQ(listing("Set/B"), QStringList{"1 B - b1.mp3"});
    // The folder's own 2 entries, 1 in "A" and 2 in "B" make 5. The position ends at 2, matching
    // the two links made.
    EXPECT_EQ(copier->maxer, 5);
    EXPECT_EQ(copier->poser, 2);
    EXPECT_EQ(reports(), QStringList{"File Not Found:\nb2\n"});
}

TEST_F(Copier, AFolderThatCannotBeMadeStopsTheRunWithoutAReport)
{
    writeFile(root + "/plain", "not a folder");
    const Ref<plitli> list = playlist("Mix", {{"A", "B", "b.mp3"}, {"A", "Gone", ""}});
    const Ref<filecopierwin> copier = prepared(list, 2);
    // Replaces the folder set by prepared() with a plain file, in which no sub-folder can be made.
    copier->dest = New<FolderItem>(root + "/plain");
    copier->Start();
    QElapsedTimer waited;
    waited.start();
    // Waits for at least 50 ms, so that a worker that hasn't begun yet isn't taken for one that
    // has ended. Nothing calls timed() here, which leaves the requests pending to be looked at.
    while (copier->running() || waited.elapsed() < 50)
        platform::SleepYielding(1);
    QList<std::int64_t> kinds;
    for (const Ref<threadsuiclassitem>& item : Globals::threadsuip->pending()) {
        kinds.append(item->index);
        if (item->index == 7) {
            EXPECT_EQ(item->strval, QStringLiteral("errcref"));
        }
    }
    // The whole list is compared, order included: an error request, then 14, and nothing for the
    // missing second entry.
    EXPECT_EQ(kinds, QList<std::int64_t>({7, 14}));
    // Only now are the pending requests carried out, which closes the window.
    finish(copier);
    EXPECT_TRUE(copier->gancelled);
}

TEST_F(Copier, CancelStopsTheRunAndDropsTheReport)
{
    // The missing entry comes first, so a run that wasn't cancelled would have something to
    // report.
    const Ref<plitli> list = playlist("Mix", {{"A", "Gone", ""}, {"A", "B", "b.mp3"}, {"A", "C", "c.mp3"}});
    const Ref<filecopierwin> copier = prepared(list, 2);
    EXPECT_EQ(copier->window()->size(), QSize(337, 145));
    EXPECT_EQ(copier->text->TextValue, QStringLiteral("Copying files..."));
    EXPECT_EQ(copier->progressBar->maximum, 1.0);
    EXPECT_EQ(copier->progressBar->value, 0.0);
    EXPECT_EQ(QPoint(int(copier->cancelb->lef), int(copier->cancelb->topp)), QPoint(247, 115));
    // Set by hand to a third of the way for the picture, as no worker is running yet; the starting
    // values 1 and 0 are put back afterwards.
    copier->progressBar->maximum = 3;
    copier->progressBar->value = 1;
    copier->Main->DrawAll(nullptr, false, 0);
    guitest::saveScreen(copiertest::label, QStringLiteral("copier"), grab(copier->window()));
    copier->progressBar->maximum = 1;
    copier->progressBar->value = 0;

    // Pressed before the worker's first turn: it stops after the first
    // entry whose file it finds.
    click(copier->Main->canvas(), *copier->cancelb);
    EXPECT_TRUE(copier->gancelled);
    copier->Start();
    finish(copier);
    // The listing is of dest itself, so this also shows that no playlist folder was made.
    EXPECT_TRUE(listing("").isEmpty()) << "stopped after the first entry found";
    EXPECT_TRUE(reports().isEmpty()) << "no report after a cancel";
}

TEST_F(Copier, ExistingItemsAreNeverReplaced)
{
    const QString in = root + "/dest";
    writeFile(in + "/a.mp3", "old");
    // A link whose target doesn't exist. QFileInfo::exists() follows links and answers false for
    // it, so a check by that alone would take the name for free.
    ASSERT_EQ(::symlink((root + "/nowhere").toUtf8().constData(), (in + "/b.mp3").toUtf8().constData()), 0);
    writeFile(root + "/src/new.mp3", "new");
    const auto source = New<FolderItem>(root + "/src/new.mp3");

    const Ref<FolderItem> copied = copierfiles::makeCopy(source, dest, "a.mp3");
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->Name(), QStringLiteral("a_2.mp3"));
    const Ref<FolderItem> linked = copierfiles::makeLink(source, dest, "b.mp3");
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->Name(), QStringLiteral("b_2.mp3")) << "a dangling link holds its name too";
    // "a.mp3" and "a_2.mp3" are both in use by now, so the folder gets 3. Files and folders share
    // one set of names, and the number goes before the extension even for a folder.
    const Ref<FolderItem> folder = copierfiles::makeFolder(dest, "a.mp3");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->Name(), QStringLiteral("a_3.mp3"));
    EXPECT_EQ(fileBytes(in + "/a.mp3"), QByteArray("old"));
    EXPECT_EQ(fileBytes(in + "/a_2.mp3"), QByteArray("new"));
    // The old link still points where it did, so it was neither replaced nor written through.
    EXPECT_EQ(QFileInfo(in + "/b.mp3").symLinkTarget(), root + "/nowhere");
    // A source that doesn't exist gives an empty reference, and the listing below has no "c.mp3".
    EXPECT_FALSE(copierfiles::makeCopy(New<FolderItem>(root + "/src/none.mp3"), dest, "c.mp3"));
    EXPECT_EQ(listing(""), QStringList({"a.mp3", "a_2.mp3", "a_3.mp3", "b.mp3", "b_2.mp3"}))
        << "a failed copy leaves no temporary file";
}

} // namespace
