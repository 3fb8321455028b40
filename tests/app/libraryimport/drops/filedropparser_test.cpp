// Files and folders made into entries: the breadth-first scan and its order,
// hidden files and linked folders left out, the stop request ending the scan
// and the processing, known songs reused, and a drop's depth limit.
#include "tests/app/libraryimport/drops/dropfixture.h"

#include "app/library/import/drops/filedropparser.h"
#include "platform/gui/dragitem.h"
#include "base/files/filelistmbsv.h"

#include <QStringList>

#include <algorithm>

using platform::FolderItem;
using platform::Ref;

namespace {

class FileDrops : public DropFixture {
protected:
    static QStringList foundNames(const FileDropParser& parser)
    {
        QStringList names;
        for (qsizetype i = 0; i < parser.foundCount(); ++i)
            names.append(parser.found(i) ? parser.found(i)->Name() : QStringLiteral("<none>"));
        return names;
    }
    static QStringList entryNames(const QList<Ref<plit>>& entries)
    {
        QStringList names;
        for (const Ref<plit>& entry : entries)
            names.append(entry->oso->filename);
        return names;
    }
};

// A folder holding a1, the folder B (with b1), a2, a hidden ".x.wav" and a
// link back to its parent, handed over with a file, a missing item and a
// text file: the scan ends, finds the folder's files first, then the file,
// then B's file, and posts 1 and one 4 per find.
TEST_F(FileDrops, FolderScanIsBreadthFirstAndEndsDespiteALinkToTheParent)
{
    wave(QStringLiteral("A/a1.wav"));
    wave(QStringLiteral("A/B/b1.wav"));
    wave(QStringLiteral("A/a2.wav"));
    wave(QStringLiteral("A/.x.wav"));
    wave(QStringLiteral("c.wav"));
    text(QStringLiteral("notes.txt"));
    ASSERT_TRUE(QFile::link(root, at(QStringLiteral("A/up"))));

    FileDropParser parser;
    const QList<Ref<FolderItem>> chosen = {item(QStringLiteral("A")), item(QStringLiteral("c.wav")), nullptr,
                                           item(QStringLiteral("missing")), item(QStringLiteral("notes.txt"))};
    ASSERT_TRUE(runBounded([&] { parser.ParseFileFolderMultiple(chosen); }));
    EXPECT_EQ(foundNames(parser), (QStringList{"a1.wav", "a2.wav", "c.wav", "b1.wav"}));
    // Files inside a folder are kept as (listing, position); handed-over
    // files directly.
    EXPECT_FALSE(parser.filesf[0]);
    ASSERT_TRUE(parser.FilesFileList[0]);
    EXPECT_EQ(parser.FilesFileList[0].get(), parser.FilesFileList[1].get());
    EXPECT_EQ(parser.FilesFileList[0]->name(parser.FilesIndex[1]), QStringLiteral("a2.wav"));
    EXPECT_TRUE(parser.filesf[2]);
    EXPECT_FALSE(parser.FilesFileList[2]);
    EXPECT_EQ(posted(), (std::vector<Posted>{{1, false, 0}, {4, false, 0}, {4, false, 0}, {4, false, 0},
                                             {4, false, 0}}));
    EXPECT_EQ(parser.Ubound(), -1);

    // Finishing makes every found file a library song.
    parser.FinishFinding();
    parser.Finish(true);
    EXPECT_EQ(entryNames(parser.addeditems), (QStringList{"a1.wav", "a2.wav", "c.wav", "b1.wav"}));
    EXPECT_EQ(parser.Ubound(), 3);
    EXPECT_EQ(parser.Items(2)->oso->filename, QStringLiteral("c.wav"));
    EXPECT_EQ(parser.foundCount(), 0);
    EXPECT_TRUE(inLibrary(QStringLiteral("A/B/b1.wav")));
    EXPECT_FALSE(inLibrary(QStringLiteral("A/.x.wav")));
    const std::vector<Posted> all = posted();
    ASSERT_EQ(all.size(), 5u + 1 + 1 + 4);
    EXPECT_EQ(all[5], (Posted{4, true, 0}));
    EXPECT_EQ(all[6], (Posted{6, false, 4}));
    for (std::size_t i = 7; i < all.size(); ++i)
        EXPECT_EQ(all[i], (Posted{5, false, 0}));
}

// A folder met again, handed over twice, inside another one handed over or
// through a link handed over, is walked once; a link inside a folder that
// leads nowhere is passed over like a file of another kind.
TEST_F(FileDrops, FolderScanWalksEachFolderOnceAndPassesOverDanglingLinks)
{
    wave(QStringLiteral("W/a.wav"));
    wave(QStringLiteral("W/S/b.wav"));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("nothing.wav")), at(QStringLiteral("W/gone.wav"))));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("W")), at(QStringLiteral("L"))));

    FileDropParser parser;
    const QList<Ref<FolderItem>> chosen = {item(QStringLiteral("W")), item(QStringLiteral("L")),
                                           item(QStringLiteral("W/S")), item(QStringLiteral("W"))};
    ASSERT_TRUE(runBounded([&] { parser.ParseFileFolderMultiple(chosen); }));
    EXPECT_EQ(foundNames(parser), (QStringList{"a.wav", "b.wav"}));
    const std::vector<Posted> all = posted();
    EXPECT_EQ(std::count(all.begin(), all.end(), Posted{4, false, 0}), 2);
}

// A stop request ends the scan after the folder entry at hand and Finish
// after the first entry it makes; the found list is emptied either way.
TEST_F(FileDrops, StopRequestEndsTheScanAndKeepsAtMostTheFirstEntry)
{
    for (int i = 1; i <= 5; ++i)
        wave(QStringLiteral("many/a%1.wav").arg(i));
    wave(QStringLiteral("many/sub/deep.wav"));
    const struct {
        const char* what;
        bool stopScan;
        bool stopFinish;
        qsizetype found;
        qsizetype entries;
    } cases[] = {
        {"stop before the scan", true, true, 1, 1},
        {"stop before finishing", false, true, 6, 1},
        {"no stop", false, false, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tabmodule::trackdict()->Clear();
        FileDropParser parser;
        Globals::StopFileImportThread = c.stopScan;
        parser.ParseFileFolderMultiple({item(QStringLiteral("many"))});
        EXPECT_EQ(parser.foundCount(), c.found);
        Globals::StopFileImportThread = c.stopFinish;
        parser.Finish(false);
        EXPECT_EQ(parser.addeditems.size(), c.entries);
        EXPECT_EQ(parser.Ubound(), c.entries - 1);
        EXPECT_EQ(parser.addeditems.first()->oso->filename, QStringLiteral("a1.wav"));
        EXPECT_EQ(parser.foundCount(), 0);
        EXPECT_TRUE(parser.FilesFileList.isEmpty());
        EXPECT_TRUE(parser.FilesIndex.isEmpty());
    }
}

// A found file that is gone by the time it is processed leaves no trace:
// no entry, no processed step; under a stop request the first file that
// does yield an entry is still taken.
TEST_F(FileDrops, FilesGoneBeforeFinishingLeaveNoTrace)
{
    for (const char* name : {"v/a.wav", "v/b.wav", "v/c.wav"})
        wave(QString::fromLatin1(name));
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stop asked" : "no stop");
        tabmodule::trackdict()->Clear();
        Globals::threadsuip = platform::New<threadsuiclass>();
        FileDropParser parser;
        parser.ParseFileFolderMultiple({item(QStringLiteral("v"))});
        ASSERT_EQ(parser.foundCount(), 3);
        ASSERT_TRUE(QFile::rename(at(QStringLiteral("v/a.wav")), at(QStringLiteral("a.moved"))));
        Globals::StopFileImportThread = stop;
        parser.Finish(true);
        ASSERT_TRUE(QFile::rename(at(QStringLiteral("a.moved")), at(QStringLiteral("v/a.wav"))));
        const QStringList made = entryNames(parser.addeditems);
        EXPECT_EQ(made, stop ? QStringList{"b.wav"} : (QStringList{"b.wav", "c.wav"}));
        EXPECT_EQ(entryNames(parser.ItemValue), made);
        const std::vector<Posted> all = posted();
        const auto steps = std::count(all.begin(), all.end(), Posted{5, false, 0});
        EXPECT_EQ(steps, made.size());
        EXPECT_EQ(all.back(), (Posted{5, false, 0}));
        EXPECT_FALSE(inLibrary(QStringLiteral("v/a.wav")));
    }
}

// A file the library already holds gives an entry on its song, in
// addeditems only; an empty selection posts nothing and finishes with a
// total of 0.
TEST_F(FileDrops, KnownSongsAreReusedAndAnEmptySelectionFindsNothing)
{
    wave(QStringLiteral("known/one.wav"));
    wave(QStringLiteral("known/two.wav"));
    const Ref<Song> existing = Globals::PathToSong(QString(), item(QStringLiteral("known/one.wav")), true, nullptr);
    ASSERT_TRUE(existing);
    ASSERT_TRUE(inLibrary(QStringLiteral("known/one.wav")));

    FileDropParser parser;
    parser.ParseFileFolderMultiple({item(QStringLiteral("known"))});
    parser.Finish(false);
    ASSERT_EQ(parser.addeditems.size(), 2);
    EXPECT_EQ(parser.addeditems[0]->oso.get(), existing.get());
    ASSERT_EQ(parser.Ubound(), 0);
    EXPECT_EQ(parser.Items(0)->oso->filename, QStringLiteral("two.wav"));

    // Every file known: nothing new.
    FileDropParser again;
    again.ParseFileFolderMultiple({item(QStringLiteral("known"))});
    again.Finish(false);
    EXPECT_EQ(again.addeditems.size(), 2);
    EXPECT_EQ(again.Ubound(), -1);

    Globals::threadsuip = platform::New<threadsuiclass>();
    FileDropParser empty;
    empty.ParseFileFolderMultiple({});
    EXPECT_TRUE(posted().empty());
    empty.Finish(true);
    EXPECT_EQ(posted(), (std::vector<Posted>{{6, false, 0}}));
    EXPECT_TRUE(empty.addeditems.isEmpty());
    EXPECT_EQ(empty.Ubound(), -1);
}

// A drop makes its entries at once, into ItemValue: files down to six
// levels below a dropped folder (not seven), linked folders inside it left
// out, nothing posted.
TEST_F(FileDrops, DropTakesFilesSixLevelsDeepAtOnce)
{
    wave(QStringLiteral("D/top.wav"));
    wave(QStringLiteral("D/1/2/3/4/5/six.wav"));
    wave(QStringLiteral("D/1/2/3/4/5/6/seven.wav"));
    wave(QStringLiteral("elsewhere/linked.wav"));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("elsewhere")), at(QStringLiteral("D/link"))));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("D")), at(QStringLiteral("D/loop"))));
    wave(QStringLiteral("e.wav"));

    auto drag = platform::New<platform::DragItem>();
    drag->files = {item(QStringLiteral("D")), item(QStringLiteral("e.wav")), item(QStringLiteral("gone.wav")),
                   nullptr};
    FileDropParser parser;
    ASSERT_TRUE(runBounded([&] { parser.Parse(drag); }));
    QStringList names;
    for (std::int64_t i = 0; i <= parser.Ubound(); ++i)
        names.append(parser.Items(i)->oso->filename);
    names.sort();
    EXPECT_EQ(names, (QStringList{"e.wav", "six.wav", "top.wav"}));
    EXPECT_EQ(parser.filesf.size(), 2);
    EXPECT_TRUE(parser.addeditems.isEmpty());
    EXPECT_TRUE(posted().empty());
    EXPECT_TRUE(inLibrary(QStringLiteral("D/1/2/3/4/5/six.wav")));

    // AddAllToLibrary puts the songs back after they left the library.
    tabmodule::trackdict()->Clear();
    parser.AddAllToLibrary();
    EXPECT_TRUE(inLibrary(QStringLiteral("e.wav")));
    EXPECT_TRUE(inLibrary(QStringLiteral("D/top.wav")));
}

} // namespace
