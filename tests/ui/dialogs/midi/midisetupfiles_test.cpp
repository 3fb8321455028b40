// The learn window's set-up file commands on folders of their own: the
// pop-up's rows, writing under the typed name (and the renames refused so
// that no set-up is lost or moved out of its folder), the rename delay,
// "New", "Delete", import and export.
#include "ui/dialogs/midi/midisetupfiles.h"

#include "tests/ui/dialogs/midi/midisetuptest.h"

#include "ui/dialogs/midi/setuprenamedelay.h"
#include "ui/kit/menus/dmenu.h"

#include <QTest>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

using SetupFiles = midisetuptest::Fixture;
namespace files = midisetupfiles;

TEST_F(SetupFiles, ListsEveryEntryEndingInZhcBuiltInFirstAndSelectsByPathIgnoringCase)
{
    // A name counts when its last three letters are zhc in either case, with or without a dot
    // before them, so abczhc is a row and X.zhc.bak is not. The shown name ends at the first dot:
    // Mixer.live.zhc becomes Mixer.
    make(builtIn, QStringLiteral("Factory.zhc"));
    for (const char* name : {"Mixer.live.zhc", "X.ZHC", "abczhc", "X.zhc.bak", "notes.txt"})
        make(user, QLatin1String(name));
    QDir(user->NativePath()).mkdir(QStringLiteral("Sub"));

    const files::SetupList rows = files::listSetups(builtIn, user, QString());
    ASSERT_EQ(rows.files.size(), rows.names.size());
    EXPECT_EQ(rows.names.value(0), QStringLiteral("Factory")) << "built-in set-ups come first";
    // Compared as sets, because only the place of the built-in row is fixed here, not the order
    // among the user's files. The count of 4 below catches a row listed twice, which a set would
    // hide.
    EXPECT_EQ(QSet<QString>(rows.names.begin(), rows.names.end()),
              (QSet<QString>{"Factory", "Mixer", "X", "abczhc"}));
    EXPECT_EQ(rows.names.size(), 4);
    EXPECT_EQ(rows.selected, 0) << "nothing kept: the first row";
    for (qsizetype i = 0; i < rows.files.size(); ++i)
        EXPECT_EQ(files::displayName(rows.files[i]->Name()), rows.names[i]);

    // The file on disk is X.ZHC, so the kept path differs from it in case only and must still find
    // its row.
    const QString kept = user->NativePath() + QStringLiteral("/x.zhc");
    const files::SetupList again = files::listSetups(builtIn, user, kept);
    ASSERT_GE(again.selected, 0);
    EXPECT_EQ(again.names[qsizetype(again.selected)], QStringLiteral("X"));

    // Without the built-in folder only the user's set-ups; an empty folder
    // gives no row and no selection.
    const Ref<FolderItem> missing = New<FolderItem>(builtIn->NativePath() + QStringLiteral("-missing"));
    EXPECT_EQ(files::listSetups(missing, user, QString()).names.size(), 3);
    // With no rows the selection is -1 rather than 0. Callers can hand it on as it is, since
    // writeSelected and deleteSelected do nothing for that row.
    const files::SetupList none = files::listSetups(missing, elsewhere, QString());
    EXPECT_TRUE(none.files.isEmpty());
    EXPECT_EQ(none.selected, -1);
}

TEST_F(SetupFiles, NewTakesTheFirstFreeNameOfTheUserFolderAndWritesAnEmptySetupWithFreshJogValues)
{
    const struct {
        // The plain name is tried first, then the numbers from 1 upwards, and the first gap is
        // taken. With New Setup and New Setup 2 present the result is New Setup 1, not 3.
        QStringList existing;
        const char* made;
    } cases[] = {
        {{}, "New Setup.zhc"},
        {{"New Setup.zhc"}, "New Setup 1.zhc"},
        {{"New Setup.zhc", "New Setup 1.zhc"}, "New Setup 2.zhc"},
        {{"New Setup.zhc", "New Setup 2.zhc"}, "New Setup 1.zhc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        // Each case starts from an emptied folder, otherwise the files of the case before would
        // shift the first free number.
        user = emptyFolder(QStringLiteral("midi-user/Controllers"));
        for (const QString& name : c.existing)
            make(user, name);
        // A built-in set-up of that name does not count.
        make(builtIn, QStringLiteral("New Setup.zhc"));
        // Values unlike the fresh ones, set anew for each case, so that 400 and 25 afterwards can
        // only come from the reset.
        Globals::MIDIJogWheelAdjustmentPlaying = 1234;
        Globals::MIDIJogWheelAdjustmentPaused = 99;

        const Ref<FolderItem> made = files::createNewSetup(user);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Name(), QLatin1String(c.made));
        // "New" also empties the mappings held in memory, so whatever was not written before is
        // gone. The reset comes before the write: the file itself holds 400 and no mapping.
        EXPECT_EQ(Globals::MIDIDict->Count(), 0);
        EXPECT_EQ(Globals::MIDIJogWheelAdjustmentPlaying, 400);
        EXPECT_EQ(Globals::MIDIJogWheelAdjustmentPaused, 25);
        const auto stream = written(made);
        ASSERT_TRUE(stream);
        EXPECT_FALSE(holdsMapping(*stream));
        EXPECT_EQ((*stream)->gin(QStringLiteral("midijogwheeladjustmentplaying")), 400);
        EXPECT_EQ(names(user).size(), c.existing.size() + 1);
    }
    // A folder that does not exist gives a null item, so a caller has to test the result before
    // using it.
    EXPECT_FALSE(files::createNewSetup(New<FolderItem>(elsewhere->NativePath() + QStringLiteral("/none"))));
}

TEST_F(SetupFiles, WritingTakesTheTypedNameUnlessItLeavesTheFolderOrNamesAnotherSetup)
{
    // An empty name is accepted and gives a file called just .zhc. A change of case in the
    // set-up's own name is a valid rename, but OTHER is refused because it matches the neighbour
    // Other.zhc when case is ignored. Separators and a null character are refused too. A refusal
    // concerns only the name: the contents are written in every case.
    const struct {
        const char* current;
        QString typed;
        const char* named;     // the file's name afterwards
        QSet<QString> folder;  // the user folder afterwards
    } cases[] = {
        {"Mixer.zhc", QStringLiteral("Deck"), "Deck.zhc", {"Deck.zhc", "Other.zhc"}},
        {"Mixer.zhc", QString(), ".zhc", {".zhc", "Other.zhc"}},
        {"Mixer.live.zhc", QStringLiteral("Mixer"), "Mixer.zhc", {"Mixer.zhc", "Other.zhc"}},
        {"Mixer.zhc", QStringLiteral("Mixer"), "Mixer.zhc", {"Mixer.zhc", "Other.zhc"}},
        {"Mixer.zhc", QStringLiteral("mixer"), "mixer.zhc", {"mixer.zhc", "Other.zhc"}},
        // Refused: the set-up is written under its old name.
        {"Mixer.zhc", QStringLiteral("../x"), "Mixer.zhc", {"Mixer.zhc", "Other.zhc"}},
        {"Mixer.zhc", QStringLiteral("a/b"), "Mixer.zhc", {"Mixer.zhc", "Other.zhc"}},
        {"Mixer.zhc", QStringLiteral("Other"), "Mixer.zhc", {"Mixer.zhc", "Other.zhc"}},
        {"Mixer.zhc", QStringLiteral("OTHER"), "Mixer.zhc", {"Mixer.zhc", "Other.zhc"}},
        {"Mixer.zhc", QStringLiteral("Nu") + QChar(0) + QStringLiteral("l"), "Mixer.zhc", {"Mixer.zhc", "Other.zhc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        user = emptyFolder(QStringLiteral("midi-user/Controllers"));
        const Ref<FolderItem> other = make(user, QStringLiteral("Other.zhc"), "other set-up");
        const Ref<FolderItem> current = make(user, QLatin1String(c.current));
        // Row 1 is the set-up being written. The other one is in the list and in the folder, so a
        // rename onto it would lose its bytes.
        const QList<Ref<FolderItem>> rows{other, current};

        files::writeSelected(rows, 1, c.typed);
        // The caller's item follows the rename. If it kept the old path, the next write through it
        // would go to a file that is no longer there.
        EXPECT_EQ(current->Name(), QLatin1String(c.named)) << "the item names the file as it is";
        EXPECT_EQ(names(user), c.folder);
        EXPECT_EQ(fileBytes(other->NativePath()), QByteArray("other set-up"));
        const auto stream = written(current);
        ASSERT_TRUE(stream);
        EXPECT_TRUE(holdsMapping(*stream));
        // A typed ../x taken literally would land in the parent folder, so that folder is listed
        // as well.
        EXPECT_EQ(names(user->Parent()), QSet<QString>{"Controllers"}) << "nothing left the folder";
    }
}

TEST_F(SetupFiles, WritingWithoutASelectedSetupWritesNothing)
{
    const Ref<FolderItem> only = make(user, QStringLiteral("Only.zhc"), "kept");
    // For a list of one item these rows are below the range, just past its end and far past it.
    for (const std::int64_t row : {-1, 1, 5})
        files::writeSelected({only}, row, QStringLiteral("Renamed"));
    EXPECT_EQ(names(user), QSet<QString>{"Only.zhc"});
    EXPECT_EQ(fileBytes(only->NativePath()), QByteArray("kept"));
    // A file that does not exist yet keeps its name and is written.
    const Ref<FolderItem> fresh = user->Child(QStringLiteral("Fresh.zhc"));
    // There is no file to rename yet, so the typed name is ignored and the call still reports
    // success.
    EXPECT_TRUE(files::writeSetup(fresh, QStringLiteral("Other Name")));
    EXPECT_EQ(names(user), (QSet<QString>{"Only.zhc", "Fresh.zhc"}));
}

TEST_F(SetupFiles, DeleteAsksAndRemovesTheSelectedFileInWhicheverFolder)
{
    const Ref<FolderItem> factory = make(builtIn, QStringLiteral("Factory.zhc"));
    const Ref<FolderItem> mine = make(user, QStringLiteral("Mine.zhc"));
    // Button 1 is the middle "No", 2 the right "Yes"; Escape answers "No".
    windows.Script(ScriptedWindows::PressButton(1));
    EXPECT_FALSE(files::confirmDelete());
    windows.Script(ScriptedWindows::PressEscape());
    EXPECT_FALSE(files::confirmDelete());
    windows.Script(ScriptedWindows::PressButton(2));
    EXPECT_TRUE(files::confirmDelete());
    // Three questions for three calls: Escape, too, answered a window that was really shown.
    ASSERT_EQ(windows.questions.size(), 3);
    EXPECT_EQ(windows.questions[2].message, files::deleteQuestion);

    const files::SetupList rows = files::listSetups(builtIn, user, QString());
    // Row 0 is Factory, since built-in set-ups are listed first. No answer is scripted here:
    // deleteSelected does not ask, so a caller must get a yes from confirmDelete beforehand.
    files::deleteSelected(rows.files, 0);
    EXPECT_FALSE(factory->Exists()) << "a built-in set-up is deleted in the built-in folder";
    files::deleteSelected(rows.files, -1);
    EXPECT_TRUE(mine->Exists());
    // The kept path is that of the file just deleted. No row matches it, so the selection falls
    // back to the first row instead of -1.
    const files::SetupList after = files::listSetups(builtIn, user, rows.files[0]->NativePath());
    EXPECT_EQ(after.names, QStringList{"Mine"});
    EXPECT_EQ(after.selected, 0) << "the first remaining set-up";
}

TEST_F(SetupFiles, ImportCopiesUnderAFreeNameAndRefusesOtherExtensions)
{
    // This file takes the plain name, so the first import has to find another one, and its bytes
    // show at the end that no import wrote over it.
    make(user, QStringLiteral("Mixer.zhc"), "mine");
    // In order: each copy stays for the next case.
    const struct {
        // Importing Mixer_2.zhc while that name is taken gives Mixer_3.zhc and not Mixer_2_2.zhc.
        // The extension may be in either case and is kept as it was. Import is stricter than the
        // list: abczhc would be a row there, but here the dot is required.
        const char* name;
        const char* copy; // nullptr: refused with the message
    } cases[] = {
        {"Mixer.zhc", "Mixer_2.zhc"},
        {"Mixer_2.zhc", "Mixer_3.zhc"}, // the trailing number is replaced
        {"Fresh.ZHC", "Fresh.ZHC"},
        {"abczhc", nullptr},
        {"Mixer.zhc.bak", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        windows.messages.clear();
        // Each source holds its own name as contents, so the bytes of the copy tell which file it
        // came from.
        const Ref<FolderItem> source = make(elsewhere, QLatin1String(c.name), c.name);
        const Ref<FolderItem> copy = files::importSetup(source, user);
        EXPECT_TRUE(source->Exists()) << "the chosen file stays";
        if (!c.copy) {
            EXPECT_FALSE(copy);
            // A refusal shows exactly one message and returns a null item. The list of messages is
            // cleared for each case so that this count is its own.
            ASSERT_EQ(windows.messages.size(), 1);
            EXPECT_EQ(windows.messages[0]->text, files::badExtension);
            continue;
        }
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Name(), QLatin1String(c.copy));
        EXPECT_EQ(fileBytes(copy->NativePath()), QByteArray(c.name));
        EXPECT_TRUE(windows.messages.isEmpty());
        // The list may be asked for without a built-in folder by passing null. Giving it the path
        // of the copy selects the imported set-up.
        const files::SetupList rows = files::listSetups(nullptr, user, copy->NativePath());
        EXPECT_EQ(rows.names.value(qsizetype(rows.selected)), files::displayName(QLatin1String(c.copy)));
    }
    EXPECT_EQ(fileBytes(user->NativePath() + QStringLiteral("/Mixer.zhc")), QByteArray("mine"));
    EXPECT_EQ(names(user), (QSet<QString>{"Mixer.zhc", "Mixer_2.zhc", "Mixer_3.zhc", "Fresh.ZHC"}));
}

TEST_F(SetupFiles, BackupMenuImportsThroughTheOpenDialogAndExportProposesTheFieldName)
{
    const Ref<DMenu> menu = files::backupMenu(nullptr);
    EXPECT_EQ(menu->ItemTexts(), (QStringList{"Import File...", "Export File..."}));

    // Import into the program's user controller folder.
    const Ref<FolderItem> programUser = Globals::GetControllerFolderItemUser(QString());
    ASSERT_TRUE(programUser && programUser->Exists());
    // The item in chosen is what the file dialog answers with, and null stands for a cancelled
    // dialog.
    chosen = make(elsewhere, QStringLiteral("Imported.zhc"));
    const Ref<FolderItem> copy = files::runBackupChoice(files::importItem, QString(), nullptr);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Parent()->NativePath(), programUser->NativePath());
    // Removed again, since the copy lies in the program's own folder.
    copy->Delete();
    chosen = nullptr;
    EXPECT_FALSE(files::runBackupChoice(files::importItem, QString(), nullptr)) << "cancelled";

    // Export: the proposed name, then nothing written when cancelled.
    requests.clear();
    EXPECT_FALSE(files::runBackupChoice(files::exportItem, QString(), nullptr));
    EXPECT_FALSE(files::runBackupChoice(files::exportItem, QStringLiteral("Mixer"), nullptr));
    // A text that is neither menu item opens no dialog, so three calls leave only two requests. An
    // empty field proposes Untitled.zhc, any other text its own name with the extension added.
    EXPECT_FALSE(files::runBackupChoice(QStringLiteral("Other"), QStringLiteral("Mixer"), nullptr));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].suggestedName, QStringLiteral("Untitled.zhc"));
    EXPECT_EQ(requests[1].suggestedName, QStringLiteral("Mixer.zhc"));
    EXPECT_EQ(requests[1].mode, 2);
    EXPECT_EQ(names(elsewhere), QSet<QString>{"Imported.zhc"}) << "no export was written";
}

TEST_F(SetupFiles, ExportReplacesTheChosenFileInOneStepAndNeverLeavesATemporaryFile)
{
    // A new name: exactly that file appears.
    chosen = elsewhere->Child(QStringLiteral("Mixer.zhc"));
    // Unlike the cancelled exports of the test before, a file is chosen here, so the call writes
    // it and returns true.
    EXPECT_TRUE(files::chooseAndExport(QStringLiteral("Mixer"), nullptr));
    EXPECT_EQ(names(elsewhere), QSet<QString>{"Mixer.zhc"});
    const auto stream = written(chosen);
    ASSERT_TRUE(stream);
    EXPECT_TRUE(holdsMapping(*stream));

    // An existing file (confirmed in the native dialog) is replaced; a
    // stray temporary of that name stays as it was.
    make(elsewhere, QStringLiteral("Old.zhc"), "old");
    // Someone else's file that looks like a temporary one. An export that wrote to this name on
    // its way would destroy it.
    make(elsewhere, QStringLiteral("Old.zhc____"), "someone's");
    EXPECT_TRUE(files::exportSetup(elsewhere->Child(QStringLiteral("Old.zhc"))));
    // The contents were "old", which is no set-up, so a readable stream proves the replacement.
    ASSERT_TRUE(written(elsewhere->Child(QStringLiteral("Old.zhc"))));
    EXPECT_EQ(fileBytes(elsewhere->NativePath() + QStringLiteral("/Old.zhc____")), QByteArray("someone's"));
    EXPECT_EQ(names(elsewhere), (QSet<QString>{"Mixer.zhc", "Old.zhc", "Old.zhc____"}));

    // A chosen name that a folder holds cannot be replaced: the export
    // fails and its temporary file goes.
    QDir(elsewhere->NativePath()).mkdir(QStringLiteral("Busy.zhc"));
    // The file inside keeps the folder from being empty, so replacing it would lose data.
    make(elsewhere, QStringLiteral("Busy.zhc/inside"), "inside");
    EXPECT_FALSE(files::exportSetup(elsewhere->Child(QStringLiteral("Busy.zhc"))));
    // The three names from before and the folder, nothing else: the failed export has taken its
    // temporary file away.
    EXPECT_EQ(names(elsewhere), (QSet<QString>{"Mixer.zhc", "Old.zhc", "Old.zhc____", "Busy.zhc"}));
    EXPECT_EQ(fileBytes(elsewhere->NativePath() + QStringLiteral("/Busy.zhc/inside")), QByteArray("inside"));

    // A folder that does not exist: nothing is written anywhere.
    EXPECT_FALSE(files::exportSetup(New<FolderItem>(elsewhere->NativePath() + QStringLiteral("/no/Mixer.zhc"))));
    EXPECT_EQ(names(elsewhere).size(), 4);
}

} // namespace

namespace {

TEST_F(SetupFiles, TypingANameLetterByLetterRenamesOnceWithTheTextPresentWhenTheDelayEnds)
{
    const Ref<FolderItem> current = make(user, QStringLiteral("Mixer.zhc"));
    QString field = QStringLiteral("Mixer");
    int applied = 0;
    // The function reads the field when it runs, not when the delay is armed. The rename therefore
    // uses the text present at the end, Deck, whichever key started the delay.
    SetupRenameDelay delay([&] {
        ++applied;
        files::writeSelected({current}, 0, field);
    });
    // Text the window puts in itself, or edits while it is closing, start
    // nothing.
    delay.textChanged(true, 1);
    delay.textChanged(false, 0);
    // Of the argument pairs used in this test only true with 0 arms the delay.
    EXPECT_FALSE(delay.armed());

    for (const char* typed : {"D", "De", "Dec", "Deck"}) {
        field = QLatin1String(typed);
        delay.textChanged(true, 0);
        // Four waits of 150 ms add up to the whole 600 ms. A delay counted from the first key
        // would be due by the last check, whereas one started anew at Deck still has about 450 ms
        // to run.
        QTest::qWait(150);
        EXPECT_EQ(applied, 0) << "each key starts the 600 ms anew";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return applied > 0; }, 2000));
    // Longer than one full delay, so a second run left over from an earlier key would be counted
    // here.
    QTest::qWait(700);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(delay.armed());
    EXPECT_EQ(current->Name(), QStringLiteral("Deck.zhc"));
    // One rename leads straight from Mixer to Deck. A file named D, De or Dec would mean that a
    // half-typed name had been applied.
    EXPECT_EQ(names(user), QSet<QString>{"Deck.zhc"});

    // Switched off before it fires: nothing is applied.
    field = QStringLiteral("Later");
    delay.textChanged(true, 0);
    // Switching off drops the pending rename instead of applying it at once. The wait afterwards
    // outlasts the 600 ms, and the count stays at 1.
    delay.off();
    QTest::qWait(700);
    EXPECT_EQ(applied, 1);
}

} // namespace
