// The tempo, rate and pitch display: its right-aligned text with the display
// factor, typed values in display units within the limits, drags through a
// host canvas (inverted, four times with Shift) and the reset by a secondary
// click.
#include "tests/ui/deckwidgets/digitowner.h"

#include "base/system/keyboardstate.h"
#include "ui/kit/values/displays/digitdisplaynewra.h"

#include <QPainter>

using Owner = digitowner::NumberOwner;
using meterstest::Fixture;
using meterstest::drawn;
using platform::New;
using platform::Ref;

namespace {

// The master adjust panel's set-ups.
void asTempo(DigitDisplaynewRA& d)
{
    // Display units are the value times multiplyv, while the limits are in value units: 0.001 to
    // 9.9999 shows as 0.10 to 999.99. The precision is in display units per pixel, so 10 pixels
    // are 1 unit, or 0.01 in the value.
    d.inverted = true;
    d.multiplyv = 100;
    d.numdecimals = 2;
    d.precision = 0.1;
    d.minimumv = 0.001;
    d.maximumv = 9.9999;
}

void asPitch(DigitDisplaynewRA& d)
{
    // With a factor of 1, value and display units are the same.
    d.inverted = true;
    d.multiplyv = 1;
    d.numdecimals = 1;
    d.precision = 0.025;
    d.minimumv = -48;
    d.maximumv = 48;
}

class DigitDisplayNew : public Fixture {
protected:
    void TearDown() override
    {
        // The keyboard state holds a pointer to a test's local modifiers, so it is cleared before
        // another test could read it after that object is gone.
        Keyboard::SetInjectedModifiers(nullptr);
        Fixture::TearDown();
    }
    Ref<DigitDisplaynewRA> placed(const QString& name, int x, int y)
    {
        auto d = New<DigitDisplaynewRA>();
        // Constructor() runs before the fields are set, and the callers apply asTempo or asPitch
        // after placing.
        d->Constructor();
        d->s_name = name;
        d->wid = 60;
        d->hei = 20;
        // Values are read from and written to this owner, so the tests look at owner->value and
        // not at the control.
        d->parentInv = owner;
        canvas->adder(0, d, x, y, false, false);
        return d;
    }
    void drag(QPoint from, QPoint to)
    {
        // Moves the test clock on first, so successive gestures do not fall on the same tick.
        clock.advanceTicks(60);
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas->canvas(), to);
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, to);
    }

    Ref<Owner> owner = New<Owner>();
};

} // namespace

TEST_F(DigitDisplayNew, TextRightAlignsTheScaledWholePart)
{
    struct Case {
        bool tempo;
        double value;
        QString text;
    };
    // The whole part is padded to three characters: "105", "  5", " -2". Between -1 and 0 it is
    // the sign alone, without a zero.
    const Case cases[] = {
        {true, 1.0525, "105.25"},
        {true, 1.0, "100.00"},   // the decimals keep their zeros
        {true, 1.0005, "100.05"}, // not 100.5
        {true, 0.05, "  5.00"},
        {false, -2.5, " -2.5"},
        {false, -0.5, "  -.5"}, // the sign of a number above -1 shows
        {false, 12, " 12.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto d = New<DigitDisplaynewRA>();
        if (c.tempo)
            asTempo(*d);
        else
            asPitch(*d);
        EXPECT_EQ(d->text(c.value), c.text);
    }
}

TEST_F(DigitDisplayNew, TypedValuesAreInDisplayUnitsWithinTheLimits)
{
    struct Case {
        QString typed;
        double value;
    };
    // The typed number is divided by 100: 105.25 gives 1.0525. Text without a number counts as 0
    // and is raised to the minimum, 2000 would be 20 and is held at 9.9999, and blanks before or
    // letters after the number are ignored.
    const Case cases[] = {
        {"250", 2.5}, {"105.25", 1.0525}, {"abc", 0.001}, {"-3", 0.001}, {"2000", 9.9999}, {" 98.5x", 0.985},
    };
    auto d = New<DigitDisplaynewRA>();
    d->Constructor();
    d->s_name = QStringLiteral("tempo_tempo");
    d->wid = 60;
    d->hei = 20;
    d->parentInv = owner;
    asTempo(*d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        d->setValueStr(c.typed);
        EXPECT_NEAR(owner->value, c.value, 1e-12);
    }
    // Drawn (to an image here): the text without its blanks for the entry dialog.
    owner->value = 0.05;
    (void)drawn(*d, 60, 20, qRgb(0, 0, 0));
    EXPECT_EQ(d->lastdisplayvaluestr_drawn, "  5.00");
    EXPECT_EQ(d->lastdisplayvaluestr(), "5.00");
    EXPECT_FALSE(d->ContentChanged());
    owner->value = 0.06;
    EXPECT_TRUE(d->ContentChanged());
}

TEST_F(DigitDisplayNew, DragsRightOrDownRaiseTheValueFourTimesWithShift)
{
    makeCanvas(200, 120);
    const Ref<DigitDisplaynewRA> tempo = placed(QStringLiteral("tempo_tempo"), 20, 20);
    asTempo(*tempo);
    canvas->DrawAll(nullptr, false, 0);

    struct Case {
        const char* what;
        QPoint to; // from a press at (50, 30)
        bool shift;
        double value;
    };
    // Each case moves 10 pixels, worth 10 * 0.1 / 100 = 0.01, or 0.04 with Shift. Right and down
    // add, left and up subtract.
    const Case cases[] = {
        {"10 right", {60, 30}, false, 1.01},
        {"10 down", {50, 40}, false, 1.01},
        {"10 left", {40, 30}, false, 0.99},
        {"10 right with Shift", {60, 30}, true, 1.04},
        {"10 up with Shift", {50, 20}, true, 0.96},
    };
    Keyboard::Modifiers keys;
    // The pointer is handed over once; later changes to keys.shift take effect through it.
    Keyboard::SetInjectedModifiers(&keys);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner->value = 1.0;
        keys.shift = c.shift;
        drag({50, 30}, c.to);
        EXPECT_NEAR(owner->value, c.value, 1e-9);
    }
    owner->value = 0.002;
    // Shift is still held from the last case: 30 * 0.1 * 4 / 100 = 0.12 is more than the 0.002
    // there is, so the value stops at the minimum.
    drag({50, 30}, {50, 0});
    EXPECT_DOUBLE_EQ(owner->value, 0.001) << "30 up with Shift from 0.002";
    keys.shift = false;

    const QImage image = canvas->canvas()->grab().toImage();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "digitdisplaynew", image.copy(20, 20, 60, 20)));
    // The second area has the same size but lies right of the control, on empty canvas.
    EXPECT_NE(image.copy(20, 20, 60, 20), image.copy(100, 20, 60, 20)) << "the digits were drawn";
}

TEST_F(DigitDisplayNew, ASecondaryClickResetsToTheOwnersDefault)
{
    makeCanvas(200, 120);
    const Ref<DigitDisplaynewRA> pitch = placed(QStringLiteral("tempo_pitch"), 20, 20);
    asPitch(*pitch);
    canvas->DrawAll(nullptr, false, 0);
    owner->value = 5;
    owner->resetTo = 60; // outside the limits: a reset is not bounded
    clock.advanceTicks(60);
    QTest::mousePress(canvas->canvas(), Qt::RightButton, {}, QPoint(40, 30));
    // A primary drag of 40 pixels would change the value; here the single set of 60 must remain.
    QTest::mouseMove(canvas->canvas(), QPoint(80, 30));
    QTest::mouseRelease(canvas->canvas(), Qt::RightButton, {}, QPoint(80, 30));
    EXPECT_EQ(owner->requests.first(), "13:0");
    EXPECT_DOUBLE_EQ(owner->value, 60) << "no drag follows the reset";
    EXPECT_EQ(owner->sets, std::vector<double>({60}));

    // A double click of the secondary button is not handed on; of the
    // primary one it is, and the owner's answer is the answer.
    owner->requests.clear();
    owner->doubleClickTaken = true;
    // The control goes by the button of the last press, which was the secondary one.
    EXPECT_FALSE(pitch->doubleClick(5, 5));
    EXPECT_TRUE(owner->requests.isEmpty());
    clock.advanceTicks(60);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(40, 30));
    // Cleared again so that what the press itself asked is not counted with the double click.
    owner->requests.clear();
    EXPECT_TRUE(pitch->doubleClick(5, 5));
    EXPECT_EQ(owner->requests, QStringList({"9:0"}));
}
