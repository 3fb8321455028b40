// The small push button: the codes of a press and its release in the
// normal mode through the canvas, the double-click mode on the 16-tick
// interval, the quick-release event, auto-repeat ticks and drag distances,
// the edges that count as inside, the frames swapped by an inverted skin,
// and the deck's small buttons in the generated skin.
#include "deckbuttontest.h"

#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/controls/basicbuttonscra.h"

#include <QPainter>

using namespace deckbuttontest;
using buttontest::drawn;
using inputtest::note;
using platform::New;
using platform::Ref;

namespace {

// Writes the quick-release event to the log shared with the tests, so a test can tell whether the
// button raised it.
class Logged : public basicbuttonscra {
public:
    void LongUp() override { note("longup"); }
};

class PushButton : public Fixture {
protected:
    // Builds a fresh 31 by 22 button. The picture strip is 44 high because it stacks two frames of
    // 22, released and pressed, while the mask covers a single frame. Sizes and pictures are set
    // before Open.
    Ref<Logged> button(const QString& name = QStringLiteral("backbutton"))
    {
        auto b = New<Logged>();
        b->s_name = name;
        b->wid = 31;
        b->hei = 22;
        b->pic = strip(31, 44, 2);
        b->picmask = New<giffext>(buttontest::glyph(31, 22));
        b->Open();
        return b;
    }
};

} // namespace

TEST_F(PushButton, APressSendsStartWriteAndActionThenTheReleaseAndClick)
{
    struct Case {
        QPoint release; // in the button
        QStringList atRelease;
    };
    // Release points are relative to the button, which sits at 40, 30 on the canvas, so {31, 22}
    // is released at 71, 52. Code 23 follows each release, but 6 only when the point counts as
    // inside.
    const Case cases[] = {
        {{15, 10}, {"23", "6"}},
        {{31, 22}, {"23", "6"}}, // the right and bottom edges are on the button
        {{32, 10}, {"23"}},
        {{10, -1}, {"23"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.release.x()) + "," + std::to_string(c.release.y()));
        auto b = button();
        auto o = onCanvas(b, 40, 30);
        press({50, 40});
        EXPECT_EQ(o->sent(), QStringList({"46", "2:false", "10"}));
        EXPECT_TRUE(b->DownValue);
        o->codes.clear();
        // Thirty ticks put the release past the 20-tick limit of the quick-release event.
        clock.advanceTicks(30);
        release(QPoint(40, 30) + c.release);
        // The distance in a leading 47 code is copied from what was sent, so this test does not
        // check its value; the drag test below does.
        QStringList expected = c.atRelease;
        // The host reports the pointer's move to the release point first.
        if (o->sent().value(0).startsWith("47:"))
            expected.prepend(o->sent().value(0));
        EXPECT_EQ(o->sent(), expected);
        EXPECT_FALSE(b->DownValue);
        // Each case tears down its canvas and clears the pointer, so the next one does not start
        // on this button's canvas.
        canvas->Destruct(0);
        canvas = nullptr;
    }
}

TEST_F(PushButton, DoubleClickModeActsOnTheSecondPressWithinSixteenTicks)
{
    struct Case {
        std::vector<std::int64_t> gaps; // ticks before each press after the first
        int actions;
    };
    // An action uses up both presses of its pair: in {16, 1} the third press only starts a new
    // pair, and in {16, 1, 1} the fourth completes it. A press that comes too late counts as a
    // first press, so {17, 16} still acts once.
    const Case cases[] = {{{16}, 1}, {{17}, 0}, {{16, 1}, 1}, {{16, 1, 1}, 2}, {{17, 16}, 1}};
    for (const Case& c : cases) {
        auto b = button();
        b->ActionNeedsDoubleClick = true;
        auto o = inOwner(b);
        b->MouseDownAction(5, 5);
        b->MouseUpAction(5, 5);
        for (std::int64_t gap : c.gaps) {
            clock.advanceTicks(gap);
            b->MouseDownAction(5, 5);
            b->MouseUpAction(5, 5);
        }
        const QStringList sent = o->sent();
        EXPECT_EQ(sent.count("10"), c.actions) << sent.join(' ').toStdString();
        EXPECT_EQ(sent.count("46"), int(c.gaps.size()) + 1);
        EXPECT_EQ(sent.count("2:false"), 0) << "no write in the double-click mode";
        clock.advanceTicks(100);
    }
}

TEST_F(PushButton, AQuickReleaseRaisesLongUpBeforeTwentyTicks)
{
    for (auto [held, raised] : {std::pair{19, true}, std::pair{20, false}, std::pair{0, true}}) {
        auto b = button();
        inOwner(b);
        b->MouseDownAction(5, 5);
        // Drops whatever the press logged, leaving only what the release raises.
        log.clear();
        clock.advanceTicks(held);
        b->MouseUpAction(5, 5);
        EXPECT_EQ(log.contains("longup"), raised) << held;
    }
}

TEST_F(PushButton, HeldItRepeatsEveryIntervalAfterThreeAndReportsTheRise)
{
    auto b = button();
    b->RepeatActionTicks = 5;
    auto o = inOwner(b);
    b->MouseDownAction(10, 12);
    // Ticks are added to those of earlier calls, so the calls below land at 14, 15, 19, 20, 30 and
    // 30 ticks after the press. The reported distance is the press height less the current one: 12
    // - 4 gives 8, 12 - 20 gives -8.
    const auto dragAt = [&](std::int64_t ticks, std::int64_t y) {
        clock.advanceTicks(ticks);
        o->codes.clear();
        b->MouseDragAction(10, y);
        return o->sent();
    };
    EXPECT_EQ(dragAt(14, 12), QStringList({"47:0"}));         // 14: the distance only
    EXPECT_EQ(dragAt(1, 4), QStringList({"47:0", "47:8"}));   // 15: the tick, then the rise
    EXPECT_EQ(dragAt(4, 20), QStringList({"47:-8"}));         // 19
    EXPECT_EQ(dragAt(1, 12), QStringList({"47:0", "47:0"}));  // 20: one interval after the tick
    EXPECT_TRUE(b->DownValue);
    // Ten ticks span two intervals, yet one drag sends a single repeat, and it does so even with
    // the pointer below the button.
    EXPECT_EQ(dragAt(10, 40), QStringList({"47:0", "47:-28"}));
    EXPECT_FALSE(b->DownValue) << "dragged out shows the released frame";
    EXPECT_EQ(dragAt(0, 22), QStringList({"47:-10"}));
    EXPECT_TRUE(b->DownValue) << "the bottom edge is on the button";
}

TEST_F(PushButton, AnInvertedSkinSwapsTheReleasedAndPressedFrames)
{
    auto b = button();
    for (bool inverted : {false, true})
        for (bool down : {false, true}) {
            imageModul::skininverted = inverted;
            b->DownValue = down;
            // Frame 1 is expected when exactly one flag is set: a released button in an inverted
            // skin shows 1, a pressed one shows 0.
            EXPECT_EQ(frameAt(drawn(*b, 31, 22), 5, 21), int(down != inverted)) << inverted << down;
        }
}

TEST_F(PushButton, DeckButtonsInTheGeneratedSkinReleasedAndPressed)
{
    const char* icons[] = {"dbackwardmask", "dforwardmask", "dpitchaddmask", "dwavezoommask"};
    // Each column is a 31-pixel button plus a gap of 10, each row 22 plus 10, with a last margin
    // of 10: 174 by 74.
    QImage sheet(4 * 41 + 10, 2 * 32 + 10, QImage::Format_RGB32);
    sheet.fill(qRgb(40, 40, 48));
    QPainter painter(&sheet);
    for (int i = 0; i < 4; ++i) {
        auto b = New<basicbuttonscra>();
        b->wid = 31;
        b->hei = 22;
        b->pic = imageModul::giffe(QStringLiteral("dejectbutton"));
        b->picmask = imageModul::giffe(QStringLiteral("dejectbuttonmask"));
        b->icon = imageModul::giff(QLatin1String(icons[i]));
        ASSERT_TRUE(b->icon) << icons[i];
        b->Open();
        const QImage up = drawn(*b, 31, 22, qRgb(40, 40, 48));
        b->DownValue = true;
        const QImage down = drawn(*b, 31, 22, qRgb(40, 40, 48));
        // The icon moves two pixels right and down while the button is held.
        EXPECT_EQ(buttontest::boxOf(down, buttontest::iconColour).topLeft(),
                  buttontest::boxOf(up, buttontest::iconColour).topLeft() + QPoint(2, 2))
            << icons[i];
        painter.drawImage(10 + 41 * i, 10, up);
        painter.drawImage(10 + 41 * i, 42, down);
    }
    // A caption instead of an icon stays put while held.
    auto reset = New<basicbuttonscra>();
    reset->wid = 31;
    reset->hei = 22;
    reset->pic = imageModul::giffe(QStringLiteral("dejectbutton"));
    reset->picmask = imageModul::giffe(QStringLiteral("dejectbuttonmask"));
    reset->icon = imageModul::giff(QStringLiteral("dbackwardmask"));
    reset->label = QStringLiteral("...");
    reset->Open();
    const QRect up = buttontest::boxOfTint(drawn(*reset, 31, 22, qRgb(40, 40, 48)), buttontest::iconColour);
    reset->DownValue = true;
    // Two empty boxes would compare equal, so the caption must be found before its position is
    // compared.
    EXPECT_FALSE(up.isEmpty());
    EXPECT_EQ(buttontest::boxOfTint(drawn(*reset, 31, 22, qRgb(40, 40, 48)), buttontest::iconColour), up);
    painter.end();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "push-buttons-up-down", sheet.scaled(sheet.size() * 3)));
}
