// The placement edit mode: switching it through the main menu command (and
// its refusal at an interface zoom other than 1), the rubber-band selection
// of a container's devices by page and bounds, moving the selection, and
// the whole road with QTest input: a drag on the canvas selects, the
// palette's direction buttons move, and nothing is stored.
#include "editingtest.h"

#include "platform/gui/keystate.h"
#include "ui/kit/skin/progrophics.h"

#include <QCheckBox>

using namespace editingtest;
using platform::New;
using platform::Ref;

namespace {

class PlacementMode : public Fixture {
protected:
    // Takes the same road as the menu, by the command's text. The command is a toggle, so calling
    // it twice ends where it began.
    void editPlacement() { Globals::mainWindow->MainMenuSelection(nullptr, QStringLiteral("Edit Placement")); }
};

// The refused attempt comes first, so the checks after it also show that a refusal leaves nothing
// behind that hinders the next try.
TEST_F(PlacementMode, EditPlacementRefusedUnlessTheZoomIsExactlyOne)
{
    // Painting done before the test counts too, so repaints are compared with this value and not
    // with zero.
    const int before = counting->drawAlls;
    ProGrophics::guizoom2 = 1.25;
    editPlacement();
    EXPECT_EQ(messages, QStringList{QStringLiteral("guizoom not 1.0! cancel")});
    EXPECT_FALSE(imageModul::devPlacementMode);
    EXPECT_EQ(devplacementfloating::Current(), nullptr) << "no palette";
    EXPECT_EQ(counting->drawAlls, before);

    ProGrophics::guizoom2 = 1.0;
    editPlacement();
    // Still the one message of the refusal: the accepted command adds none.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(imageModul::devPlacementMode);
    devplacementfloating* palette = devplacementfloating::Current();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(devplacementmod::devplacementfloatingvisib);
    EXPECT_EQ(palette->resumeb->text(), "Resume");
    // No earlier value is subtracted here: everything up to this point, the refused attempt
    // included, adds up to one.
    EXPECT_EQ(counting->dirtAlls, 1);
    EXPECT_EQ(counting->drawAlls, before + 1) << "the whole canvas is repainted";

    // The same command switches it off; the palette stays open.
    editPlacement();
    EXPECT_FALSE(imageModul::devPlacementMode);
    EXPECT_EQ(devplacementfloating::Current(), palette);
    EXPECT_EQ(palette->resumeb->text(), "Enable");
}

// Switching the mode needs a palette to show its state on, even when the mode goes off. With none
// open, devplacementmode_set(false) therefore makes one, and its button reads "Enable".
TEST_F(PlacementMode, SwitchingOffWithThePaletteClosedMakesAFreshOne)
{
    devplacementmod::devplacementmode_set(true);
    devplacementfloating* first = devplacementfloating::Current();
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first->CheckBox2, Qt::LeftButton);
    ASSERT_TRUE(devplacementmod::devplacement_multiselect);
    closePalette();
    // This null check is what proves that the later palette is a new one. Comparing the two
    // pointers would not, since a new object may get the old one's address.
    EXPECT_EQ(devplacementfloating::Current(), nullptr);
    EXPECT_FALSE(devplacementmod::devplacementfloatingvisib);

    devplacementmod::devplacementmode_set(false);
    devplacementfloating* fresh = devplacementfloating::Current();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->resumeb->text(), "Enable");
    // Fresh controls, whatever the flags kept.
    EXPECT_FALSE(fresh->CheckBox2->isChecked());
    EXPECT_FALSE(fresh->msbs[1]->isEnabled());
    EXPECT_TRUE(devplacementmod::devplacement_multiselect);
}

// One device and one band. x2 and y2 are the band's far corner in the container's coordinates, the
// near corner being the origin; l, t, w and h are the device's place. A page of -1 in the list
// means every page, and containerPage is the page shown.
struct BandCase {
    const char* what;
    std::int64_t x2, y2;
    std::int64_t l, t, w, h;
    std::vector<std::int64_t> pages;
    std::int64_t containerPage;
    bool selected;
};

// Both rules must hold for a device to be taken: its whole rectangle lies in the band, edges
// included, and its page list holds -1 or the shown page.
TEST_F(PlacementMode, TheBandSelectsWhatLiesWhollyInsideOnTheShownPage)
{
    // In the first case 20 + 80 = 100 and 10 + 40 = 50 meet the band's corner exactly and still
    // count; 81 wide ends at 101 and 41 high at 51, both outside. A band to -50 covers -50 to 0,
    // so a left edge of -51 is out by one. An empty page list does not mean every page: it matches
    // none, even with -1 shown.
    const BandCase cases[] = {
        {"edges on the band's edges", 100, 50, 20, 10, 80, 40, {-1}, -1, true},
        {"one pixel wider", 100, 50, 20, 10, 81, 40, {-1}, -1, false},
        {"one pixel taller", 100, 50, 20, 10, 80, 41, {-1}, -1, false},
        {"sticks out on the left of a band drawn leftwards", -50, 50, -51, 0, 10, 10, {-1}, -1, false},
        {"inside a band drawn up and left of the origin", -50, -40, -50, -40, 50, 40, {-1}, -1, true},
        {"on every page", 100, 50, 0, 0, 10, 10, {-1}, 3, true},
        {"on the shown page", 100, 50, 0, 0, 10, 10, {1, 3}, 3, true},
        {"on another page", 100, 50, 0, 0, 10, 10, {1, 2}, 3, false},
        {"with an empty page list", 100, 50, 0, 0, 10, 10, {}, -1, false},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto box = New<scContainer>();
        const Ref<sc> d = device(QStringLiteral("d"), c.l, c.t, c.w, c.h, c.pages);
        box->adder(0, d, 0, 0, true);
        // Place and pages are written again after adder, so the case's own numbers stand when the
        // band is tested, whatever adding the device did to them.
        d->lef = c.l;
        d->topp = c.t;
        d->isoncontainerpagev = c.pages;
        box->containerPage = c.containerPage;
        devplacementmod::devplacement_multiselect_x2 = c.x2;
        devplacementmod::devplacement_multiselect_y2 = c.y2;
        devplacementmod::multiselect(box);
        EXPECT_EQ(devplacementmod::devplacement_multiselect_arr.size(), c.selected ? 1u : 0u);
        // The selection is static and outlives the container, so it is emptied before the
        // container is destroyed and the next case starts from nothing.
        devplacementmod::devplacement_multiselect_arr.clear();
        box->Destruct();
    }
}

// The selection is a static list that multiselect fills anew on each call and multiselect_modify
// shifts by a distance, repainting once for the whole group.
TEST_F(PlacementMode, ANewBandReplacesTheSelectionAndMovesGoTogether)
{
    const Ref<sc> a = device(QStringLiteral("a"), 10, 10, 20, 20);
    const Ref<sc> b = device(QStringLiteral("b"), 40, 10, 20, 20);
    const Ref<sc> far = device(QStringLiteral("far"), 200, 10, 20, 20);
    const Ref<inputtest::Box> box = containerOf(0, 0, 300, 60, {a, b, far});

    // The band reaches from the origin to (70, 40). Device a ends at (30, 30) and b at (60, 30),
    // so both fit; far starts at 200.
    devplacementmod::devplacement_multiselect_x2 = 70;
    devplacementmod::devplacement_multiselect_y2 = 40;
    devplacementmod::multiselect(box);
    EXPECT_EQ(devplacementmod::devplacement_multiselect_arr, (std::vector<Ref<sc>>{a, b}));

    const int before = counting->drawAlls;
    // The arguments are distances, not targets: a goes from 10 to 0 and b from 40 to 30, so the
    // gap between them stays.
    devplacementmod::multiselect_modify(-10, 0);
    EXPECT_EQ(a->lef, 0);
    EXPECT_EQ(b->lef, 30);
    EXPECT_EQ(a->topp, 10);
    EXPECT_EQ(a->wid, 20);
    EXPECT_EQ(far->lef, 200);
    EXPECT_EQ(counting->drawAlls, before + 1) << "repainted once";
    // 10 - 25 = -15, above the container's top edge.
    devplacementmod::multiselect_modify(0, -25);
    EXPECT_EQ(a->topp, -15) << "no clamping";

    // A band over nothing leaves the selection empty; moving it does nothing.
    devplacementmod::devplacement_multiselect_x2 = 5;
    // The band now ends at (5, 5), while the nearest device starts at (10, 10).
    devplacementmod::devplacement_multiselect_y2 = 5;
    devplacementmod::multiselect(box);
    EXPECT_TRUE(devplacementmod::devplacement_multiselect_arr.empty());
    const int after = counting->drawAlls;
    devplacementmod::multiselect_modify(7, 7);
    EXPECT_EQ(b->lef, 30);
    // With an empty selection even the repaint is left out.
    EXPECT_EQ(counting->drawAlls, after);
}

// Three coordinate systems meet here: the canvas for the mouse, the container for the band, and
// the device for the logged drags. The container sits at (50, 100) and device a at (10, 10) in it,
// so a's corner is at (60, 110) on the canvas.
TEST_F(PlacementMode, ADragOnTheCanvasSelectsAndThePaletteMovesTheSelection)
{
    const Ref<sc> a = device(QStringLiteral("a"), 10, 10, 20, 20);
    const Ref<sc> b = device(QStringLiteral("b"), 40, 10, 20, 20);
    const Ref<sc> far = device(QStringLiteral("far"), 200, 10, 20, 20);
    const Ref<inputtest::Box> box = containerOf(50, 100, 300, 60, {a, b, far});
    // Taken before the first drag, so the comparison at the end covers every drag and move of the
    // test.
    const qsizetype storedBefore = imageModul::devPlacementp.size();
    QWidget* view = canvas->canvas();
    auto drag = [&](QPoint to) {
        // The clock is manual, so without this step a press would come at the same time as the
        // drag before it.
        clock.advanceTicks(60);
        // (65, 115) on the canvas is (15, 15) in the container, which lies on device a. The same
        // press can thus start a device drag or a band, and only the mode decides.
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(65, 115));
        QTest::mouseMove(view, to - QPoint(3, 3));
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    };

    // Mode off: the drag reaches the device under the press.
    drag(QPoint(130, 150));
    EXPECT_TRUE(log.contains("a:drag:" + inputtest::xy(130 - 60, 150 - 110))) << log.join(" ").toStdString();
    EXPECT_TRUE(devplacementmod::devplacement_multiselect_arr.empty());

    editPlacement();
    devplacementfloating* palette = devplacementfloating::Current();
    ASSERT_NE(palette, nullptr);
    // The band needs the multiselect flag as well as the mode; this box sets it and enables the
    // direction buttons.
    QTest::mouseClick(palette->CheckBox2, Qt::LeftButton);
    ASSERT_TRUE(devplacementmod::devplacement_multiselect);
    ASSERT_TRUE(palette->msbs[1]->isEnabled());

    log.clear();
    drag(QPoint(130, 150));
    EXPECT_FALSE(log.join(" ").contains("drag")) << "the band takes the drag";
    // The band's end is stored relative to the container: 130 - 50 = 80 and 150 - 100 = 50. That
    // covers a and b, but not far at 200.
    EXPECT_EQ(devplacementmod::devplacement_multiselect_x2, 80);
    EXPECT_EQ(devplacementmod::devplacement_multiselect_y2, 50);
    EXPECT_EQ(devplacementmod::devplacement_multiselect_arr, (std::vector<Ref<sc>>{a, b}));

    // Holding Command gives the drag back to the devices; the selection stays.
    QTest::keyPress(view, Qt::Key_Control);
    // Qt reports the Mac's Command key as Key_Control, so this makes sure that the simulated key
    // is seen as Command before the drag depends on it.
    ASSERT_TRUE(platform::KeyState::Command());
    log.clear();
    drag(QPoint(70, 120));
    QTest::keyRelease(view, Qt::Key_Control);
    // 70 - 60 and 120 - 110 give (10, 10) in device a's own coordinates.
    EXPECT_TRUE(log.contains("a:drag:" + inputtest::xy(10, 10))) << log.join(" ").toStdString();
    EXPECT_EQ(devplacementmod::devplacement_multiselect_arr, (std::vector<Ref<sc>>{a, b}));

    // The moves add up from here: ">" takes a from 10 to 11, and the right click then to 21. "+"
    // with Control takes b's top from 10 to 20, and "-" back to 19, since a larger top lies lower.
    QTest::mouseClick(palette->msbs[1], Qt::LeftButton);
    EXPECT_EQ(a->lef, 11);
    EXPECT_EQ(b->lef, 41);
    QTest::mouseClick(palette->msbs[1], Qt::RightButton);
    EXPECT_EQ(a->lef, 21) << "a contextual click moves ten";
    // Qt reports the Mac's Control key as MetaModifier, the reverse of the Command case above.
    QTest::mouseClick(palette->msbs[3], Qt::LeftButton, Qt::MetaModifier);
    EXPECT_EQ(b->topp, 20) << "so does a click with Control";
    QTest::mouseClick(palette->msbs[2], Qt::LeftButton);
    EXPECT_EQ(b->topp, 19);
    EXPECT_EQ(far->lef, 200);
    EXPECT_EQ(imageModul::devPlacementp.size(), storedBefore) << "nothing is stored";

    QTest::mouseClick(palette->CheckBox2, Qt::LeftButton);
    EXPECT_FALSE(palette->msbs[1]->isEnabled());
    // Painted afresh, so that the grab shows the devices where the moves left them.
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen(label, QStringLiteral("placement-moved"),
                                    canvas->canvas()->grab().toImage()));
}

} // namespace
