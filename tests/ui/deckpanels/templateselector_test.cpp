// The main controls' template selector on the main window's own canvas: a
// press opens the "fadesel" menu of the templates at the selector (with the
// rotation submenu first when rotation is on and holds entries) and lets go
// of the mouse; the choice, handed to the main window's menu handler,
// becomes the default template, which the selector then draws. Grabs to
// build/screens/ui-deck-panels/.
#include "tests/ui/kit/buttons/buttontest.h"
#include "tests/ui/kit/menus/menurows.h"

#include "base/common/messagetable.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefs.h"
#include "platform/softlib.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/transitionrotation.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/main/maw.h"
#include "ui/main/mawcanvas.h"
#include "ui/registry/mawra.h"

#include <QTest>

using platform::New;
using menurows::texts;
using platform::Ref;

namespace {

// Counts the main window's requests to find again whether a sample plays.
class Selector : public fadetypecanvasra {
public:
    // The count goes up before the base method runs, so the selector still refreshes as usual
    // while the test can tell how often it was asked.
    void Sampleactive_update() override
    {
        ++updates;
        fadetypecanvasra::Sampleactive_update();
    }
    int updates = 0;
};

// Builds a real main window canvas with one panel and one selector on it, and swaps the program's
// globals for test values. SetUp saves the preferences, window, controls panel and messages that
// TearDown puts back; the template list, default template and rotation state are simply emptied or
// reset there.
class TemplateSelector : public buttontest::Fixture {
protected:
    // Offsets add up: the panel stands at (30, 40) on the canvas and the selector at (20, 10) in
    // the panel, so the selector's corner is canvas point (50, 50).
    static constexpr int panelLeft = 30;
    static constexpr int panelTop = 40;
    static constexpr int selectorLeft = 20;
    static constexpr int selectorTop = 10;

    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        buttontest::Fixture::SetUp();
        imageModul::UpdateSkin();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        SetWindows(&windows);
        savedWindow = Globals::mainWindow;
        savedControls = mawra::maincontrolsp;
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            auto templ = New<fadtem>();
            templ->name = QString::fromLatin1(name);
            MoreGlobals::fadtemlist.append(templ);
        }
        // The default starts as Alpha, so choosing another entry later is a visible change.
        MoreGlobals::DefaultFadeval = MoreGlobals::fadtemlist[0];
        savedMessages = Globals::messDict;
        // Fresh dictionaries keep the help text under the test's control; the key "6" must match
        // the message the selector's press asks for.
        Globals::messDict = {New<platform::Dictionary>(), New<platform::Dictionary>()};
        Globals::messDict[Globals::RepeatTexts]->SetValue(platform::Variant(QStringLiteral("6")),
                                                          platform::Variant(QStringLiteral("Choose the default")));

        window = New<maw>();
        Globals::mainWindow = window;
        host = New<mawcanvas>(window);
        host->canvas()->resize(400, 300);
        host->Construct();
        host->unlock();
        host->canvas()->show();
        // A failure here ends SetUp early, but gtest still runs TearDown; the globals restored
        // there must therefore be saved above this line.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host->canvas()));
        window->interf = host;

        panel = New<scContainer>();
        panel->Constructor();
        panel->s_name = QStringLiteral("maincontrols");
        panel->bounder(0, 0, 260, 40);
        host->adder(0, panel, panelLeft, panelTop, false, false);
        selector = New<Selector>();
        selector->Constructor();
        selector->s_name = QStringLiteral("fadesel");
        // grabSelector() copies an area of this same 201 by 18 size, so both have to change
        // together.
        selector->wid = 201;
        selector->hei = 18;
        panel->adder(0, selector, selectorLeft, selectorTop, false);
        selector->s_manualdraw = 1;
        // The window's own selector is another one: the choice updates the
        // panel's.
        window->fadesel = placeholder;
        mawra::maincontrolsp = panel;
        host->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        // The menu is dismissed and the canvas destructed while the window and panel still exist;
        // their references are dropped only afterwards.
        if (host) {
            host->ShowMenu(nullptr, 0, 0);
            host->Destruct(0);
        }
        host = nullptr;
        if (window)
            window->fadesel = nullptr;
        window = nullptr;
        selector = nullptr;
        panel = nullptr;
        Globals::mainWindow = savedWindow;
        mawra::maincontrolsp = savedControls;
        MoreGlobals::fadtemlist.clear();
        MoreGlobals::DefaultFadeval = nullptr;
        Globals::messDict = savedMessages;
        // The rotation test leaves its last case in these globals, so they are reset here for
        // whichever test runs next.
        TransitionRotationmodule::IsTransitionRotation = false;
        TransitionRotationmodule::TransitionRotationArray.clear();
        TransitionRotationmodule::TransitionRotationIndex = 0;
        // The scripted windows are a member of this fixture, so the global pointer to them must be
        // cleared before the fixture is destroyed.
        SetWindows(nullptr);
        Globals::Prefs = savedPrefs;
        buttontest::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }

    void pressSelector()
    {
        // A menu left from an earlier press is closed first, so that CurrentMenu afterwards
        // belongs to this press.
        host->ShowMenu(nullptr, 0, 0);
        // The clock moves only by hand; without this step successive presses would carry the same
        // tick.
        clock.advanceTicks(60);
        // The point is (200, 59) on the canvas, inside the selector but 150 pixels right of its
        // corner, so a menu opened at the pointer could not pass for one opened at the selector.
        QTest::mouseClick(host->canvas(), Qt::LeftButton, {},
                          QPoint(panelLeft + selectorLeft + 150, panelTop + selectorTop + 9));
    }
    QImage grabSelector()
    {
        // Drawing first makes the grab show the current default rather than an earlier picture.
        host->DrawAll(nullptr, false, 0);
        return host->canvas()->grab().toImage().copy(panelLeft + selectorLeft, panelTop + selectorTop, 201, 18);
    }

    Ref<maw> window;
    Ref<mawcanvas> host;
    Ref<scContainer> panel;
    Ref<Selector> selector;
    // Created with the fixture, before SetUp hands it to the window; its own count shows whether
    // the wrong selector was updated.
    Ref<Selector> placeholder = New<Selector>();
    ScriptedWindows windows;
    Ref<pprefs> savedPrefs;
    Ref<maw> savedWindow;
    Ref<sc> savedControls;
    std::array<Ref<platform::Dictionary>, 2> savedMessages;
};

} // namespace

TEST_F(TemplateSelector, APressOpensTheTemplateMenuAtTheSelectorAndTheChoiceBecomesTheDefault)
{
    EXPECT_EQ(selector->GetFadeType(), MoreGlobals::fadtemlist[0]);
    const QImage alpha = grabSelector();
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("template-selector-alpha"), alpha.scaled(603, 54));

    // Called directly to see the return value, which a simulated click would hide; pressSelector()
    // then clears whatever menu this call opened.
    EXPECT_FALSE(selector->MouseDown(5, 5, false)) << "the selector does not keep the mouse";
    pressSelector();
    const Ref<DMenu> menu = host->CurrentMenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, "fadesel");
    EXPECT_EQ(texts(menu), (QStringList{"Alpha", "Beta", "Gamma"}));
    EXPECT_FALSE(menu->returnto()) << "the main window's handler takes the choice";
    EXPECT_EQ(menu->left, panelLeft + selectorLeft) << "at the selector, not at the pointer";
    EXPECT_EQ(menu->top, panelTop + selectorTop);
    ASSERT_FALSE(windows.messages.isEmpty());
    EXPECT_EQ(windows.messages.last()->text, "Choose the default") << "help message 6";
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("template-selector-menu"),
                        host->canvas()->grab().toImage());

    // Items count from 0, so 1 is Beta.
    menu->SelectedItem(1);
    // Zeroed just before the menu is stopped, so the count below covers only what the handed-over
    // choice causes.
    selector->updates = 0;
    host->StopMenu(false, false);
    EXPECT_EQ(MoreGlobals::DefaultFade(), MoreGlobals::fadtemlist[1]);
    EXPECT_EQ(selector->updates, 1) << "the panel's selector looks again for a playing sample";
    EXPECT_EQ(placeholder->updates, 0);
    EXPECT_EQ(selector->GetFadeType(), MoreGlobals::fadtemlist[1]);
    const QImage beta = grabSelector();
    EXPECT_NE(beta, alpha) << "the selector shows the new default";
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("template-selector-beta"), beta.scaled(603, 54));
}

// The rotation submenu leads the menu only while rotation is on and holds
// entries; it answers the main controls panel.
TEST_F(TemplateSelector, TheRotationSubmenuComesFirstWhenRotationHoldsEntries)
{
    struct Case {
        const char* what;
        bool on;
        QStringList rotation;
        QStringList items;
    };
    // The first two cases each lack one of the two conditions, entries without the switch and the
    // switch without entries; only the third meets both.
    const Case cases[] = {
        {"rotation off", false, {"Beta"}, {"Alpha", "Beta", "Gamma"}},
        {"rotation on, empty", true, {}, {"Alpha", "Beta", "Gamma"}},
        {"rotation on with entries", true, {"Beta", "Gamma"}, {"Rotation", "Alpha", "Beta", "Gamma"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransitionRotationmodule::IsTransitionRotation = c.on;
        TransitionRotationmodule::TransitionRotationArray = c.rotation;
        pressSelector();
        const Ref<DMenu> menu = host->CurrentMenu;
        ASSERT_TRUE(menu);
        EXPECT_EQ(texts(menu), c.items);
        // The test looks at the expected items, not the actual ones, so a missing submenu fails
        // below instead of being skipped.
        if (c.items.first() == "Rotation") {
            const Ref<DMenu> sub = menu->Items[0]->SubMenu;
            ASSERT_TRUE(sub);
            EXPECT_EQ(texts(sub), c.rotation);
            // Unlike the template menu, whose returnto() is empty, the submenu names a receiver:
            // the panel that SetUp stored in mawra::maincontrolsp.
            EXPECT_EQ(sub->returnto(), Ref<sc>(panel));
        }
    }
}
