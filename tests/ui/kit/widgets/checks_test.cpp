// The check box and the radio button clicked through a host canvas with
// QTest: what they report and what they draw; grabs of both.
#include "widgetstest.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/checks/justacheckboxsc.h"
#include "ui/kit/widgets/checks/radiosc.h"

#include <algorithm>
#include <vector>

using namespace widgetstest;
using platform::New;
using platform::Ref;

namespace {

class Checks : public Fixture {};

class CheckBox : public JustACheckBoxsc {
public:
    // Every call is kept in order, so the tests can tell one report from two even when the value
    // is the same.
    void ValueChanged(bool v) override { changes.push_back(v); }
    std::vector<bool> changes;
};

class Radio : public Radiosc {
public:
    void ValueChanged(bool v) override { changes.push_back(v); }
    std::vector<bool> changes;
};

// The region as the skin picture leaves it when drawn over the background.
QImage over(const QImage& background, const Ref<giffext>& picture)
{
    // Builds the expected pixels with the same drawing code the controls use. The background is
    // first converted to the target's own format, so a later comparison sees only the picture and
    // no difference in format.
    const Ref<Pocture> target = Globals::DNewPocture(background.width(), background.height());
    target->pv->ModifiableImage() = background.convertToFormat(target->pv->image().format());
    New<GrophicsCustom>(target)->DrawPicture(picture, 0, 0, -10000, -10000, 1, 0, 0, -10000, -10000, false);
    return target->pv->image();
}

} // namespace

TEST_F(Checks, AClickTogglesTheCheckBoxAndReportsItOnce)
{
    makeCanvas(120, 60);
    // Taken before the box is added, from the very 14 x 14 area it will cover, so it can serve as
    // the ground under the expected pictures.
    const QImage background = canvasImage().copy(20, 20, 14, 14);
    auto box = New<CheckBox>();
    box->wid = 14;
    box->hei = 14;
    canvas->adder(0, box, 20, 20, false, false);
    auto unchecked = New<CheckBox>(); // beside it in the grab
    unchecked->wid = 14;
    unchecked->hei = 14;
    canvas->adder(0, unchecked, 50, 20, false, false);

    // The middle of the box, which spans 20 to 34 both ways.
    click(27, 27);
    EXPECT_TRUE(box->Value());
    EXPECT_EQ(box->changes, std::vector<bool>({true}));
    const QImage checked = canvasImage().copy(20, 20, 14, 14);
    EXPECT_EQ(differing(checked, over(background, ProGrophics::DPCheckMarkOn)), 0) << "the on picture's pixels";
    // Guards the exact match above: if the on and off pictures looked alike, that match would
    // prove nothing.
    EXPECT_GT(differing(checked, over(background, ProGrophics::DPCheckMarkOff)), 10);
    EXPECT_GT(countOf(checked, textColour), 10) << "the mark in the display text colour";
    EXPECT_TRUE(guitest::saveScreen("ui-widgets", "checkbox-on", canvasImage()));

    click(27, 27);
    EXPECT_FALSE(box->Value());
    EXPECT_EQ(box->changes, std::vector<bool>({true, false}));
    // The second click restores the off picture to the pixel, with no rest of the mark left
    // behind.
    EXPECT_EQ(differing(canvasImage().copy(20, 20, 14, 14), over(background, ProGrophics::DPCheckMarkOff)), 0);

    // Setting the value it has still reports it.
    box->Value(false);
    EXPECT_EQ(box->changes, std::vector<bool>({true, false, false}));
    EXPECT_FALSE(box->MouseDownAction(3, 3)) << "the press is not taken";
}

TEST_F(Checks, ARadioButtonReportsEveryClickAndTheOwnerKeepsTheGroup)
{
    makeCanvas(200, 60);
    auto first = New<Radio>();
    auto second = New<Radio>();
    // The buttons are 18 high and start at y 10 and 32, so a click at y 19 falls in the first and
    // one at y 41 in the second.
    for (const auto& [radio, text, top] :
         {std::tuple{first, "From the library", 10}, std::tuple{second, "Manually", 32}}) {
        radio->wid = 150;
        radio->hei = 18;
        radio->Text = QString::fromUtf8(text);
        canvas->adder(0, radio, 10, top, false, false);
    }
    // The first drawing also makes the icons, so they can be tested only after it; the image
    // serves later as the unselected look of both buttons.
    const QImage before = canvasImage();
    EXPECT_TRUE(first->Icon && first->iconOff) << "made on the first drawing";
    EXPECT_EQ(first->Icon->width(), imageModul::giff(QStringLiteral("dradioon"))->width());

    click(17, 19);
    EXPECT_EQ(first->changes, std::vector<bool>({true}));
    click(17, 19);
    EXPECT_EQ(first->changes, std::vector<bool>({true, true})) << "a selected button reports again";
    EXPECT_TRUE(second->changes.empty());

    // The owner's exclusivity: the other button set without an event.
    click(17, 41);
    // The first argument suppresses the event and the second is the new value, so this deselects
    // the button silently: changes stays at two entries and Value() is false. The button itself
    // never deselects its neighbour, which is left to the owner.
    first->Value(true, false);
    EXPECT_EQ(second->changes, std::vector<bool>({true}));
    EXPECT_EQ(first->changes, std::vector<bool>({true, true}));
    EXPECT_FALSE(first->Value());

    const QImage after = canvasImage();
    // The drawing just made has used up the change, so an untouched button asks for no further
    // one.
    EXPECT_FALSE(first->ContentChanged());
    EXPECT_EQ(differing(after.copy(10, 10, 150, 18), before.copy(10, 10, 150, 18)), 0)
        << "the first back to unselected";
    EXPECT_GT(differing(after.copy(10, 32, 150, 18), before.copy(10, 32, 150, 18)), 10) << "the second selected";
    EXPECT_GT(countOf(after.copy(10, 34, 14, 14), iconColour), 10) << "the selected icon in the icon colour";
    // The button stands at x 10 and its label begins 21 further in, past the icon.
    const QImage label = after.copy(31, 10, 100, 18);
    QImage ground(label.size(), label.format());
    // Pixel (5, 5) lies outside both buttons and so gives the plain canvas colour to compare the
    // label with.
    ground.fill(after.pixel(5, 5));
    EXPECT_GT(differing(label, ground), 30) << "the label at x 21";
    // Looks for the largest lead of green over red in the label. One strong pixel is enough, so
    // blended glyph edges do not spoil the result.
    int greenest = 0;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            greenest = std::max(greenest, qGreen(label.pixel(x, y)) - qRed(label.pixel(x, y)));
    EXPECT_GT(greenest, 100) << "in the icon colour";
    EXPECT_TRUE(guitest::saveScreen("ui-widgets", "radiobuttons", after));
}
