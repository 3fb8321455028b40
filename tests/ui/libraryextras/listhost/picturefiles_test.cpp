// The picture library list's file commands, chosen with the mouse from its
// menu, on real files of a temporary folder: order prefixes in place and on
// copies, letter labels, and the replacement by same-named files of a
// chosen folder; a name another file has already is never taken over.
#include "listhosttest.h"

#include "model/library/picmod.h"

#include <QUrl>

using platform::New;
using platform::Ref;

namespace {

// Each test makes real files, builds a picture list over them, and scripts the answers and the
// chosen folder before choose() clicks the menu item. The command runs to its end inside that
// click, so answers or a folder set afterwards would come too late. The results are then compared
// on several sides: the names and contents on disk, the locations held by the playlist's entries,
// and the messages shown. Tests that go through several cases call dropList() before building the
// next list.
class PictureFiles : public listhosttest::Fixture {
protected:
    // The index starts at 0 and is padded to three digits, so numbered(2) gives p000.jpg and
    // p001.jpg. With the padding, sorting by name equals sorting by number.
    static QStringList numbered(int count, const char* pattern = "p%1.jpg")
    {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << QString::fromUtf8(pattern).arg(i, 3, 10, QLatin1Char('0'));
        return out;
    }
};

TEST_F(PictureFiles, RenameByOrderPrefixesEachFileWithItsPositionAndTheEntriesFollow)
{
    struct Case {
        int count;
        const char* first;
        const char* last;
    };
    // The prefix is as wide as the count, not as the last position: 10 files end at position 9 but
    // already get two digits, 09_p009.jpg.
    const Case cases[] = {{9, "0_p000.jpg", "8_p008.jpg"}, {10, "00_p000.jpg", "09_p009.jpg"},
                          {100, "000_p000.jpg", "099_p099.jpg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // A folder for each case, since the temporary folder is shared by the whole test and would
        // still hold the files renamed before.
        const QString where = QStringLiteral("order%1").arg(c.count);
        makePictureList(where, numbered(c.count));
        answerYes(); // rename with the order
        // The second question asks about copying elsewhere; No renames the files where they are,
        // so the folder chooser must not be opened.
        answerNo();  // in place
        choose(QStringLiteral("Rename by Order..."));
        const QStringList names = namesIn(where);
        ASSERT_EQ(names.size(), c.count);
        EXPECT_EQ(names.first(), QString::fromUtf8(c.first));
        EXPECT_EQ(names.last(), QString::fromUtf8(c.last));
        // One list is in playlist order and the other sorted by name; they agree because prefixes
        // of equal width sort like the positions.
        EXPECT_EQ(entryNames(), names);
        // The renamed files keep their content.
        EXPECT_EQ(contentOf(QDir(temp.filePath(where)).filePath(names.last())),
                  QStringLiteral("p%1.jpg").arg(c.count - 1, 3, 10, QLatin1Char('0')));
        EXPECT_TRUE(chooserRequests.empty());
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(recorder->told, QStringList{"web1"});
        dropList();
    }
}

TEST_F(PictureFiles, RenameByOrderOntoCopiesLeavesTheSourcesAndEntriesAsTheyWere)
{
    QStringList names = numbered(12);
    // Position 5 of 12 entries, so its prefix is 05.
    names[5] = QStringLiteral("beach.jpg");
    makePictureList(QStringLiteral("src"), names);
    // The full locations are kept, because entryNames() would not show an entry moved to another
    // folder under the same file name.
    const QStringList locations = [&] {
        QStringList out;
        for (const Ref<plit>& e : playlist->itemvalue)
            out << e->oso->path1;
        return out;
    }();
    // The folder already has a beach.jpg, so the copy arrives as beach_2.jpg and becomes
    // 05_beach_2.jpg with its prefix. The different content tells the two files apart.
    makeFile(QStringLiteral("dest"), QStringLiteral("beach.jpg"), QStringLiteral("the folder's own beach"));
    chosenFolder = folder(QStringLiteral("dest"));
    answerYes();
    answerYes(); // copy elsewhere
    choose(QStringLiteral("Rename by Order..."));

    ASSERT_EQ(chooserRequests.size(), 1u);
    EXPECT_EQ(chooserRequests[0].mode, 1);
    const QStringList copies = namesIn(QStringLiteral("dest"));
    // Twelve copies and the folder's own beach.jpg.
    EXPECT_EQ(copies.size(), 13);
    EXPECT_TRUE(copies.contains(QStringLiteral("05_beach_2.jpg"))) << copies.join(' ').toStdString();
    EXPECT_TRUE(copies.contains(QStringLiteral("00_p000.jpg")));
    EXPECT_EQ(contentOf(temp.filePath(QStringLiteral("dest/beach.jpg"))), QStringLiteral("the folder's own beach"));
    // makeFile writes a file's own name as its content by default, so this content proves which
    // source the copy came from.
    EXPECT_EQ(contentOf(temp.filePath(QStringLiteral("dest/05_beach_2.jpg"))), QStringLiteral("beach.jpg"));
    // The folder lists its files by name, while beach.jpg stands sixth in the playlist, so the
    // expected names are sorted first.
    EXPECT_EQ(namesIn(QStringLiteral("src")), [&] {
        QStringList sorted = names;
        sorted.sort();
        return sorted;
    }());
    QStringList after;
    for (const Ref<plit>& e : playlist->itemvalue)
        after << e->oso->path1;
    EXPECT_EQ(after, locations);
    EXPECT_EQ(recorder->told, QStringList{"web1"});
}

// A copy that cannot take its new name because the chosen folder has a file
// of that name is taken away again: the folder keeps its file and no stray
// copy under the old name.
TEST_F(PictureFiles, RenameByOrderOntoCopiesDropsACopyWhoseNewNameIsTaken)
{
    // Two entries need one digit, so the new names are 0_sun.jpg and 1_sea.jpg, and only the
    // second is taken in the chosen folder.
    makePictureList(QStringLiteral("src"), {"sun.jpg", "sea.jpg"});
    makeFile(QStringLiteral("dest"), QStringLiteral("1_sea.jpg"), QStringLiteral("the folder's own sea"));
    chosenFolder = folder(QStringLiteral("dest"));
    answerYes();
    answerYes(); // copy elsewhere
    choose(QStringLiteral("Rename by Order..."));
    // A copy left behind would appear here as sea.jpg.
    EXPECT_EQ(namesIn(QStringLiteral("dest")), (QStringList{"0_sun.jpg", "1_sea.jpg"}));
    EXPECT_EQ(contentOf(temp.filePath(QStringLiteral("dest/1_sea.jpg"))), QStringLiteral("the folder's own sea"));
    EXPECT_EQ(contentOf(temp.filePath(QStringLiteral("dest/0_sun.jpg"))), QStringLiteral("sun.jpg"));
    EXPECT_EQ(namesIn(QStringLiteral("src")), (QStringList{"sea.jpg", "sun.jpg"}));
    EXPECT_EQ(entryNames(), (QStringList{"sun.jpg", "sea.jpg"}));
    EXPECT_EQ(messages(), QStringList{"1 file was not copied because its new name was taken."});
}

TEST_F(PictureFiles, NoAnswerOrACancelledFolderChoiceTouchesNothing)
{
    struct Case {
        const char* command;
        std::vector<bool> answers; // to the questions, in turn (true: Yes)
        bool choosesFolder;
        // In these cases the owner hears of the menu after a question is answered No, but not when
        // the folder choice is cancelled.
        bool ownerTold;
    };
    const Case cases[] = {
        {"Rename by Order...", {false}, false, true},
        {"Rename by Order...", {true, true}, true, false}, // copy, then the choice is cancelled
        {"Rename as Letter Number...", {false}, false, true},
        {"Replace with same Name from...", {}, true, false}, // the choice comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        makePictureList(QStringLiteral("keep"), {"a.jpg", "b.jpg"});
        chooserRequests.clear();
        // The test's chooser hands back this null folder, which stands for a cancelled choice.
        chosenFolder = nullptr;
        windows.questions.clear();
        for (const bool yes : c.answers)
            yes ? answerYes() : answerNo();
        choose(QString::fromUtf8(c.command));
        // Exactly as many questions as scripted answers: the command stops at the first No and
        // asks nothing more after a cancelled choice.
        EXPECT_EQ(windows.questions.size(), qsizetype(c.answers.size()));
        EXPECT_EQ(namesIn(QStringLiteral("keep")), (QStringList{"a.jpg", "b.jpg"}));
        EXPECT_EQ(entryNames(), (QStringList{"a.jpg", "b.jpg"}));
        EXPECT_EQ(chooserRequests.size(), c.choosesFolder ? 1u : 0u);
        EXPECT_EQ(recorder->told, c.ownerTold ? QStringList{"web1"} : QStringList{});
        EXPECT_TRUE(messages().isEmpty());
        dropList();
    }
}

TEST_F(PictureFiles, LetterLabelsRunWithoutWAndStartAnotherRoundAfterZ)
{
    struct Case {
        std::int64_t n;
        const char* label;
    };
    // A round has 25 letters, as W is left out: 22 is V, 23 is X and 25 is Z. So 26 opens the
    // second round with A1, and 51 = 2 * 25 + 1 opens the third with A2.
    const Case cases[] = {{1, "A0"}, {22, "V0"}, {23, "X0"}, {25, "Z0"}, {26, "A1"}, {51, "A2"}};
    for (const Case& c : cases)
        EXPECT_EQ(picmod::lettern(c.n), QString::fromUtf8(c.label)) << c.n;

    QStringList names = numbered(26);
    // A name without an extension keeps a bare dot after its label, "D0.", and of several
    // extensions only the last stays, "E0.png".
    names[3] = QStringLiteral("README");
    names[4] = QStringLiteral("photo.large.png");
    makePictureList(QStringLiteral("letters"), names);
    answerYes();
    choose(QStringLiteral("Rename as Letter Number..."));
    EXPECT_EQ(questions(), QStringList{"Rename file names with playlist order as letter?"});
    const QStringList after = entryNames();
    ASSERT_EQ(after.size(), 26);
    // Labels count from 1 and entries from 0, so entry 3 gets label 4, D0, and entry 25 gets label
    // 26, A1.
    EXPECT_EQ(after[0], QStringLiteral("A0.jpg"));
    EXPECT_EQ(after[3], QStringLiteral("D0."));
    EXPECT_EQ(after[4], QStringLiteral("E0.png"));
    EXPECT_EQ(after[24], QStringLiteral("Z0.jpg"));
    EXPECT_EQ(after[25], QStringLiteral("A1.jpg"));
    // A1.jpg is last in the playlist but follows A0.jpg in the folder's listing, so the entries
    // are sorted before comparing.
    QStringList sorted = after;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(namesIn(QStringLiteral("letters")), sorted);
    EXPECT_EQ(contentOf(temp.filePath(QStringLiteral("letters/D0."))), QStringLiteral("README"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PictureFiles, AFileWhoseNewNameIsTakenKeepsItsNameAndTheMessageCountsIt)
{
    // A0.jpg is in the folder but not in the playlist.
    const QString taken = makeFile(QStringLiteral("clash"), QStringLiteral("A0.jpg"));
    makePictureList(QStringLiteral("clash"), {"sun.jpg", "sea.jpg", "sky.jpg"});
    answerYes();
    choose(QStringLiteral("Rename as Letter Number..."));
    EXPECT_EQ(contentOf(taken), QStringLiteral("A0.jpg"));
    EXPECT_EQ(contentOf(temp.filePath(QStringLiteral("clash/sun.jpg"))), QStringLiteral("sun.jpg"));
    // A label belongs to the position, so the later entries still get B0 and C0 and A0 is not
    // handed on after the clash.
    EXPECT_EQ(entryNames(), (QStringList{"sun.jpg", "B0.jpg", "C0.jpg"}));
    EXPECT_EQ(namesIn(QStringLiteral("clash")), (QStringList{"A0.jpg", "B0.jpg", "C0.jpg", "sun.jpg"}));
    EXPECT_EQ(messages(), QStringList{"1 file kept its name because the new name was taken."});

    // The same in place by order: 1_sea.jpg exists, so that file stays.
    dropList();
    // Messages add up over a test; without this the first message would appear in the last check
    // too.
    windows.messages.clear();
    // Two clashes this time, so the message has to use its plural form.
    makeFile(QStringLiteral("clash2"), QStringLiteral("1_sea.jpg"));
    makeFile(QStringLiteral("clash2"), QStringLiteral("2_sky.jpg"));
    makePictureList(QStringLiteral("clash2"), {"sun.jpg", "sea.jpg", "sky.jpg"});
    answerYes();
    answerNo();
    choose(QStringLiteral("Rename by Order..."));
    EXPECT_EQ(entryNames(), (QStringList{"0_sun.jpg", "sea.jpg", "sky.jpg"}));
    EXPECT_EQ(contentOf(temp.filePath(QStringLiteral("clash2/1_sea.jpg"))), QStringLiteral("1_sea.jpg"));
    EXPECT_EQ(messages(), QStringList{"2 files kept their names because the new names were taken."});
}

TEST_F(PictureFiles, ReplaceWithSameNamePointsEntriesAtTheFolderFilesOfTheirName)
{
    struct Case {
        const char* what;
        bool strip;
        QStringList pool;     // the chosen folder's files
        const char* first;    // the first entry's file
        const char* taken;    // a file of the own folder that is not in the playlist, or none
        const char* location; // the first entry's file afterwards, in the chosen folder
        QStringList ownAfter; // the own folder's files afterwards
        const char* second;   // the second entry's file afterwards, in the own folder
        const char* message;
    };
    // In the first case _12_beach.tif, beach.png and 003_beach.jpg all come down to "beach", so
    // two pool files match one entry. The message counts the matches, "2 of 2", although
    // lonely.jpg has none.
    const Case cases[] = {
        {"with stripping, leading digits and _ go; two files match, both count, the later one stays", true,
         {"_12_beach.tif", "beach.png", "other.png"}, "003_beach.jpg", nullptr, "beach.png",
         {"0_003_beach.jpg", "1_lonely.jpg"}, "1_lonely.jpg", "2 of 2 was replaced"},
        {"without, only the extension and letter case differ", false, {"_12_beach.tif", "BEACH.png"}, "beach.jpg",
         nullptr, "BEACH.png", {"0_beach.jpg", "1_lonely.jpg"}, "1_lonely.jpg", "1 of 2 was replaced"},
        {"the new name of the entry without a match is taken", false, {"BEACH.png"}, "beach.jpg", "1_lonely.jpg",
         "BEACH.png", {"0_beach.jpg", "1_lonely.jpg", "lonely.jpg"}, "lonely.jpg",
         "1 of 2 was replaced. 1 file kept its name because the new name was taken."},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pool = QStringLiteral("pool%1").arg(n);
        // The number goes up only here, so the pool and own folders of a case share it and no case
        // sees another's files.
        const QString own = QStringLiteral("own%1").arg(n++);
        for (const QString& name : c.pool)
            makeFile(pool, name);
        QString taken;
        if (c.taken)
            taken = makeFile(own, QString::fromUtf8(c.taken), QStringLiteral("the folder's own file"));
        makePictureList(own, {c.first, "lonely.jpg"});
        chosenFolder = folder(pool);
        windows.messages.clear();
        if (c.strip)
            answerYes();
        else
            answerNo();
        choose(QStringLiteral("Replace with same Name from..."));
        // The questions are not cleared between the cases, so only the last one belongs to this
        // round.
        EXPECT_EQ(questions().last(), QStringLiteral("Ignore 000_ from beginning?"));
        const Ref<plit> first = playlist->itemvalue[0];
        const Ref<plit> second = playlist->itemvalue[1];
        EXPECT_EQ(QUrl(first->oso->path1).toLocalFile(), QDir(chosenFolder->NativePath()).filePath(c.location));
        // The entry that now points into the chosen folder leaves its old file behind, and that
        // file gets an order prefix like the others: 003_beach.jpg becomes 0_003_beach.jpg.
        EXPECT_EQ(namesIn(own), c.ownAfter);
        // An entry without a match follows its own file, renamed or not.
        EXPECT_EQ(QUrl(second->oso->path1).toLocalFile(), temp.filePath(own + QLatin1Char('/') + c.second));
        if (!taken.isEmpty())
            EXPECT_EQ(contentOf(taken), QStringLiteral("the folder's own file"));
        // The chosen folder is only pointed at: no file is moved out of it or added.
        EXPECT_EQ(namesIn(pool).size(), c.pool.size());
        EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(recorder->told, QStringList{"web1"});
        dropList();
    }
}

TEST_F(PictureFiles, ReplaceOnAnEmptyPlaylistReplacesNothing)
{
    makePictureList(QList<Ref<plit>>{});
    chosenFolder = folder(QStringLiteral("empty"));
    answerNo();
    // An empty list still opens its menu on a right click.
    choose(QStringLiteral("Replace with same Name from..."));
    // The command runs to its end on an empty list and reports both counts as zero.
    EXPECT_EQ(messages(), QStringList{"0 of 0 was replaced"});
}

} // namespace
