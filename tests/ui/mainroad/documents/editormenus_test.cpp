// The composition editor's document and tool controls in the started
// program, on the panel "Decks" → "Editor A" shows: "Effects" places the
// effect panel below the editor and takes it away again, "M-Limit" shows the
// limiter panel on its release, "Txt" opens the notes window, a right click
// on "Render" opens the quick render menu and a plain one none; a click on the title opens the
// document menu, whose "Add Folder of Audio Files As Separate Parts..."
// makes parts of a folder of WAVs and whose "Save As..." writes them to a
// file. Grabs to build/screens/composition-menus/.
#include "tests/ui/mainroad/road/startedprogram.h"
#include "tests/ui/mainroad/documents/chooseranswer.h"

#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "composition/complayerpart.h"
#include "model/effects/mbandlimobj.h"
#include "ui/effects/mbandlimsc.h"
#include "platform/clock.h"
#include "ui/composition/complayerlistsc.h"
#include "ui/composition/view/complayerview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/singlefilebrowserwin.h"

#include <QFile>
#include <QTemporaryDir>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Works the editor's controls with real mouse clicks and checks the result both in the document's
// fields and on the drawn canvas. The helpers build on one another: showEditorA yields the view,
// control finds a button in it, menuFrom clicks and returns the open menu, and chooseFrom picks an
// entry from it. The helpers report failure as null or false, which the tests turn into
// assertions. Each test starts with showEditorA, since the other steps need a visible editor to
// click on.
class EditorMenusInTheProgram : public roadtest::StartedProgram {
protected:
    // Shows Editor A; its view, shown.
    static Ref<complayerview> showEditorA()
    {
        // Null covers three failures alike: the bar menu did not open, the entry was not clicked,
        // or the view and its title did not both become visible in time.
        const Ref<DMenu> decks = openBarMenu(QStringLiteral("Decks"));
        if (!decks || !clickMenuEntry(decks, QStringLiteral("Editor A")))
            return nullptr;
        const Ref<complayerview> editor = playbackOptions::complview[0];
        if (!guitest::waitUntil([&] { return editor->s_Visibleget() && editor->title->s_Visibleget(); }))
            return nullptr;
        return editor;
    }
    static Ref<sc> control(const Ref<complayerview>& editor, const char* name)
    {
        // Finds a control by its internal name, which can differ from its caption: the effects
        // button is "Show FX" here. The first match wins, and null means no control has that name.
        for (const Ref<sc>& each : editor->Controls)
            if (each->s_name == QLatin1String(name))
                return each;
        return nullptr;
    }
    // A click with the button at the control's middle under a still clock,
    // so that the release does not close the menu it opens; the menu
    // opened, or none.
    static Ref<DMenu> menuFrom(const Ref<sc>& at, Qt::MouseButton button)
    {
        // The clock and its scope live until the return, so the click and the wait for the menu
        // both see a standing time. qWait still runs the event loop for 700 ms of real time.
        platform::ManualClock clock(1e9);
        const platform::ScopedClockSource still(clock);
        QTest::qWait(700);
        QTest::mouseClick(view(), button, {}, roadtest::onCanvas(at).center());
        // The result is ignored on purpose: a timeout after 3 s is a valid outcome and comes back
        // as a null menu. A menu left open from before would be returned as if this click had
        // opened it, so callers close it first.
        guitest::waitUntil([] { return bool(main()->interf->CurrentMenu); }, 3000);
        return main()->interf->CurrentMenu;
    }
    static bool chooseFrom(const Ref<sc>& at, const QString& entry)
    {
        // The name check keeps the entry from being clicked in some other menu; a missing or
        // different menu gives false.
        const Ref<DMenu> menu = menuFrom(at, Qt::LeftButton);
        return menu && menu->name == QLatin1String("title") && clickMenuEntry(menu, entry);
    }
};

TEST_F(EditorMenusInTheProgram, EffectsLimiterAndTxtShowTheirPanelsAndRenderOpensItsMenuOnARightClick)
{
    const Ref<complayerview> editor = showEditorA();
    ASSERT_TRUE(editor);
    const Ref<compLayer> document = Globals::complayerp[0];
    const Ref<transEffDisp> effects = editor->eff;
    ASSERT_TRUE(effects);
    EXPECT_FALSE(effects->s_Visibleget());

    click(control(editor, "Show FX"));
    ASSERT_TRUE(guitest::waitUntil([&] { return effects->s_Visibleget(); })) << "the effect panel is not placed";
    EXPECT_EQ(document->showEffv, 1);
    // The rectangle is taken while the panel is shown, because it later cuts the same area out of
    // both screenshots.
    const QRect placed = roadtest::onCanvas(effects);
    EXPECT_FALSE(placed.isEmpty());
    EXPECT_GE(effects->topp, editor->topp + editor->hei) << "below the editor";
    QTest::qWait(150);
    // Redraws the canvas before the grab, so that the image holds the current state and not an
    // earlier frame.
    main()->interf->DrawAll(nullptr, false, 0);
    const QImage shown = main()->interf->dbpv->pv->image();
    guitest::saveScreen(QStringLiteral("composition-menus"), QStringLiteral("effects-shown"), shown);
    click(control(editor, "Show FX"));
    ASSERT_TRUE(guitest::waitUntil([&] { return !effects->s_Visibleget(); })) << "a second click removes it";
    QTest::qWait(150);
    main()->interf->DrawAll(nullptr, false, 0);
    const QImage hidden = main()->interf->dbpv->pv->image();
    guitest::saveScreen(QStringLiteral("composition-menus"), QStringLiteral("effects-hidden"), hidden);
    // Comparing only the panel's rectangle ties the difference to the panel; a change elsewhere on
    // the canvas cannot satisfy it.
    EXPECT_NE(shown.copy(placed), hidden.copy(placed)) << "the panel's area is drawn differently without it";

    // "+" shows the extra row of controls, which holds "M-Limit" and "Txt".
    const Ref<sc> limiter = control(editor, "M-Limit");
    ASSERT_TRUE(limiter);
    // The extra row is present from the start but lies at or past the editor's lower edge.
    // Clicking "+" brings it above that edge, which is what the wait below tests, so the limiter
    // can only be clicked afterwards.
    EXPECT_GE(limiter->topp, editor->hei) << "below the editor's area";
    click(editor->moreb);
    ASSERT_TRUE(guitest::waitUntil([&] { return document->morecontrols[0] == 1 && limiter->topp < editor->hei; }))
        << "the extra row is not shown";
    click(limiter);
    ASSERT_TRUE(guitest::waitUntil([&] { return document->pmband->view->s_Visibleget(); }))
        << "the limiter panel is not placed";
    EXPECT_EQ(document->showmbandlim, 1);
    EXPECT_FALSE(roadtest::onCanvas(document->pmband->view).isEmpty());
    QTest::qWait(150);
    main()->interf->DrawAll(nullptr, false, 0);
    guitest::saveScreen(QStringLiteral("composition-menus"), QStringLiteral("limiter"),
                        main()->interf->dbpv->pv->image());
    // The same button toggles, so a second click must take the panel away.
    click(limiter);
    ASSERT_TRUE(guitest::waitUntil([&] { return !document->pmband->view->s_Visibleget(); }));

    click(control(editor, "Txt"));
    ASSERT_TRUE(guitest::waitUntil([&] { return document->notesw && document->notesw->IsVisible(); }))
        << "the notes window did not open";
    document->notesw->Closer();

    const Ref<DMenu> quick = menuFrom(editor->renderb, Qt::RightButton);
    ASSERT_TRUE(quick) << "a right click opens the quick render menu";
    EXPECT_EQ(quick->name, QStringLiteral("quickrender menu"));
    EXPECT_FALSE(document->partBeingRendered) << "and renders nothing";
    QTest::qWait(100);
    guitest::saveScreen(QStringLiteral("composition-menus"), QStringLiteral("quickrender-menu"),
                        main()->interf->dbpv->pv->image());
    // The open menu has to go before the next check, since menuFrom returns whatever menu is
    // current and would report this one for the left click.
    main()->interf->StopMenu(false, true);
    EXPECT_FALSE(menuFrom(editor->renderb, Qt::LeftButton)) << "a plain press opens no menu";
}

TEST_F(EditorMenusInTheProgram, TheTitlesMenuAddsAFolderOfWavsAsPartsAndSavesThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("songs"));
    for (const char* name : {"Alpha.wav", "Beta.wav", "Gamma.wav"})
        roadtest::writeTone(folder + QLatin1Char('/') + QLatin1String(name), 1, 440);
    const Ref<compLayer> document = Globals::complayerp[0];
    document->defaultopendir = New<FolderItem>(dir.path());
    const Ref<complayerview> editor = showEditorA();
    ASSERT_TRUE(editor);
    // Emptying the vector directly bypasses the editor, so its lists are refreshed by hand. From
    // zero parts, a count of 3 can only come from the three WAVs.
    document->fold[0]->part.clear();
    editor->updateLists();

    // Answers by loading the folder and confirming, with no typing. It must exist before the menu
    // entry is chosen, as that opens the chooser.
    roadtest::ChooserAnswer folderAnswer([&](SingleFileBrowserWin& chooser) {
        chooser.LoadFolder(New<FolderItem>(folder), false, 0);
        chooser.Done();
    });
    ASSERT_TRUE(chooseFrom(editor->title, QStringLiteral("Add Folder of Audio Files As Separate Parts...")));
    ASSERT_TRUE(guitest::waitUntil([&] { return folderAnswer.done(); }, 10000)) << "the folder chooser was not answered";
    ASSERT_TRUE(guitest::waitUntil([&] { return document->PartCount() == 3; }, 10000)) << document->PartCount();
    const Ref<compLayerListsc> parts = editor->listviews[0];
    // The document and its list view are waited for separately: the parts can be there before the
    // view shows them.
    ASSERT_TRUE(guitest::waitUntil([&] { return parts->ListCount() == 3; }));
    QStringList names;
    for (const Ref<compLayerPart>& p : document->CurFold()->part)
        names.append(p->name);
    // Order counts as well as content: the parts must follow the file names alphabetically and
    // drop the ".wav".
    EXPECT_EQ(names, (QStringList{"Alpha", "Beta", "Gamma"}));
    QTest::qWait(300);
    main()->interf->DrawAll(nullptr, false, 0);
    guitest::saveScreen(QStringLiteral("composition-menus"), QStringLiteral("folder-parts"),
                        main()->interf->dbpv->pv->image());

    roadtest::ChooserAnswer saveAnswer([](SingleFileBrowserWin& chooser) {
        QTest::keyClicks(chooser.Main->canvas(), QStringLiteral("Road"));
        QTest::keyClick(chooser.Main->canvas(), Qt::Key_Return);
    });
    ASSERT_TRUE(chooseFrom(editor->title, QStringLiteral("Save As...")));
    ASSERT_TRUE(guitest::waitUntil([&] { return saveAnswer.done(); }, 10000));
    // The file is expected in the default folder set at the start, not in "songs", where the
    // previous chooser was sent.
    const QString saved = dir.filePath(QStringLiteral("Road.zembriocomp"));
    ASSERT_TRUE(guitest::waitUntil([&] { return QFileInfo::exists(saved); }));

    // A fresh document reads the file back, so the names compared come from disk and not from the
    // parts still in memory.
    const Ref<compLayer> read = New<compLayer>(1);
    read->Open(New<FolderItem>(saved), nullptr, 0);
    QStringList readNames;
    for (const Ref<compLayerPart>& p : read->CurFold()->part)
        readNames.append(p->name);
    EXPECT_EQ(readNames, names);
}

} // namespace
