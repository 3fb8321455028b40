// A composition's extras: quick render of its parts on the real engine, a
// folder of audio files made into parts or tracks, a layer's file replaced
// wherever it is used, the Arrange tool's order, the document's name, its
// recent list and sub documents, the metronome's settings and click sound,
// and decoded audio in memory.
#include "tests/app/composition/compositiontest.h"
#include "tests/app/composition/enginesystem.h"

#include "base/common/module1.h"
#include "composition/clext.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiodata.h"
#include "model/bridge/recdonewin.h"
#include "model/decks/ppla.h"
#include "model/files/audiofiletypes.h"
#include "platform/text.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/lists/rearrange/secondrearrange.h"
#include "ui/main/assembly/compositionpanelsinstall.h"
#include "ui/recording/recdonewindow.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <memory>

namespace {

using comptest::EngineSystem;
using platform::FolderItem;
using platform::New;
using platform::Ref;

// The file name an entry plays.
QString fileOf(const Ref<plit>& entry)
{
    // Decodes percent escapes before taking the last path part, so a name with a space, as in "Mr.
    // Brown.wav", compares as it was written.
    return QFileInfo(QUrl::fromPercentEncoding(entry->Path().toUtf8())).fileName();
}

// Frames of a 16-bit stereo WAV file with a plain 44-byte header.
qint64 wavFrames(const QString& path) { return (QFileInfo(path).size() - 44) / 4; }

// One generated 16-bit WAV, stereo or mono, of a plain ramp.
void writeWav(const QString& path, std::uint32_t frames, std::uint32_t rate = 48000)
{
    // Both channels get the same ramp: 0 at frame 0, 9900 at frame 99, then 0 again, well inside
    // the 16-bit range. The data is WAV whatever extension the path has.
    writeWave16(path.toStdString(), frames, rate, [](std::uint32_t i) {
        const auto s = std::int16_t((i % 100) * 100);
        return std::pair{s, s};
    });
}

// The real engine and the program's panels (the editor view, its Arrange
// tool, its review window), in place for the test.
class CompositionExtras : public comptest::Fixture {
protected:
    void SetUp() override
    {
        comptest::Fixture::SetUp();
        filemod::fileExtensionsmac = {"wav", "mp3", "aiff"};
        // setCompositionPanels returns the panels it replaces, so this both clears them and keeps
        // them for TearDown. The window maker is read before the install that replaces it.
        kept = setCompositionPanels(nullptr);
        InstallCompositionPanels();
        keptMaker = RecDoneWin::maker();
        InstallRecDoneWindow();
    }
    // Undoes SetUp, with the base fixture last. Review windows are closed and then dropped from
    // the shared list, since that list outlives a test and would carry them into the next.
    void TearDown() override
    {
        for (const Ref<RecDoneWin>& window : RecDoneWin::openWindows())
            window->Close();
        RecDoneWin::openWindows().clear();
        amo::IsRecordingEditor = false;
        RecDoneWin::maker() = keptMaker;
        setCompositionPanels(kept);
        platform::SetExecutableDirectory({});
        comptest::Fixture::TearDown();
    }
    QStringList partNames(const Ref<clFolder>& folder) const
    {
        QStringList names;
        for (const Ref<compLayerPart>& p : folder->part)
            names.append(p->name);
        return names;
    }
    // Makes missing parents too, so "in/sub" needs one call. The assertion ends this helper alone;
    // a failing test goes on after it.
    void mkdir(const QString& name) const { ASSERT_TRUE(QDir(dir.path()).mkpath(name)); }

    CompositionPanels* kept = nullptr;
    std::function<Ref<RecDoneWin>()> keptMaker;
};

// ---- The editor's main player -------------------------------------------

// The main player knows its document as a composition's deck, and that way
// back does not keep the document alive: it goes with its last reference.
TEST_F(CompositionExtras, TheMainPlayerKnowsItsDocumentWithoutKeepingItAlive)
{
    Ref<compLayer> d = New<compLayer>();
    // This reference of its own keeps the player alive after the document has gone, so the last
    // checks can still ask it.
    const Ref<ppla> player = d->clextp->plav;
    ASSERT_TRUE(player);
    // The prefix follows clp: empty while none is set, "clp_" with a document, empty again once
    // the document is gone.
    EXPECT_EQ(player->DefaultPre(), QString());
    player->clp = d;
    EXPECT_EQ(platform::Cast<compLayer>(player->clp.Get()), d);
    EXPECT_EQ(player->DefaultPre(), QStringLiteral("clp_")) << "its states are a composition deck's";
    const platform::WeakRef<compLayer> document = d;
    // Drops the one strong reference. The document holds the player through clextp, so a strong
    // clp would close a cycle and neither would be freed.
    d = nullptr;
    EXPECT_FALSE(document);
    EXPECT_FALSE(player->clp);
    EXPECT_EQ(player->DefaultPre(), QString());
}

// ---- Quick render ---------------------------------------------------------

class CompositionExtrasQuickRender : public CompositionExtras {
protected:
    void SetUp() override
    {
        CompositionExtras::SetUp();
        // The review window that saves each part is drawn with the skin.
        skintest::freshSkin();
        imageModul::UpdateSkin();
        engine = std::make_unique<comptest::EngineSystem>();
    }
    void TearDown() override
    {
        // Closed here as well as in the base TearDown, because that one runs after the engine has
        // been released.
        for (const Ref<RecDoneWin>& window : RecDoneWin::openWindows())
            window->Close();
        engine.reset();
        CompositionExtras::TearDown();
    }
    // Held by pointer so that SetUp and TearDown decide when the engine starts and stops, between
    // the fixture's own steps.
    std::unique_ptr<comptest::EngineSystem> engine;
    Ref<compLayerPart> timed(const QString& name, double seconds) const
    {
        // The length is set directly in lenv; with 0 seconds the part has nothing to play and an
        // all-parts run passes it over.
        Ref<compLayerPart> made = part(name, {name + QStringLiteral(".wav")});
        made->lenv = seconds;
        return made;
    }
    // Runs the events and the document's periodic pass until no render is
    // under way and no review window is saving.
    static void settle(compLayer& d)
    {
        EXPECT_TRUE(comptest::quickRenderEnded(d, 20000)) << "the quick render did not end";
    }
    // The files under the folder, relative to the test's folder.
    QStringList wavsUnder(const QString& folder) const
    {
        // Sorted at the end, because the directory iterator gives no fixed order.
        QStringList found;
        QDirIterator it(dir.filePath(folder), {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(dir.path()).relativeFilePath(it.next()));
        found.sort();
        return found;
    }
};

TEST_F(CompositionExtrasQuickRender, AnAllPartsRunSavesOnlyThePlayablePartsUnderTheirNames)
{
    const Ref<compLayer> d = document({timed(QStringLiteral("Off"), 2), timed(QStringLiteral("Verse"), 2),
                                       timed(QStringLiteral("Empty"), 0)});
    // One part is disabled and one has length 0, which leaves Verse as the single part to render.
    d->fold[0]->part[0]->disabledv = 1;
    mkdir(QStringLiteral("out"));
    d->clextp->quickrender_destinationf = item(QStringLiteral("out"));
    // 0 asks for all parts; 1, in the tests below, for the current part.
    d->clextp->quickrender_whattorender = 0;
    d->clextp->quickrender_begin(0);
    // Checked before any event runs, so quickrender_begin itself must have chosen the part.
    EXPECT_EQ(d->partBeingRendered, d->fold[0]->part[1]) << "the disabled first part is passed over";
    settle(*d);

    ASSERT_EQ(wavsUnder(QStringLiteral("out")), QStringList{QStringLiteral("out/Verse.wav")});
    // The part's 2 s, and its fade-out ringing past its end, within one
    // engine block.
    const WaveRead written = readWave(dir.filePath(QStringLiteral("out/Verse.wav")).toStdString());
    ASSERT_TRUE(written.ok);
    // The tolerance is one block of 1024 frames in seconds, about 0.021 at 48000 frames a second.
    EXPECT_NEAR(written.seconds(), 2 + d->fold[0]->part[1]->fadeoutsecs(), 1024.0 / written.rate);
    ASSERT_TRUE(d->clextp->quickrender_lastfile);
    EXPECT_EQ(d->clextp->quickrender_lastfile->Name(), QStringLiteral("Verse.wav"));
}

TEST_F(CompositionExtrasQuickRender, ACurrentPartRunWithFolderNamesGoesIntoTheFoldersFolder)
{
    const Ref<compLayer> d = document({timed(QStringLiteral("One"), 1), timed(QStringLiteral("Two"), 1)});
    d->fold[0]->name = QStringLiteral("Intro");
    mkdir(QStringLiteral("dest"));
    d->clextp->quickrender_destinationf = item(QStringLiteral("dest"));
    // With this set, the run makes the Intro folder itself; the test creates dest alone.
    d->clextp->quickrender_createfoldername = 1;
    d->clextp->quickrender_whattorender = 1;
    d->clextp->quickrender_begin(0);
    settle(*d);
    EXPECT_EQ(wavsUnder(QStringLiteral("dest")), QStringList{QStringLiteral("dest/Intro/One.wav")})
        << "only the current part, inside the folder named after the current folder";
}

TEST_F(CompositionExtrasQuickRender, WithoutAChosenDestinationTheFilesGoBesideTheDocumentOrIntoDocuments)
{
    const Ref<compLayer> d = document({timed(QStringLiteral("One"), 1)});
    const Ref<FolderItem> documents = Module1::SpecialFolder_Documents();
    ASSERT_TRUE(documents);
    // A folder outside the test's home would give a relative path starting with "..", so this
    // notices when the rendered files would land elsewhere.
    EXPECT_TRUE(QDir(QDir::homePath()).relativeFilePath(documents->NativePath()).startsWith(QLatin1String("Doc")))
        << "the Documents folder of the test's home";
    ASSERT_TRUE(QDir().mkpath(documents->NativePath()));

    EXPECT_EQ(d->clextp->quickrender_destinationget()->NativePath(),
              documents->Child(QStringLiteral("Zid Rendered"))->NativePath());
    d->clextp->quickrender_whattorender = 1;
    d->clextp->quickrender_begin(0);
    settle(*d);
    EXPECT_TRUE(QFileInfo::exists(documents->NativePath() + QStringLiteral("/Zid Rendered/One.wav")));
    // One.wav would otherwise still be there for a later run under the same home.
    QDir(documents->NativePath() + QStringLiteral("/Zid Rendered")).removeRecursively();

    // The folder is named after the document with its last extension cut: Set.v1.zembriocomp gives
    // "Set.v1 Rendered", in the document's own folder.
    d->savefile = item(QStringLiteral("Set.v1.zembriocomp"));
    EXPECT_EQ(d->clextp->quickrender_destinationget()->NativePath(), dir.filePath(QStringLiteral("Set.v1 Rendered")));
    // A chosen destination wins over the saved document's place, and the getter returns it
    // although the test does not create the folder.
    d->clextp->quickrender_destinationf = item(QStringLiteral("chosen"));
    EXPECT_EQ(d->clextp->quickrender_destinationget()->NativePath(), dir.filePath(QStringLiteral("chosen")));
}

TEST_F(CompositionExtrasQuickRender, ABackgroundFileReplacesTheOldOneAndRemovingItEmptiesThePlayer)
{
    const Ref<compLayer> d = document({timed(QStringLiteral("One"), 1)});
    writeWav(dir.filePath(QStringLiteral("bk1.wav")), 48000);
    writeWav(dir.filePath(QStringLiteral("bk2.wav")), 24000);
    EXPECT_EQ(d->clextp->bkfile_muted(), 0);

    d->clextp->bkfile_selectfile_selected(item(QStringLiteral("bk1.wav")));
    ASSERT_TRUE(d->clextp->bkfile);
    // phan(0) is null while the player has no file open, so the later checks use it to tell an
    // empty player from a working one.
    EXPECT_TRUE(d->clextp->bkfilepla->phan(0)) << "the background player has the file open";
    // Selected without clearing first: the selection itself must take bk1.wav out of the player.
    d->clextp->bkfile_selectfile_selected(item(QStringLiteral("bk2.wav")));
    ASSERT_TRUE(d->clextp->bkfile);
    EXPECT_EQ(fileOf(d->clextp->bkfile), QStringLiteral("bk2.wav"));
    ASSERT_TRUE(d->clextp->bkfilepla->TheItem);
    EXPECT_EQ(d->clextp->bkfilepla->TheItem, d->clextp->bkfile) << "only the new file is in the player";

    d->clextp->bkfile_muted(1);
    EXPECT_EQ(d->clextp->bkfile_muted(), 1);
    d->clextp->bkfile_clear(1);
    EXPECT_FALSE(d->clextp->bkfile);
    EXPECT_FALSE(d->clextp->bkfilepla->phan(0));
    EXPECT_FALSE(d->clextp->bkfilepla->TheItem);

    // A file that cannot be opened leaves no player for the engine.
    write(QStringLiteral("broken.wav"), "not audio");
    d->clextp->bkfile_selectfile_selected(item(QStringLiteral("broken.wav")));
    EXPECT_FALSE(d->clextp->bkfilepla->phan(0));
}

// ---- Folder to parts --------------------------------------------------------

TEST_F(CompositionExtras, AFolderBecomesOnePartPerAudioFileInNameOrder)
{
    mkdir(QStringLiteral("in/sub"));
    // Plain WAV data under all three names; the mp3 and aiff ones count as audio by their
    // extension.
    for (const char* name : {"in/b.mp3", "in/a.wav", "in/sub/c.aiff"})
        writeWav(dir.filePath(QString::fromLatin1(name)), 4800);
    write(QStringLiteral("in/notes.txt"), "notes");
    const Ref<compLayer> d = document({part(QStringLiteral("First"), {QStringLiteral("first.wav")})});

    // Mode 101 makes one part per file; 102, in the next test, adds the files as tracks to the
    // parts already there.
    d->clextp->foldertoparts(item(QStringLiteral("in")), 101);
    EXPECT_EQ(partNames(d->fold[0]), (QStringList{"First", "a", "b", "c"}));
    const QStringList files{"a.wav", "b.mp3", "c.aiff"};
    for (int i = 0; i < 3; ++i) {
        const Ref<compLayerPart>& made = d->fold[0]->part[std::size_t(i + 1)];
        ASSERT_EQ(made->layerCount(), 1);
        EXPECT_EQ(fileOf(made->layer[0]->item), files[i]);
    }
    EXPECT_EQ(d->Curp(), d->fold[0]->part[3]) << "the last part added is current";
}

TEST_F(CompositionExtras, AFolderAsTracksGivesEachPartTheNextFileAndDropsTheRest)
{
    mkdir(QStringLiteral("in"));
    // Created out of order to show that the names decide: 1.wav goes to P0, 2.wav to P1, and 3.wav
    // finds no part left.
    for (const char* name : {"in/3.wav", "in/1.wav", "in/2.wav"})
        writeWav(dir.filePath(QString::fromLatin1(name)), 4800);
    const Ref<compLayer> d = document({part(QStringLiteral("P0"), {QStringLiteral("p0.wav")}), part(QStringLiteral("P1"))});

    d->clextp->foldertoparts(item(QStringLiteral("in")), 102);
    ASSERT_EQ(d->fold[0]->part.size(), 2u) << "no part is added";
    const Ref<compLayerPart>& p0 = d->fold[0]->part[0];
    const Ref<compLayerPart>& p1 = d->fold[0]->part[1];
    // P0 had a layer already, so its file lands at index 1; P1 was empty and gets its file at
    // index 0.
    ASSERT_EQ(p0->layerCount(), 2);
    ASSERT_EQ(p1->layerCount(), 1);
    EXPECT_EQ(fileOf(p0->layer[1]->item), QStringLiteral("1.wav"));
    EXPECT_EQ(fileOf(p1->layer[0]->item), QStringLiteral("2.wav"));
    EXPECT_EQ(d->Curp(), p1);
    EXPECT_EQ(d->list(1)->listn(), 0) << "the part's new layer is the current row";
}

TEST_F(CompositionExtras, ALinkBackToAParentFolderIsScannedOnce)
{
    mkdir(QStringLiteral("in/sub"));
    writeWav(dir.filePath(QStringLiteral("in/a.wav")), 4800);
    writeWav(dir.filePath(QStringLiteral("in/sub/b.wav")), 4800);
    // in/sub/up leads back to in, and in/sub/self to its own folder. A scan that followed them
    // blindly would find a.wav and b.wav again at each turn, or not end at all.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("in")), dir.filePath(QStringLiteral("in/sub/up"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("in/sub")), dir.filePath(QStringLiteral("in/sub/self"))));
    const Ref<compLayer> d = document({});

    d->clextp->foldertoparts(item(QStringLiteral("in")), 101);
    EXPECT_EQ(partNames(d->fold[0]), (QStringList{"a", "b"}));
}

TEST_F(CompositionExtras, AFolderWithoutAudioOrAnUnknownModeAddsNothing)
{
    mkdir(QStringLiteral("text"));
    write(QStringLiteral("text/notes.txt"), "notes");
    writeWav(dir.filePath(QStringLiteral("one.wav")), 4800);
    const Ref<compLayer> d = document({part(QStringLiteral("P"))});
    // engineLayerUpdates counts the refreshes, which tells the early return for an empty scan from
    // the run that finds x.wav but has nothing to do with it in mode 7.
    const std::int64_t pushes = d->engineLayerUpdates;
    d->clextp->foldertoparts(item(QStringLiteral("text")), 101);
    EXPECT_EQ(d->engineLayerUpdates, pushes) << "nothing to add: not even refreshed";
    mkdir(QStringLiteral("audio"));
    writeWav(dir.filePath(QStringLiteral("audio/x.wav")), 4800);
    d->clextp->foldertoparts(item(QStringLiteral("audio")), 7);
    EXPECT_EQ(partNames(d->fold[0]), QStringList{"P"});
    EXPECT_EQ(d->engineLayerUpdates, pushes + 1) << "an unknown mode still refreshes";
}

// ---- Replacing a file ----------------------------------------------------------

TEST_F(CompositionExtras, ReplacingAFileChangesEveryFolderLayerOnItButNotTheStorage)
{
    const Ref<compLayer> d = document({part(QStringLiteral("P0"), {QStringLiteral("old.wav")}),
                                       part(QStringLiteral("P1"), {QStringLiteral("other.wav")})});
    auto second = New<clFolder>();
    // old.wav now sits in the first folder, the second folder and the storage, so the test can
    // tell a change across folders from a change of the whole document. The part's clp is set by
    // hand, as the part is added outside document().
    second->part.push_back(part(QStringLiteral("Q"), {QStringLiteral("old.wav")}));
    second->part[0]->clp = d.get();
    d->fold.push_back(second);
    d->storage.push_back(part(QStringLiteral("S"), {QStringLiteral("old.wav")}));
    writeWav(dir.filePath(QStringLiteral("Mr. Brown.wav")), 4800);
    // The path is copied as text and the entry kept by reference, because the replacement changes
    // the path inside the same entry.
    const QString oldPath = d->fold[0]->part[0]->layer[0]->item->Path();
    const Ref<plit> kept = d->fold[0]->part[0]->layer[0]->item;

    // The file chooser takes its answer from this queue; the cancel test leaves it empty.
    answers.push_back(item(QStringLiteral("Mr. Brown.wav")));
    d->clextp->replacefile_oflayer(d->fold[0]->part[0]->layer[0]);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().prompt, QStringLiteral("replace file"));
    for (const Ref<complayerLayer>& layer : {d->fold[0]->part[0]->layer[0], d->fold[1]->part[0]->layer[0]}) {
        EXPECT_EQ(fileOf(layer->item), QStringLiteral("Mr. Brown.wav"));
        // The layer name stops at the first dot, so "Mr. Brown.wav" gives "Mr", while a document's
        // FileName drops the last extension alone.
        EXPECT_EQ(layer->name, QStringLiteral("Mr"));
    }
    EXPECT_EQ(d->fold[0]->part[0]->layer[0]->item, kept) << "the entry stays, with its deck state";
    EXPECT_EQ(fileOf(d->fold[0]->part[1]->layer[0]->item), QStringLiteral("other.wav"));
    EXPECT_EQ(d->storage[0]->layer[0]->item->Path(), oldPath) << "the storage keeps its file";
}

TEST_F(CompositionExtras, CancellingTheReplaceChooserChangesNothing)
{
    const Ref<compLayer> d = document({part(QStringLiteral("P0"), {QStringLiteral("old.wav")})});
    const Ref<complayerLayer> layer = d->fold[0]->part[0]->layer[0];
    const QString path = layer->item->Path();
    const QString name = layer->name;
    // Comparing the document's bytes also covers what the path and name checks do not look at; -1
    // means no difference.
    const QByteArray before = comptest::documentBytes(*d);
    d->clextp->replacefile_oflayer(layer);
    EXPECT_EQ(asked.size(), 1u) << "only the chooser was asked, no save dialog";
    EXPECT_EQ(layer->item->Path(), path);
    EXPECT_EQ(layer->name, name);
    EXPECT_EQ(comptest::firstDifference(comptest::documentBytes(*d), before), -1);
}

// ---- Arrange ---------------------------------------------------------------------

TEST_F(CompositionExtras, ArrangeRebuildsTheFolderInTheTypedOrder)
{
    // Undo has to run without a confirmation, for which the test has no answer ready.
    Globals::Prefs->SetInt(QStringLiteral("comp confirm undo"), 0);
    const struct {
        // typed holds positions counted from 1, and parts is the folder's size by the time the
        // tool is finished. A part whose number is not typed is left out: {2} keeps B alone.
        std::vector<std::int64_t> typed;
        int parts;
        QStringList after;
    } cases[] = {
        {{3, 1, 2}, 3, {"C", "A", "B"}},
        {{2}, 3, {"B"}},
        // The folder lost a part while the tool was open, and a number
        // repeats: each part once, none past the end.
        {{1, 1, 3}, 2, {"A"}},
        {{}, 3, {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after.join(QLatin1Char(',')).toStdString());
        // The undo list is shared between the cases; without the reset, the single undo point
        // expected below would be counted together with older ones.
        UndoModule::undoar_reset();
        const Ref<compLayer> d = document({part(QStringLiteral("A")), part(QStringLiteral("B")), part(QStringLiteral("C"))});
        auto storage = part(QStringLiteral("Kept"));
        d->storage.push_back(storage);
        d->clextp->secondrearrange_begin();
        ASSERT_TRUE(d->clextp->secondrearrangep);
        EXPECT_EQ(d->clextp->secondrearrangep->Count(), 3);
        // Shrinks the folder after the tool has counted 3 parts, so in the third case the number 3
        // points past the end and is skipped.
        d->fold[0]->part.resize(std::size_t(c.parts));
        d->clextp->secondrearrangep->numlist = c.typed;
        d->clextp->secondrearrange_done();
        EXPECT_EQ(partNames(d->fold[0]), c.after);
        EXPECT_EQ(d->storage, std::vector<Ref<compLayerPart>>{storage});
        if (c.typed.empty()) {
            EXPECT_TRUE(UndoModule::undoar.empty()) << "nothing typed stores no undo point";
            continue;
        }
        ASSERT_EQ(UndoModule::undoar.size(), 1u);
        EXPECT_EQ(UndoModule::undoar[0]->name, QStringLiteral("Arrange"));
        UndoModule::mDoUndo();
        // The undo point is taken when the tool is finished, not when it is opened, so the third
        // case returns to A and B, without the part lost in between.
        EXPECT_EQ(partNames(d->CurFold()), c.parts == 3 ? (QStringList{"A", "B", "C"}) : (QStringList{"A", "B"}));
    }
}

// ---- Names, recent documents, sub documents -----------------------------------------

TEST_F(CompositionExtras, TheDocumentIsShownUnderItsFileNameWithoutTheExtension)
{
    const Ref<compLayer> d = New<compLayer>();
    EXPECT_EQ(d->FileName(), QStringLiteral("Untitled"));
    const struct {
        QString file;
        QString shown;
    } cases[] = {
        {QStringLiteral("Night mix.final.zembriocomp"), QStringLiteral("Night mix.final")},
        {QStringLiteral("Plain"), QStringLiteral("Plain")},
    };
    for (const auto& c : cases) {
        d->savefile = item(c.file);
        EXPECT_EQ(d->FileName(), c.shown);
    }
}

TEST_F(CompositionExtras, AFileAddedToTheRecentListMovesToTheFrontOnce)
{
    complayermod::comprecent = {item(QStringLiteral("a")), item(QStringLiteral("b")), item(QStringLiteral("c")),
                                item(QStringLiteral("d"))};
    // The entry is found by its file: a, b, c, d becomes c, a, b, d, with the old c taken out
    // rather than repeated.
    complayermod::addtoRecent(item(QStringLiteral("c")));
    QStringList names;
    for (const Ref<FolderItem>& file : complayermod::comprecent)
        names.append(file->Name());
    EXPECT_EQ(names, (QStringList{"c", "a", "b", "d"}));
}

TEST_F(CompositionExtras, ASubDocumentSavedOnceOpensAgainFromItsFolder)
{
    const Ref<compLayer> main = document({part(QStringLiteral("Verse")), part(QStringLiteral("Verse"))});
    const Ref<compLayer> sub = New<compLayer>();
    sub->mainclp = main;
    sub->subcomp = 1;

    // Not saved yet: the message, no folder.
    sub->testLoadSub(0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Main document needs to be saved before creating sub documents")});
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Sub Documents"))));

    // Having a file set is enough for the main document to count as saved; the test itself does
    // not write it.
    main->savefile = item(QStringLiteral("Main.zembriocomp"));
    sub->testLoadSub(0);
    const Ref<compLayerPart> verse = main->fold[0]->part[0];
    EXPECT_EQ(verse->subcompname, QStringLiteral("Verse"));
    EXPECT_EQ(sub->subpartofmain, verse);
    ASSERT_TRUE(sub->savefile);
    // Kept as text, because sub->savefile moves to another file when the next part is shown.
    const QString saved = sub->savefile->NativePath();
    EXPECT_EQ(QFileInfo(saved).dir().dirName(), QStringLiteral("Sub Documents"));
    ASSERT_TRUE(QFileInfo::exists(saved));

    // A part added to the sub document, saved when the main document's
    // part changes, is there again when the part is shown once more.
    sub->fold[0]->part.push_back(part(QStringLiteral("Inside")));
    sub->fold[0]->part.back()->clp = sub.get();
    main->list(0)->listn(1, true);
    sub->testLoadSub(0);
    // Both parts are called Verse, so the second needs a name of its own, or the two would open
    // one and the same sub document.
    EXPECT_EQ(main->fold[0]->part[1]->subcompname, QStringLiteral("Verse_2")) << "the first free name";
    main->list(0)->listn(0, true);
    sub->testLoadSub(0);
    ASSERT_TRUE(sub->savefile);
    EXPECT_EQ(sub->savefile->NativePath(), saved) << "the saved sub document opens, no new one is made";
    EXPECT_EQ(partNames(sub->fold[0]), QStringList{"Inside"});
}

// ---- Metronome and decoded audio ------------------------------------------------

class CompositionExtrasMetronome : public comptest::Fixture {
protected:
    void SetUp() override
    {
        comptest::Fixture::SetUp();
        // Points the engine lookup at the recording library; the read after it empties the log, so
        // a test starts from its own calls.
        platform::SetExecutableDirectory(ZEMBRIO_RECORDING_ENGINE_BIN);
        comptest::recordedCalls();
    }
    void TearDown() override
    {
        platform::SetExecutableDirectory({});
        comptest::Fixture::TearDown();
    }
    // The calls of the kind logged, without the others.
    static QStringList calls(const QString& start)
    {
        // Reading empties the whole log, so the lines filtered out here are gone as well; a test
        // must get what it needs from a step in one read. The name is matched as a prefix.
        return comptest::recordedCalls().filter(QRegularExpression(QLatin1Char('^') + start));
    }
};

TEST_F(CompositionExtrasMetronome, ForgettingHandlesClearsEveryFolderLayerButNotTheStorage)
{
    const Ref<compLayer> d = New<compLayer>();
    auto p = New<compLayerPart>();
    p->clp = d.get();
    const Ref<complayerLayer> layer = comptest::streamLayer();
    layer->selected = true;
    p->addLayerL(layer);
    d->fold[0]->part.push_back(p);
    auto kept = New<compLayerPart>();
    const Ref<complayerLayer> stored = comptest::streamLayer();
    kept->addLayerL(stored);
    d->storage.push_back(kept);
    // Made to be compared, not used: the checks look at whether the value is still there.
    const auto handle = comptest::fakeHandle<BC>(77);
    layer->item->pst()->clstreaminfop->bchndl = {handle, handle};
    stored->item->pst()->clstreaminfop->bchndl = {handle, handle};

    d->clextp->setcurrentBCHandles_NULL();
    EXPECT_EQ(layer->item->pst()->clstreaminfop->bchndl, (std::array<BC*, 2>{}));
    EXPECT_EQ(stored->item->pst()->clstreaminfop->bchndl, (std::array<BC*, 2>{handle, handle}));
    EXPECT_FALSE(d->clextp->plav->phan(0));

    // The current layer asks the engine for both halves of its pair.
    d->updateLists();
    // The part was pushed straight into the folder, so the lists are brought up to date before row
    // 0 is made current.
    d->list(0)->listn(0, true);
    comptest::recordedCalls();
    d->clextp->getCurrentBCHandles();
    EXPECT_EQ(calls(QStringLiteral("compLayer_getBCHandle")),
              (QStringList{QStringLiteral("compLayer_getBCHandle 0 0"), QStringLiteral("compLayer_getBCHandle 0 1")}));
    EXPECT_EQ(d->clextp->CurrentcompvocNotNil(), d->clextp->tempcompvocp) << "a part without vocoder: the spare";
}

TEST_F(CompositionExtrasMetronome, LevelPartSyncAndStateGoToTheEngineAsTheirSettings)
{
    const Ref<compLayer> d = New<compLayer>();
    comptest::recordedCalls();
    d->clextp->metronome_level(0.5);
    EXPECT_EQ(calls(QStringLiteral("compLayer_setf")), QStringList{QStringLiteral("compLayer_setf 3 0 0 0.5")});
    // Writes the field alone, which sends nothing; metronome_update then sends part sync as
    // setting 28 and the enabled state as 29.
    d->clextp->metronome_enabledv = 1;
    d->clextp->metronome_update();
    EXPECT_EQ(calls(QStringLiteral("compLayer_setint")),
              (QStringList{QStringLiteral("compLayer_setint 28 0 0 1"), QStringLiteral("compLayer_setint 29 0 0 1")}))
        << "part sync defaults to 1";
    Globals::Prefs->SetInt(QStringLiteral("comp metronome partsync"), 0);
    // Sends setting 27 by itself, before the update's two, so the log read below holds at least
    // three lines.
    d->CueLengthMode(1);
    d->clextp->metronome_update();
    const QStringList sent = calls(QStringLiteral("compLayer_setint"));
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent.first(), QStringLiteral("compLayer_setint 27 0 0 1")) << "the cue-length mode first";
    EXPECT_TRUE(sent.contains(QStringLiteral("compLayer_setint 28 0 0 0")));
}

// The click file is decoded by the real engine.
class CompositionExtrasClick : public comptest::Fixture {
protected:
    void SetUp() override
    {
        comptest::Fixture::SetUp();
        engine = std::make_unique<comptest::EngineSystem>();
        // A fresh preferences object, so that a click file found in it later was put there by the
        // test.
        complayermod::complayerprefsp = New<complayerprefs>();
    }
    void TearDown() override
    {
        complayermod::complayerprefsp = nullptr;
        engine.reset();
        comptest::Fixture::TearDown();
    }
    std::unique_ptr<comptest::EngineSystem> engine;
};

TEST_F(CompositionExtrasClick, AStereoClickFileIsDecodedToOneChannelAndRemembered)
{
    const Ref<compLayer> d = New<compLayer>();
    // 2205 frames at 44100 a second are 0.05 s. The file is stereo and one channel is asked for,
    // so the decoder has to reduce two channels to one.
    writeWav(dir.filePath(QStringLiteral("click.wav")), 2205, 44100);
    auto options = New<audiofiletodataoptions>();
    options->outchans = 1;
    const Ref<audioData> decoded = filemod::audiofileToData(item(QStringLiteral("click.wav")), options);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->chans, 1);
    EXPECT_EQ(decoded->samplerate, 44100);
    EXPECT_NEAR(double(decoded->lensamples), 2205, 1);
    // Two bytes a sample on one channel: about 4410 bytes for 2205 frames.
    EXPECT_EQ(decoded->data->Size(), decoded->lensamples * 2);
    EXPECT_FALSE(filemod::audiofileToData(item(QStringLiteral("missing.wav")), options));

    d->clextp->setMetronomeSoundFile(item(QStringLiteral("click.wav")));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(d->clextp->metronomesoundfile->Name(), QStringLiteral("click.wav"));
    EXPECT_EQ(complayermod::complayerprefsp->metronomesoundfile->Name(), QStringLiteral("click.wav"));

    // The file that fails to open still reaches both the document and the preference, which the
    // check after the clearing relies on.
    d->clextp->setMetronomeSoundFile(item(QStringLiteral("missing.wav")));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Metronome Sound: Unable to open audio file")});
    EXPECT_EQ(d->clextp->metronomesoundfile->Name(), QStringLiteral("missing.wav")) << "the file stays recorded";
    d->clextp->setMetronomeSoundFile(nullptr);
    EXPECT_FALSE(d->clextp->metronomesoundfile);
    EXPECT_EQ(complayermod::complayerprefsp->metronomesoundfile->Name(), QStringLiteral("missing.wav"))
        << "clearing leaves the preference";

    // A new document without a click of its own takes the preference's.
    complayermod::complayerprefsp->metronomesoundfile = item(QStringLiteral("click.wav"));
    // The document's own click was cleared above, which is why the preference's file is taken
    // here.
    d->prefstoDocument(0);
    ASSERT_TRUE(d->clextp->metronomesoundfile);
    EXPECT_EQ(d->clextp->metronomesoundfile->Name(), QStringLiteral("click.wav"));
}

TEST(CompositionExtrasAudioData, WritesStopAtTheEndAndUnknownTypesHoldNothing)
{
    audioData data;
    // Type 0 takes 2 bytes a sample, so 5 frames of 2 channels make 20 bytes.
    data.initAlloc(2, 48000, 5, 0);
    EXPECT_EQ(data.type_bytes, 2);
    ASSERT_EQ(data.data->Size(), 20);
    auto block = New<platform::MemoryBlock>(8 * 4);
    for (int i = 0; i < 32; ++i)
        block->Data()[i] = char(i + 1);
    // Writes three frames, bytes 0 to 11, and moves the position to 3. The next call offers eight
    // frames with room for two, so the block's first 8 bytes go to bytes 12 to 19 and the position
    // becomes 5, not 11.
    data.memWrite(block, 3, -1);
    data.memWrite(block, 8, 2);
    EXPECT_EQ(data.memwritepossamples, 5) << "the position stops at the length";
    EXPECT_EQ(data.data->Data()[12], char(1)) << "the second write starts at frame 3";
    EXPECT_EQ(data.data->Data()[19], char(8)) << "and copies only the two frames that fit";
    data.memWrite(block, 1, -1);
    EXPECT_EQ(data.memwritepossamples, 5);

    audioData other;
    other.initAlloc(1, 48000, 4, 0);
    // Two-channel data for a one-channel store is not copied, yet the position moves on by the 2
    // frames, so a later write would land after the gap.
    other.memWrite(block, 2, 2);
    EXPECT_EQ(other.memwritepossamples, 2) << "another channel count advances";
    EXPECT_EQ(other.data->Data()[0], char(0)) << "and stays silent";

    audioData unknown;
    // An unknown type has 0 bytes a sample and so no storage, whatever the length; the position
    // still counts, and 4 fits within the 10 frames.
    unknown.initAlloc(2, 48000, 10, 2);
    EXPECT_EQ(unknown.type_bytes, 0);
    EXPECT_EQ(unknown.data->Size(), 0);
    unknown.memWrite(block, 4, -1);
    EXPECT_EQ(unknown.memwritepossamples, 4);
}

} // namespace
