// The composition document's file, saving, unsaved-changes test and undo,
// on documents built in memory. The file fixtures of other headers and
// versions are made from a file the document itself wrote.
#include "compositiontest.h"

#include "base/records/bmstream.h"
#include "base/settings/folders/settingsfolders.h"
#include "tests/support/filesizelimit.h"


namespace {

using namespace comptest;

// The frame is a two-byte little-endian length, 0x11 = 17, then that many characters, then the
// version 0x6c = 108 as four little-endian bytes: 2 + 17 + 4 = 23. The size is passed explicitly
// because the literal holds zero bytes, at which a plain C string would end.
const QByteArray currentFrame("\x11\x00_zembriocomplayer\x6c\x00\x00\x00", 23);

// Lowest byte first, so 108 gives 6c 00 00 00. The cast to unsigned keeps the shift well defined
// for negative values: -5 gives fb ff ff ff.
QByteArray int32le(std::int32_t value)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((std::uint32_t(value) >> (8 * i)) & 0xff);
    return out;
}

class CompositionFile : public Fixture {
protected:
    // A document of folders A (a0, a1) and C (c0) saved through "Save As..."
    // as Set.zembrioedit; its lists select as an editor shows it.
    Ref<compLayer> savedSet()
    {
        const Ref<compLayer> d = twoFolders();
        d->updateLists();
        d->FoldChange();
        // The answer has to be queued before menusave(1), which takes it as the file chosen in the
        // dialog. The document then replaces the extension, so the file on disk is
        // Set.zembriocomp.
        answers.push_back(item(QStringLiteral("Set.zembrioedit")));
        d->menusave(1);
        return d;
    }
    // A document that an open that fails must leave as it is.
    Ref<compLayer> kept()
    {
        auto d = New<compLayer>();
        // The name, the single part and the unset savefile are the three things a refused open is
        // checked against.
        d->name = QStringLiteral("Kept");
        d->fold[0]->part.push_back(part(QStringLiteral("k")));
        return d;
    }
};

// Checks the bytes on disk first, then opens them in a second document, so that a matching error
// in writing and reading cannot hide in the frame.
TEST_F(CompositionFile, ASavedFileStartsWithItsFrameAndReopensEqual)
{
    const Ref<compLayer> d = savedSet();
    EXPECT_EQ(files(), (QStringList{"Set.zembriocomp", "a0.wav", "a1.wav", "c0.wav"}));
    EXPECT_EQ(bytes(QStringLiteral("Set.zembriocomp")).left(23), currentFrame);
    ASSERT_TRUE(d->savefile);
    EXPECT_EQ(d->savefile->Name(), QStringLiteral("Set.zembriocomp"));
    EXPECT_EQ(d->name, QStringLiteral("Set")) << "an untitled document takes the chosen name";
    ASSERT_EQ(complayermod::comprecent.size(), 1u);
    EXPECT_EQ(complayermod::comprecent[0]->Name(), QStringLiteral("Set.zembriocomp"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mode, 2);
    EXPECT_EQ(asked[0].suggestedName, QStringLiteral("Untitled.zembrioedit"));

    auto back = New<compLayer>(1);
    back->Open(item(QStringLiteral("Set.zembriocomp")), nullptr, 0);
    ASSERT_EQ(back->nfolds(), 2);
    EXPECT_EQ(back->fold[0]->name, QStringLiteral("A"));
    EXPECT_EQ(back->fold[1]->name, QStringLiteral("C"));
    // An ASSERT, because the lines below index into the parts. partAll counts through the folders
    // in order: a0 is 0, a1 is 1 and c0 is 2.
    ASSERT_EQ(back->PartCountAll(), 3);
    EXPECT_EQ(back->partAll(1)->name, QStringLiteral("a1"));
    ASSERT_EQ(back->partAll(2)->layerCount(), 1);
    EXPECT_EQ(back->partAll(2)->layer[0]->item->Path(), d->partAll(2)->layer[0]->item->Path());
    EXPECT_EQ(back->name, QStringLiteral("Set"));
    // A result of -1 means that the two byte arrays are equal. This covers the fields that are not
    // compared one by one above.
    EXPECT_EQ(firstDifference(documentBytes(*back), documentBytes(*d)), -1);
    EXPECT_TRUE(back->saved()) << "just opened";
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CompositionFile, AReopenedDocumentKeepsItsCurrentFolder)
{
    const Ref<compLayer> d = twoFolders();
    d->updateLists();
    EXPECT_TRUE(d->fold[0]->selected) << "the folder list's rebuild selects folder 0";
    // Picks row 1 in the folder list, as a user would. The current folder has to follow the list,
    // since that is what gets saved.
    d->list(4)->listn(1, true);
    EXPECT_EQ(d->Curfoldp(), 1);
    answers.push_back(item(QStringLiteral("Set.zembrioedit")));
    d->menusave(1);

    auto back = New<compLayer>(1);
    back->Open(item(QStringLiteral("Set.zembriocomp")), nullptr, 0);
    EXPECT_EQ(back->Curfoldp(), 1);
    EXPECT_FALSE(back->fold[0]->selected) << "folder 0 gives way to the saved current folder";
    EXPECT_EQ(back->list(4)->listn(), 1);
    EXPECT_TRUE(back->saved());
}

TEST_F(CompositionFile, OtherHeadersAndVersionsOpenOrAreRefusedLeavingTheDocument)
{
    // The returned document is dropped, as just the file it wrote is needed.
    savedSet();
    // Cutting off the 23 frame bytes leaves the content. Each case puts its own frame before the
    // same content, so a different outcome can come from the frame alone.
    const QByteArray record = bytes(QStringLiteral("Set.zembriocomp")).mid(23);
    // The length and the name without the version: 2 + 17 = 19 bytes. The cases append their
    // version to it.
    const QByteArray current("\x11\x00_zembriocomplayer", 19);
    // Versions up to 108 open and 109 is refused. The -5 case pins the comparison as signed: read
    // as unsigned it would be 4294967291 and be refused as newer. The legacy header has no version
    // field, so its content follows straight after the 2 + 16 bytes.
    const struct {
        const char* what;
        QByteArray frame;
        const char* message; // nullptr: opens
    } cases[] = {
        {"the legacy header", QByteArray("\x10\x00zembriocomplayer", 18), nullptr},
        {"version 108", current + int32le(108), nullptr},
        {"version 0", current + int32le(0), nullptr},
        {"version -5", current + int32le(-5), nullptr},
        {"version 109", current + int32le(109), "This file was saved with a newer version and is not compatible"},
        {"xyz", QByteArray("\x03\x00xyz", 5), "Not a valid comp layer file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages pile up across the cases, so each one starts from an empty list.
        windows.messages.clear();
        write(QStringLiteral("case.zembriocomp"), c.frame + record);
        // A new document for each case, so that nothing an earlier open loaded can pass for this
        // one's result.
        const Ref<compLayer> d = kept();
        d->Open(item(QStringLiteral("case.zembriocomp")), nullptr, 0);
        if (c.message) {
            EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(d->name, QStringLiteral("Kept"));
            EXPECT_EQ(d->PartCountAll(), 1);
            EXPECT_FALSE(d->savefile);
        } else {
            EXPECT_TRUE(messages().isEmpty());
            EXPECT_EQ(d->nfolds(), 2);
            EXPECT_EQ(d->PartCountAll(), 3);
            // The name comes from the file's name, not from the content, which was saved as Set.
            EXPECT_EQ(d->name, QStringLiteral("case"));
        }
    }
    // A file that is not there opens nothing and says nothing.
    windows.messages.clear();
    const Ref<compLayer> d = kept();
    d->Open(item(QStringLiteral("gone.zembriocomp")), nullptr, 0);
    EXPECT_EQ(d->name, QStringLiteral("Kept"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(CompositionFile, SaveACopyWritesANumberedFileAndTheDocumentStaysOnItsOwn)
{
    const Ref<compLayer> d = savedSet();
    d->menusave(2);
    EXPECT_TRUE(item(QStringLiteral("Set_2.zembriocomp"))->Exists());
    EXPECT_EQ(d->savefile->Name(), QStringLiteral("Set.zembriocomp"));
    // Nothing changed between the save and the copy, so both files must match byte for byte.
    EXPECT_EQ(bytes(QStringLiteral("Set_2.zembriocomp")), bytes(QStringLiteral("Set.zembriocomp")));
    // The one entry is from the "Save As..." in savedSet.
    EXPECT_EQ(asked.size(), 1u) << "no dialog for the copy";

    // "Save" replaces the document's own file.
    d->fold[0]->part[0]->gain = 0.9;
    d->menusave(0);
    EXPECT_NE(bytes(QStringLiteral("Set.zembriocomp")), bytes(QStringLiteral("Set_2.zembriocomp")));
    // Still two files: saving again wrote in place and did not number a third one.
    EXPECT_EQ(files().filter(QStringLiteral(".zembriocomp")).size(), 2);
}

TEST_F(CompositionFile, SavingOverTheNameOfAnUnrelatedFileTakesTheNextFreeName)
{
    // The chosen Set.zembrioedit becomes Set.zembriocomp, which this file already occupies, so the
    // number is added: Set_2.zembriocomp.
    write(QStringLiteral("Set.zembriocomp"), "someone else's file");
    const Ref<compLayer> d = twoFolders();
    answers.push_back(item(QStringLiteral("Set.zembrioedit")));
    d->menusave(1);
    EXPECT_EQ(bytes(QStringLiteral("Set.zembriocomp")), QByteArray("someone else's file"));
    ASSERT_TRUE(d->savefile);
    EXPECT_EQ(d->savefile->Name(), QStringLiteral("Set_2.zembriocomp"));
    EXPECT_EQ(bytes(QStringLiteral("Set_2.zembriocomp")).left(23), currentFrame);
    // The name as typed in the dialog must not appear on disk either.
    EXPECT_FALSE(item(QStringLiteral("Set.zembrioedit"))->Exists());
}

TEST_F(CompositionFile, AFailedSaveSaysSoAndLeavesTheOldFileWhole)
{
    const Ref<compLayer> d = savedSet();
    const QByteArray old = bytes(QStringLiteral("Set.zembriocomp"));
    d->fold[0]->part[0]->gain = 0.9;

    // The write fails half way: a file-size limit below the new file.
    bool written = true;
    {
        // The limit lasts until the end of this block, so the checks below and the later save run
        // without it. The flag starts as true, so a false can come from Save alone.
        const FileSizeLimit limit(40);
        written = d->Save(0, nullptr, nullptr);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Unable to create file!")});
    // The old bytes survive because the new content goes to a temporary file first and replaces
    // the old file after a complete write.
    EXPECT_EQ(bytes(QStringLiteral("Set.zembriocomp")), old);
    EXPECT_EQ(files().filter(QStringLiteral("Set")), QStringList{QStringLiteral("Set.zembriocomp")})
        << "no temporary file is left";
    EXPECT_EQ(d->savefile->Name(), QStringLiteral("Set.zembriocomp"));

    // A folder that is gone: the temporary file cannot be made.
    windows.messages.clear();
    // Same message as above but an earlier point of failure. The list was cleared first, otherwise
    // it would hold the text twice.
    d->savefile = item(QStringLiteral("gone/Set.zembriocomp"));
    EXPECT_FALSE(d->Save(0, nullptr, nullptr));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Unable to create file!")});
}

TEST_F(CompositionFile, UnsavedChangesAreAskedAboutAndCancelKeepsEverything)
{
    // An empty current folder counts as saved, even with parts elsewhere.
    auto empty = New<compLayer>();
    // A new document already has folder 0, so this one gets index 1 and the empty folder 0 stays
    // current.
    empty->fold.push_back(New<clFolder>());
    empty->fold[1]->part.push_back(part(QStringLiteral("p")));
    EXPECT_TRUE(empty->saved());

    savedSet();
    auto d = New<compLayer>();
    d->Open(item(QStringLiteral("Set.zembriocomp")), nullptr, 0);
    EXPECT_TRUE(d->saved());
    // The step is stored before the change, as it records the state to go back to. It also gives
    // the document an undo history, which Cancel must not clear.
    d->undoStore(QStringLiteral("gain"), 0);
    d->fold[0]->part[0]->gain = 0.9;
    EXPECT_FALSE(d->saved());
    const QByteArray changed = documentBytes(*d);

    // The press is scripted before menunew raises the question. The number is the index into the
    // captions: 0 is Don't Save, 1 Cancel, 2 Save.
    windows.Script(ScriptedWindows::PressButton(1));
    d->menunew();
    ASSERT_EQ(windows.questions.size(), 1);
    const QuestionWindow& question = windows.questions[0];
    EXPECT_EQ(question.message, QStringLiteral("Editor: Save changes before closing current document?"));
    EXPECT_EQ(question.captions, (std::array<QString, 3>{"Don't Save", "Cancel", "Save"}));
    // Escape maps to button 1, Cancel, and Return to button 2, Save, so neither key discards the
    // changes.
    EXPECT_EQ(question.escn, 1);
    EXPECT_EQ(question.returnn, 2);
    EXPECT_EQ(firstDifference(documentBytes(*d), changed), -1) << "Cancel keeps the content";
    EXPECT_EQ(d->savefile->Name(), QStringLiteral("Set.zembriocomp"));
    EXPECT_GE(UndoModule::mLastUndoComp(d), 0) << "and the undo history";

    // "Save" writes the file; the next new asks nothing.
    windows.Script(ScriptedWindows::PressButton(2));
    d->menunew();
    // The list keeps the first question too, so 2 means that this call asked once.
    EXPECT_EQ(windows.questions.size(), 2);
    EXPECT_EQ(d->PartCountAll(), 0);
    EXPECT_FALSE(d->savefile);
    EXPECT_EQ(d->name, QStringLiteral("Untitled"));
    EXPECT_EQ(UndoModule::mLastUndoComp(d), -1);
    // Read into another document, so the value must come from the file. The exact comparison needs
    // the gain stored in full precision: 0.9 kept as a float would come back as about 0.89999998.
    auto reread = New<compLayer>();
    reread->Open(item(QStringLiteral("Set.zembriocomp")), nullptr, 0);
    EXPECT_EQ(reread->fold[0]->part[0]->gain, 0.9);
}

TEST_F(CompositionFile, AChangedDocumentKeepsOneAutosaveCopyUntilItIsSaved)
{
    const Ref<FolderItem> backups = prefmo::GetSettingsFolder(0)->Child(QStringLiteral("backups"));
    // Reads the folder anew at each call, hidden files included. The sort is case-sensitive, which
    // puts Set before untitled2 in the lists expected below.
    const auto copies = [&] {
        QStringList names = QDir(backups->NativePath()).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        return names;
    };
    // An untitled document of Editor C; an empty current folder gets none.
    auto untitled = New<compLayer>(2);
    untitled->backup();
    // Passes both when the folder has not been made yet and when it exists but is empty.
    EXPECT_FALSE(backups->Exists() && !copies().isEmpty());
    untitled->fold[0]->part.push_back(part(QStringLiteral("p")));
    untitled->backup();
    EXPECT_EQ(copies(), QStringList{QStringLiteral("untitled2.zembriocomp")});
    untitled->fold[0]->part[0]->gain = 0.9;
    untitled->backup();
    EXPECT_EQ(copies(), QStringList{QStringLiteral("untitled2.zembriocomp")}) << "replaced";
    // Writing the copy must not make it the document's own file, or the next save would go into
    // the backups folder.
    EXPECT_FALSE(untitled->savefile);
    EXPECT_EQ(untitled->name, QStringLiteral("Untitled"));

    // A saved document gets a copy under its file's name only once changed,
    // and saving deletes it.
    const Ref<compLayer> d = savedSet();
    d->backup();
    // The one copy is still that of the untitled document, as d has no changes yet.
    EXPECT_EQ(copies().size(), 1);
    d->fold[0]->part[0]->gain = 0.9;
    d->backup();
    EXPECT_EQ(copies(), (QStringList{"Set.zembriocomp", "untitled2.zembriocomp"}));
    EXPECT_EQ(d->savefile->NativePath(), dir.filePath(QStringLiteral("Set.zembriocomp")));
    EXPECT_EQ(d->name, QStringLiteral("Set"));
    EXPECT_FALSE(d->saved()) << "the copy is not the document's file";
    auto copy = New<compLayer>();
    copy->Open(backups->Child(QStringLiteral("Set.zembriocomp")), nullptr, 0);
    EXPECT_EQ(copy->fold[0]->part[0]->gain, 0.9);
    d->menusave(0);
    // Saving removes the copy of this document and leaves the other document's copy alone.
    EXPECT_EQ(copies(), QStringList{QStringLiteral("untitled2.zembriocomp")});
}

class CompositionUndo : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // With this at 0 the tests below undo and redo without scripting a button press.
        Globals::Prefs->SetInt(QStringLiteral("comp confirm undo"), 0);
    }
};

TEST_F(CompositionUndo, StepsUndoAndRedoToTheSnapshotsTheyTook)
{
    const Ref<compLayer> d = twoFolders();
    d->updateLists();
    // Settles the lists before the first state is recorded, since the current folder is saved with
    // the document and a later change to it would show as a difference.
    d->FoldChange();
    std::vector<QByteArray> states{documentBytes(*d)};
    const double gains[] = {0.1, 0.2, 0.3};
    // states[0] is the document before any change and states[n] the one after the nth gain. Each
    // step is stored before its change, so the three steps hold states 0, 1 and 2. State 3 is in
    // no step yet, so undoing has to record it for the last redo to reach it.
    for (double gain : gains) {
        d->undoStore(QStringLiteral("gain"), 0);
        d->fold[1]->part[0]->gain = gain;
        states.push_back(documentBytes(*d));
    }
    ASSERT_EQ(UndoModule::undoar.size(), 3u);
    // The counter is signed because the loop ends when it drops below 0; an unsigned one would
    // wrap around and go on.
    for (int back = 2; back >= 0; --back) {
        UndoModule::mDoUndo();
        EXPECT_EQ(firstDifference(documentBytes(*d), states[std::size_t(back)]), -1) << "undo to state " << back;
    }
    for (int forward = 1; forward <= 3; ++forward) {
        UndoModule::mDoRedo();
        EXPECT_EQ(firstDifference(documentBytes(*d), states[std::size_t(forward)]), -1) << "redo to state " << forward;
    }
}

TEST_F(CompositionUndo, AStepThatChangesNothingAddsNoneAndSwitchedOffNothingIsStored)
{
    const Ref<compLayer> d = twoFolders();
    d->undoStore(QStringLiteral("first"), 0);
    // Nothing changed since "first", so this takes over that step instead of adding an equal one,
    // and the name becomes the later one.
    d->undoStore(QStringLiteral("second"), 0);
    ASSERT_EQ(UndoModule::undoar.size(), 1u);
    EXPECT_EQ(UndoModule::undoar[0]->name, QStringLiteral("second"));
    // The size must be that of the content, without spare buffer space left over from writing.
    EXPECT_EQ(UndoModule::undoar[0]->data->Size(), documentBytes(*d).size()) << "exactly what was written";

    UndoModule::undoar_reset();
    Globals::Prefs->SetInt(QStringLiteral("comp undo enabled"), 0);
    d->undoStore(QStringLiteral("off"), 0);
    // An edit through the document's own method, so that a step stored by the edit itself would
    // show up as well.
    d->addLayers(std::vector<Ref<plit>>{wavEntry(QStringLiteral("x.wav"))});
    EXPECT_TRUE(UndoModule::undoar.empty());
}

TEST_F(CompositionUndo, UndoKeepsTheFileAndTheUntitledName)
{
    const Ref<compLayer> untitled = twoFolders();
    untitled->undoStore(QStringLiteral("gain"), 0);
    untitled->fold[0]->part[0]->gain = 0.9;
    UndoModule::mDoUndo();
    // Shows that the undo really took place; without it the checks on the file and name would
    // prove nothing.
    EXPECT_EQ(untitled->fold[0]->part[0]->gain, 0.5);
    EXPECT_FALSE(untitled->savefile);
    EXPECT_EQ(untitled->name, QStringLiteral("Untitled"));

    // Drops the first document's history, so that the next undo concerns d.
    UndoModule::undoar_reset();
    answers.push_back(item(QStringLiteral("Set.zembrioedit")));
    const Ref<compLayer> d = twoFolders();
    // The document has no file yet, so a plain save also takes its name from the queued answer.
    d->menusave(0);
    d->undoStore(QStringLiteral("gain"), 0);
    d->fold[0]->part[0]->gain = 0.9;
    UndoModule::mDoUndo();
    ASSERT_TRUE(d->savefile);
    EXPECT_EQ(d->savefile->Name(), QStringLiteral("Set.zembriocomp"));
    EXPECT_FALSE(d->savefile2nd);
    EXPECT_EQ(complayermod::comprecent.size(), 1u) << "the undo adds no recent document";
}

TEST_F(CompositionUndo, ASnapshotThatFailsToReadKeepsTheFileAndReportsTheFailure)
{
    answers.push_back(item(QStringLiteral("Set.zembrioedit")));
    const Ref<compLayer> d = twoFolders();
    d->menusave(0);
    const QByteArray whole = documentBytes(*d);
    // The step is built by hand so that its data can be cut short, then given straight to
    // undoLoad.
    auto step = New<UndoObj>();
    step->clp = d;
    bool failed = false;
    // Tries lengths 30, 37, 44 and so on, up to the first that throws. A cut that loads without an
    // exception is allowed, which is why the flag is checked after the loop.
    for (qsizetype cut = 30; cut < whole.size() && !failed; cut += 7) {
        step->data = New<platform::MemoryBlock>(whole.left(cut));
        try {
            d->undoLoad(step);
        } catch (const std::exception&) {
            failed = true;
        }
        // Checked after each cut, whether it threw or not: undoLoad must leave the document's file
        // in place on both ways out.
        ASSERT_TRUE(d->savefile);
        EXPECT_EQ(d->savefile->Name(), QStringLiteral("Set.zembriocomp"));
        EXPECT_FALSE(d->savefile2nd);
    }
    EXPECT_TRUE(failed) << "some cut snapshot fails to read";
}

} // namespace
