// The editor view's document and tool controls, built offscreen on
// documents in memory: the document menu with its recent documents, saves
// and reload, the option submenus on a fresh settings file, the quick
// render menu and its renders on the real engine, the multiple-apply menu,
// the option and tool buttons, the "Video" drop and the title and position
// displays.
#include "tests/app/composition/viewfixture.h"
#include "tests/app/composition/enginesystem.h"

#include "base/system/desktop.h"
#include "composition/clext.h"
#include "composition/complayerpart.h"
#include "model/bridge/amo.h"
#include "model/bridge/recdonewin.h"
#include "model/decks/pplastate.h"
#include "model/effects/effengine.h"
#include "platform/clock.h"
#include "platform/variant.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/composition/view/complayerview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/main/assembly/compositionpanelsinstall.h"
#include "ui/recording/recdonewindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QUrl>

#include <cmath>

namespace {

using namespace comptest;
using platform::Variant;

// The texts of the menu's entries that carry a check mark.
QStringList checkedIn(const Ref<DMenu>& menu)
{
    // Keeps the menu's own order, so the lists it is compared with must name the entries from top
    // to bottom.
    QStringList texts;
    for (const Ref<DMenuitem>& item : menu->Items)
        if (item->Checked)
            texts.append(item->text);
    return texts;
}

// Gives the first entry with exactly this text, or null. Tests use the null to show that an entry
// is absent, so a lookup that goes on to read the item needs an entry known to exist.
Ref<DMenuitem> entryOf(const Ref<DMenu>& menu, const QString& text)
{
    for (const Ref<DMenuitem>& item : menu->Items)
        if (item->text == text)
            return item;
    return nullptr;
}

// The submenu hanging from the entry, or nothing.
Ref<DMenu> subOf(const Ref<DMenu>& menu, const QString& text)
{
    // Null means either that the entry is absent or that it has no submenu; tests that need the
    // submenu assert it before use.
    const Ref<DMenuitem> item = entryOf(menu, text);
    return item ? item->SubMenu : nullptr;
}

// Common ground for the menu and button tests. editor() builds a document with its view, choose()
// and press() feed the view the events a user would cause, and the tests then read the document,
// the settings or a newly built menu. URLs the program wants to open end up in opened instead of
// on the desktop.
class CompositionMenus : public SkinnedFixture {
protected:
    void SetUp() override
    {
        SkinnedFixture::SetUp();
        // Answering true reports the URL as opened. The lambda holds this fixture's address, so it
        // has to be taken out again before the fixture goes away.
        keptOpener = Globals::SetURLOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        Globals::SetURLOpener(keptOpener);
        SkinnedFixture::TearDown();
    }
    // A document with its view, as the main window builds them.
    Ref<complayerview> editor()
    {
        auto document = New<compLayer>(0);
        // Holds a reference for the whole test, because editor() returns just the view and the
        // tests reach the document through view->clp.
        documents.push_back(document);
        auto view = New<complayerview>();
        // Document and view are linked in both directions before Constructor(0) runs, so the view
        // is constructed with its document already in place.
        view->clp = document.get();
        document->view = view;
        view->Constructor(0);
        // On a canvas of its own, which tells its controls of right clicks.
        host = New<pgui>();
        host->canvas()->resize(1200, 400);
        host->Construct();
        host->adder(0, view, 0, 0, false, false);
        return view;
    }
    // Chooses the entry of the menu (it must be there), as the menu does
    // when it closes on it.
    static void choose(const Ref<complayerview>& view, const Ref<DMenu>& menu, const QString& text)
    {
        // The search runs to the end, so of two entries with the same text the last is chosen,
        // while entryOf gives the first. The menu itself must not be null.
        qsizetype index = -1;
        for (qsizetype i = 0; i < qsizetype(menu->Items.size()); ++i)
            if (menu->Items[std::size_t(i)]->text == text)
                index = i;
        // A fatal assertion leaves just this function: the test is marked as failed but goes on
        // after the call, with nothing chosen.
        ASSERT_GE(index, 0) << text.toStdString() << " is not in " << menu->name.toStdString();
        // The selection is a position in Items counted from 0. It is set on the very menu that is
        // handed over, so for a submenu entry the submenu must be passed and not its parent.
        menu->SelectedItemval = index;
        view->MenuSelectionev(menu);
    }
    // A press (code 2) and its release (code 33) on the named control.
    static Variant press(const Ref<complayerview>& view, const QString& name, std::int64_t code)
    {
        // Controls are found by name, and the last match wins. With no match the event is still
        // sent, with a null control. Besides 2 and 33, tests send code 0, which asks for the lit
        // state; the last two arguments mark a query and a press.
        Ref<sc> control;
        for (const Ref<sc>& each : view->Controls)
            if (each->s_name == name)
                control = each;
        return view->interfacEvents(name, Variant(std::int64_t(0)), code, 0, control, code == 0, code == 2);
    }
    // An answer that isn't a Boolean counts as unlit, so a false result doesn't tell a button that
    // is off from one that has no lit state.
    static bool lit(const Ref<complayerview>& view, const QString& name)
    {
        const Variant answer = press(view, name, 0);
        return answer.type() == Variant::Type::Boolean && answer.BooleanValue();
    }
    Ref<pgui> host;
    std::function<bool(const QUrl&)> keptOpener;
    QList<QUrl> opened;
    std::vector<Ref<compLayer>> documents;
};

// ---- The document menu ------------------------------------------------------

TEST_F(CompositionMenus, OpenRecentListsAtMostTwentyExistingFilesAndClearMenuEmptiesIt)
{
    const Ref<complayerview> view = editor();
    // files is the number of recent entries and missing how many of them, from the first on, have
    // no file on disk. With 25 and 10, entries 11 to 25 are listed, 15 in all; with 25 and 0, the
    // limit cuts the list after entry 20.
    struct Case {
        int files;
        int missing;
        int first;
        int last;
    };
    // first/last: the numbers of the files listed; 0 lists none.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{3, 3, 0, 0}, Case{25, 0, 1, 20}, Case{25, 10, 11, 25}}) {
        // The list is global to the module, so entries of the case before would otherwise be
        // counted again.
        complayermod::comprecent.clear();
        for (int n = 1; n <= c.files; ++n) {
            const QString name = QStringLiteral("Set %1.v2.zembriocomp").arg(n, 2, 10, QLatin1Char('0'));
            // The cases share one folder. The third leaves files 1 to 25 behind, and the fourth
            // needs 1 to 10 gone, so each name is removed before it is perhaps written again.
            QFile::remove(dir.filePath(name));
            if (n > c.missing)
                write(name, "x");
            complayermod::comprecent.push_back(item(name));
        }
        const Ref<DMenu> menu = view->titlemenu();
        const Ref<DMenu> recent = subOf(menu, QStringLiteral("Open Recent"));
        // With no existing file the submenu is left out altogether, even when the list itself
        // holds three entries as in the second case.
        if (c.first == 0) {
            EXPECT_FALSE(entryOf(menu, QStringLiteral("Open Recent"))) << c.files << " " << c.missing;
            EXPECT_FALSE(entryOf(menu, QStringLiteral("Clear Menu")));
            continue;
        }
        ASSERT_TRUE(recent) << c.files << " " << c.missing;
        QStringList expected;
        // Just the last extension is dropped: "Set 01.v2.zembriocomp" is shown as "Set 01.v2". The
        // two-digit number matches the padding used when the files were made.
        for (int n = c.first; n <= c.last; ++n)
            expected.append(QStringLiteral("Set %1.v2").arg(n, 2, 10, QLatin1Char('0')));
        expected << QStringLiteral("-") << QStringLiteral("Clear Menu");
        EXPECT_EQ(recent->ItemTexts(), expected);
        // The entry carries its file in Tag. For the fourth case the first entry must point to
        // index 10 of the list, which shows that skipped files don't shift the text against the
        // file.
        EXPECT_EQ(recent->Items[0]->Tag.ObjectValue<FolderItem>()->NativePath(),
                  complayermod::comprecent[std::size_t(c.first - 1)]->NativePath());
    }

    // The list still holds the 25 entries of the last case, 15 of them with files, so the submenu
    // exists here and can be emptied through its own entry.
    choose(view, subOf(view->titlemenu(), QStringLiteral("Open Recent")), QStringLiteral("Clear Menu"));
    EXPECT_TRUE(complayermod::comprecent.empty());
    EXPECT_FALSE(entryOf(view->titlemenu(), QStringLiteral("Open Recent")));
}

TEST_F(CompositionMenus, SaveACopyWritesANumberedFileAndReloadDropsChangesWithoutAsking)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    c.addPart(0, nullptr);
    EXPECT_TRUE(entryOf(view->titlemenu(), QStringLiteral("Reload"))->Disabled) << "a never-saved document";

    // Queues the answer for the next file chooser. A chooser that opens with no answer queued
    // behaves as cancelled, which other tests here rely on.
    answers.push_back(item(QStringLiteral("Set.zembriocomp")));
    choose(view, view->titlemenu(), QStringLiteral("Save As..."));
    ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Set.zembriocomp"))));
    // "Set.zembriocomp" is taken, so the copy gets "_2" before the extension. The checks below
    // tell a copy from Save As: the document must go on pointing to its first file.
    choose(view, view->titlemenu(), QStringLiteral("Save A Copy"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Set_2.zembriocomp"))));
    ASSERT_TRUE(c.savefile);
    EXPECT_EQ(c.savefile->Name(), QStringLiteral("Set.zembriocomp")) << "the document keeps its own file";

    // The count matches what is on disk. One more part is then added, so a return to this number
    // proves that the file was read again and the addition dropped.
    const std::int64_t saved = c.PartCount();
    c.addPart(0, nullptr);
    const Ref<DMenu> menu = view->titlemenu();
    EXPECT_FALSE(entryOf(menu, QStringLiteral("Reload"))->Disabled);
    choose(view, menu, QStringLiteral("Reload"));
    EXPECT_EQ(c.PartCount(), saved);

    // A recent document opens at once as well.
    c.addPart(0, nullptr);
    // Saving put the document on the recent list, so it can be reopened from there, under its name
    // without the extension.
    const Ref<DMenu> recent = subOf(view->titlemenu(), QStringLiteral("Open Recent"));
    ASSERT_TRUE(recent);
    choose(view, recent, QStringLiteral("Set"));
    EXPECT_EQ(c.PartCount(), saved);
    // Looks back over the whole test, so it covers both the reload and the opening from the recent
    // list, each done with an unsaved part in the document.
    EXPECT_TRUE(windows.questions.isEmpty()) << "no save-changes question";
}

TEST_F(CompositionMenus, LimiterAndFollowingThePlayingPartSwitchWithTheirCheckMarks)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    // A new document starts with the limiter off, so the first choice gives 1 and the second 0.
    // The menu is built again for each check because a menu already built may show the earlier
    // state.
    for (std::int64_t expected : {1, 0}) {
        choose(view, view->titlemenu(), QStringLiteral("Limiter"));
        EXPECT_EQ(c.limiterv, expected);
        EXPECT_EQ(entryOf(view->titlemenu(), QStringLiteral("Limiter"))->Checked, expected == 1);
    }
    // The starting value is read and not assumed; for a switch of 0 and 1, 1 - follow is the other
    // state.
    const std::int64_t follow = c.AutoSelectPart;
    choose(view, view->titlemenu(), QStringLiteral("Select Current Part During Play"));
    EXPECT_EQ(c.AutoSelectPart, 1 - follow);
}

TEST_F(CompositionMenus, AFolderOfAudioFilesBecomesOnePartPerFile)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("songs")));
    for (const char* name : {"songs/a.wav", "songs/b.wav"})
        wavEntry(QString::fromLatin1(name));
    const std::int64_t before = c.PartCount();

    // No answer is queued for this first try, so the chooser is cancelled and the part count must
    // stay as it was.
    choose(view, view->titlemenu(), QStringLiteral("Add Folder of Audio Files As Separate Parts..."));
    EXPECT_EQ(c.PartCount(), before) << "a cancelled chooser adds nothing";
    answers.push_back(item(QStringLiteral("songs")));
    choose(view, view->titlemenu(), QStringLiteral("Add Folder of Audio Files As Separate Parts..."));
    EXPECT_EQ(c.PartCount(), before + 2);
    // Cancelled choosers are recorded too, so index 0 is the first try and index 1 the one that
    // got the folder.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].mode, 1) << "a folder is asked for";
}

// ---- The option submenus ------------------------------------------------------

TEST_F(CompositionMenus, AnEmptySettingsFileChecksTheDefaultOptions)
{
    const Ref<complayerview> view = editor();
    const Ref<DMenu> menu = view->titlemenu();
    const Ref<DMenu> prefs = subOf(menu, QStringLiteral("Preferences"));
    ASSERT_TRUE(prefs);
    // The whole list is compared, so this also shows that the other preferences start unchecked,
    // "Nonscrolling Waveform" among them, which is switched on below.
    EXPECT_EQ(checkedIn(prefs), (QStringList{"Part Names From Files", "Double Click to Rename", "Undo/Redo Function",
                                             "Confirm Undo/Redo with Description", "Part Synced Beat Sound"}));
    const Ref<DMenu> document = subOf(menu, QStringLiteral("Document"));
    ASSERT_TRUE(document);
    EXPECT_EQ(checkedIn(document), (QStringList{"Normalize Audio Files", "Disable Real Time Solo/Mute (Faster)"}));
    const Ref<DMenu> smoothing = subOf(menu, QStringLiteral("Param Smoothing"));
    ASSERT_TRUE(smoothing);
    EXPECT_EQ(checkedIn(smoothing), QStringList{"Faster"});

    choose(view, prefs, QStringLiteral("Nonscrolling Waveform"));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("comp wave static"), -1), 1);
    // Puts a step on the undo list first; without it, finding the list empty after switching undo
    // off would prove nothing.
    view->clp->undoStore(QStringLiteral("gain"), 0);
    ASSERT_FALSE(UndoModule::undoar.empty());
    choose(view, prefs, QStringLiteral("Undo/Redo Function"));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("comp undo enabled"), -1), 0);
    EXPECT_TRUE(UndoModule::undoar.empty()) << "switching undo off empties the undo list";
    // This option is checked although the settings hold no value for it, so the first choice has
    // to store 0 and not 1.
    choose(view, document, QStringLiteral("Disable Real Time Solo/Mute (Faster)"));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("comp skip muted"), -1), 0);
}

TEST_F(CompositionMenus, DocumentAndSmoothingChoicesChangeTheDocumentsEffectOptions)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    choose(view, view->titleoptsmenu(), QStringLiteral("Save Recorded Audio as 32-bit"));
    EXPECT_EQ(c.saveFormat, 1);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("comp 32bit save"), -1), 1) << "the next new document's format";
    choose(view, view->titleoptsmenu(), QStringLiteral("Part BPM to Effects Instead of Track BPM"));
    EXPECT_EQ(c.clfxp->partbpmtoeffects, 1);
    choose(view, view->titleoptsmenu(), QStringLiteral("Track Effects Include Tail"));
    EXPECT_TRUE(c.clfxp->layerfx_includetail);
    // The three options switched on here join the two that an empty settings file leaves checked:
    // 2 + 3 = 5.
    EXPECT_EQ(checkedIn(view->titleoptsmenu()).size(), 5);

    choose(view, view->paramsmoothingmenu(), QStringLiteral("Off"));
    EXPECT_EQ(c.clfxp->paramsmoothingv, 2) << "the item's position, not 0";
    // This entry is a switch of its own beside the smoothing choice: it leaves the stored 2 alone,
    // and both marks show together.
    choose(view, view->paramsmoothingmenu(), QStringLiteral("Tinier Blocks"));
    EXPECT_EQ(c.clfxp->tinierprocessblocks, 1);
    EXPECT_EQ(c.clfxp->paramsmoothingv, 2);
    EXPECT_EQ(checkedIn(view->paramsmoothingmenu()), (QStringList{"Off", "Tinier Blocks"}));
    choose(view, view->includefadeinfxmenu(), QStringLiteral("Don't Include"));
    EXPECT_EQ(c.clfxp->includefadeinFXpoints, 2);
}

// ---- The quick render menu ------------------------------------------------------

TEST_F(CompositionMenus, TheQuickRenderMenuChecksTheRuleAndNamesTheDestination)
{
    const Ref<complayerview> view = editor();
    clext& extras = *view->clp->clextp;
    struct Case {
        std::int64_t rule;
        QStringList checked;
    };
    // Rules 0 to 2 mark one entry each. The 5 stands for a value outside that range, which must
    // leave all entries unmarked and not fall back to one of them.
    for (const Case& c : {Case{0, {"Keep If Exists"}}, Case{1, {"Replace If Exists"}}, Case{2, {"Both If Exists"}},
                          Case{5, {}}}) {
        extras.quickrender_replaceifexists = c.rule;
        EXPECT_EQ(checkedIn(view->quickrendermenu()), c.checked) << c.rule;
    }
    extras.quickrender_replaceifexists = 0;
    const Ref<DMenu> menu = view->quickrendermenu();
    EXPECT_EQ(menu->name, QStringLiteral("quickrender menu"));
    // Entry 4 is a label and not a choice, so it is disabled. It shows the destination as folder,
    // colon, name.
    EXPECT_EQ(menu->Items[4]->text, QStringLiteral("Documents:Zid Rendered")) << "a never-saved document";
    EXPECT_TRUE(menu->Items[4]->Disabled);

    view->clp->savefile = item(QStringLiteral("Set.zembriocomp"));
    // For a saved document without a chosen destination, the label takes the folder the document
    // lies in and the document's name without its extension, followed by "Rendered".
    EXPECT_EQ(view->quickrendermenu()->Items[4]->text, QDir(dir.path()).dirName() + QStringLiteral(":Set Rendered"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Audio/Mixes")));
    choose(view, view->quickrendermenu(), QStringLiteral("Select Destination..."));
    EXPECT_FALSE(extras.quickrender_destinationf) << "a cancelled chooser keeps the destination";
    answers.push_back(item(QStringLiteral("Audio/Mixes")));
    choose(view, view->quickrendermenu(), QStringLiteral("Select Destination..."));
    // Just the last two steps of the path are shown: the destination Audio/Mixes inside the test
    // folder reads "Audio:Mixes".
    EXPECT_EQ(view->quickrendermenu()->Items[4]->text, QStringLiteral("Audio:Mixes"));

    // The three file rules exclude one another, so this choice takes the mark from "Keep If
    // Exists". "Create Folder Name" is a separate switch and keeps its mark beside the rule.
    choose(view, view->quickrendermenu(), QStringLiteral("Replace If Exists"));
    choose(view, view->quickrendermenu(), QStringLiteral("Create Folder Name"));
    EXPECT_EQ(checkedIn(view->quickrendermenu()), (QStringList{"Replace If Exists", "Create Folder Name"}));

    choose(view, view->quickrendermenu(), QStringLiteral("Show Last File in Finder..."));
    EXPECT_TRUE(opened.isEmpty()) << "no file rendered yet";
    choose(view, view->quickrendermenu(), QStringLiteral("Show Folder in Finder..."));
    ASSERT_EQ(opened.size(), 1);
    // What opens is Audio, the folder that holds the destination Mixes. Both sides are made
    // canonical because a temporary folder may be reached through a symbolic link, which would
    // make equal folders differ as text.
    EXPECT_EQ(QDir(opened[0].toLocalFile()).canonicalPath(), QDir(dir.filePath(QStringLiteral("Audio"))).canonicalPath());
}

// The real engine renders: a plain press renders the current part, "Render
// All Parts..." every enabled part in list order.
class CompositionMenusRender : public CompositionMenus {
protected:
    // The earlier panels and window maker are kept before the program's own are installed, so
    // TearDown can put them back. The engine comes last, when all that a render reports to is in
    // place.
    void SetUp() override
    {
        CompositionMenus::SetUp();
        filemod::fileExtensionsmac = {"wav"};
        keptPanels = setCompositionPanels(nullptr);
        InstallCompositionPanels();
        keptMaker = RecDoneWin::maker();
        InstallRecDoneWindow();
        engine = std::make_unique<EngineSystem>();
    }
    // Undoes SetUp from the end: windows left by finished renders are closed first, then the
    // engine goes, and after that the maker and the panels are restored. The base class follows
    // last, since its SetUp ran first.
    void TearDown() override
    {
        for (const Ref<RecDoneWin>& window : RecDoneWin::openWindows())
            window->Close();
        RecDoneWin::openWindows().clear();
        amo::IsRecordingEditor = false;
        engine.reset();
        RecDoneWin::maker() = keptMaker;
        setCompositionPanels(keptPanels);
        CompositionMenus::TearDown();
    }
    // A document of parts "P1" ... each one second long, the first current,
    // made with its view by the program's panels.
    Ref<compLayer> renderable(int parts)
    {
        // The number in a part's name is one more than its index, so "P2" is part[1]. A length of
        // 1 keeps the real renders short.
        std::vector<Ref<compLayerPart>> made;
        for (int n = 1; n <= parts; ++n) {
            const QString name = QStringLiteral("P") + QString::number(n);
            made.push_back(part(name, {name + QStringLiteral(".wav")}));
            made.back()->lenv = 1;
        }
        const Ref<compLayer> d = document(made);
        documents.push_back(d);
        return d;
    }
    void settle(compLayer& d)
    {
        // Waits up to 30000 ms. Running out of time is a failure that doesn't stop the test, so
        // the checks on the files still run and show how far the render came.
        EXPECT_TRUE(comptest::quickRenderEnded(d, 30000)) << "the quick render did not end";
    }
    // Sorted by name, so the result doesn't depend on the order the file system gives, but for the
    // same reason it says nothing about the order of rendering. A folder that doesn't exist gives
    // an empty list.
    QStringList wavsIn(const QString& folder) const
    {
        QStringList found = QDir(dir.filePath(folder)).entryList({QStringLiteral("*.wav")}, QDir::Files);
        found.sort();
        return found;
    }
    std::unique_ptr<EngineSystem> engine;
    CompositionPanels* keptPanels = nullptr;
    std::function<Ref<RecDoneWin>()> keptMaker;
};

TEST_F(CompositionMenusRender, APlainPressRendersTheCurrentPartAndRenderAllPassesOverDisabledParts)
{
    const Ref<compLayer> d = renderable(5);
    const Ref<complayerview> view = platform::Cast<complayerview>(d->view);
    ASSERT_TRUE(view);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("one")));
    // Setting the destination directly skips the chooser. Each render below gets a folder of its
    // own, so P2.wav from the first can't be mistaken for output of the second.
    d->clextp->quickrender_destinationf = item(QStringLiteral("one"));
    // Its controls on a canvas, which tells them of right clicks.
    view->Constructor(0);
    host = New<pgui>();
    host->Construct();
    host->adder(0, view, 0, 0, false, false);
    // Rows count from 0, so row 1 makes P2 the current part; P2.wav as the sole file below proves
    // that the current part was rendered and not simply the first.
    d->list(0)->listn(1, true);
    EXPECT_FALSE(lit(view, QStringLiteral("Render")));
    // A right click is for the menu: nothing renders.
    host->LastWasRightClick = true;
    press(view, QStringLiteral("Render"), 2);
    EXPECT_FALSE(d->partBeingRendered);
    EXPECT_FALSE(d->renderingUI);
    // press() calls the view directly and no mouse event reaches the canvas, so the right-click
    // flag has to be set and cleared by hand.
    host->LastWasRightClick = false;
    press(view, QStringLiteral("Render"), 2);
    EXPECT_EQ(d->clextp->quickrender_whattorender, 1);
    settle(*d);
    EXPECT_EQ(wavsIn(QStringLiteral("one")), QStringList{QStringLiteral("P2.wav")});

    // Indices 1 and 3 are P2 and P4, which leaves P1, P3 and P5. Disabling parts between enabled
    // ones shows that the run goes on past a gap and doesn't stop there.
    d->fold[0]->part[1]->disabledv = 1;
    d->fold[0]->part[3]->disabledv = 1;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("all")));
    d->clextp->quickrender_destinationf = item(QStringLiteral("all"));
    choose(view, view->quickrendermenu(), QStringLiteral("Render All Parts..."));
    settle(*d);
    EXPECT_EQ(wavsIn(QStringLiteral("all")), (QStringList{"P1.wav", "P3.wav", "P5.wav"}));
    ASSERT_TRUE(d->clextp->quickrender_lastfile);
    // The sorted file list can't show the order, but the last file being P5 fits a run through the
    // list from front to back.
    EXPECT_EQ(d->clextp->quickrender_lastfile->Name(), QStringLiteral("P5.wav"));
    choose(view, view->quickrendermenu(), QStringLiteral("Show Last File in Finder..."));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QDir(opened[0].toLocalFile()).canonicalPath(), QDir(dir.filePath(QStringLiteral("all"))).canonicalPath());
}

// ---- Multiple apply ------------------------------------------------------------

class CompositionMenusMultiApply : public CompositionMenus {
protected:
    // Parts P0 ... with one track each, lengths 10, 11, ... and gains 0.1,
    // 0.2, ...; the listed ones selected.
    Ref<complayerview> sixParts(std::initializer_list<int> selected)
    {
        const Ref<complayerview> view = editor();
        compLayer& c = *view->clp;
        // Drops whatever parts the new document has, so that index n is part Pn in all the tests
        // of this class.
        c.CurFold()->part.clear();
        for (int n = 0; n < 6; ++n) {
            const QString name = QStringLiteral("P") + QString::number(n);
            const Ref<compLayerPart> p = part(name, {name + QStringLiteral(".wav")});
            // The parts are put into the list directly and not by addPart, so the link back to the
            // document is set here.
            p->clp = &c;
            // Length, beats and gain differ from part to part, so a copied value tells which part
            // it came from: P3 has length 13, beats 3 and gain 0.4.
            p->lenv = 10 + n;
            p->lenbpmv = n;
            p->gain = 0.1 * (n + 1);
            c.CurFold()->part.push_back(p);
        }
        for (int n : selected)
            c.CurFold()->part[std::size_t(n)]->selected = true;
        return view;
    }
    static void apply(const Ref<complayerview>& view, const QString& text)
    {
        // Builds a new menu for each choice, so the entries reflect the selection and field values
        // of that moment.
        choose(view, view->multiapplymenu(), text);
    }
    static std::vector<double> lengths(const compLayer& c)
    {
        std::vector<double> out;
        for (const Ref<compLayerPart>& p : c.CurFold()->part)
            out.push_back(p->lenv);
        return out;
    }
};

TEST_F(CompositionMenusMultiApply, SelectedLengthsGoToTheOtherPartsInTurnAsOneUndoStep)
{
    // Confirming undo is on by default; it is switched off here so that mDoUndo below runs
    // straight through.
    Globals::Prefs->SetInt(QStringLiteral("comp confirm undo"), 0);
    const Ref<complayerview> view = sixParts({1, 3});
    compLayer& c = *view->clp;
    apply(view, QStringLiteral("Selected Parts Length to All"));
    // The sources are P1 with 11 and P3 with 13, and the turn follows the position in the list:
    // even positions get 11, odd ones 13. P2 therefore gets 11 and P5 gets 13, while P1 and P3
    // keep their own.
    EXPECT_EQ(lengths(c), (std::vector<double>{11, 11, 11, 13, 11, 13}));
    // Part 5 started with 5 beats and now has the 3 of P3, so the beat length travels together
    // with the length.
    EXPECT_EQ(c.CurFold()->part[5]->lenbpmv, 3);
    // Four parts changed but there is one step, so a single undo has to bring back all the
    // lengths.
    ASSERT_EQ(UndoModule::undoar.size(), 1u);
    EXPECT_EQ(UndoModule::undoar[0]->name, QStringLiteral("Multiple Apply"));
    UndoModule::mDoUndo();
    EXPECT_EQ(lengths(*view->clp), (std::vector<double>{10, 11, 12, 13, 14, 15}));
}

TEST_F(CompositionMenusMultiApply, PartOneGoesToTheSelectedPartsAndKeepsItsOwnValues)
{
    // The source, part 0, is selected as well, so this also covers copying the value onto itself.
    const Ref<complayerview> view = sixParts({0, 2, 4});
    compLayer& c = *view->clp;
    apply(view, QStringLiteral("Part1 Gain to Selected"));
    std::vector<double> gains;
    for (const Ref<compLayerPart>& p : c.CurFold()->part)
        gains.push_back(p->gain);
    const std::vector<double> expected{0.1, 0.2, 0.1, 0.4, 0.1, 0.6};
    // Compared with a tolerance of a few rounding steps, because 0.1 * 6 in binary comes out
    // slightly above the literal 0.6.
    for (std::size_t i = 0; i < gains.size(); ++i)
        EXPECT_DOUBLE_EQ(gains[i], expected[i]) << i;
}

TEST_F(CompositionMenusMultiApply, NothingSelectedChangesNothingAndStoresNoUndoStep)
{
    const Ref<complayerview> view = sixParts({});
    compLayer& c = *view->clp;
    // Switched on beforehand so that the 0 at the end is a visible change, although the choices
    // themselves find no part to work on.
    c.cuelengthmodev = 1;
    // Three kinds of choice are tried without a selection: one that spreads to all parts, one that
    // needs a first selected part as its source, and one that uses the parameter field.
    for (const char* text : {"Selected Parts Length to All", "First Selected Part BPM to Selected",
                             "Input Param Increase Selected Lengths"})
        apply(view, QString::fromLatin1(text));
    EXPECT_EQ(lengths(c), (std::vector<double>{10, 11, 12, 13, 14, 15}));
    EXPECT_TRUE(UndoModule::undoar.empty());
    EXPECT_EQ(c.cuelengthmodev, 0) << "the cue-length mode ends all the same";
}

TEST_F(CompositionMenusMultiApply, TheParameterFieldChangesSelectedLengthsNeverBelowZero)
{
    const Ref<complayerview> view = sixParts({1, 2});
    compLayer& c = *view->clp;
    // Code 2 writes the field and code 0 reads it back. The value stays in the view until it is
    // written again, so the choice that follows works with 1.5.
    view->Others(QStringLiteral("Multi menu param disp"), Variant(1.5), 2, nullptr);
    EXPECT_DOUBLE_EQ(view->Others(QStringLiteral("Multi menu param disp"), Variant(), 0, nullptr).DoubleValue(), 1.5);
    apply(view, QStringLiteral("Input Param Increase Selected Lengths"));
    // P1 goes from 11 to 12.5 and P2 from 12 to 13.5. Halves are exact in binary, so the lengths
    // can be compared without a tolerance.
    EXPECT_EQ(lengths(c), (std::vector<double>{10, 12.5, 13.5, 13, 14, 15}));
    view->Others(QStringLiteral("Multi menu param disp"), Variant(13.0), 2, nullptr);
    apply(view, QStringLiteral("Input Param Reduce Selected Lengths"));
    // 12.5 - 13 would be -0.5 and is held at 0, while 13.5 - 13 leaves 0.5. The limit thus applies
    // to each part by itself and doesn't stop the others.
    EXPECT_EQ(lengths(c), (std::vector<double>{10, 0, 0.5, 13, 14, 15}));
}

TEST_F(CompositionMenusMultiApply, LengthToSelectedChangeTempoFromAPartOfLengthZeroLeavesTheTempo)
{
    const Ref<complayerview> view = sixParts({2});
    compLayer& c = *view->clp;
    const Ref<compLayerPart> first = c.CurFold()->part[0];
    const Ref<compLayerPart> target = c.CurFold()->part[2];
    // Tempo and rate are read from the item on the target's first layer. The values before any
    // change are kept, so the test needn't know the defaults.
    const Ref<pplastate> state = target->layer[0]->item->pst();
    const double tempo = state->tempo_param_percentage();
    const double rate = state->rate_param_percentage();

    first->lenv = 0;
    // The factor would be 12 / 0 for this choice and, as the target is then 0 long itself, 0 / 0
    // for the next. Neither is a finite number, so tempo and rate have to stay as they were.
    apply(view, QStringLiteral("Part1 Length to Selected Change Tempo"));
    apply(view, QStringLiteral("Part1 Length to Selected Change Rate"));
    EXPECT_EQ(target->lenv, 0) << "the length is applied";
    EXPECT_TRUE(std::isfinite(state->tempo_param_percentage()));
    EXPECT_DOUBLE_EQ(state->tempo_param_percentage(), tempo);
    EXPECT_DOUBLE_EQ(state->rate_param_percentage(), rate);

    // With a length the factor is the old length over the new one.
    first->lenv = 6;
    // The choices above left the target at length 0, so it gets a length again. From 12 to 6 the
    // factor is 12 / 6 = 2.0: half the time at twice the tempo.
    target->lenv = 12;
    apply(view, QStringLiteral("Part1 Length to Selected Change Tempo"));
    EXPECT_EQ(target->lenv, 6);
    EXPECT_NEAR(state->tempo_param_percentage(), 2.0, 1e-9);
}

// ---- Buttons ---------------------------------------------------------------------

TEST_F(CompositionMenus, OptionButtonsFlipOnTheirActionCodeAndAnswerTheirLitState)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    // This preference belongs to the engine and not to the document, so it outlives the test; an
    // even number of presses leaves it as it was found.
    const std::int64_t effects = effm::globaleffectpreference[0];
    for (int round = 0; round < 2; ++round) {
        press(view, QStringLiteral("-- FX"), 2);
        EXPECT_EQ(lit(view, QStringLiteral("-- FX")), effm::globaleffectpreference[0] == 1);
    }
    EXPECT_EQ(effm::globaleffectpreference[0], effects) << "two presses give the first value again";

    // A press and its release, as a click or a bound key makes them: every
    // option flips once, "+" on the release only.
    struct Case {
        const char* name;
        std::function<std::int64_t()> value;
    };
    // Functions and not values, because each option is read several times: before the press, after
    // it, after the release and after a query.
    const std::vector<Case> cases{
        {"UI Effi", [&] { return c.clextp->UI_partchangemode; }},
        {"Beat", [&] { return c.clextp->metronome_enabledv; }},
        {"Samples", [&] { return c.clextp->onesamplemode; }},
        {"Hide Pla", [&] { return c.hidetheplayer; }},
        {"Wave Points", [&] { return c.clextp->wavepoints_modev; }},
        {"+", [&] { return c.morecontrols[0]; }},
    };
    for (const Case& each : cases) {
        const QString name = QString::fromLatin1(each.name);
        // The expected state is worked out from the one found, as 1 - before. A button that acted
        // on both press and release would flip twice and end where it began.
        const std::int64_t before = each.value();
        EXPECT_FALSE(lit(view, name)) << each.name;
        press(view, name, 2);
        if (name == QLatin1String("+"))
            EXPECT_EQ(each.value(), before) << "the press does nothing";
        press(view, name, 33);
        EXPECT_EQ(each.value(), 1 - before) << each.name;
        EXPECT_TRUE(lit(view, name)) << each.name;
        EXPECT_EQ(each.value(), 1 - before) << "a query changes nothing";
    }
    // Turning the value over as 1 minus itself would give 1 + 3 = 4 here, so the 1 shows that the
    // result is limited.
    c.clextp->wavepoints_modev = -3;
    press(view, QStringLiteral("Wave Points"), 2);
    EXPECT_EQ(c.clextp->wavepoints_modev, 1) << "capped at 1";

    // The debug switch belongs to the module and is shared by all views, so it is put back by hand
    // after the check.
    const bool debug = complayermod::debug_b;
    press(view, QStringLiteral("Debug"), 2);
    EXPECT_EQ(complayermod::debug_b, !debug);
    EXPECT_EQ(lit(view, QStringLiteral("Debug")), !debug);
    complayermod::debug_b = debug;

    for (const char* never : {"Render", "Arrange", "Multi", "Main F", "Txt", "Video"})
        EXPECT_FALSE(lit(view, QString::fromLatin1(never))) << never;
}

TEST_F(CompositionMenus, EffectsAndLimiterButtonsSwitchTheirPanelsAndTxtOpensTheNotesOnRelease)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    // Unlike the limiter panel and the notes below, this button acts on the press, and no release
    // is sent. Two rounds show the panel going on and off again.
    for (std::int64_t expected : {1, 0}) {
        press(view, QStringLiteral("Show FX"), 2);
        EXPECT_EQ(c.showEffv, expected);
        EXPECT_EQ(lit(view, QStringLiteral("Show FX")), expected == 1);
    }
    press(view, QStringLiteral("M-Limit"), 2);
    EXPECT_EQ(c.showmbandlim, 0) << "the press does nothing";
    press(view, QStringLiteral("M-Limit"), 33);
    EXPECT_EQ(c.showmbandlim, 1);
    EXPECT_TRUE(lit(view, QStringLiteral("M-Limit")));

    press(view, QStringLiteral("Txt"), 2);
    EXPECT_FALSE(c.notesw) << "the press opens nothing";
    press(view, QStringLiteral("Txt"), 33);
    ASSERT_TRUE(c.notesw);
    EXPECT_TRUE(c.notesw->IsVisible());
    // Keeps its own reference to the window, so the comparison after closing is against a window
    // that still exists and can't match a new one at the same address.
    const Ref<edittextwin> notes = c.notesw;
    c.notesw->Closer();
    press(view, QStringLiteral("Txt"), 33);
    EXPECT_EQ(c.notesw, notes) << "the same window again";
    EXPECT_TRUE(c.notesw->IsVisible());
    c.notesw->Closer();
}

TEST_F(CompositionMenus, DroppedEntriesGiveTheCurrentPartTheFirstEntrysFileAsItsMovie)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    // Builds a drag as the program's lists would, one entry per name with the file's path in its
    // song, and sends it to the "Video" control as code 37. No file is created here, so a name can
    // also stand for a file that doesn't exist.
    const auto drop = [&](std::initializer_list<QString> names) {
        auto dragged = New<InternalDragItem>();
        for (const QString& name : names) {
            auto song = New<Song>();
            song->path(item(name)->URLPath());
            dragged->plit.push_back(New<plit>(song));
        }
        view->interfacEvents(QStringLiteral("Video"), Variant(dragged), 37, 0, view->vidb, false, false);
    };
    write(QStringLiteral("first.mp4"), "movie");
    write(QStringLiteral("second.mp4"), "movie");
    // A new document has no current part. This first drop has to pass without creating one.
    drop({QStringLiteral("first.mp4")});
    EXPECT_FALSE(c.Curp()) << "no current part: nothing to attach to";
    c.addPart(0, nullptr);
    const Ref<compLayerPart> part = c.Curp();
    ASSERT_TRUE(part);

    // Two entries are dropped on one part, which holds a single movie: the first is taken and
    // second.mp4 is passed over.
    drop({QStringLiteral("first.mp4"), QStringLiteral("second.mp4")});
    ASSERT_TRUE(part->movpl);
    EXPECT_EQ(part->movpl->Song()->Title(0), QStringLiteral("first.mp4"));
    // gone.mp4 was never written to the folder, so the movie already attached must remain.
    drop({QStringLiteral("gone.mp4")});
    ASSERT_TRUE(part->movpl);
    EXPECT_EQ(part->movpl->Song()->Title(0), QStringLiteral("first.mp4")) << "a missing file changes nothing";

    // The first entry names the attached movie, so this also confirms that the last, failed drop
    // left first.mp4 in place.
    const Ref<DMenu> menu = view->videomenu();
    EXPECT_EQ(menu->ItemTexts(), (QStringList{"Clear (first.mp4)", "Show in Finder", "Select File...", "-",
                                              "Video Continues Until Another", "-", "Fullscreen", "Fullscreen Half"}));
}

TEST_F(CompositionMenus, TheBackgroundFileMenuOffersRemoveOnlyWithAFile)
{
    const Ref<complayerview> view = editor();
    EXPECT_FALSE(lit(view, QStringLiteral("BK File")));
    const Ref<DMenu> menu = view->bkfilemenu();
    EXPECT_EQ(menu->ItemTexts(), (QStringList{"No File", "-", "Select File...", "Mute", "-", "Deck Visible",
                                              "Waveform Only", "Sync Waveform with Layer Zoom"}));
    // Without a file, entry 0 is a plain label, so it can't be chosen.
    EXPECT_TRUE(menu->Items[0]->Disabled);
    EXPECT_TRUE(checkedIn(menu).isEmpty());
    view->clp->clextp->bkfile = wavEntry(QStringLiteral("bk.wav"));
    EXPECT_TRUE(lit(view, QStringLiteral("BK File")));
    // Takes the three entries after the first, whose text isn't compared here. "Remove File" now
    // stands between the separator and "Select File...", which moves the later entries down by
    // one, so positions in this menu depend on whether there is a file.
    EXPECT_EQ(view->bkfilemenu()->ItemTexts().mid(1, 3), (QStringList{"-", "Remove File", "Select File..."}));
}

// ---- Displays ----------------------------------------------------------------------

TEST_F(CompositionMenus, TheTitleAndPositionDisplaysOfAnEmptyDocument)
{
    const Ref<complayerview> view = editor();
    struct Case {
        const char* name;
        std::int64_t code;
        QString shown;
    };
    // The title is asked for with code 1 and the other displays with code 0. With no parts, the
    // counter still shows "00", while the position and both song displays are blank.
    for (const Case& c : {Case{"title", 1, QStringLiteral("Untitled")}, Case{"count pos", 0, QStringLiteral("00")},
                          Case{"pos song", 0, QString()}, Case{"len song", 0, QString()},
                          Case{"pos", 0, QString()}}) {
        const Variant shown = view->Others(QString::fromLatin1(c.name), Variant(), c.code, nullptr);
        // Checked apart from the string, because a blank display has to answer with an empty text
        // and not with a null value.
        EXPECT_EQ(shown.type(), Variant::Type::Text) << c.name;
        EXPECT_EQ(shown.StringValue(), c.shown) << c.name;
    }
    view->clp->savefile = item(QStringLiteral("Set.v2.zembriocomp"));
    // As in the recent list, just the last extension is dropped, so ".v2" remains part of the
    // title.
    EXPECT_EQ(view->Others(QStringLiteral("title"), Variant(), 1, nullptr).StringValue(), QStringLiteral("Set.v2"));
    // Code 7 is answered with null, unlike code 0 on the same display, which gave a text.
    EXPECT_TRUE(view->Others(QStringLiteral("pos"), Variant(), 7, nullptr).IsNull()) << "a double click does nothing";
}

} // namespace
