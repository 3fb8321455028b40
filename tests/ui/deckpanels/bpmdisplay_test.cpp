// The BPM display on the owner's panel, bound to a deck over the real engine
// whose own BPM is 120: its text for 0, 1 and 2 decimals, pushes during a
// drag, drags through the host canvas that play the deck at the dragged BPM
// on release, the value window of a double press (a typed "97,5" plays the
// deck at 97.5, a text that is no positive number changes nothing), the
// ratio menu and its choices, and a display without a deck. Grabs to
// build/screens/ui-deck-panels/.
#include "readoutstest.h"

#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "tests/ui/kit/menus/menurows.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/bpmdisplaysc.h"

#include <vector>

using platform::New;
using platform::Ref;
using menurows::texts;
using platform::Variant;

namespace {

// Writes down the ends of its drags; answers AskBPM with `asked`.
class BpmProbe : public bpmdisplaysc {
public:
    double AskBPM() override { return asked; }
    void BPMDragUp(double bpm) override { ups.push_back(bpm); }
    void Draw(const Ref<GrophicsCustom>& g, bool a, bool b) override
    {
        ++draws;
        bpmdisplaysc::Draw(g, a, b);
    }
    double asked = 0;
    int draws = 0;
    std::vector<double> ups;
};

class BpmDisplay : public readoutstest::Fixture {
protected:
    void SetUp() override
    {
        readoutstest::Fixture::SetUp();
        Globals::BPMDetectionDecimal = 1;
    }
    // A display of 60 x 19 at (20, 20) of the owner, bound to the deck.
    Ref<BpmProbe> display(bool bound = true)
    {
        auto d = New<BpmProbe>();
        if (bound)
            d->pla = deck;
        return place(d, QStringLiteral("bpmdisplay"), 20, 20, 60, 19);
    }
    // A press at (30, 28) of the owner, a move by (dx, dy), the release.
    void press(Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        QTest::mousePress(view(), button, {}, at(30, 28));
    }
    void move(int dx, int dy) { QTest::mouseMove(view(), at(30 + dx, 28 + dy)); }
    void release(int dx, int dy) { QTest::mouseRelease(view(), Qt::LeftButton, {}, at(30 + dx, 28 + dy)); }
    // The value window's answer to the display, as its OK delivers it.
    static void answer(const Ref<BpmProbe>& d, const QString& action, const QString& typed)
    {
        d->action(2, Variant(action), Variant(typed), Variant(), Variant(std::int64_t(0)));
    }
    Ref<DMenu> openMenu() const { return canvas->CurrentMenu; }
    void choose(const Ref<BpmProbe>& d, const Ref<DMenu>& menu, const QString& text)
    {
        const qsizetype index = texts(menu).indexOf(text);
        ASSERT_GE(index, 0) << text.toStdString();
        menu->SelectedItem(index);
        d->MenuSelectionev(menu);
    }
};

} // namespace

// The text as the display shows it: three characters of whole part (at
// most 999), then the decimals with trailing zeros blank.
TEST_F(BpmDisplay, TheTextOfABpmForEachNumberOfDecimals)
{
    struct Case {
        std::int64_t decimals;
        double bpm;
        QString text;
    };
    const Case cases[] = {
        {1, 128, "128. "},    {1, 95.26, " 95.3"},   {1, 7, "  7. "},     {2, 120.5, "120.5 "},
        {2, 120.05, "120.05"}, {2, 120, "120.  "},   {2, 7.5, "  7.5 "},  {2, 1000, "999.  "},
        {2, 1234.56, "999.56"}, {0, 95.6, " 96"},    {0, 1500, "999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Globals::BPMDetectionDecimal = c.decimals;
        const Ref<BpmProbe> d = display();
        d->BPMf(false, c.bpm);
        EXPECT_EQ(d->bpmvaluestr, c.text);
        owner->removescItem(d);
    }
    Globals::BPMDetectionDecimal = 2;
    auto d = New<BpmProbe>();
    d->pla = deck;
    d->alignRight = true;
    place(d, QStringLiteral("bpmdisplay"), 20, 20, 80, 19);
    d->BPMf(false, 120.5);
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("bpm-display-two-decimals-right"),
                        grabOwner().scaled(640, 300));
}

// A first 0 leaves the display empty; a 0 after another value is shown.
// Pushes without force are ignored while the user drags; forced ones show.
TEST_F(BpmDisplay, PushesOfTheOwnerAndTheDrag)
{
    const Ref<BpmProbe> d = display();
    d->BPMf(false, 0);
    EXPECT_EQ(d->bpmvaluestr, "");
    d->BPMf(false, 124);
    d->BPMf(false, 0);
    EXPECT_EQ(d->bpmvaluestr, "  0. ");

    d->BPMf(false, 120);
    d->dragging1 = true;
    d->BPMf(false, 130);
    EXPECT_EQ(d->bpmvaluestr, "120. ") << "the owner's push waits for the drag's end";
    d->BPMstr_set(false, QStringLiteral("  1. "));
    EXPECT_EQ(d->bpmvaluestr, "120. ");
    d->BPMf(true, 121.5);
    EXPECT_EQ(d->bpmvaluestr, "121.5");
    d->dragging1 = false;
}

// A drag right or down raises the BPM, left or up lowers it, by the step of
// the decimals (Shift: three times without decimals, a fifth with them); a
// one-pixel move changes nothing; the release plays the deck at the dragged
// BPM and raises BPMDragUp with it.
TEST_F(BpmDisplay, DraggingShowsTheBpmAndTheReleasePlaysTheDeckAtIt)
{
    const Ref<BpmProbe> d = display();
    struct Case {
        const char* what;
        std::int64_t decimals;
        bool shift;
        int dx, dy;
        double dragged;
    };
    const Case cases[] = {
        {"2 right, one decimal", 1, false, 2, 0, 120.05},
        {"4 up, two decimals", 2, false, 0, -4, 119.9},
        {"8 down, none", 0, false, 0, 8, 121},
        {"4 left with Shift, none", 0, true, -4, 0, 118.5},
        {"10 right with Shift, one decimal", 1, true, 10, 0, 120.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::BPMDetectionDecimal = c.decimals;
        keys.shift = c.shift;
        deck->pst()->tempoRateB(0, 120);
        d->ups.clear();
        press();
        EXPECT_TRUE(d->dragging1);
        EXPECT_DOUBLE_EQ(d->startbpm, 120);
        move(c.dx > 0 ? 1 : c.dx < 0 ? -1 : 0, c.dy > 0 ? 1 : c.dy < 0 ? -1 : 0);
        EXPECT_DOUBLE_EQ(d->tempbpm, 120) << "one pixel changes nothing";
        move(c.dx, c.dy);
        EXPECT_NEAR(d->tempbpm, c.dragged, 1e-9);
        EXPECT_EQ(d->bpmvaluestr, bpmdisplaysc::bpmText(c.dragged, c.decimals)) << "shown at once";
        EXPECT_NEAR(deck->outBPM(), 120, 1e-9) << "the deck waits for the release";
        release(c.dx, c.dy);
        EXPECT_FALSE(d->dragging1);
        EXPECT_NEAR(deck->outBPM(), c.dragged, 1e-9);
        EXPECT_EQ(d->ups, std::vector<double>{d->tempbpm});
    }
    keys.shift = false;

    // A press released where it started plays the BPM of the press again.
    deck->pst()->tempoRateB(0, 126);
    press();
    release(0, 0);
    EXPECT_NEAR(deck->outBPM(), 126, 1e-9);
    d->BPMf(false, deck->outBPM());
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("bpm-display"), grabOwner().scaled(640, 300));
    EXPECT_GT(readoutstest::pixelsNot(grab(d), grab(d).pixel(59, 0)), 30) << "digits drawn";
}

// A second press within the double-click time opens the value window with
// the text as shown and no action name, and starts no drag. Its answer
// plays the deck at the typed BPM, a point or a comma marking the decimals;
// a text that is no number or not above 0 is refused and the BPM stays.
// Under the action "changebpm" the answer becomes the entry's own BPM.
TEST_F(BpmDisplay, TheValueWindowOfADoublePressPlaysTheTypedBpm)
{
    const Ref<BpmProbe> d = display();
    d->BPMf(false, 120);
    press();
    release(0, 0);
    clock.advanceTicks(5);
    QTest::mousePress(view(), Qt::LeftButton, {}, at(30, 28));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, at(30, 28));
    EXPECT_FALSE(d->dragging1);
    EXPECT_EQ(d->lclic, 0);
    ASSERT_TRUE(valuewin::exists());
    const Ref<valuewin> dialog = valuewin::instance();
    EXPECT_EQ(dialog->NameField->Text(), "120. ") << "the text as shown, blanks included";
    EXPECT_EQ(dialog->action1, "");
    EXPECT_EQ(dialog->returnTo.Get(), Ref<sc>(d));
    dialog->NameField->Text(QStringLiteral("97,5"));
    dialog->Save(true);
    EXPECT_NEAR(deck->outBPM(), 97.5, 1e-9);
    EXPECT_NEAR(deck->pst()->tempoRateB(), 97.5, 1e-9);

    for (const char* typed : {"abc", "", "0", "-5"}) {
        SCOPED_TRACE(typed);
        answer(d, QString(), QString::fromLatin1(typed));
        EXPECT_NEAR(deck->outBPM(), 97.5, 1e-9) << "refused";
    }
    answer(d, QString(), QStringLiteral("130.25"));
    EXPECT_NEAR(deck->outBPM(), 130.25, 1e-9);

    ASSERT_TRUE(deck->TheItem);
    answer(d, QStringLiteral("changebpm"), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(deck->DeckBPM(), 120) << "refused";
    answer(d, QStringLiteral("changebpm"), QStringLiteral("124"));
    EXPECT_DOUBLE_EQ(deck->DeckBPM(), 124);
    EXPECT_DOUBLE_EQ(deck->TheItem->BPM(), 124);

    // The entry's BPM set directly leaves the deck's tempo as it is.
    const double playing = deck->outBPM();
    d->dragging1 = true;
    d->ChangebpmActual(125);
    EXPECT_DOUBLE_EQ(deck->TheItem->BPM(), 125);
    EXPECT_NEAR(deck->outBPM(), playing, 1e-9);
    EXPECT_FALSE(d->dragging1);
}

// A right press on a display that allows it opens the "bpms" menu at the
// display; each ratio plays the deck at the BPM of the press times the
// ratio, "Not Changed" at the deck's own BPM. "Change Actual BPM..." keeps
// the tempo and opens the value window with the deck's BPM.
TEST_F(BpmDisplay, TheRatioMenuAndItsChoices)
{
    const Ref<BpmProbe> d = display();
    d->hasRightClick = true;
    struct Case {
        const char* text;
        double bpm;
    };
    const Case cases[] = {{"1/4", 32.5},  {"Halve", 65}, {"2/3", 130.0 / 3 * 2}, {"Not changed", 120},
                          {"1.5X", 195}, {"Double", 260}, {"4X", 520},           {"Change Actual BPM...", 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        canvas->ShowMenu(nullptr, 0, 0);
        deck->pst()->tempoRateB(0, 130);
        press(Qt::RightButton);
        QTest::mouseRelease(view(), Qt::RightButton, {}, at(30, 28));
        EXPECT_FALSE(d->dragging1) << "the menu press starts no drag";
        EXPECT_DOUBLE_EQ(d->startbpm, 130);
        const Ref<DMenu> menu = openMenu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->name, "bpms");
        EXPECT_EQ(menu->returnto(), Ref<sc>(d));
        EXPECT_EQ(texts(menu), (QStringList{"Change Actual BPM...", "-", "1/4", "Halve", "2/3", "Not changed", "1.5X",
                                            "Double", "4X"}));
        choose(d, menu, QString::fromLatin1(c.text));
        EXPECT_NEAR(deck->outBPM(), c.bpm, 1e-9);
    }
    ASSERT_TRUE(valuewin::exists());
    EXPECT_EQ(valuewin::instance()->NameField->Text(), "120.0");
    EXPECT_EQ(valuewin::instance()->action1, "changebpm");

    // A tagged item plays its BPM; a menu of another name is not this one's.
    const Ref<DMenu> menu = openMenu();
    menu->Items[2]->Tag = Variant(140.0);
    menu->SelectedItem(2);
    d->MenuSelectionev(menu);
    EXPECT_NEAR(deck->outBPM(), 140, 1e-9);
    menu->name = QStringLiteral("other");
    menu->SelectedItem(3);
    d->MenuSelectionev(menu);
    EXPECT_NEAR(deck->outBPM(), 140, 1e-9);
    canvas->ShowMenu(nullptr, 0, 0);

    // Without hasRightClick a right press starts a drag.
    d->hasRightClick = false;
    press(Qt::RightButton);
    EXPECT_TRUE(d->dragging1);
    EXPECT_FALSE(openMenu());
    QTest::mouseRelease(view(), Qt::RightButton, {}, at(30, 28));
}

// Without a deck presses are refused, unless Editing is set: the drag then
// starts from AskBPM and its end is reported, with no deck to change.
TEST_F(BpmDisplay, ADisplayWithoutADeckTakesPressesOnlyWhileEditing)
{
    const Ref<BpmProbe> d = display(false);
    d->asked = 100;
    press();
    EXPECT_FALSE(d->dragging1);
    release(0, 0);

    d->Editing = true;
    press();
    EXPECT_TRUE(d->dragging1);
    EXPECT_DOUBLE_EQ(d->startbpm, 100);
    move(1, 0);
    move(4, 0);
    release(4, 0);
    EXPECT_EQ(d->ups, std::vector<double>{100.1});
    EXPECT_NEAR(deck->outBPM(), 120, 1e-9) << "no deck bound, none changed";
    d->Changebpm(90);
    d->ChangebpmActual(90);
    EXPECT_NEAR(deck->outBPM(), 120, 1e-9);
}

// The display redraws when the progress percentage changes; a change of
// the progress counts as a change of content only in progress mode.
TEST_F(BpmDisplay, ProgressRedrawsAndCountsAsContentInProgressMode)
{
    const Ref<BpmProbe> d = display();
    d->BPMf(false, 120);
    const int before = d->draws;
    d->UpdateProgress(0.505);
    d->UpdateProgress(0.509);
    EXPECT_EQ(d->Progress, 50);
    EXPECT_EQ(d->draws - before, 1) << "one redraw for 50 %";

    d->Progress = 60;
    EXPECT_FALSE(d->ContentChanged()) << "outside progress mode";
    d->ProgressMode = true;
    EXPECT_TRUE(d->ContentChanged());
    grab(d);
    EXPECT_FALSE(d->ContentChanged());
    d->Progress = 61;
    EXPECT_TRUE(d->ContentChanged());
}
