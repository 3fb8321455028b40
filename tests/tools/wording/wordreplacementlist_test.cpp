// The word replacement list: sorted intake of pairs, copies that share
// nothing, the intake of collected texts with its skipping rules, and the
// numbered list export.
#include "tests/tools/wording/wordingtest.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"

#include <QFile>
#include <QTemporaryDir>

using platform::New;

namespace {

using WordList = wordingtest::Fixture;

TEST_F(WordList, KeepsPairsSortedIgnoringCase)
{
    wordReplacementList list;
    for (const char* text : {"delta", "Bravo", "alpha", "Charlie", "bravo"})
        list.add(QString::fromLatin1(text), QString::fromLatin1(text).toUpper());
    EXPECT_EQ(entries(list), (QStringList{"alpha=ALPHA", "Bravo=BRAVO", "bravo=BRAVO", "Charlie=CHARLIE",
                                          "delta=DELTA"}));

    list.remove(list.Count());
    list.remove(-1);
    EXPECT_EQ(list.Count(), 5);
    list.remove(0);
    EXPECT_EQ(list.typedWhenTyped.first(), QStringLiteral("Bravo"));

    // A list put out of order by hand is sorted by the next add; texts equal
    // but for case keep the order they had.
    list.typedWhenTyped.swapItemsAt(0, 3);
    list.secondOpinion.swapItemsAt(0, 3);
    list.add(QStringLiteral("echo"), QString());
    EXPECT_EQ(entries(list), (QStringList{"bravo=BRAVO", "Bravo=BRAVO", "Charlie=CHARLIE", "delta=DELTA", "echo="}));

    const platform::Ref<wordReplacementList> copy = list.Dupl();
    copy->secondOpinion[0] = QStringLiteral("changed");
    copy->add(QStringLiteral("aa"), QString());
    EXPECT_EQ(list.secondOpinion[0], QStringLiteral("BRAVO"));
    EXPECT_EQ(list.Count(), 5);
}

// Collected texts: shortcuts, numbered texts and texts already present (as a
// text or a replacement, in any case) stay out; with song data ignored, the
// library's tags and folder names stay out too, but a text ending in a digit
// is taken whatever the library holds.
TEST_F(WordList, TakesInCollectedTexts)
{
    auto song = New<Song>();
    song->SetTitle(QStringLiteral("Deck 2"));
    song->artist(QStringLiteral("Night Owls"));
    song->par(0, QStringLiteral("Crates"));
    tabmodule::libraryPlaylist()->itemvalue.append(New<plit>(song));

    const QStringList collected{"Ctrl+S", "ctrl+x", "Deck (2)", "(3)", ")", "2 Decks", "Deck 2", "START", "play",
                                "Night Owls", "crates", "Fresh"};
    const struct {
        const char* name;
        bool ignoreSongData;
        QStringList taken;
    } rows[] = {
        {"song data kept", false, {")", "Crates", "Deck 2", "Fresh", "Night Owls"}},
        {"song data ignored", true, {")", "Deck 2", "Fresh"}},
    };
    for (const auto& row : rows) {
        wordReplacementList list;
        list.add(QStringLiteral("Play"), QStringLiteral("Start"));
        windows.Script(row.ignoreSongData ? ScriptedWindows::PressEscape() : ScriptedWindows::PressReturn());
        list.obtained(record(collected));
        QStringList taken;
        for (qsizetype i = 0; i < list.Count(); ++i) {
            if (list.typedWhenTyped[i] != QStringLiteral("Play")) {
                EXPECT_TRUE(list.secondOpinion[i].isEmpty());
                taken.append(list.typedWhenTyped[i]);
            }
        }
        taken.replaceInStrings(QStringLiteral("crates"), QStringLiteral("Crates"));
        EXPECT_EQ(taken, row.taken) << row.name;
        EXPECT_EQ(windows.questions.last().message,
                  QStringLiteral("Ignore song data as entries? this can take long time if you have many hundreds of "
                                 "songs"));
    }

    // An empty record still asks, and leaves the entries as they were.
    wordReplacementList list;
    list.add(QStringLiteral("Play"), QStringLiteral("Start"));
    const qsizetype asked = windows.questions.size();
    list.obtained(record({}));
    EXPECT_EQ(windows.questions.size(), asked + 1);
    EXPECT_EQ(entries(list), QStringList{"Play=Start"});
}

TEST_F(WordList, WritesTheNumberedList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numbered_list_words.txt"));
    wordReplacementList list;
    list.add(QStringLiteral("Play"), QStringLiteral("Start"));
    list.add(QStringLiteral("Stop"), QString());
    const auto read = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    };

    windows.Script(ScriptedWindows::PressReturn()); // "No": replacements too
    list.saveasnumberedlist(New<platform::FolderItem>(path));
    EXPECT_EQ(read(), QByteArray("\xEF\xBB\xBF" "1      Play\n_1      Start\n2      Stop\n_2      \n"));
    EXPECT_EQ(windows.questions.last().message, QStringLiteral("Default Word Content Only?"));

    windows.Script(ScriptedWindows::PressEscape()); // "Yes": texts only
    list.saveasnumberedlist(New<platform::FolderItem>(path));
    EXPECT_EQ(read(), QByteArray("\xEF\xBB\xBF" "1      Play\n2      Stop\n"));

    wordReplacementList().saveasnumberedlist(New<platform::FolderItem>(path));
    EXPECT_EQ(read(), QByteArray("\xEF\xBB\xBF"));

    // A file that cannot be made: no question, nothing written.
    const qsizetype asked = windows.questions.size();
    list.saveasnumberedlist(New<platform::FolderItem>(dir.filePath(QStringLiteral("missing/list.txt"))));
    EXPECT_EQ(windows.questions.size(), asked);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/list.txt"))));
}

} // namespace
