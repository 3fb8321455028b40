// The numeric field: its zero-padded text with fixed or owner-given decimals
// and the blank no-value marker, and its drags through a host canvas with
// the axis rule, the bounds and an owner that takes the press.
#include "tests/ui/deckwidgets/digitowner.h"

#include "ui/kit/values/displays/digiteditsc.h"

#include <QPainter>

#include <vector>

using Owner = digitowner::NumberOwner;
using meterstest::Fixture;
using meterstest::drawn;
using platform::New;
using platform::Ref;

namespace {

class DigitEdit : public Fixture {
protected:
    // A field of 47 by 16 at (20, 20) on a fresh canvas, owned by `owner`.
    Ref<digiteditsc> placed(const QString& name)
    {
        makeCanvas(200, 80);
        auto field = New<digiteditsc>();
        field->Constructor();
        field->s_name = name;
        field->wid = 47;
        field->hei = 16;
        field->parentInv = owner;
        canvas->adder(0, field, 20, 20, false, false);
        canvas->DrawAll(nullptr, false, 0);
        return field;
    }
    // A press at (x, y) in the field, moves through the points, a release at
    // the last one; coordinates are the field's.
    void gesture(int x, int y, const std::vector<QPoint>& moves)
    {
        clock.advanceTicks(60);
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(20 + x, 20 + y));
        QPoint last(20 + x, 20 + y);
        for (const QPoint& m : moves) {
            last = QPoint(20 + m.x(), 20 + m.y());
            QTest::mouseMove(canvas->canvas(), last);
        }
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, last);
    }

    Ref<Owner> owner = New<Owner>();
};

} // namespace

TEST_F(DigitEdit, TextPadsTheWholePartAndCutsTheDecimals)
{
    struct Case {
        std::int64_t zeros, decimals, notZeroBased;
        double value;
        QString text;
    };
    const Case cases[] = {
        {3, 2, 0, 1.5, "001.50"},
        {2, 0, 1, 0, "01"},         // one-based display
        {2, 0, 0, 7.9, "07"},       // no decimals: the whole part alone
        {3, 2, 0, 1.259, "001.25"}, // decimals cut, not rounded
        {0, 2, 0, 1.29, "1.29"},    // not 1.28 from 28.999… hundredths
        {2, 2, 0, 0.9999, "00.99"},
        {3, 3, 0, 12345, "12345.000"},
        {3, 2, 0, -1, ""}, // the no-value marker
    };
    auto field = New<digiteditsc>();
    field->initial_value = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        field->numzeros_set(c.zeros);
        field->numdecimals_set(c.decimals);
        field->display_notzerobased = c.notZeroBased;
        EXPECT_EQ(field->text(c.value), c.text);
    }
    field->numdecimals_set(3);
    EXPECT_EQ(field->numdecimals_zero_multiply, 1000);
    EXPECT_EQ(field->numdecimals_zerostring, "000");
    field->numdecimals_set(0);
    EXPECT_EQ(field->numdecimals_zero_multiply, 1);
    EXPECT_EQ(field->numdecimals_zerostring, "");
}

TEST_F(DigitEdit, ADragFromTheNoValueMarkerStartsAtItsStartValue)
{
    // The composition view's "silent A disp": step 0.002 times 10, marker -1,
    // drags from the marker start at 0.
    owner->value = -1;
    const Ref<digiteditsc> field = placed(QStringLiteral("silent A disp"));
    field->iconcolorb = true;
    field->numzeros_set(3);
    field->numdecimals_set(2);
    field->precision = 0.002;
    field->enable_shiftkey_lessprecise = 10;
    field->initial_value = -1;
    field->initial_value_instead_startfrom = 0;
    canvas->DrawAll(nullptr, false, 0);
    const QImage blank = canvas->canvas()->grab().toImage().copy(20, 20, 47, 16);

    gesture(10, 8, {{15, 8}, {20, 8}});
    EXPECT_EQ(owner->requests.first(), "8:0") << "the owner is asked first";
    ASSERT_FALSE(owner->sets.empty());
    EXPECT_DOUBLE_EQ(owner->sets.front(), 0) << "the press itself sets the start value";
    EXPECT_NEAR(owner->sets.back(), 0.2, 1e-12);
    EXPECT_EQ(field->text(owner->value), "000.20");
    EXPECT_TRUE(field->ContentChanged() == false) << "drawn at once with each move";

    const QImage shown = canvas->canvas()->grab().toImage().copy(20, 20, 47, 16);
    EXPECT_NE(blank, shown);
    QImage both(47, 36, QImage::Format_RGB32);
    both.fill(qRgb(0, 0, 0));
    {
        QPainter p(&both);
        p.drawImage(0, 0, blank);
        p.drawImage(0, 20, shown);
    }
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "digitedit", both));
}

TEST_F(DigitEdit, TheDragAxisStartsVerticalAndChangesPastFivePixels)
{
    struct Case {
        const char* what;
        std::vector<QPoint> moves; // from a press at (10, 8)
        std::int64_t maximum;
        double result;
    };
    const Case cases[] = {
        {"down raises", {{10, 12}}, -1, 9},
        {"right raises", {{13, 8}}, -1, 8},
        {"the first sideways move turns horizontal", {{11, 8}, {13, 13}}, -1, 8},
        {"back to vertical past 5 pixels", {{13, 8}, {13, 15}}, -1, 12},
        {"up below the minimum stops at it", {{10, -2}}, -1, 0},
        {"the maximum bounds it", {{10, 30}}, 7, 7},
        {"no upper bound at -1", {{10, 58}}, -1, 55},
    };
    const Ref<digiteditsc> field = placed(QStringLiteral("count"));
    field->precision = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner->value = 5;
        owner->sets.clear();
        field->maximum = c.maximum;
        gesture(10, 8, c.moves);
        ASSERT_FALSE(owner->sets.empty());
        EXPECT_DOUBLE_EQ(owner->sets.back(), c.result);
    }
}

TEST_F(DigitEdit, TheOwnerMayTakeThePressAndSupplyDecimalsAndStep)
{
    const Ref<digiteditsc> field = placed(QStringLiteral("len"));
    // The owner takes the press: no drag follows, nothing is set.
    owner->takesPress = true;
    gesture(10, 8, {{30, 8}});
    EXPECT_EQ(owner->requests, QStringList({"8:0"}));
    EXPECT_TRUE(owner->sets.empty());

    // Decimals and step from the owner at every drawing and move.
    owner->takesPress = false;
    owner->requests.clear();
    owner->value = 1;
    owner->decimals = 3;
    owner->step = 0.5;
    field->additionalInfo_enabled[0] = 1;
    field->additionalInfo_enabled[1] = 2;
    EXPECT_TRUE(field->ContentChanged()) << "the decimals changed";
    EXPECT_EQ(field->numDecimalsv, 3);
    gesture(10, 8, {{14, 8}});
    EXPECT_DOUBLE_EQ(owner->sets.back(), 3) << "4 pixels at the owner's 0.5";
    EXPECT_DOUBLE_EQ(field->precision, 0.5);
    EXPECT_EQ(field->text(owner->value), "3.000");
    EXPECT_FALSE(field->ContentChanged());
    owner->decimals = 2;
    EXPECT_TRUE(field->ContentChanged());

    // A double click goes to the owner; its answer is the answer.
    owner->requests.clear();
    owner->doubleClickTaken = true;
    EXPECT_TRUE(field->doubleClick(3, 3));
    owner->doubleClickTaken = false;
    EXPECT_FALSE(field->doubleClick(3, 3));
    EXPECT_EQ(owner->requests, QStringList({"9:0", "9:0"}));
}
