// The skinned pop-up list on an offscreen dialog: its menu opened by a
// click and driven by the keys, the two ways its choice comes back, and its
// index rules and drawing.
#include "menutest.h"

#include "ui/kit/menus/popupsc.h"
#include "ui/kit/windows/windowm.h"

#include <QVBoxLayout>

using menutest::MenuHost;
using platform::New;
using platform::Ref;

namespace {

// A pop-up list whose owner writes down its events and, when the list does
// not show its menu itself, shows it with the list as its receiver.
class OwnedPopup : public Popupsc {
public:
    void Changed(std::int64_t index) override { log.append("changed:" + QString::number(index)); }
    void Clearede() override { log.append("cleared"); }
    void MenuSelectionNoneev(const Ref<DMenu>&) override { log.append("none"); }
    // The position arrives relative to the list, so RealLeft and RealTop move it onto the canvas:
    // the tests expect the menu at 29, 24 for a list at 40, 30, an offset of -11, -6.
    void ShowMenu(std::int64_t x, std::int64_t y, const Ref<DMenu>& menu) override
    {
        // Without a receiver set here, before the menu is shown, the choice or the refusal would
        // have no way back to this list.
        menu->returnto(platform::Self(this));
        parentPGUi()->ShowMenu(menu, x + RealLeft(), y + RealTop());
    }
    QStringList log;
};

// Puts a three-row list with row 1 chosen on a host canvas inside a shown dialog, so that real Qt
// mouse and key events reach it.
class PopupList : public menutest::Fixture {
protected:
    void SetUp() override
    {
        menutest::Fixture::SetUp();
        dialog = std::make_unique<windowm>();
        makeMenuHost(320, 200);
        // Adding the canvas to this layout makes it a child of the dialog. With zero margins it
        // fills the 320 x 200 window, so canvas and dialog coordinates agree.
        auto* layout = new QVBoxLayout(dialog.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(menuHost->canvas());
        dialog->resize(320, 200);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        popup = New<OwnedPopup>();
        popup->s_name = QStringLiteral("choice");
        popup->bounder(40, 30, 140, 18);
        menuHost->adder(0, popup, 40, 30, false, false);
        popup->AddRows("a", "b", "c");
        popup->listn(1);
        // Choosing row 1 above has already logged "changed:1". Each test has to start from an
        // empty log, as the logs are compared whole.
        popup->log.clear();
        menuHost->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        // The base destructs the host first, while the dialog still holds the canvas. Resetting
        // the dialog earlier would delete the canvas, its child, under a live host.
        menutest::Fixture::TearDown();
        dialog.reset();
    }
    // The list covers x 40 to 179 and y 30 to 47, so this point lies 30 pixels in from its left
    // edge and halfway down.
    void click() { QTest::mouseClick(menuHost->canvas(), Qt::LeftButton, {}, QPoint(70, 39)); }
    void key(Qt::Key k) { QTest::keyClick(menuHost->canvas(), k); }

    std::unique_ptr<windowm> dialog;
    Ref<OwnedPopup> popup;
};

} // namespace

TEST_F(PopupList, AClickOpensTheRowsWithTheChosenOneCheckedAndTheKeysChoose)
{
    // Both settings of directlistn have to give the same menu, the same index and the same single
    // event.
    for (const bool direct : {true, false}) {
        popup->directlistn = direct;
        // The first pass leaves row 2 chosen, so row 1 is set again for the check marks below. The
        // log is cleared after it because this call logs as well.
        popup->listn(1);
        popup->log.clear();
        click();
        const Ref<DMenu> menu = menuHost->CurrentMenu;
        ASSERT_TRUE(menu) << "the release of the opening click leaves the menu open";
        ASSERT_EQ(menu->CoUNT(), 3);
        EXPECT_FALSE(menu->Items[0]->Checked);
        EXPECT_TRUE(menu->Items[1]->Checked);
        EXPECT_FALSE(menu->Items[2]->Checked);
        EXPECT_EQ(menu->popper, Ref<Popupsc>(popup));
        EXPECT_EQ(menu->FixedWidth, 131);
        EXPECT_EQ(menu->left, 40 - 11);
        EXPECT_EQ(menu->top, 30 - 6);
        // The highlight follows the pointer and not the checked row: the click at y 39 is 15
        // pixels below the menu's top at 24, still in row 0.
        EXPECT_EQ(menu->SelectedItem(), 0) << "the row under the pointer";
        if (direct) {
            EXPECT_TRUE(guitest::saveScreen("ui-menus", "popup-menu-open", screen()));
        }
        // Two steps down go from row 0 over row 1 to row 2, which Return then takes.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        EXPECT_EQ(menu->SelectedItem(), 2);
        key(Qt::Key_Return);
        EXPECT_FALSE(menuHost->CurrentMenu);
        EXPECT_EQ(popup->listn(), 2) << "direct " << direct;
        EXPECT_EQ(popup->log, QStringList({"changed:2"})) << "direct " << direct;
    }
    menuHost->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen("ui-menus", "popup-after-choice", screen()));
}

TEST_F(PopupList, EscapeClosesWithoutAChoiceAndUpStaysOnTheFirstRow)
{
    click();
    ASSERT_TRUE(menuHost->CurrentMenu);
    key(Qt::Key_Escape);
    EXPECT_FALSE(menuHost->CurrentMenu);
    EXPECT_EQ(popup->listn(), 1);
    EXPECT_EQ(popup->log, QStringList({"none"})) << "MenuSelectionNone on the returnto control";

    // Drops the "none" of the first half, so that the last check sees just the events of the
    // second opening.
    popup->log.clear();
    click();
    const Ref<DMenu> menu = menuHost->CurrentMenu;
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->SelectedItem(), 0);
    // Up on row 0 does not wrap round to row 2, and Return still chooses the highlighted row,
    // which moves the index from 1 to 0.
    key(Qt::Key_Up);
    EXPECT_EQ(menu->SelectedItem(), 0);
    key(Qt::Key_Return);
    EXPECT_EQ(popup->listn(), 0);
    EXPECT_EQ(popup->log, QStringList({"changed:0"}));
}

TEST_F(PopupList, TheIndexRules)
{
    struct Case {
        const char* what;
        std::function<void(Popupsc&)> act;
        std::int64_t index;
        QStringList log;
    };
    // New or deleted rows put the index back to 0 without an event, and an unknown text falls back
    // to row 0 with one. listnnavi stops at the ends but still reports, hence the doubled entries.
    // listn itself does not clamp: 7 stays 7, and -1 raises the cleared event instead of a change.
    for (const Case& c : {
             Case{"AddRows", [](Popupsc& p) { p.AddRows("x", "y"); }, 0, {}},
             Case{"DeleteAllRows", [](Popupsc& p) { p.DeleteAllRows(true); }, 0, {}},
             Case{"an unknown text", [](Popupsc& p) { p.SetlistnByText("zz"); }, 0, {"changed:0"}},
             Case{"a known text", [](Popupsc& p) { p.SetlistnByText("c"); }, 2, {"changed:2"}},
             Case{"beyond the last row", [](Popupsc& p) { p.listn(2); p.listnnavi(1); }, 2, {"changed:2", "changed:2"}},
             Case{"before the first row", [](Popupsc& p) { p.listn(0); p.listnnavi(-1); }, 0, {"changed:0", "changed:0"}},
             Case{"-1", [](Popupsc& p) { p.listn(-1); }, -1, {"cleared"}},
             Case{"outside the rows", [](Popupsc& p) { p.listn(7); }, 7, {"changed:7"}},
         }) {
        // AddRows replaces the rows, so each case starts from the same three, even after one that
        // deleted them all.
        popup->AddRows("a", "b", "c");
        popup->listn(1);
        popup->log.clear();
        c.act(*popup);
        EXPECT_EQ(popup->listn(), c.index) << c.what;
        EXPECT_EQ(popup->log, c.log) << c.what;
    }
    popup->count2click = true;
    popup->AddRows("on", "off");
    popup->log.clear();
    click();
    // 30 ticks exceed the fixture's double-click time of 16, so the second click counts as a click
    // of its own and toggles row 1 back to 0.
    clock.advanceTicks(30);
    click();
    EXPECT_FALSE(menuHost->CurrentMenu) << "two rows toggle instead of opening";
    EXPECT_EQ(popup->log, QStringList({"changed:1", "changed:0"}));
}

TEST_F(PopupList, TheBodyShowsTheChosenRowCutToFitAndNothingOutsideTheRows)
{
    // Draws the body alone into a fresh picture of the list's size, so no earlier drawing and
    // nothing of the host canvas can leave ink in it.
    auto g = [&] {
        auto picture = New<Pocture>(140, 18, 32);
        auto context = New<GrophicsCustom>(picture);
        popup->DrawContent(context, false, 0);
        return picture->pv->image();
    };
    // Counts dark pixels inside the body, clear of its edges and of the arrow. The menu text
    // colour has a grey value of 23 and the menu background 231, so 100 separates them.
    const auto inked = [&](const QImage& image) {
        int count = 0;
        for (int y = 4; y < 15; ++y)
            for (int x = 6; x < 110; ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    ++count;
        return count;
    };
    popup->AddRows("a", "b");
    popup->listn(0);
    EXPECT_GT(inked(g()), 0);
    EXPECT_EQ(popup->lasttext, QStringLiteral("a"));
    popup->listn(5);
    EXPECT_EQ(inked(g()), 0) << "an index outside the rows draws no text";
    popup->listn(1);
    popup->Text(QStringLiteral("a very long row text that cannot fit into the body at all"));
    const QImage image = g();
    int lastInk = 0;
    // Left of the arrow icon (at W - 15): the text ends within wid - 27 of x 7.
    for (int x = 0; x < 125; ++x)
        for (int y = 4; y < 15; ++y)
            if (qGray(image.pixel(x, y)) < 100)
                lastInk = std::max(lastInk, x);
    // The limit works out at x 120 while the scan runs to 124, so text that runs over by even one
    // pixel is caught.
    EXPECT_LE(lastInk, 140 - 27 + 7) << "the text stops before the arrow box";
    // Row 1 lies above the scanned text rows, so this pixel shows plain background.
    EXPECT_EQ(hosttest::at(image, 70, 1), menutest::menuBack) << "the body in the menu colour";
    EXPECT_TRUE(guitest::saveScreen("ui-menus", "popup-body", image));
}
