// The word usage editor's menus and the files they reach: the "backups"
// menu with the remembered files, saving with and without the chooser,
// quick backups and numbered lists that never overwrite, opening a bad
// file, the option switches, removing all entries, the obtaining pass.
#include "wordusagetest.h"

#include "base/settings/prefs.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/controls/genbutra.h"

#include <QFileInfo>

using platform::New;
using platform::Ref;
using namespace wordusagetest;

namespace {

// Most tests here fill the table, open the editor, choose from its menus and then read back what
// reached the disk, the settings and the lists. Files named by a test go to the temporary folder;
// quick backups and numbered lists go to the standard documents and desktop folders.
class WordUsageCommands : public Fixture {
protected:
    QString path(const QString& name) const { return temp.filePath(name); }
    // A file that can't be opened reads as empty, so a missing file fails the content checks
    // instead of stopping the test.
    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString documents()
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    static QString desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }
    // The "backups" menu while no file is remembered, with "-" for a separator. It is compared as
    // a whole, so order counts, and the first test inserts its quick save items by position.
    const QStringList baseBackups{"Quick Backup", "Open...", "Open and Combine...", "Save...", "-",
                                  "Open Text...", "Open Text and Combine...", "Save As Text..."};
};

} // namespace

// Walks one editor through a cancelled save, a first save of each kind, a quick save of each kind
// and "Done", then checks that a second editor starts with the same remembered files.
TEST_F(WordUsageCommands, SavingRemembersTheFileAndTheMenuThenSavesToItWithoutAsking)
{
    // List 0 holds the phrases and list 1 the words. The table is filled before the editor opens
    // because the editor loads its rows from it.
    fill(0, {{"Play", "Start"}});
    open();
    const Ref<wordusageeditsc> p = panel();
    EXPECT_EQ(menuOf(*p->backupsb), baseBackups) << "no remembered file: no quick save items";

    // A cancelled chooser writes and remembers nothing.
    choose(*p->backupsb, "Save...");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].suggestedName, wordusageeditsc::defaultSaveName);
    EXPECT_FALSE(p->savefile);

    chooserAnswer = path("mine.zmbwous");
    choose(*p->backupsb, "Save...");
    ASSERT_TRUE(p->savefile);
    // The length is given because the second byte is zero: without it the array would end after
    // one byte and the check would prove much less.
    EXPECT_TRUE(bytes(chooserAnswer).startsWith(QByteArray("\x05\x00ZMBWR", 7)));
    chooserAnswer = path("mine.txt");
    choose(*p->backupsb, "Save As Text...");
    EXPECT_EQ(requests.last().suggestedName, wordusageeditsc::defaultTextName);
    // A text entry is "::" with the original, then its replacement on the next line. The heading
    // for words is written even though that list is empty.
    EXPECT_EQ(bytes(chooserAnswer), QByteArray("\xEF\xBB\xBFPhrases:\n::Play\nStart\nWords (Case-Sensitive):\n"));

    QStringList expected = baseBackups;
    expected.insert(3, "Save (mine.zmbwous)");
    // Position 8 counts the item just inserted at 3: "Save As Text..." stood at 7 in the base menu
    // and has moved to 8, so the new item lands right before it.
    expected.insert(8, "Save as Text (mine.txt)");
    EXPECT_EQ(menuOf(*p->backupsb), expected);

    // The quick items replace the remembered files, with no chooser and no
    // numbered sibling.
    const qsizetype asked = requests.size();
    // "Go" is typed into the row and not committed by the test. Finding it in both files shows
    // that saving takes in pending edits first.
    pickRow(p->obtainlist, 0);
    type("Go");
    choose(*p->backupsb, "Save (mine.zmbwous)");
    choose(*p->backupsb, "Save as Text (mine.txt)");
    EXPECT_EQ(requests.size(), asked);
    EXPECT_TRUE(bytes(path("mine.txt")).contains("::Play\nGo\n"));
    EXPECT_TRUE(bytes(path("mine.zmbwous")).contains("Go"));
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 2);

    // "Done" stores both paths; the next editor offers them again.
    clickOn(*p->doneb);
    settle();
    // Only the presence of a value is checked here; that it leads back to the right file is shown
    // by the next editor's menu.
    EXPECT_FALSE(Globals::Prefs->Str(wordusageeditsc::savefileKey, QString()).isEmpty());
    open();
    EXPECT_EQ(menuOf(*panel()->backupsb), expected);
}

// "Done" with no remembered file must not write an empty path over the one in the settings, nor
// create a text path.
TEST_F(WordUsageCommands, ClosingWithoutFilesLeavesTheStoredPathsAlone)
{
    Globals::Prefs->SetStr(wordusageeditsc::savefileKey, QStringLiteral("kept"));
    open();
    // Drops whatever the editor made of the stored value, so that "Done" runs with no file to
    // store.
    panel()->savefile = nullptr;
    clickOn(*panel()->doneb);
    EXPECT_EQ(Globals::Prefs->Str(wordusageeditsc::savefileKey, QString()), QStringLiteral("kept"));
    EXPECT_TRUE(Globals::Prefs->Str(wordusageeditsc::savefiletextKey, QString()).isEmpty());
}

// Both kinds of file take a free name: the first has no number, the second gets "_2".
TEST_F(WordUsageCommands, QuickBackupsAndNumberedListsNeverOverwriteTheLastOne)
{
    fill(0, {{"Play", "Start"}});
    fill(1, {{"dj", "deejay"}});
    open();
    const Ref<wordusageeditsc> p = panel();
    choose(*p->backupsb, "Quick Backup");
    choose(*p->backupsb, "Quick Backup");
    const QDir backups(documents() + "/Word Usage Saved");
    EXPECT_EQ(backups.entryList(QDir::Files), (QStringList{"WordUsageSaved.zmbwous", "WordUsageSaved_2.zmbwous"}));
    EXPECT_FALSE(p->savefile) << "a backup is not remembered";

    // "Default Word Content Only?" answered "No", then "Yes".
    scripted.Script(ScriptedWindows::PressReturn());
    choose(*p->optsb, "Save as Numbered List");
    // An answer is queued before the menu choice because the question comes up while the choice is
    // being handled.
    scripted.Script(ScriptedWindows::PressEscape());
    choose(*p->optsb, "Save as Numbered List");
    const QByteArray first = bytes(desktop() + "/numbered_list_words.txt");
    const QByteArray second = bytes(desktop() + "/numbered_list_words_2.txt");
    EXPECT_TRUE(first.contains("1      Play") && !first.contains("dj")) << "phrases only";
    // The replacement follows its original under the same number with a leading underscore, "1"
    // for "Play" and "_1" for "Start".
    EXPECT_TRUE(first.contains("_1      Start"));
    EXPECT_TRUE(second.contains("1      Play") && !second.contains("Start")) << "texts only";
}

// Each step builds on the table left by the one before: the bad file changes nothing, combining
// adds to it, opening replaces it, and the text file is combined into the result.
TEST_F(WordUsageCommands, OpeningABadFileSaysSoAndKeepsTheTableAndTheRememberedFile)
{
    fill(0, {{"Play", "Start"}});
    const QString good = path("good.zmbwous");
    {
        auto other = New<wordReplacements>();
        other->theLists[0]->add("Stop", "Halt");
        // The table to be saved stands in for the user's one only during the write. The second
        // swap puts "Play=Start" back, which the editor must find when it opens.
        std::swap(other, wordUsageMod::WordReplacementsp);
        wordUsageMod::WordReplacementsp->saveToDisk(New<platform::FolderItem>(good), 0, 0);
        std::swap(other, wordUsageMod::WordReplacementsp);
    }
    QFile bad(path("bad.zmbwous"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\x05\x00NOTIT and more");
    bad.close();

    open();
    const Ref<wordusageeditsc> p = panel();
    chooserAnswer = bad.fileName();
    choose(*p->backupsb, "Open...");
    EXPECT_TRUE(messages().contains("Not a valid ZMBWR file!"));
    EXPECT_EQ(entries(0), (QStringList{"Play=Start"}));
    EXPECT_FALSE(p->savefile);

    chooserAnswer = good;
    choose(*p->backupsb, "Open and Combine...");
    EXPECT_EQ(entries(0), (QStringList{"Play=Start", "Stop=Halt"}));
    // The shown rows are compared with the table as well, since a load has to refresh the list and
    // not just the data.
    EXPECT_EQ(shownRows(p->obtainlist), entries(0));
    ASSERT_TRUE(p->savefile);
    EXPECT_EQ(p->savefile->Name(), QStringLiteral("good.zmbwous"));
    choose(*p->backupsb, "Open...");
    EXPECT_EQ(entries(0), (QStringList{"Stop=Halt"})) << "open replaces the lists";

    // A text file combines in and becomes the remembered text file.
    QFile text(path("words.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The lines end in carriage return and newline; the entries expected below carry no trace of
    // the carriage return. The headings decide which list an entry joins.
    text.write("\xEF\xBB\xBFPhrases:\r\n::Pause\r\nWait\r\nWords (Case-Sensitive):\r\n::dj\r\ndeejay\r\n");
    text.close();
    chooserAnswer = text.fileName();
    choose(*p->backupsb, "Open Text and Combine...");
    EXPECT_EQ(entries(0), (QStringList{"Pause=Wait", "Stop=Halt"}));
    EXPECT_EQ(entries(1), (QStringList{"dj=deejay"}));
    EXPECT_EQ(shownRows(p->wordlist), entries(1));
    ASSERT_TRUE(p->savefiletext);
    EXPECT_EQ(p->savefiletext->Name(), QStringLiteral("words.txt"));

    // A cancelled text choice forgets the remembered text file.
    chooserAnswer.clear();
    choose(*p->backupsb, "Open Text...");
    EXPECT_FALSE(p->savefiletext);
    EXPECT_EQ(entries(0), (QStringList{"Pause=Wait", "Stop=Halt"})) << "nothing loaded";
}

TEST_F(WordUsageCommands, TheOptionMenusShowAndFlipTheirSettings)
{
    open();
    const Ref<wordusageeditsc> p = panel();
    struct Case {
        Ref<fourmodebuttonRA> button;
        QString item;
        QString key;
        // The whole menu before the choice, with the switch as its last item. A trailing "*" means
        // on, so the first case starts off and the second on.
        QStringList before;
    };
    const Case cases[] = {
        {p->optsb, "Hidden Texts", "replacehiddentexts_int",
         {"Add Phrase...", "Remove All Phrases", "Save as Numbered List", "-", "Hidden Texts"}},
        {p->wordoptsb, "lowercase,Titlecase and UPPERCASE", "word usage words cases",
         {"Add Word... (Case-Sensitive)", "Remove All Words", "-", "lowercase,Titlecase and UPPERCASE*"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menuOf(*c.button), c.before) << c.item.toStdString();
        const bool wasOn = c.before.last().endsWith('*');
        choose(*c.button, c.item);
        // The fallback is the old state, so a setting that was never written fails the check: for
        // a switch that was on, a missing key gives 1 where 0 is expected.
        EXPECT_EQ(Globals::Prefs->Int(c.key, wasOn ? 1 : 0), wasOn ? 0 : 1) << c.item.toStdString();
        EXPECT_EQ(menuOf(*c.button).last().endsWith('*'), !wasOn) << c.item.toStdString();
    }
}

// The phrase "Play" gets a typed replacement that is never committed, which shows what each answer
// does to pending edits in the other list.
TEST_F(WordUsageCommands, RemoveAllAsksAndOnYesDropsUncommittedEditsToo)
{
    fill(0, {{"Play", ""}});
    fill(1, {{"dj", "deejay"}, {"mix", ""}});
    open();
    const Ref<wordusageeditsc> p = panel();
    pickRow(p->obtainlist, 0);
    type("Start");

    // Escape answers "No" and Return "Yes" to this question; the numbered list's question has them
    // the other way round.
    scripted.Script(ScriptedWindows::PressEscape());
    choose(*p->wordoptsb, "Remove All Words");
    ASSERT_FALSE(scripted.questions.isEmpty());
    EXPECT_EQ(scripted.questions.last().message, QStringLiteral("Really remove all words?"));
    EXPECT_EQ(entries(1).size(), 2) << "No keeps the words";
    EXPECT_EQ(shownRows(p->obtainlist), (QStringList{"Play=Start"}));

    scripted.Script(ScriptedWindows::PressReturn());
    choose(*p->wordoptsb, "Remove All Words");
    EXPECT_TRUE(entries(1).isEmpty());
    EXPECT_TRUE(shownRows(p->wordlist).isEmpty());
    EXPECT_EQ(shownRows(p->obtainlist), (QStringList{"Play="})) << "both lists reload from the table";

    scripted.Script(ScriptedWindows::PressReturn());
    choose(*p->optsb, "Remove All Phrases");
    EXPECT_TRUE(entries(0).isEmpty());
}

// The first click on the button starts the pass and hides the window; calling the menu function
// during the pass ends it and shows the window again with the texts gathered between.
TEST_F(WordUsageCommands, AnObtainingPassHidesTheEditorAndBringsItBackWithTheTexts)
{
    fill(0, {{"Play", "Start"}});
    open();
    pickRow(panel()->obtainlist, 0);
    type("Go");
    clickOn(*panel()->obtainb);
    EXPECT_EQ(wordUsageMod::obtaining, 1);
    EXPECT_EQ(entries(0), (QStringList{"Play=Go"})) << "committed before the pass";
    ASSERT_TRUE(win());
    EXPECT_FALSE(win()->isVisible());

    // The interface draws and measures its texts meanwhile.
    textReplace::replace(QStringLiteral("Deck Mixer"), 0, 0);
    // Of these three calls only the one with zero for both numbers may leave a row; the other two
    // are checked to be absent at the end.
    textReplace::replace(QStringLiteral("Measured Only"), 0, 125);
    textReplace::replace(QStringLiteral("user file.mp3"), 1, 0);

    // "Clear Previous?" (Escape: "No") and the song data question (Return:
    // "No").
    scripted.Script(ScriptedWindows::PressEscape());
    // The answers are used up in the order they are queued, one for each question, so both must be
    // waiting before the call that ends the pass.
    scripted.Script(ScriptedWindows::PressReturn());
    wordusageedit::WordUsageMenu();
    EXPECT_EQ(wordUsageMod::obtaining, 0);
    ASSERT_TRUE(win());
    EXPECT_TRUE(win()->isVisible());
    const QStringList rows = shownRows(panel()->obtainlist);
    EXPECT_TRUE(rows.contains("Deck Mixer=")) << rows.join('|').toStdString();
    // "No" to clearing keeps the earlier entries, including the replacement committed when the
    // pass began; a newly gathered text starts with an empty replacement.
    EXPECT_TRUE(rows.contains("Play=Go"));
    EXPECT_FALSE(rows.contains("Measured Only="));
    EXPECT_FALSE(rows.contains("user file.mp3="));
}
