// The in-window menu bar on an offscreen host canvas: its title layout, the
// menus it opens by press, slide and arrow keys, the right-click menu of all
// menus, the flash of a title, the clock, and the menus it hands over for
// the platform menu bar.
#include "base/globals/globalsettings.h"
#include "ui/kit/menus/menutextsizes.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "input/keychar.h"
#include "base/values/keyshortcutcontainer.h"
#include "platform/gui/menubar.h"
#include "platform/numbers.h"
#include "input/keys/keybmod.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/menus/menubarmirror.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"

#include "tests/ui/kit/host/inputtest.h"

#include <QTest>

using platform::New;
using platform::Ref;

namespace {

const QStringList titles = {"Zembrio", "File", "Edit", "Tabs", "Main List", "Mix", "Decks", "Devices", "View", "Help"};

struct GetMenuCall {
    QString title;
    Ref<DMenu> given;
    std::int64_t a, b;
};

// A bar whose owner answers every title with a bar menu of two entries and
// writes down what was asked and handed over.
class TestBar : public DMenuBar {
public:
    Ref<DMenu> GetMenu(const QString& title, const Ref<DMenu>& given, std::int64_t a, std::int64_t b) override
    {
        calls.push_back({title, given, a, b});
        if (!answer)
            return nullptr;
        Ref<DMenu> menu = given;
        if (!menu) {
            menu = New<DMenu>();
            menu->name = title;
            menu->Large = true;
        } else {
            menu->AddItemIgnore(true);
        }
        menu->AddItem(title + " one", QString());
        menu->AddItem(QStringLiteral("Close"), QString());
        menu->LastChecked(b == 1);
        menu->addsep();
        menu->AddItem(title + " three", QString());
        menu->LastDisabled(true);
        return menu;
    }
    void UpdateMacOSXEvent(const QString& title, const Ref<DMenu>& menu) override
    {
        handed.push_back({title, menu, 0, 0});
        if (owner)
            owner->mawMenuBar_UpdateMacOSXEvent(title, menu);
    }
    void Draw(const Ref<GrophicsCustom>& context, bool a, bool b) override
    {
        ++draws;
        DMenuBar::Draw(context, a, b);
    }
    bool answer = true;
    std::vector<GetMenuCall> calls, handed;
    Ref<maw> owner;
    int draws = 0;
};

// The host canvas of the main window: its menu events go to the window's
// handlers, as the main window's canvas passes them.
class MainCanvas : public inputtest::Canvas {
public:
    void FlashMenu(const QString& title) override
    {
        flashes.append(title);
        if (window)
            window->interf_FlashMenu(title);
    }
    void MainMenuSelection(const Ref<DMenu>& menu, const QString& text) override
    {
        selections.push_back({menu, text});
    }
    bool KeybOpenMenuBar(const QString& name, std::int64_t direction) override
    {
        if (!window || !window->mawMenuBar)
            return false;
        window->mawMenuBar->KeybOpen(name, direction);
        return true;
    }
    void MainMenuClosed() override
    {
        ++closed;
        if (window)
            window->interf_MainMenuClosed();
    }
    Ref<maw> window;
    QStringList flashes;
    std::vector<std::pair<Ref<DMenu>, QString>> selections;
    int closed = 0;
};

class MenuBar : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedFont = Globals::ListTextFont;
        Globals::ListTextFont = QStringLiteral("System");
        MoreGlobals::ListColors[10] = {0xE0, 0xE0, 0xD8};
        MoreGlobals::ListColors[11] = {0x30, 0x60, 0xC0};
        MoreGlobals::ListColors[12] = {0x20, 0x20, 0x20};
        MoreGlobals::ListColors[13] = {0xF8, 0xF8, 0xF8};
        MacMenu::instance()->RemoveAll();
    }
    void TearDown() override
    {
        keybmod::ksd1 = nullptr;
        MacMenu::instance()->RemoveAll();
        if (main)
            main->Destruct(0);
        Globals::ListTextFont = savedFont;
        Globals::Prefs = nullptr;
        inputtest::Fixture::TearDown();
    }

    // A shown 800 x 300 main canvas with the bar across its top.
    void makeBar(std::int64_t width = 800)
    {
        main = New<MainCanvas>();
        main->canvas()->resize(800, 300);
        main->Construct();
        main->unlock();
        main->canvas()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main->canvas()));
        window = New<maw>();
        window->interf = main;
        main->window = window;
        bar = New<TestBar>();
        bar->s_name = QStringLiteral("mawMenuBar");
        bar->wid = width;
        bar->hei = prefmo::menubartextsize_rowheight();
        bar->Construct();
        main->adder(0, bar, 0, 0, false, false);
        window->mawMenuBar = bar;
        bar->owner = window;
        bar->Draw(nullptr, false, false);
        view = main->canvas();
    }
    // The middle of title i on the canvas.
    QPoint titleAt(int i) const
    {
        return QPoint(int(bar->ItemLeft[i] + bar->ItemWidth[i] / 2), int(bar->hei / 2));
    }
    // Command and Shift on S (key code 1) for "__File Menu: Close".
    static void registerCloseShortcut()
    {
        keybmod::ksd1 = New<platform::Dictionary>();
        keybmod::ksd1->SetValue(platform::Variant(QStringLiteral("__File Menu: Close")),
                                platform::Variant(New<KeyShortcutContainer>(0x01, false, true, false, true)));
    }
    QImage screen() const { return main->dbpv->pv->image(); }
    // A pixel of title i's left margin, near the bar's top.
    platform::Color margin(int i) const { return hosttest::at(screen(), int(bar->ItemLeft[i] + 4), 2); }
    static bool close(platform::Color a, platform::Color b, int tolerance = 24)
    {
        return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance
               && std::abs(a.blue - b.blue) <= tolerance;
    }

    Ref<MainCanvas> main;
    Ref<maw> window;
    Ref<TestBar> bar;
    QWidget* view = nullptr;
    QString savedFont;
};

TEST_F(MenuBar, TitlesAreBoldCellsOfTwentyPixelsMoreThanTheirTextTouchingFromTheLeft)
{
    makeBar();
    ASSERT_EQ(bar->Items, titles);
    // The row height is the list font's text height at size 12 times 1.2.
    auto scratch = New<Pocture>(50, 50, 32);
    scratch->Grophics()->TextFont(Globals::ListTextFont);
    scratch->Grophics()->TextSize(12);
    EXPECT_EQ(bar->hei, platform::Trunc(double(scratch->Grophics()->TextHeight()) * 1.2));
    scratch->Grophics()->Bold(true);
    std::int64_t x = 0;
    for (int i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        EXPECT_EQ(bar->ItemLeft[i], x);
        EXPECT_EQ(bar->ItemWidth[i], scratch->Grophics()->StringWidth(titles[i]) + 20);
        x += bar->ItemWidth[i];
    }
}

TEST_F(MenuBar, TheSettingsPassTakesTheMenuBarTextSize)
{
    auto measuredRow = [](std::int64_t size) {
        auto scratch = New<Pocture>(50, 50, 32);
        scratch->Grophics()->TextFont(Globals::ListTextFont);
        scratch->Grophics()->TextSize(size);
        return platform::Trunc(double(scratch->Grophics()->TextHeight()) * 1.2);
    };
    struct Case {
        bool stored;
        std::int64_t size;
    };
    for (const Case c : {Case{true, 18}, Case{false, 12}}) {
        SCOPED_TRACE(c.size);
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        if (c.stored)
            Globals::Prefs->SetInt("menubartextsize", c.size);
        prefmo::UpdateValues(0);
        EXPECT_EQ(prefmo::menubartextsize(), c.size);
        EXPECT_EQ(prefmo::menubartextsize_rowheight(), measuredRow(c.size));
    }
}

TEST_F(MenuBar, PressOpensTheTitlesMenuBelowItAndSlidingSwitchesMenus)
{
    makeBar();
    registerCloseShortcut();
    // The very first press, on title 0, opens its menu below the bar (the
    // host keeps a menu at least 4 pixels from the left edge).
    QTest::mousePress(view, Qt::LeftButton, {}, titleAt(0));
    ASSERT_TRUE(main->CurrentMenu);
    EXPECT_EQ(main->CurrentMenu->name, "Zembrio");
    EXPECT_EQ(main->CurrentMenu->top, bar->hei);
    EXPECT_EQ(main->CurrentMenu->left, 4);
    EXPECT_EQ(bar->SelectedItem, 0);
    EXPECT_TRUE(bar->Started);

    // Dragging onto "Edit" switches; the same title again does not reopen;
    // down into the open menu (y > hei) does not switch.
    QTest::mouseMove(view, titleAt(2));
    ASSERT_EQ(main->CurrentMenu->name, "Edit");
    EXPECT_EQ(main->CurrentMenu->left, bar->ItemLeft[2]);
    const Ref<DMenu> edit = main->CurrentMenu;
    const std::size_t asked = bar->calls.size();
    bar->MouseDrag(titleAt(2).x() + 3, 2);
    bar->MouseDrag(titleAt(3).x(), bar->hei + 5);
    EXPECT_EQ(main->CurrentMenu, edit);
    EXPECT_EQ(bar->calls.size(), asked);

    // On the border of "File" and "Edit" the left title wins.
    bar->MouseDrag(bar->ItemLeft[2], 3);
    EXPECT_EQ(main->CurrentMenu->name, "File");
    EXPECT_EQ(bar->SelectedItem, 1);

    // The entry of a registered shortcut shows it.
    EXPECT_EQ(main->CurrentMenu->Items[1]->ShortcutDisplay(), QStringLiteral("Shift+Ctrl+S"));
    // The release drops the bar's own highlight; the open menu keeps its
    // title highlighted in the picture.
    bar->MouseUp(titleAt(1).x(), 3);
    EXPECT_EQ(bar->SelectedItem, -1);
    EXPECT_EQ(bar->lastselecteditemb, 1);
    bar->Clock("12:34");
    EXPECT_TRUE(close(margin(1), imageModul::MenuColor_BackSel()));
    EXPECT_TRUE(close(margin(3), imageModul::MenuColor_Back()));
    guitest::saveScreen("ui-menus", "menubar-open", screen());

    // Without a button, sliding along the bar still switches while a bar
    // menu is open; over the empty right part only the highlight goes.
    bar->MouseMove(titleAt(5).x(), 3);
    EXPECT_EQ(main->CurrentMenu->name, "Mix");
    bar->MouseMove(790, 3);
    EXPECT_EQ(bar->SelectedItem, -1);
    EXPECT_EQ(main->CurrentMenu->name, "Mix");
    bar->MouseMove(titleAt(5).x(), 3);
    EXPECT_EQ(bar->SelectedItem, 5);
    EXPECT_EQ(main->CurrentMenu->name, "Mix");

    // The menu's close reaches the window, which resets the bar.
    main->StopMenu(false, false);
    EXPECT_EQ(main->closed, 1);
    EXPECT_FALSE(bar->Started);
    EXPECT_EQ(bar->lastselecteditem, -1);
    EXPECT_EQ(bar->SelectedItem, -1);
}

TEST_F(MenuBar, FadeOverlaysFollowTheSkinColoursAfterAReopen)
{
    makeBar();
    const Ref<Pocture> fill = bar->headingfill;
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->width(), bar->wid);
    EXPECT_EQ(fill->height(), bar->hei);
    // Kept between paints; fill colour 0.7 of the menu text and 0.3 of the
    // menu background, the highlighted one the menu text.
    MoreGlobals::ListColors[12] = {0x00, 0x80, 0x00};
    bar->Draw(nullptr, false, false);
    EXPECT_EQ(bar->headingfill, fill);
    bar->Reopen();
    EXPECT_FALSE(bar->headingfill);
    bar->Draw(nullptr, false, false);
    ASSERT_TRUE(bar->headingfill);
    EXPECT_NE(bar->headingfill, fill);
    const platform::Color mixed{std::uint8_t(0.3 * 0xE0), std::uint8_t(0.7 * 0x80 + 0.3 * 0xE0),
                                std::uint8_t(0.3 * 0xD8)};
    EXPECT_TRUE(close(hosttest::at(bar->headingfill->pv->image(), 0, 0), mixed, 2));
    EXPECT_TRUE(close(hosttest::at(bar->headingfillselected->pv->image(), 0, 0), {0x00, 0x80, 0x00}, 2));
    // Its mask is the skin's fade: clear at the top, denser at the bottom.
    const QImage mask = bar->headingfill->pv->Mask()->image();
    EXPECT_GT(qGray(mask.pixel(0, 0)), qGray(mask.pixel(0, int(bar->hei) - 1)));
}

TEST_F(MenuBar, WithoutAnAnswerThePressOnlyMovesTheHighlight)
{
    makeBar();
    bar->answer = false;
    bar->MouseDown(titleAt(4).x(), 3, false);
    EXPECT_FALSE(main->CurrentMenu);
    EXPECT_EQ(bar->SelectedItem, 4);
}

TEST_F(MenuBar, ArrowKeysStepToTheNeighbourTitlesMenuAndStopAtTheEnds)
{
    makeBar();
    struct Case {
        QString from;
        std::int64_t direction;
        QString opens;
        std::int64_t index;
    };
    const Case cases[] = {
        {"Help", 1, "Help", 9},      {"Zembrio", -1, "Zembrio", 0}, {"file", 1, "Edit", 2},
        {"Edit", -1, "File", 1},     {"Mix", 0, "Mix", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toStdString());
        const std::size_t asked = bar->calls.size();
        bar->KeybOpen(c.from, c.direction);
        ASSERT_EQ(bar->calls.size(), asked + 1);
        ASSERT_TRUE(main->CurrentMenu);
        EXPECT_EQ(main->CurrentMenu->name, c.opens);
        EXPECT_EQ(main->CurrentMenu->keybmenuevent_yes, 2);
        EXPECT_EQ(main->CurrentMenu->top, bar->hei);
        EXPECT_EQ(bar->SelectedItem, c.index);
        EXPECT_EQ(bar->lastselecteditem, c.index);
    }
    // A name that is not a title does nothing; a hidden bar opens at the top.
    const Ref<DMenu> open = main->CurrentMenu;
    bar->KeybOpen("Nothing", 1);
    EXPECT_EQ(main->CurrentMenu, open);
    bar->s_visible(false, false);
    bar->KeybOpen("Tabs", 0);
    EXPECT_EQ(main->CurrentMenu->top, 4);

    // Through the canvas: Right on the open "Help" menu and Left on the
    // open "Zembrio" menu reopen the same title's menu.
    bar->s_visible(true, true);
    view->setFocus();
    bar->KeybOpen("Help", 0);
    const Ref<DMenu> help = main->CurrentMenu;
    QTest::keyClick(view, Qt::Key_Right);
    ASSERT_TRUE(main->CurrentMenu);
    EXPECT_EQ(main->CurrentMenu->name, "Help");
    EXPECT_NE(main->CurrentMenu, help);
    bar->KeybOpen("Zembrio", 0);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(main->CurrentMenu->name, "Zembrio");
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(main->CurrentMenu->name, "File");
}

TEST_F(MenuBar, RightClickOpensAllMenusWithTheTenTitlesAsSubmenus)
{
    makeBar();
    QTest::mousePress(view, Qt::RightButton, {}, titleAt(3));
    ASSERT_TRUE(main->CurrentMenu);
    const Ref<DMenu> all = main->CurrentMenu;
    EXPECT_EQ(all->name, "all menus");
    ASSERT_EQ(all->CoUNT(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        EXPECT_EQ(all->Items[i]->text, titles[i]);
        const Ref<DMenu> sub = all->Items[i]->SubMenu;
        ASSERT_TRUE(sub);
        EXPECT_EQ(sub->name, titles[i]);
        EXPECT_FALSE(sub->Large);
        EXPECT_TRUE(sub->large_);
    }
    EXPECT_EQ(bar->wrclick, 1);
    // Dragging and releasing after the right-click leave the highlight.
    const std::int64_t before = bar->SelectedItem;
    bar->MouseDrag(titleAt(6).x(), 3);
    bar->MouseUp(titleAt(6).x(), 3);
    EXPECT_EQ(bar->SelectedItem, before);
    EXPECT_EQ(main->CurrentMenu, all);

    // With a submenu open the grab shows the list and the "Tabs" menu.
    QTest::mouseRelease(view, Qt::RightButton, {}, titleAt(3));
    main->menuaccess(0, 0, 1, 0);
    main->menuaccess(0, 0, 1, 0);
    main->menuaccess(0, 0, 1, 0);
    main->menuaccess(0, 0, 1, 0);
    EXPECT_EQ(all->SelectedItem(), 3);
    EXPECT_TRUE(all->SelectedSubMenu());
    guitest::saveScreen("ui-menus", "menubar-allmenus", screen());
}

TEST_F(MenuBar, AFlashAfterTheMenuOfAllMenusWasCancelledStillGoes)
{
    makeBar();
    QTest::mousePress(view, Qt::RightButton, {}, titleAt(3));
    QTest::mouseRelease(view, Qt::RightButton, {}, titleAt(3));
    ASSERT_TRUE(main->CurrentMenu);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Escape);
    ASSERT_FALSE(main->CurrentMenu);
    bar->FlashMenu("__View Menu");
    bar->UnflashMenu();
    EXPECT_EQ(bar->SelectedItem, -1);
}

TEST_F(MenuBar, FlashHighlightsTheCommandsTitleUntilUnflashed)
{
    makeBar();
    clock.advanceTicks(100);
    struct Case {
        QString name;
        std::int64_t highlighted;
    };
    const Case cases[] = {{"__File Menu", 1}, {"file", 1}, {"__Main List Menu", 4}, {"VIEW", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        bar->SelectedItem = -1;
        bar->FlashMenu(c.name);
        EXPECT_EQ(bar->SelectedItem, c.highlighted);
        EXPECT_EQ(bar->FlashMenuTicks, platform::Ticks());
    }
    // "File" is drawn highlighted.
    bar->FlashMenu("__File Menu");
    EXPECT_TRUE(close(margin(1), imageModul::MenuColor_BackSel()));
    // An unknown name only clears the flash time.
    bar->FlashMenu("Nothing");
    EXPECT_EQ(bar->FlashMenuTicks, 0);
    EXPECT_EQ(bar->SelectedItem, 1);
    // During a press the flash stays; afterwards it goes.
    bar->FlashMenu("Edit");
    bar->Started = true;
    bar->UnflashMenu();
    EXPECT_EQ(bar->SelectedItem, 2);
    bar->Reset();
    bar->FlashMenu("Edit");
    bar->UnflashMenu();
    EXPECT_EQ(bar->SelectedItem, -1);
    EXPECT_EQ(bar->FlashMenuTicks, 0);
    EXPECT_TRUE(close(margin(2), imageModul::MenuColor_Back()));
}

TEST_F(MenuBar, AShortcutOfAMenuCommandFlashesItsTitle)
{
    makeBar();
    main->CallShortcutMainMenuSelection("__Edit Menu: Select All");
    EXPECT_EQ(main->flashes, QStringList({"__Edit Menu"}));
    ASSERT_EQ(main->selections.size(), 1u);
    EXPECT_FALSE(main->selections[0].first);
    EXPECT_EQ(main->selections[0].second, "Select All");
    EXPECT_EQ(bar->SelectedItem, 2);
}

// Whether any pixel between the titles' end and 5 pixels before the bar's
// right edge has the text colour's darkness.
bool clockDrawn(const QImage& image, std::int64_t titlesEnd, std::int64_t right, std::int64_t height)
{
    for (int x = int(titlesEnd); x < int(right) - 5; ++x)
        for (int y = 2; y < int(height) - 2; ++y)
            if (std::abs(qRed(image.pixel(x, y)) - 0x20) < 0x50)
                return true;
    return false;
}

TEST_F(MenuBar, TheClockIsRightAlignedAndLeftOutWhenTitlesLeaveLessThanFortyPixels)
{
    makeBar();
    const std::int64_t titlesEnd = bar->ItemLeft.back() + bar->ItemWidth.back();
    const int draws = bar->draws;
    bar->Clock("12:34");
    EXPECT_EQ(bar->draws, draws + 1);
    bar->Clock("12:34");
    EXPECT_EQ(bar->draws, draws + 1);
    EXPECT_TRUE(clockDrawn(screen(), titlesEnd, bar->wid, bar->hei));

    // With the setting "hide clock" on, none.
    Globals::Prefs->SetInt("hide clock", 1);
    bar->Draw(nullptr, false, false);
    EXPECT_FALSE(clockDrawn(screen(), titlesEnd, bar->wid, bar->hei));
    Globals::Prefs->SetInt("hide clock", 0);

    // A bar whose titles end 39 pixels before its right edge draws no clock;
    // 41 pixels leave room for it.
    struct Case {
        std::int64_t width;
        bool clock;
    };
    for (const Case c : {Case{titlesEnd + 40, false}, Case{titlesEnd + 41, true}}) {
        SCOPED_TRACE(c.width);
        bar->wid = c.width;
        bar->Reopen();
        bar->Draw(nullptr, false, false);
        EXPECT_EQ(clockDrawn(screen(), titlesEnd, c.width, bar->hei), c.clock);
    }
}

TEST_F(MenuBar, PlatformMenuBarGetsEightMenusRefillingFiveOfThem)
{
    makeBar();
    bar->calls.clear();
    bar->UpdateMacOSX();
    const QStringList asked = {"File", "Edit", "Tabs", "Main List", "Mix", "Devices", "View", "Decks"};
    const QStringList handed = {"File", "Edit", "Mix", "Tabs", "Main List", "Decks", "Devices", "View"};
    auto namesOf = [](const std::vector<GetMenuCall>& calls) {
        QStringList names;
        for (const GetMenuCall& c : calls)
            names.append(c.title);
        return names;
    };
    EXPECT_EQ(namesOf(bar->calls), asked);
    EXPECT_EQ(namesOf(bar->handed), handed);
    for (const GetMenuCall& c : bar->calls) {
        EXPECT_FALSE(c.given) << c.title.toStdString();
        EXPECT_EQ(c.b, 1);
    }
    EXPECT_TRUE(bar->menuscreated);
    const auto first = bar->temp;

    // The second pass passes back what the five refilled titles got.
    bar->calls.clear();
    bar->UpdateMacOSX();
    for (const GetMenuCall& c : bar->calls) {
        SCOPED_TRACE(c.title.toStdString());
        const bool rebuilt = c.title == "File" || c.title == "Devices" || c.title == "Decks";
        if (rebuilt) {
            EXPECT_FALSE(c.given);
        } else {
            EXPECT_TRUE(c.given);
            EXPECT_TRUE(std::find(first.begin(), first.end(), c.given) != first.end());
        }
    }
}

TEST_F(MenuBar, HandedMenusBecomeThePlatformMenuBarsMenus)
{
    makeBar();
    registerCloseShortcut();
    window->Updatemenubar();

    platform::MenuBar& model = *MacMenu::instance();
    QStringList order;
    for (int i = 0; i < model.Count(); ++i)
        order.append(model.Item(i)->Name);
    EXPECT_EQ(order, QStringList({"FileMenu", "EditMenu", "TabsMenu", "MainListMenu", "MixMenu", "DecksMenu",
                                  "DevicesMenu", "ViewMenu"}));
    const Ref<platform::MenuItem> file = model.Menu("FileMenu");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Text, "&File");
    EXPECT_EQ(model.Menu("MainListMenu")->Text, "&Main List");
    ASSERT_EQ(file->Count(), 4);
    EXPECT_EQ(file->Item(0)->Text, "File one");
    EXPECT_EQ(file->Item(1)->Text, "Close");
    EXPECT_TRUE(file->Item(1)->Checked);
    EXPECT_EQ(file->Item(1)->Shortcut, "Ctrl+Shift+S");
    EXPECT_EQ(file->Item(2)->Text, "-");
    EXPECT_FALSE(file->Item(3)->Enabled);
    EXPECT_EQ(bar->temp[0]->parentmenu, file);
    ASSERT_EQ(bar->temp[0]->parentchild.size(), 4u);

    // The drawn menu shows the registry's shortcut with its signs.
    EXPECT_EQ(bar->temp[0]->Items[1]->ShortcutDisplay(), QStringLiteral("Shift+Ctrl+S"));
    EXPECT_EQ(bar->temp[0]->Items[0]->ShortcutDisplay(), "");

    // With the main window in front, a choice in the platform menu reaches
    // the canvas as a main-menu choice of a one-entry menu of that name.
    window->window = New<windowm>();
    window->window->resize(200, 100);
    window->window->show();
    window->window->BringToFront();
    Globals::mainWindow = window;
    EXPECT_FALSE(file->Item(1)->Action());
    Globals::mainWindow = nullptr;
    window->window = nullptr;
    ASSERT_EQ(main->selections.size(), 1u);
    const Ref<DMenu> chosen = main->selections[0].first;
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, "File");
    ASSERT_EQ(chosen->Items.size(), 1u);
    EXPECT_EQ(chosen->Items[0], bar->temp[0]->Items[1]);
    EXPECT_EQ(chosen->SelectedItem(), 0);
    EXPECT_EQ(chosen->text(), "Close");

    // A second pass keeps the refilled menus' platform items.
    const Ref<platform::MenuItem> editFirst = model.Menu("EditMenu")->Item(0);
    window->Updatemenubar();
    EXPECT_EQ(model.Menu("EditMenu")->Item(0), editFirst);
    EXPECT_EQ(model.Count(), 8);
}

TEST(MenuShortcuts, KeyNamesByKeyCode)
{
    struct Case {
        std::int64_t code;
        QString name;
    };
    const Case cases[] = {
        {0x01, "S"},       {0x00, "A"},      {0x1D, "0"},      {0x5C, "N9"},       {36, "Return"},
        {76, "Enter"},     {51, "Backspace"}, {117, "Delete"}, {116, "Page Up"},   {121, "Page Down"},
        {30, QString(QChar(0x00A8))},        {50, "'"},        {123, "Left"},      {-1, ""},
    };
    for (const Case& c : cases) {
        KeyShortcutContainer key(c.code, true, true, true, true);
        EXPECT_EQ(Globals::KeyChar(key, true), c.name) << c.code;
    }
}

TEST(MenuBarMirror, PortableShortcutTexts)
{
    struct Case {
        bool command, control, option, shift;
        QString key, text;
    };
    const Case cases[] = {
        {true, false, false, true, "S", "Ctrl+Shift+S"},
        {false, true, true, false, "Page Up", "Meta+Alt+PgUp"},
        {true, false, false, false, "N5", "Ctrl+Num+5"},
        {true, false, false, false, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(menubarmirror::PortableShortcut(c.command, c.control, c.option, c.shift, c.key), c.text);
}

} // namespace
