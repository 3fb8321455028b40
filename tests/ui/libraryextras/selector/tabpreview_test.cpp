// The tab layout preview on an offscreen canvas with an injected screen: the
// boxes it draws and keeps for each corner of the devices and each choice
// of what stands beside them, checked in its box arrays and its pixels; its
// labels shortened to their boxes (but "Devices" never); presses on its
// boxes, edges included; and the tab layout editor window, whose preview
// press opens the menu of areas that puts the chosen one into the box.
#include "tests/ui/kit/buttons/buttontest.h"
#include "tests/ui/kit/menus/menurows.h"

#include "tests/support/guiapp.h"

#include "base/globals/globalobjects.h"
#include "tests/ui/libraryextras/extrasscreens.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/windowmod.h"
#include "base/values/tabclass.h"
#include "ui/library/tabs/tabdesignclass.h"
#include "ui/library/tabs/tabwin.h"

#include <QTest>

#include <array>
#include <optional>

using buttontest::iconColour;
using buttontest::onColour;
using hosttest::at;
using platform::New;
using platform::Ref;

namespace {

const platform::Color canvasColour{0x30, 0x30, 0x30};
constexpr int offset = 10; // the preview's place on the canvas

struct Box {
    std::int64_t x, y, w, h;
};
constexpr Box none{-1, -1, -1, -1};

// A tab showing the areas (in placement order: sources, library, main
// playlist unless told otherwise), with the devices named and placed.
Ref<TabClass> makeTab(std::array<bool, 3> shown, QList<QString> devices, std::int64_t placement, std::int64_t next,
                      std::array<std::int64_t, 3> kinds = {0, 1, 2})
{
    auto tab = New<TabClass>();
    tab->Constructor(false);
    tab->ShowSourcesVal = shown[0];
    tab->showlibraryval = shown[1];
    tab->Showplaylistval = shown[2];
    tab->Shown = devices;
    tab->DevicePlacement = placement;
    tab->NextToDevicesval = next;
    tab->PlacementIndexval = kinds;
    return tab;
}

class Preview : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        screen(1280, 800);
        makeCanvas(400, 260);
        auto back = New<Pocture>(400, 260, 32);
        back->pv->ModifiableImage().fill(qRgb(canvasColour.red, canvasColour.green, canvasColour.blue));
        canvas->bd = back;
        canvas->backgroundPocture = back;
        preview = New<TabDesignClass>();
        preview->wid = 360;
        preview->hei = 200;
        canvas->adder(0, preview, offset, offset, false, false);
        preview->ChangePlacementIndex = [this](std::int64_t box, std::int64_t x, std::int64_t y) {
            raised.push_back({box, x, y});
        };
    }
    void TearDown() override
    {
        preview->ChangePlacementIndex = nullptr;
        windowmod::SetScreenSource({});
        buttontest::Fixture::TearDown();
    }
    static void screen(int width, int height)
    {
        windowmod::SetScreenSource([width, height] {
            return std::vector<windowmod::Screen>{{0, 0, width, height, 0, 0, width, height}};
        });
    }
    // The canvas drawn with the preview showing the tab.
    QImage draw(const Ref<TabClass>& tab)
    {
        preview->tab(tab);
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    Box box(std::size_t k) const { return {preview->BoxX[k], preview->BoxY[k], preview->BoxW[k], preview->BoxH[k]}; }
    static bool isIcon(const QImage& image, int x, int y) { return at(image, offset + x, offset + y) == iconColour; }
    // Drawn in the icon colour, or blended with it at a letter's edge: the
    // window colour and the canvas's have little red.
    static bool isInk(const QImage& image, int x, int y) { return at(image, offset + x, offset + y).red > 0x80; }
    // The columns holding ink in the preview's rows
    // top..bottom, the given columns left out; none when there are none.
    static std::optional<std::pair<int, int>> inkColumns(const QImage& image, int top, int bottom,
                                                         const std::vector<int>& skip = {})
    {
        std::optional<std::pair<int, int>> span;
        for (int x = 0; x < 360; ++x) {
            if (std::find(skip.begin(), skip.end(), x) != skip.end())
                continue;
            for (int y = std::max(top, 0); y <= bottom; ++y)
                if (isInk(image, x, y)) {
                    span = span ? std::pair{std::min(span->first, x), std::max(span->second, x)} : std::pair{x, x};
                    break;
                }
        }
        return span;
    }
    // A click on the canvas at the preview's point.
    void press(int x, int y)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(offset + x, offset + y));
    }

    struct Raised {
        std::int64_t box, x, y;
        bool operator==(const Raised&) const = default;
    };
    Ref<TabDesignClass> preview;
    std::vector<Raised> raised;
};

} // namespace

// For each corner of the devices and each choice of what stands beside them
// the preview keeps the rectangle of every box it drew, in its own pixels,
// and draws the screen, the frames and the labels there.
TEST_F(Preview, BoxesFollowTheDevicesCornerAndWhatStandsBesideThem)
{
    const std::array<bool, 3> all{true, true, true};
    const QList<QString> mixer{QStringLiteral("Mixer")}; // 150 pixels high
    struct Case {
        const char* what;
        int screenW, screenH;
        std::int64_t height;
        double zoom;
        Ref<TabClass> tab;
        std::optional<Box> devices;
        std::array<Box, 3> boxes;
    };
    // Screen 1280 x 800 in 200 pixels: scale 0.25, devices 1024 wide.
    const std::vector<Case> cases{
        {"no devices: the row fills the screen", 1280, 800, 200, 1.0, makeTab(all, {}, 0, 2), std::nullopt,
         {Box{0, 0, 106, 200}, Box{106, 0, 106, 200}, Box{212, 0, 107, 200}}},
        {"devices top left, nothing beside", 1280, 800, 200, 1.0, makeTab(all, mixer, 0, 0), Box{0, 0, 256, 37},
         {Box{0, 37, 106, 162}, Box{106, 37, 106, 162}, Box{212, 37, 107, 162}}},
        {"devices top left, full height beside", 1280, 800, 200, 1.0, makeTab(all, mixer, 0, 2),
         Box{0, 0, 256, 37}, {Box{0, 37, 127, 162}, Box{127, 37, 128, 162}, Box{256, 0, 64, 200}}},
        {"devices top right, full height beside", 1280, 800, 200, 1.0, makeTab(all, mixer, 1, 2),
         Box{64, 0, 256, 37}, {Box{64, 37, 127, 162}, Box{191, 37, 128, 162}, Box{0, 0, 64, 200}}},
        {"devices bottom right, device height beside", 1280, 800, 200, 1.0, makeTab(all, mixer, 3, 1),
         Box{64, 162, 256, 37}, {Box{0, 0, 159, 162}, Box{159, 0, 160, 162}, Box{0, 162, 64, 37}}},
        {"devices bottom left, one box", 1280, 800, 200, 1.0, makeTab({false, true, false}, mixer, 2, 0, {1, 0, 2}),
         Box{0, 162, 256, 37}, {Box{0, 0, 319, 162}, none, none}},
        {"a screen no wider than the devices", 1280, 800, 200, 1.25, makeTab(all, mixer, 0, 2), Box{0, 0, 320, 37},
         {Box{0, 37, 106, 162}, Box{106, 37, 106, 162}, Box{212, 37, 107, 162}}},
        {"a row of 100.5 pixels", 202, 100, 50, 1.0, makeTab(all, {}, 0, 0), std::nullopt,
         {Box{0, 0, 33, 50}, Box{33, 0, 33, 50}, Box{66, 0, 34, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen(c.screenW, c.screenH);
        ProGrophics::guizoom2 = c.zoom;
        preview->hei = c.height;
        const QImage image = draw(c.tab);
        for (std::size_t k = 0; k < 3; ++k) {
            const Box b = box(k);
            const Box e = c.boxes[k];
            EXPECT_EQ(std::tie(b.x, b.y, b.w, b.h), std::tie(e.x, e.y, e.w, e.h)) << "box " << k;
            if (e.x == -1)
                continue;
            EXPECT_TRUE(isIcon(image, int(e.x), int(e.y + e.h / 2))) << "the frame of box " << k;
            EXPECT_TRUE(inkColumns(image, int(e.y + 2), int(e.y + e.h - 3), {int(e.x), int(e.x + e.w - 1),
                                                                            int(e.x + e.w)}))
                << "the label of box " << k;
        }
        if (c.devices) {
            EXPECT_TRUE(isIcon(image, int(c.devices->x), int(c.devices->y + c.devices->h / 2))) << "devices frame";
        }
        // The screen is the window colour, as wide as the screen's shape.
        const int screenWidth = int(double(c.screenW) / c.screenH * double(c.height));
        EXPECT_EQ(at(image, offset + screenWidth - 3, offset + 3), onColour);
        EXPECT_EQ(at(image, offset + screenWidth + 2, offset + 3), canvasColour);
        if (std::string(c.what) == "devices top left, full height beside") {
            EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("tabpreview"),
                                            image.copy(offset, offset, 360, int(c.height))));
        }
    }
}

// Without a tab only the screen is drawn, and no box is kept.
TEST_F(Preview, WithoutATabOnlyTheScreenIsDrawn)
{
    const QImage image = draw(nullptr);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(box(k).x, -1);
    EXPECT_FALSE(inkColumns(image, 0, 199)) << "no frame and no label";
    EXPECT_EQ(at(image, offset + 160, offset + 100), onColour);
    EXPECT_EQ(at(image, offset + 322, offset + 100), canvasColour);
    press(160, 100);
    EXPECT_TRUE(raised.empty());
}

// A label wider than its box loses characters from its end until it fits;
// "Devices" is drawn whole even over a narrower box.
TEST_F(Preview, LabelsAreShortenedToTheirBoxesButDevicesIsNot)
{
    // Screen 41 x 100 in 50 pixels: one box 20 wide holding "Main Playlist".
    screen(41, 100);
    preview->hei = 50;
    QImage image = draw(makeTab({false, false, true}, {}, 0, 0, {2, 0, 1}));
    ASSERT_EQ(box(0).w, 20);
    auto ink = inkColumns(image, 2, 47, {0, 19, 20});
    ASSERT_TRUE(ink) << "some of the label is drawn";
    EXPECT_GE(ink->first, 1);
    EXPECT_LE(ink->second, 19) << "the label stays inside its box";

    // Screen 8000 x 5120 in 100 pixels: the devices box is 20 wide and 15
    // high.
    screen(8000, 5120);
    preview->hei = 100;
    image = draw(makeTab({false, false, false}, {QStringLiteral("Artwork Browser")}, 0, 0));
    ASSERT_TRUE(isIcon(image, 0, 7)) << "the devices frame";
    ink = inkColumns(image, 2, 12, {0, 19, 20});
    ASSERT_TRUE(ink);
    EXPECT_GT(ink->second, 20 + 2) << "\"Devices\" is wider than its box";
}

// A press inside a box raises the event with the box and the press point;
// edges count, a shared edge goes to the lower index, a press outside every
// box raises nothing.
TEST_F(Preview, APressInABoxRaisesItsIndexAndPoint)
{
    screen(202, 100);
    preview->hei = 50;
    draw(makeTab({true, true, true}, {}, 0, 0)); // boxes 0..33, 33..66, 66..100
    struct Case {
        int x, y;
        std::int64_t box; // -1: none
    };
    const std::vector<Case> cases{{0, 0, 0},   {33, 25, 0}, {34, 25, 1},  {66, 25, 1},
                                  {67, 25, 2}, {100, 50, 2}, {101, 25, -1}, {50, 51, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        raised.clear();
        press(c.x, c.y);
        if (c.box == -1)
            EXPECT_TRUE(raised.empty());
        else
            EXPECT_EQ(raised, (std::vector<Raised>{{c.box, c.x, c.y}}));
    }
}

// The editor shows the current main tab in its preview; a press on a box
// opens the menu of the areas the tab shows, the box's own ticked, at the
// press point; the area chosen goes into the box, the tab is repaired and
// the preview shows it again.
TEST_F(Preview, TheEditorOffersTheShownAreasForThePressedBox)
{
    screen(1440, 900);
    // The editor's lists draw the skin's scroll bars.
    imageModul::UpdateSkin();
    const Ref<TabClass> savedTab = Globals::ctab;
    const QList<Ref<TabClass>> savedTabs = Globals::MainTabs;
    const std::int64_t savedIndex = Globals::Currenttabval;
    struct Case {
        const char* what;
        std::array<bool, 3> shown;
        QStringList items;
        QString ticked;
        QString choice;
        std::int64_t kind; // of the choice
    };
    const std::vector<Case> cases{
        {"all three areas", {true, true, true}, {"Library", "Main Playlist", "Sources"}, "Library", "Sources", 0},
        {"no sources", {false, true, true}, {"Library", "Main Playlist"}, "Main Playlist", "Library", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::ctab = makeTab(c.shown, {QStringLiteral("Mixer")}, 0, 0);
        Globals::ctab->PlacementIndexval = {0, 1, 2};
        if (!c.shown[0])
            Globals::ctab->PlacementIndexval = {1, 2, 0};
        // The editor edits the main tabs, from the current one.
        Globals::MainTabs = {Globals::ctab};
        Globals::Currenttabval = 0;
        TabWin* editor = TabWin::Editor();
        ASSERT_TRUE(editor);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        EXPECT_EQ(TabWin::Editor(), editor) << "one editor at a time";
        EXPECT_EQ(editor->TabDesign()->Tabval, Globals::ctab);
        pgui& host = *editor->Main();
        host.DrawAll(nullptr, false, 0);
        const TabDesignClass& design = *editor->TabDesign();
        ASSERT_NE(design.BoxX[1], -1);
        const QPoint point(int(design.lef + design.BoxX[1] + design.BoxW[1] / 2),
                           int(design.topp + design.BoxY[1] + design.BoxH[1] / 2));
        clock.advanceTicks(60);
        QTest::mouseClick(host.canvas(), Qt::LeftButton, {}, point);
        const Ref<DMenu> menu = host.CurrentMenu;
        ASSERT_TRUE(menu) << "the press opened the placement menu";
        EXPECT_EQ(menu->name, "placementmenu");
        QStringList items;
        for (const Ref<DMenuitem>& item : menu->Items) {
            items << item->text;
            EXPECT_EQ(item->Checked, item->text == c.ticked) << item->text.toStdString();
        }
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(menu->left, point.x());
        if (std::string(c.what) == "all three areas") {
            host.DrawAll(nullptr, false, 0);
            EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("tablayouteditor"), editor->grab().toImage()));
        }
        menurows::clickRow(host.canvas(), clock, menu, c.items.indexOf(c.choice));
        EXPECT_FALSE(host.CurrentMenu);
        // The box holds the choice; the boxes in use still hold distinct areas.
        const std::array<std::int64_t, 3>& kinds = Globals::ctab->PlacementIndexval;
        EXPECT_EQ(kinds[1], c.kind);
        EXPECT_NE(kinds[0], kinds[1]);
        if (c.items.size() == 3) {
            EXPECT_TRUE(kinds[2] != kinds[0] && kinds[2] != kinds[1]);
        }
        EXPECT_EQ(editor->TabDesign()->Tabval, Globals::ctab);
        editor->close();
        QTest::qWait(1);
        EXPECT_EQ(TabWin::current(), nullptr);
    }
    Globals::ctab = savedTab;
    Globals::MainTabs = savedTabs;
    Globals::Currenttabval = savedIndex;
}
