// Songs for paths and files from outside the library, and the store of
// tapped BPM values and ratings with its file.
#include "model/songs/bpmratingdict.h"

#include "base/common/module1.h"
#include "base/files/paths.h"
#include "model/songs/songfromfile.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "tests/model/songs/lookuptest.h"
#include "platform/clock.h"
#include "model/lists/plitlivie.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The store's file in the Documents folder, which is made first.
QString storePath()
{
    const Ref<FolderItem> documents = Module1::documentsfolderMBS_32767();
    documents->CreateAsFolder();
    return documents->Child(QStringLiteral("Zembrio tapped BPM and MyRating Data"))->NativePath();
}

} // namespace

TEST_F(Lookup, NamesThatAreNoAudioGiveNoSong)
{
    // The fixture lists only wav and mp3 as audio, so a txt file gives no song until importAnyfile
    // is 1. The title is then the file name without its extension, and a name that has none, as
    // README below, is taken whole.
    const Ref<FolderItem> text = folder->Child(QStringLiteral("notes.txt"));
    writeFile(text->NativePath(), "x");
    EXPECT_FALSE(Globals::PathToSong(QString(), text, false, nullptr));
    FileBrowserModule::importAnyfile = 1;
    const Ref<Song> any = Globals::PathToSong(QString(), text, false, nullptr);
    ASSERT_TRUE(any) << "with every file type imported";
    EXPECT_EQ(any->titlevalue, QStringLiteral("notes"));

    const Ref<FolderItem> bare = folder->Child(QStringLiteral("README"));
    writeFile(bare->NativePath(), "x");
    EXPECT_EQ(Globals::PathToSong(QString(), bare, false, nullptr)->titlevalue, QStringLiteral("README"));
    // The flag is global. TearDown clears it as well, which covers the case where the ASSERT above
    // ends the test before this line.
    FileBrowserModule::importAnyfile = 0;
}

TEST_F(Lookup, StoreKeys)
{
    // The labels stay in the key even when a tag is empty, so the missing album still leaves "L:"
    // at the end.
    EXPECT_EQ(BPMRatingDict::Key(QStringLiteral("T"), QStringLiteral("A"), QString()), QStringLiteral("T:T,A:A,L:"));
    BPMRatingDict::Add(rated("One", "Two", "Three", 100, 1));
    // This key equals the one before but for letter case, so the new values replace the old: the
    // lookup finds 110, not 100.
    BPMRatingDict::Add(rated("ONE", "two", "three", 110, 2));
    EXPECT_EQ(BPMRatingDict::Count(), 1) << "keys differing only in letter case are one";
    EXPECT_EQ(BPMRatingDict::Lookup(QStringLiteral("T:one,A:two,L:three"))->bpm, 110);
    EXPECT_TRUE(BPMRatingDict::changed);

    // An entry with a playlist link is stored under its title with a bullet in front. That keeps
    // it apart from a song that is also titled "Group", whose own key has no bullet.
    const Ref<plit> link = rated("Group", "", "", 120, 0);
    link->PlaylistLink = New<plitlivie>();
    BPMRatingDict::Add(link);
    EXPECT_TRUE(BPMRatingDict::Lookup(QStringLiteral("T:• Group,A:,L:")));
    const Ref<Song> group = song(QString(), QStringLiteral("Group"));
    BPMRatingDict::Check(group);
    EXPECT_EQ(group->bpm, 0) << "no song finds a link's key";

    // A BPM stored on a deck goes to its entry and into the store.
    auto deck = New<ppla>();
    // TheItem is still null here. The count stays at the two pairs added above, the song's and the
    // link's.
    deck->storebpm(99);
    EXPECT_EQ(BPMRatingDict::Count(), 2) << "a deck without an entry ignores it";
    deck->TheItem = rated("Deck", "", "", 0, 0);
    deck->storebpm(124);
    EXPECT_EQ(deck->TheItem->BPM(), 124);
    EXPECT_EQ(deck->DeckBPM(), 124);
    EXPECT_EQ(BPMRatingDict::Lookup(QStringLiteral("T:Deck,A:,L:"))->bpm, 124);
}

TEST_F(Lookup, TheStoresFileHasTheLayoutOfThePart)
{
    const QString path = storePath();
    BPMRatingDict::Add(rated("T", "A", "L", 128.5, 4));
    // The file keeps 32 bits of a rating, so 0x100000002 is written as 2 and comes back as 2
    // below. The letter Ü takes two bytes, which makes this key 10 bytes long though it has 9
    // characters.
    BPMRatingDict::Add(rated("Ü", "", "", 0, 0x100000002));
    BPMRatingDict::WriteDict();
    // "KWXR"; then per pair a 16-bit length, the key, the BPM as a double,
    // the rating's low 32 bits and four zero fields, little-endian.
    const QByteArray golden = QByteArray("KWXR", 4)
                              + QByteArray("\x0b\x00" "T:T,A:A,L:L", 13)
                              + QByteArray("\x00\x00\x00\x00\x00\x10\x60\x40", 8) + QByteArray("\x04\x00\x00\x00", 4)
                              + QByteArray(16, '\0')
                              + QByteArray("\x0a\x00" "T:\xc3\x9c,A:,L:", 12) + QByteArray(8, '\0')
                              + QByteArray("\x02\x00\x00\x00", 4) + QByteArray(16, '\0');
    EXPECT_EQ(fileBytes(path), golden);

    BPMRatingDict::ReadDict();
    EXPECT_EQ(BPMRatingDict::Count(), 2);
    EXPECT_EQ(BPMRatingDict::Lookup(QStringLiteral("T:T,A:A,L:L"))->bpm, 128.5);
    EXPECT_EQ(BPMRatingDict::Lookup(QStringLiteral("T:T,A:A,L:L"))->rating, 4);
    EXPECT_EQ(BPMRatingDict::Lookup(QStringLiteral("T:Ü,A:,L:"))->rating, 2);

    // A later record of the same key wins; a record cut short is left out.
    writeFile(path, golden + golden.mid(4, 41).replace(13, 8, QByteArray("\x00\x00\x00\x00\x00\x00\x59\x40", 8))
                        + golden.mid(4, 20));
    // After the golden bytes the file repeats the first record, 41 bytes (2 + 11 + 8 + 4 + 16),
    // with the BPM at offset 13 made 100. Then come that record's first 20 bytes, which end one
    // byte short of its BPM. The count stays 2, and the cut record does not bring back 128.5.
    BPMRatingDict::ReadDict();
    EXPECT_EQ(BPMRatingDict::Count(), 2);
    EXPECT_EQ(BPMRatingDict::Lookup(QStringLiteral("T:T,A:A,L:L"))->bpm, 100);
}

TEST_F(Lookup, FilesThatAreNoStoreReadEmpty)
{
    const QString path = storePath();
    // In turn: the mark without records, a file shorter than the mark, a wrong mark before more
    // bytes, and an empty file.
    for (const QByteArray& content : {QByteArray("KWXR"), QByteArray("KWX"), QByteArray("XXXX\x01\x00" "a", 7), QByteArray()}) {
        writeFile(path, content);
        // The pair is added in memory first, so that a count of 0 shows that reading drops what
        // the store held, even when the file gives nothing.
        BPMRatingDict::Add(rated("Old", "", "", 1, 1));
        BPMRatingDict::ReadDict();
        EXPECT_EQ(BPMRatingDict::Count(), 0) << content.toStdString();
    }
    QFile::remove(path);
    BPMRatingDict::ReadDict();
    EXPECT_EQ(BPMRatingDict::Count(), 0);
}

TEST_F(Lookup, WritingLeavesTheFileAloneWithoutValuesOrWhenSwitchedOff)
{
    const QString path = storePath();
    writeFile(path, "KWXR");
    BPMRatingDict::Add(rated("Zero", "", "", 0, 0));
    BPMRatingDict::WriteDict();
    EXPECT_EQ(fileBytes(path), QByteArray("KWXR")) << "no pair holds a value";

    // This preference governs only the writing of the file. Add and Check go on working with the
    // pairs in memory, so the song below still gets its 120.
    Globals::Prefs->SetInt(QStringLiteral("bpm_myrating_int"), 0);
    BPMRatingDict::Add(rated("Tapped", "", "", 120, 0));
    BPMRatingDict::WriteDict();
    EXPECT_EQ(fileBytes(path), QByteArray("KWXR")) << "writing switched off";
    const Ref<Song> s = song(QString(), QStringLiteral("Tapped"));
    BPMRatingDict::Check(s);
    EXPECT_EQ(s->bpm, 120) << "the store still works in memory";

    Globals::Prefs->SetInt(QStringLiteral("bpm_myrating_int"), 1);
    // The key is "T:", the 70,000 letters and ",A:,L:", 70,008 bytes in all, while the record's
    // 16-bit length reaches no further than 65,535. What comes back is "T:" with 65,533 letters.
    const QString longTitle(70000, QLatin1Char('t'));
    BPMRatingDict::Add(rated("", "", "", 1, 0));
    BPMRatingDict::Lookup(QString());
    BPMRatingDict::Add([&] {
        const Ref<plit> e = entry(longTitle);
        e->BPM(77);
        return e;
    }());
    BPMRatingDict::WriteDict();
    BPMRatingDict::ReadDict();
    const QString cut = BPMRatingDict::Key(longTitle, QString(), QString()).left(65535);
    ASSERT_TRUE(BPMRatingDict::Lookup(cut)) << "a key of more than 65,535 bytes comes back cut";
    EXPECT_EQ(BPMRatingDict::Lookup(cut)->bpm, 77);
}

TEST_F(Lookup, TheTimedSaveWritesChangesAtMostEveryTenMinutes)
{
    const QString path = storePath();
    QFile::remove(path);
    // The clock is declared before the object that installs it, so it is destroyed after it and
    // never missing while installed.
    platform::ManualClock clock(0);
    platform::ScopedClockSource installed(clock);
    // Both values are static and may hold what an earlier test left, so they are set to match a
    // clock that starts at 0. The Add that follows sets the changed flag again.
    BPMRatingDict::checkwritedictticks = 0;
    BPMRatingDict::changed = false;
    BPMRatingDict::Add(rated("Tapped", "", "", 120, 0));
    clock.advanceTicks(36000);
    BPMRatingDict::CheckWriteDict();
    EXPECT_FALSE(QFile::exists(path)) << "36,000 ticks are not more than 36,000";
    clock.advanceTicks(1);
    BPMRatingDict::CheckWriteDict();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(BPMRatingDict::changed);
    // With the file gone, a write would show by its return. Enough ticks pass again, so only the
    // cleared changed flag can hold the save back.
    QFile::remove(path);
    clock.advanceTicks(36001);
    BPMRatingDict::CheckWriteDict();
    EXPECT_FALSE(QFile::exists(path)) << "nothing changed since";
}

TEST_F(Lookup, AWriteKilledHalfwayLeavesTheOldFileWhole)
{
    const QString path = storePath();
    BPMRatingDict::Add(rated("Old", "", "", 99, 1));
    BPMRatingDict::WriteDict();
    const QByteArray old = fileBytes(path);
    ASSERT_FALSE(old.isEmpty());

    // A store large enough that its write takes a while.
    const QString padding(200, QLatin1Char('p'));
    for (int i = 0; i < 200000; ++i)
        BPMRatingDict::Add(rated(QString::number(i).toUtf8().constData(), padding.toUtf8().constData(), "", 120, 3));
    // The child process writes from its own copy of the store, so killing it leaves this process
    // and its memory as they were.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        BPMRatingDict::WriteDict();
        // Leaves at once, without the exit handlers and destructors of the test run, which belong
        // to the parent.
        _exit(0);
    }
    // Kill the writer once its temporary file is well under way.
    const QDir documents = QFileInfo(path).dir();
    // Waits in steps of half a millisecond, at least 10 seconds in all before giving up. The whole
    // file comes to about 48 MB, so the kill at 1 MB falls early in the write.
    for (int wait = 0; wait < 20000; ++wait) {
        const QFileInfoList temporary =
            documents.entryInfoList({QStringLiteral(".ptempfile*")}, QDir::Files | QDir::Hidden);
        if (!temporary.isEmpty() && temporary.first().size() > 1000000)
            break;
        usleep(500);
    }
    kill(writer, SIGKILL);
    int status = 0;
    // The file is read only after the child has ended, so nothing can still change it.
    waitpid(writer, &status, 0);
    const QByteArray after = fileBytes(path);
    // The 200,000 records take 238 bytes each plus the digits of their number, so a size above
    // 40,000,000 tells a finished file from a torn one. The check after it is stricter: the kill
    // must also have come before the new file took the old one's place.
    EXPECT_TRUE(after == old || (after.size() > 40000000 && after.startsWith("KWXR")))
        << "the old file, or the whole new one; " << after.size() << " bytes";
    EXPECT_EQ(after, old) << "killed while writing, the old file stays";
}
