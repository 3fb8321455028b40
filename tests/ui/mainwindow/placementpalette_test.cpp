// The placement palette: its window and controls as made, its place at the
// main screen's lower right, the boxes and the resume button through QTest
// clicks, Apply's reading of the fields, "Find" beside the selected device,
// keys handed to the main window's canvas, the front-window lookup passing
// it by; a grab of the palette.
#include "editingtest.h"

#include "ui/kit/windows/fwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace editingtest;
using platform::New;
using platform::Ref;

namespace {

class Palette : public Fixture {
protected:
    // Only an EXPECT is possible here, because GoogleTest's ASSERT macros return without a value
    // and this method returns a pointer. Each test therefore asserts the pointer itself before
    // using it.
    devplacementfloating* open()
    {
        devplacementmod::devplacementmode_set(true);
        devplacementfloating* palette = devplacementfloating::Current();
        EXPECT_NE(palette, nullptr);
        return palette;
    }
};

TEST_F(Palette, AsMadeAndPlacedAtTheLowerRight)
{
    devplacementfloating* palette = open();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->windowTitle(), "devPlacement");
    EXPECT_EQ(palette->size(), QSize(390, 360));
    EXPECT_EQ(palette->minimumSize(), QSize(64, 64));
    EXPECT_TRUE(palette->IsFloating());
    // With a size of 390 by 360, this puts the palette's lower right corner at (1430, 840).
    EXPECT_EQ(palette->pos(), QPoint(1040, 480));

    struct Expected {
        QWidget* control;
        QString text;
        QRect place;
    };
    // Tries the button, which covers check boxes too, then the label, and takes anything else for
    // a line edit without checking. The table may therefore hold only these three kinds.
    auto textOf = [](QWidget* w) -> QString {
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->text();
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        return qobject_cast<QLineEdit*>(w)->text();
    };
    // The order of the rows is part of the test, as the focus chain is compared with it below; a
    // new control belongs at its place in that chain. Places are relative to the palette.
    const Expected table[] = {
        {palette->CheckBox1, "Clear devplacements for sccontainer", {9, 14, 286, 20}},
        {palette->resumeb, "Resume", {11, 43, 96, 22}},
        {palette->groupf, "", {11, 177, 98, 22}},
        {palette->Label1, "Group Num", {11, 151, 100, 20}},
        {palette->Label2, "Selected Item", {9, 86, 100, 20}},
        {palette->namel, "-", {9, 118, 219, 20}},
        {palette->PushButton1, "Apply", {154, 177, 89, 20}},
        {palette->CheckBox2, "Multiselect", {290, 99, 100, 20}},
        {palette->msbs[0], "<", {290, 151, 31, 22}},
        {palette->msbs[1], ">", {353, 151, 31, 22}},
        {palette->msbs[2], "-", {322, 129, 31, 22}},
        {palette->msbs[3], "+", {322, 172, 31, 22}},
        {palette->namef, "name", {9, 307, 205, 22}},
        {palette->findb, "Find", {226, 209, 89, 20}},
        {palette->Label3, "Wiith", {143, 208, 100, 20}},
        {palette->Label4, "Height", {143, 252, 100, 20}},
        {palette->Label5, "Left", {9, 208, 100, 20}},
        {palette->Label6, "Top", {9, 252, 100, 20}},
        {palette->ltwhf[0], "", {9, 228, 80, 22}},
        {palette->ltwhf[1], "", {9, 273, 80, 22}},
        {palette->ltwhf[2], "", {143, 228, 80, 22}},
        {palette->ltwhf[3], "", {143, 273, 80, 22}},
        {palette->findb1, "Focus", {281, 14, 89, 20}},
    };
    for (const Expected& e : table) {
        // Stops before textOf, which would call a method on a null control.
        ASSERT_NE(e.control, nullptr);
        SCOPED_TRACE(e.text.toStdString());
        EXPECT_EQ(textOf(e.control), e.text);
        EXPECT_EQ(e.control->geometry(), e.place);
    }
    // The direction buttons are off because the multiselect box starts unticked.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(palette->msbs[i]->isEnabled());
    EXPECT_FALSE(palette->CheckBox1->isChecked());
    EXPECT_FALSE(palette->CheckBox2->isChecked());
    // Opening the palette must not take the keyboard: either nothing has the focus, or a widget
    // outside the palette has it.
    EXPECT_EQ(QApplication::focusWidget() == nullptr || !palette->isAncestorOf(QApplication::focusWidget()), true);

    // The tab order is the order of the table.
    QWidget* next = palette->CheckBox1;
    // Starts at 1, as row 0 is the starting point. Qt's focus chain also holds widgets that Tab
    // does not stop at, so the labels and the disabled buttons are compared as well.
    for (std::size_t i = 1; i < std::size(table); ++i) {
        next = next->nextInFocusChain();
        while (next && !next->isWidgetType())
            next = next->nextInFocusChain();
        EXPECT_EQ(next, table[i].control) << i;
    }
    EXPECT_TRUE(guitest::saveScreen(label, QStringLiteral("placement-palette"), palette->grab().toImage()));
}

// Each box is tied to a static flag in devplacementmod, and the multiselect box also switches the
// four direction buttons. The resume button calls for the other mode each time and keeps the same
// palette.
TEST_F(Palette, BoxesSetTheFlagsAndResumeTogglesTheMode)
{
    devplacementfloating* palette = open();
    ASSERT_NE(palette, nullptr);
    QTest::mouseClick(palette->CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(devplacementmod::cleardevplacementsonmouseclick);
    QTest::mouseClick(palette->CheckBox2, Qt::LeftButton);
    EXPECT_TRUE(devplacementmod::devplacement_multiselect);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(palette->msbs[i]->isEnabled());
    // The second click must undo both effects, the flag and the enabled buttons.
    QTest::mouseClick(palette->CheckBox2, Qt::LeftButton);
    EXPECT_FALSE(devplacementmod::devplacement_multiselect);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(palette->msbs[i]->isEnabled());

    QTest::mouseClick(palette->resumeb, Qt::LeftButton);
    EXPECT_FALSE(imageModul::devPlacementMode);
    // The text follows the mode: "Enable" while it is off, "Resume" while it is on.
    EXPECT_EQ(palette->resumeb->text(), "Enable");
    EXPECT_TRUE(palette->isVisible());
    QTest::mouseClick(palette->resumeb, Qt::LeftButton);
    EXPECT_TRUE(imageModul::devPlacementMode);
    EXPECT_EQ(palette->resumeb->text(), "Resume");
    EXPECT_EQ(devplacementfloating::Current(), palette);
}

// SetSelectedItem copies the device's values into the fields, and Apply reads the fields back into
// the device, setting the page list from the group and repainting once.
TEST_F(Palette, ApplyWritesTheFieldsTruncatedToTheSelectedDevice)
{
    devplacementfloating* palette = open();
    ASSERT_NE(palette, nullptr);
    // Without a selection nothing happens.
    palette->ltwhf[0]->setText("5");
    // No device is selected yet, so Apply has nothing to write to and must simply return. The "5"
    // left in the field is overwritten by SetSelectedItem below.
    QTest::mouseClick(palette->PushButton1, Qt::LeftButton);

    const Ref<sc> d = device(QStringLiteral("Knob"), 7, -8, 30, 40);
    d->groupa(4);
    const Ref<inputtest::Box> box = containerOf(0, 0, 200, 100, {d});
    palette->SetSelectedItem(d);
    EXPECT_EQ(palette->namel->text(), "Knob");
    EXPECT_EQ(palette->groupf->text(), "4");
    // The four fields stand for left, top, width and height in that order.
    EXPECT_EQ(palette->ltwhf[0]->text(), "7");
    EXPECT_EQ(palette->ltwhf[1]->text(), "-8");
    EXPECT_EQ(palette->ltwhf[2]->text(), "30");
    EXPECT_EQ(palette->ltwhf[3]->text(), "40");

    struct Case {
        const char* text;
        std::int64_t value;
    };
    // The number at the start of the text is read and cut towards zero: "-3.7" gives -3, where
    // rounding down would give -4, and "25px" gives 25. Text without a leading number gives 0, so
    // an empty field moves the device to 0 rather than leaving it alone.
    const Case cases[] = {{"12.9", 12}, {"-3.7", -3}, {"", 0}, {"abc", 0}, {"25px", 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Only left, top and group are changed; the size fields keep "30" and "40", which Apply
        // writes back unchanged.
        palette->ltwhf[0]->setText(c.text);
        palette->ltwhf[1]->setText(c.text);
        palette->groupf->setText(c.text);
        // Taken anew for each case, so that every single Apply is held to one repaint.
        const int before = counting->drawAlls;
        QTest::mouseClick(palette->PushButton1, Qt::LeftButton);
        EXPECT_EQ(d->lef, c.value);
        EXPECT_EQ(d->topp, c.value);
        EXPECT_EQ(d->group, c.value);
        EXPECT_EQ(d->isoncontainerpagev, std::vector<std::int64_t>{c.value}) << "the group is its only page";
        EXPECT_EQ(d->wid, 30);
        EXPECT_EQ(d->hei, 40);
        EXPECT_EQ(counting->drawAlls, before + 1);
    }
    // Drops the palette's hold on a device that belongs to this test.
    palette->selitem = nullptr;
}

// Find looks for a device by name, ignoring case, and puts it at the selected device's left edge,
// just below it. A device too small to see or grasp is enlarged on the way.
TEST_F(Palette, FindPlacesTheFirstNamedDeviceBelowTheSelectedOne)
{
    devplacementfloating* palette = open();
    ASSERT_NE(palette, nullptr);
    const Ref<sc> selected = device(QStringLiteral("sel"), 30, 40, 50, 20);
    // Thin and twin differ only in the case of their names, so both match "thin"; the container's
    // order decides between them.
    const Ref<sc> thin = device(QStringLiteral("Thin"), 200, 5, 10, 0);
    const Ref<sc> twin = device(QStringLiteral("thin"), 300, 5, 10, 0);
    const Ref<sc> small = device(QStringLiteral("small"), 250, 60, 16, 1);
    const Ref<inputtest::Box> box = containerOf(0, 0, 400, 100, {selected, thin, twin, small});

    // Without a selected device nothing moves.
    palette->namef->setText("thin");
    // Find needs the selected device as its anchor, so a matching name alone moves nothing.
    QTest::mouseClick(palette->findb, Qt::LeftButton);
    EXPECT_EQ(thin->lef, 200);

    palette->SetSelectedItem(selected);
    const int before = counting->drawAlls;
    QTest::mouseClick(palette->findb, Qt::LeftButton);
    EXPECT_EQ(thin->lef, 30);
    // The selected device ends at 40 + 20 = 60, and a gap of 4 makes 64.
    EXPECT_EQ(thin->topp, 64);
    // The size grew from 10 by 0 to 100 by 20. The small device below keeps its 16 by 1, so the
    // limit lies between the two.
    EXPECT_EQ(thin->wid, 100);
    EXPECT_EQ(thin->hei, 20);
    EXPECT_EQ(twin->lef, 300) << "only the first of the name";
    EXPECT_EQ(counting->drawAlls, before) << "Find does not repaint";
    // The found device does not become the selected one, so the next Find is placed from the same
    // anchor.
    EXPECT_EQ(palette->selitem, selected);

    palette->namef->setText("SMALL");
    QTest::mouseClick(palette->findb, Qt::LeftButton);
    EXPECT_EQ(small->lef, 30);
    EXPECT_EQ(small->wid, 16);
    EXPECT_EQ(small->hei, 1);

    palette->namef->setText("nobody");
    QTest::mouseClick(palette->findb, Qt::LeftButton);
    // An unknown name moves nothing; twin still stands where it was made.
    EXPECT_EQ(twin->lef, 300);
    palette->selitem = nullptr;
}

// The palette is a window of its own, yet keys typed in it are meant for the canvas, and code
// asking for the front window must not get the palette.
TEST_F(Palette, KeysGoToTheCanvasAndTheFrontWindowLookupPassesItBy)
{
    devplacementfloating* palette = open();
    ASSERT_NE(palette, nullptr);
    palette->activateWindow();
    palette->namef->setFocus();
    // The name field holds the focus at this point, so the check after the click shows that
    // "Focus" takes it away.
    QTest::mouseClick(palette->findb1, Qt::LeftButton);
    EXPECT_EQ(palette->focusWidget() == nullptr || !palette->focusWidget()->hasFocus(), true);
    log.clear();
    // The key is sent to the palette itself; finding it in the log of the canvas side shows that
    // it was handed on.
    QTest::keyClick(palette, Qt::Key_K);
    EXPECT_TRUE(log.join(" ").contains("k")) << log.join(" ").toStdString();

    EXPECT_EQ(Globals::fwindow(0), nullptr) << "the palette is no front window";
    // The lookup goes by this flag, not by the kind of window: once it is lowered, the same
    // palette, still open, is returned as the front window.
    devplacementmod::devplacementfloatingvisib = false;
    EXPECT_EQ(Globals::fwindow(0), palette);
    // Raised again, because the palette is still open and the flag has to agree with that when the
    // fixture tidies up.
    devplacementmod::devplacementfloatingvisib = true;
}

} // namespace
