// The menu picture: its geometry at the row height the font yields (and at
// the one size where the row height is 16), the fixed width, the highlight
// strip, the scroll decision, the joined submenu and the shortcut texts.
#include "menutest.h"

#include "base/globals/globalsettings.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/keys/keybmod.h"
#include "ui/kit/skin/textdrawing.h"

using menutest::menuOf;
using menutest::mix;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

class MenuPicture : public menutest::Fixture {};

Color pixel(const Ref<Pocture>& picture, int x, int y)
{
    // Reads the stored colour without the mask, so a pixel in a rounded corner would not look the
    // way it does on screen. The point must lie inside the picture.
    const QRgb p = picture->pv->image().pixel(x, y);
    return Color{std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
}

// The picture with its mask applied over white, as it shows.
QImage shown(const Ref<Pocture>& picture)
{
    // A new target per call leaves the menu's own picture unchanged for the pixel checks that
    // follow.
    auto target = New<Pocture>(picture->width(), picture->height(), 32);
    target->Grophics()->DrawPicture(picture, 0, 0, -10000, -10000, 0, 0, -10000, -10000, 1.0, false, false);
    return target->pv->image();
}

} // namespace

TEST_F(MenuPicture, TextSeparatorTextFollowsTheRowHeightAndPinsAtSixteen)
{
    // At the default size, from the row height the font gives.
    {
        auto menu = menuOf({"Open", "-", "Close"});
        const std::int64_t R = menu->RowHeight();
        ASSERT_GT(R, 0);
        const Ref<Pocture> picture = menu->Build(nullptr, 0, 0, 1);
        ASSERT_TRUE(picture);
        // Two text rows, 7 pixels for the separator and 8 each above and below: the first row
        // starts at 8 and "Close" at 8 + R + 7.
        EXPECT_EQ(menu->height, 2 * R + 7 + 16);
        EXPECT_EQ(menu->ItemTop, (std::vector<std::int64_t>{8, 8 + R, 15 + R}));
        // The separator's line is a single row of pixels in the middle of its 7, at offset 3. It
        // reaches the left edge, hence the probe at x 2, and is one fifth text colour over the
        // background.
        const int line = int(8 + R + 3);
        EXPECT_EQ(pixel(picture, int(menu->width / 2), line), mix(menutest::menuText, menutest::menuBack, 0.2, 0.8));
        EXPECT_EQ(pixel(picture, 2, line), mix(menutest::menuText, menutest::menuBack, 0.2, 0.8));
        EXPECT_EQ(pixel(picture, int(menu->width / 2), line - 2), menutest::menuBack);
        EXPECT_TRUE(guitest::saveScreen("ui-menus", "menu-text-separator-text", shown(picture)));
    }
    // The one size at which the font's row height is 16.
    std::int64_t pinned = 0;
    // Tries the sizes upwards and stops at the first match. The menu has to be made after SetInt,
    // since the row height is read from a menu built under the new size.
    for (std::int64_t size = 8; size <= 24 && pinned == 0; ++size) {
        Globals::Prefs->SetInt(QStringLiteral("cmenutextsize"), size);
        if (menuOf({"x"})->RowHeight() == 16)
            pinned = size;
    }
    ASSERT_NE(pinned, 0) << "no text size gives a row height of 16";
    Globals::Prefs->SetInt(QStringLiteral("cmenutextsize"), pinned);
    auto menu = menuOf({"Open", "-", "Close"});
    const Ref<Pocture> picture = menu->Build(nullptr, 0, 0, 1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height(), 55) << "C 39 plus 16";
    // The same sums with R at 16: 2 * 16 + 7 = 39, plus 16 is 55. The tops are 8, 24 and 31, and
    // the line lies at 24 + 3 = 27.
    EXPECT_EQ(menu->ItemTop, (std::vector<std::int64_t>{8, 24, 31}));
    EXPECT_EQ(pixel(picture, int(menu->width / 2), 27), mix(menutest::menuText, menutest::menuBack, 0.2, 0.8));
    EXPECT_EQ(pixel(picture, int(menu->width) - 4, 27), mix(menutest::menuText, menutest::menuBack, 0.2, 0.8));
    EXPECT_EQ(pixel(picture, int(menu->width / 2), 26), menutest::menuBack);
}

TEST_F(MenuPicture, AFixedWidthSetsThePictureWidth)
{
    struct Case {
        std::int64_t size, fixed, width;
    };
    // A fixed width is meant for text size 11 and grows with the size: 200 * 22 / 11 = 400. A
    // width of 0 in the table marks the case without an exact expectation.
    for (const Case& c : {Case{11, 200, 200}, Case{22, 200, 400}, Case{11, 0, 0}}) {
        Globals::Prefs->SetInt(QStringLiteral("cmenutextsize"), c.size);
        auto menu = menuOf({"a", "bb"});
        menu->FixedWidth = c.fixed;
        const Ref<Pocture> picture = menu->Build(nullptr, 0, 0, 1);
        ASSERT_TRUE(picture);
        if (c.width != 0)
            EXPECT_EQ(picture->width(), c.width) << "size " << c.size;
        else
            EXPECT_LT(picture->width(), 100) << "no fixed width: as wide as the texts";
    }
}

TEST_F(MenuPicture, TheHighlightedRowIsColourElevenUnlessItIsDisabled)
{
    for (const bool disabled : {false, true}) {
        auto menu = menuOf({"alpha", "beta", "gamma"});
        menu->Items[1]->Disabled = disabled;
        // A disabled entry can still be the selected one; it is the drawing that leaves out the
        // strip.
        menu->SelectedItem(1);
        const Ref<Pocture> picture = menu->Build(nullptr, 0, 0, 1);
        ASSERT_TRUE(picture);
        const int right = int(menu->width) - 8;
        const int top = int(menu->ItemTop[1]);
        // The strip's top row: colour 11, the fade over it still clear there.
        const Color strip = pixel(picture, right, top);
        const Color expected = disabled ? menutest::menuBack : menutest::menuBackSel;
        // The three channel differences are added up and may reach 3, because the fade over the
        // strip can already change its top row slightly. The row above is compared exactly, as no
        // strip touches it.
        EXPECT_LE(std::abs(strip.red - expected.red) + std::abs(strip.green - expected.green) +
                      std::abs(strip.blue - expected.blue),
                  3)
            << "disabled " << disabled;
        EXPECT_EQ(pixel(picture, right, int(menu->ItemTop[0])), menutest::menuBack);
        if (!disabled) {
            EXPECT_TRUE(guitest::saveScreen("ui-menus", "menu-highlight", shown(picture)));
        }
    }
}

TEST_F(MenuPicture, AnEmptyMenuRendersNothing)
{
    auto menu = New<DMenu>();
    // Set by hand to values a fresh menu would not have, so that the checks show Build clearing
    // scrollset and copying beginLeft to left even when it returns no picture.
    menu->scrollset = true;
    menu->beginLeft = 30;
    EXPECT_FALSE(menu->Build(nullptr, 0, 500, 1));
    EXPECT_FALSE(menu->scrollset);
    EXPECT_EQ(menu->left, 30);
    EXPECT_EQ(menu->width, 0);
}

TEST_F(MenuPicture, AMenuScrollsOnlyWhenTallerThanTheReducedLimit)
{
    const std::int64_t R = menuOf({"x"})->RowHeight();
    struct Case {
        std::int64_t rows, limit;
        bool scrolls;
    };
    // The rows alone are compared with the limit less 26. At 10R + 26 they just fit; one pixel
    // less makes the menu scroll. A limit of 0 means none, so even 40 rows are drawn in full.
    for (const Case& c : {Case{10, 10 * R + 26, false}, Case{10, 10 * R + 25, true}, Case{40, 0, false}}) {
        auto menu = New<DMenu>();
        for (std::int64_t i = 0; i < c.rows; ++i)
            menu->AddItem(QString::number(i), QString());
        const Ref<Pocture> picture = menu->Build(nullptr, 0, c.limit, 1);
        ASSERT_TRUE(picture);
        EXPECT_EQ(menu->scrolling, c.scrolls) << c.rows << " rows, limit " << c.limit;
        // The scroll range counts the band row from the rendering after the
        // one that found the menu scrolling (the host renders twice to show).
        menu->Build(nullptr, 0, c.limit, 1);
        EXPECT_EQ(menu->maxscroll > 0, c.scrolls);
        // While scrolling, the height follows from the limit and not from the rows. In the second
        // case it is 10R + 25 - 26 + 16 = 10R + 15, one pixel short of the full menu.
        if (c.scrolls)
            EXPECT_EQ(picture->height(), c.limit - 26 + 16);
        else
            EXPECT_EQ(picture->height(), c.rows * R + 16);
    }
}

TEST_F(MenuPicture, AnOpenSubmenuJoinsBesideTheMenuOnTheSideWithRoom)
{
    for (const bool narrow : {false, true}) {
        auto sub = menuOf({"one", "two"}, "sub");
        auto menu = menuOf({"first", "more"});
        menu->Items[1]->SubMenu = sub;
        menu->beginLeft = 300;
        // Built once with the submenu still closed, because width is needed as the menu's own
        // width both for the narrow limit and for the expected sum.
        menu->Build(nullptr, 0, 0, 1);
        const std::int64_t own = menu->width;
        menu->maxwidthdraw = narrow ? own + 10 : 1000;
        menu->SelectedItem(1);
        const Ref<Pocture> joined = menu->Build(nullptr, 400, 0, 0);
        ASSERT_TRUE(joined);
        EXPECT_EQ(joined->width(), own + sub->width);
        EXPECT_EQ(menu->menuOnLeft, narrow);
        // When the submenu goes to the left, the joined picture starts further left by the
        // submenu's width, so the menu's own column stays at 300 on the screen.
        EXPECT_EQ(menu->left, narrow ? 300 - sub->width : 300);
        EXPECT_EQ(menu->submenutop, menu->ItemTop[1]);
        if (!narrow) {
            EXPECT_TRUE(guitest::saveScreen("ui-menus", "menu-with-submenu", shown(joined)));
        }
    }
}

TEST_F(MenuPicture, EntriesFindTheirShortcutsInTheRegistry)
{
    // The keys are "__", the menu's name, " Menu: " and the entry's text. Code 0x01 with the
    // second and fourth flags shows as "Shift+Ctrl+S", 0x0D with the first and third as
    // "Meta+Alt+W".
    keybmod::ksd1 = New<platform::Dictionary>();
    keybmod::ksd1->SetValue(QStringLiteral("__File Menu: Close"),
                            platform::Variant(New<KeyShortcutContainer>(0x01, false, true, false, true)));
    keybmod::ksd1->SetValue(QStringLiteral("__File Menu: Close Window"),
                            platform::Variant(New<KeyShortcutContainer>(0x0D, true, false, true, false)));
    auto menu = New<DMenu>();
    // The name is part of the key and the lookup happens while an entry is added, so it must be
    // set before the first AddItem.
    menu->name = QStringLiteral("File");
    menu->AddItem(QStringLiteral("Close"), QString());
    // The second argument replaces the shown text in the key, so an entry that reads "Close" finds
    // the shortcut of "Close Window".
    menu->AddItem(QStringLiteral("Close"), QStringLiteral("Close Window"));
    menu->AddItem(QStringLiteral("Open"), QString());
    // The first three entries keep what they found although the registry is gone before their
    // texts are read. Only the entry added afterwards has no shortcut.
    keybmod::ksd1 = nullptr;
    menu->AddItem(QStringLiteral("Close"), QString());
    EXPECT_EQ(menu->Items[0]->ShortcutDisplay(), QStringLiteral("Shift+Ctrl+S"));
    EXPECT_EQ(menu->Items[1]->ShortcutDisplay(), QStringLiteral("Meta+Alt+W"));
    EXPECT_EQ(menu->Items[2]->ShortcutDisplay(), QString());
    EXPECT_EQ(menu->Items[3]->ShortcutDisplay(), QString()) << "no registry, no shortcut";
}

TEST_F(MenuPicture, AMenuBarMenuHasSquareTopCornersAndAShortcutColumn)
{
    keybmod::ksd1 = New<platform::Dictionary>();
    keybmod::ksd1->SetValue(QStringLiteral("__File Menu: Close"),
                            platform::Variant(New<KeyShortcutContainer>(0x01, false, true, false, true)));
    const auto make = [](bool large) {
        auto menu = New<DMenu>();
        menu->name = QStringLiteral("File");
        menu->Large = large;
        menu->AddItem(QStringLiteral("New Playlist"), QString());
        menu->AddItem(QStringLiteral("Close"), QString());
        return menu;
    };
    auto bar = make(true);
    auto context = make(false);
    // The entries have looked up their shortcuts by now. Clearing the static registry here keeps
    // it from reaching other tests.
    keybmod::ksd1 = nullptr;
    const Ref<Pocture> barPicture = bar->Build(nullptr, 0, 0, 1);
    const Ref<Pocture> contextPicture = context->Build(nullptr, 0, 0, 1);
    ASSERT_TRUE(barPicture && contextPicture);
    const auto opacity = [](const Ref<Pocture>& p, int x, int y) {
        // In the mask black is opaque and white is clear, so the grey value is turned round: 0
        // becomes 255.
        return 255 - qGray(p->mask()->pv->image().pixel(x, y));
    };
    EXPECT_GT(opacity(barPicture, 0, 0), 200) << "square top corner";
    EXPECT_LT(opacity(contextPicture, 0, 0), 50) << "rounded top corner";
    EXPECT_LT(opacity(barPicture, 0, int(barPicture->height()) - 1), 50) << "rounded bottom corner";
    // The shortcut column adds the shortcut's width and a gap of 26; the
    // entries' own widths are measured at the menu bar's text size.
    auto measure = New<Pocture>(20, 20, 32);
    // A text's width depends on the font and size set on the graphics object, so both must be set
    // before the first call of w.
    measure->Grophics()->TextFont(Globals::ListTextFont);
    measure->Grophics()->TextSize(prefmo::menubartextsize());
    const auto w = [&](const QString& t) { return std::int64_t(Globals::strWid(measure->Grophics(), t, 0)); };
    // The widest text and the shortcut are added although no single entry has both: "New Playlist"
    // has no shortcut, but the column still starts to the right of it.
    const std::int64_t E = std::max(w("New Playlist"), w("Close")) + w(QStringLiteral("Shift+Ctrl+S")) + 26;
    EXPECT_EQ(barPicture->width(), E + 18 + 16);
    EXPECT_TRUE(guitest::saveScreen("ui-menus", "menu-bar-menu", shown(barPicture)));
}

TEST_F(MenuPicture, ASubmenuTallerThanTheRoomMovesUpAndThenPushesTheColumnDown)
{
    const std::int64_t R = menuOf({"x"})->RowHeight();
    auto sub = New<DMenu>();
    for (int i = 0; i < 6; ++i)
        sub->AddItem("s" + QString::number(i), QString());
    auto menu = menuOf({"a", "b", "more"});
    menu->Items[2]->SubMenu = sub;
    menu->maxwidthdraw = 1000;
    menu->SelectedItem(2);
    const std::int64_t subHeight = 6 * R + 16;
    const std::int64_t entryTop = 8 + 2 * R;
    struct Case {
        std::int64_t room, submenuTop, excess;
    };
    // Were R 16, the submenu would be 112 high and its entry at 40. A room of 157 leaves it at 40;
    // 122 moves it up to 122 - 112 = 10; 100 puts it at 0 with 12 too many, and these push the
    // menu's column down.
    for (const Case& c : {Case{entryTop + subHeight + 5, entryTop, 0}, Case{subHeight + 10, 10, 0},
                          Case{subHeight - 12, 0, 12}}) {
        // One menu is built for three rooms, so this field is put back first and no case starts
        // from the value the one before left in it.
        menu->submenuselectednnv = 0;
        const Ref<Pocture> joined = menu->Build(nullptr, c.room, 0, 0);
        ASSERT_TRUE(joined);
        EXPECT_EQ(menu->submenutop, c.submenuTop) << "room " << c.room;
        EXPECT_EQ(menu->topm, c.excess) << "room " << c.room;
        EXPECT_EQ(menu->submenularger, c.excess) << "room " << c.room;
        // The joined picture must hold both columns: the menu with its push, and the submenu from
        // its own top. With R at 16 the last case compares 64 + 12 = 76 with 112.
        EXPECT_EQ(joined->height(), std::max(menu->height + c.excess, subHeight + c.submenuTop));
    }
}
