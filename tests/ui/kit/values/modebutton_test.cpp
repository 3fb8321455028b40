// The mode button: what it reports for a press, a release and a press made
// by program, a container that takes over the mouse, and the frame it
// draws for each mode with and without pressed frames.
#include "valuetest.h"

#include "ui/kit/values/buttons/modebuttonra.h"

using namespace valuetest;
using hosttest::at;
using platform::New;
using platform::Ref;

namespace {

class ModeButton : public buttontest::Fixture {
protected:
    // A 20 x 18 mode button named "room" on the four-colour strip, in an
    // owner on the canvas at (10, 10).
    Ref<modebuttonRA> placed()
    {
        makeCanvas(120, 60);
        owner = New<Owner>();
        owner->wid = 120;
        owner->hei = 60;
        auto b = New<modebuttonRA>();
        b->s_name = QStringLiteral("room");
        b->wid = 20;
        b->hei = 18;
        b->pic = strip(20, 18);
        owner->adder(0, b, 10, 10, false);
        canvas->adder(0, owner, 0, 0, false, false);
        return b;
    }
    Ref<Owner> owner;
};

} // namespace

TEST_F(ModeButton, SetValueSendsTwoAndTwentyEightWithZeroWithoutShowingThePress)
{
    auto b = placed();
    std::vector<bool> heldWhileReported;
    owner->onReport = [&](std::int64_t, const Ref<sc>&) { heldWhileReported.push_back(b->down); };
    b->setValue();
    EXPECT_EQ(owner->reports, QStringList({"room:2:0", "room:28:0"}));
    EXPECT_EQ(heldWhileReported, std::vector<bool>({false, false}));
    EXPECT_FALSE(b->down);
}

TEST_F(ModeButton, APressAndReleaseReportTheReleaseXUnlessTheContainerTookTheMouse)
{
    auto b = placed();
    QWidget* view = canvas->canvas();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(14, 15));
    EXPECT_TRUE(b->down);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(17, 15));
    EXPECT_EQ(owner->reports, QStringList({"room:2:0", "room:28:7"}));
    EXPECT_FALSE(b->down);

    // A container that opens a menu on the press sets setvaluex: no 28.
    owner->reports.clear();
    owner->onReport = [](std::int64_t code, const Ref<sc>& control) {
        if (code == 2)
            control->setvaluex = 1;
    };
    clock.advanceTicks(60);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(14, 15));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(14, 15));
    EXPECT_EQ(owner->reports, QStringList{"room:2:0"});
    EXPECT_FALSE(b->down);

    // The next press clears the flag again.
    owner->reports.clear();
    owner->onReport = nullptr;
    clock.advanceTicks(60);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(14, 15));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(12, 15));
    EXPECT_EQ(owner->reports, QStringList({"room:2:0", "room:28:2"}));
}

TEST_F(ModeButton, TheFaceIsTheModesFrameAndWithPressedFramesTheHeldOne)
{
    // Strip frames 0..3; with AcceptDown mode m shows 2m, held 2m + 1.
    struct Case {
        bool acceptDown;
        std::int64_t mode;
        bool down;
        int frame;
    };
    const Case cases[] = {
        {false, 0, false, 0}, {false, 0, true, 0}, {false, 2, false, 2}, {false, 2, true, 2},
        {true, 0, false, 0},  {true, 0, true, 1},  {true, 1, false, 2},  {true, 1, true, 3},
    };
    auto b = placed();
    QImage record(int(std::size(cases)) * 24, 22, QImage::Format_RGB32);
    record.fill(Qt::white);
    QPainter painter(&record);
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.acceptDown) + " mode " + std::to_string(c.mode) + " " + std::to_string(c.down));
        b->AcceptDown = c.acceptDown;
        owner->value = c.mode;
        b->down = c.down;
        EXPECT_TRUE(b->ContentChanged() || (b->lastvalue == c.mode && b->lastdown == c.down));
        const QImage image = buttontest::drawn(*b, 20, 18);
        EXPECT_EQ(at(image, 10, 9), frameColours[std::size_t(c.frame)]);
        EXPECT_FALSE(b->ContentChanged()) << "the drawing records its state";
        painter.drawImage(i++ * 24 + 2, 2, image);
    }
    painter.end();
    save(QStringLiteral("modebutton-frames"), record.scaled(record.size() * 3));

    // A mode whose strip goes further: mode 2 held with AcceptDown reads
    // frame 5, past this strip, and draws nothing of it.
    b->AcceptDown = true;
    owner->value = 2;
    b->down = true;
    const QImage past = buttontest::drawn(*b, 20, 18, qRgb(0, 0, 0));
    EXPECT_EQ(at(past, 10, 9), (platform::Color{0, 0, 0}));
}
