// The volume and filter faders under QTest's mouse on an offscreen canvas:
// the grab band below the handle's top edge, dragging, the reset by a
// secondary click with the value display, the deck armed to start when its
// fader opens, the no-action setter, fades reaching the deck, the filter's
// press and release events, and the handles and focus rings as drawn.
#include "valuestest.h"

#include "ui/decks/deckaltview.h"
#include "ui/kit/values/sliders/filterslidersc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/values/sliders/volumeslidersc.h"

using namespace valuestest;
using platform::New;
using platform::Ref;

namespace {

// The overrides only write to the fixture's log and do not call the base class, so a test reads
// from the log which of them ran, in what order and with which value.
class Volume : public volumeslidersc {
public:
    void volchange(double v) override { note("volchange:" + QString::number(v)); }
    void PhysicalActivation(double v) override { note("PhysicalActivation:" + QString::number(v)); }
};

// FilterSlidersc tells its press, value, reset and release apart through four hooks. Each leaves
// one log entry, which lets the tests check their order as well as their presence.
class Filter : public FilterSlidersc {
public:
    void downaction() override { note("downaction"); }
    void PhysicalAction(double v) override { note("PhysicalAction:" + QString::number(v)); }
    void Resetted() override { note("Resetted"); }
    void UpAction() override { note("UpAction"); }
};

// The faders stand at (20, 20) on the main canvas.
constexpr int Left = 20;
constexpr int Top = 20;

class Faders : public Fixture {
protected:
    // Puts a new fader on the canvas, which is made on the first call and reused by later ones, so
    // faders placed in one test lie on top of each other at the same spot. Tests that place
    // several therefore call the later ones directly instead of pressing through the canvas.
    template <class T> Ref<T> place(double value, const Ref<ppla>& deck = nullptr)
    {
        if (!canvas)
            mainCanvas(200, 200);
        auto fader = New<T>();
        fader->Constructor();
        fader->s_AcceptFocus = true;
        fader->pla1 = deck;
        // The value is written straight to Val, not through Valuev, so a test that needs the deck
        // to agree with the fader sets the deck's own value itself.
        fader->Val = value;
        canvas->adder(0, fader, Left, Top, false, false);
        // Anything noted while the fader was built and added is dropped; the log starts with what
        // the test does.
        log.clear();
        return fader;
    }
    // y counts from the fader's top edge, as ValueToPixel does, so a handle top plus a few pixels
    // can be passed as it is. The fixed x of 10 lies inside both faders, which are 62 and 21 wide.
    void press(int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(canvas->canvas(), button, {}, QPoint(Left + 10, Top + y));
    }
    void dragTo(int y) { QTest::mouseMove(canvas->canvas(), QPoint(Left + 10, Top + y)); }
    void release(int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(canvas->canvas(), button, {}, QPoint(Left + 10, Top + y));
    }
};

} // namespace

TEST_F(Faders, TheHandleSitsByTheValueAndIsGrabbedOnlyInsideTheBandBelowItsTop)
{
    struct Case {
        double value;
        std::int64_t volumeTop;
        std::int64_t filterTop;
    };
    // The handle's top is (1 - value) times the travel, 106 pixels for the volume and 90 for the
    // filter, with the fraction dropped: at 0.25 that is 79.5, giving 79, and 67.5, giving 67.
    for (const Case& c : {Case{1, 0, 0}, Case{0.5, 53, 45}, Case{0, 106, 90}, Case{0.25, 79, 67}}) {
        SCOPED_TRACE(c.value);
        auto v = place<Volume>(c.value);
        auto f = place<Filter>(c.value);
        EXPECT_EQ(v->ValueToPixel(), c.volumeTop);
        EXPECT_EQ(f->ValueToPixel(), c.filterTop);
    }
    struct Band {
        std::int64_t below;
        bool volume;
        bool filter;
    };
    // Distances below the handle's top edge. The top row itself does not count; the volume takes 1
    // to 31 and the filter 1 to 26, so 27 and 31 grab only the volume.
    for (const Band& b : {Band{0, false, false}, Band{1, true, true}, Band{26, true, true}, Band{27, true, false},
                          Band{31, true, false}, Band{32, false, false}, Band{-1, false, false}}) {
        SCOPED_TRACE(b.below);
        auto v = place<Volume>(0.5);
        auto f = place<Filter>(0.5);
        // 53 and 45 are the two handle tops at 0.5. New faders are placed for each distance so
        // that a grab taken in one case cannot affect the next.
        EXPECT_EQ(v->MouseDownAction(30, 53 + b.below), b.volume);
        EXPECT_EQ(f->MouseDownAction(10, 45 + b.below), b.filter);
    }
    EXPECT_EQ(place<Volume>(0)->wid, 62);
    EXPECT_EQ(place<Volume>(0)->hei, 144);
    EXPECT_EQ(place<Filter>(0)->wid, 21);
    EXPECT_EQ(place<Filter>(0)->hei, 119);
}

TEST_F(Faders, DraggingTheVolumeHandleSetsTheDeckAndTheValueDisplay)
{
    auto deck = makeDeck();
    auto fader = place<Volume>(0.25, deck);
    // At 0.25 the handle's top is at 79, so this press lands 10 pixels into the band.
    press(79 + 10);
    EXPECT_EQ(log.filter("PhysicalActivation"), QStringList{"PhysicalActivation:0.25"});
    // 53 pixels up is half of the 106 pixel travel, which adds 0.5 to the 0.25 held at the press.
    dragTo(79 + 10 - 53);
    EXPECT_DOUBLE_EQ(fader->Val, 0.75);
    EXPECT_DOUBLE_EQ(deck->pst()->volumeval, 0.75);
    ASSERT_FALSE(deck->volumes.empty());
    EXPECT_DOUBLE_EQ(deck->volumes.back(), 0.75);
    EXPECT_EQ(mawra::ViewValueLabel, "Volume");
    EXPECT_EQ(mawra::ViewValueText, "75%");
    // This is 129 pixels above the press, or about 1.47 unlimited, and the pointer has left the
    // fader; the drag still goes on and the value stops at 1.
    dragTo(-40);
    EXPECT_DOUBLE_EQ(fader->Val, 1) << "further up stays at 1";
    release(-40);
    EXPECT_EQ(fader->ValueToPixel(), 0);

    // A secondary click resets to 1 and shows it.
    fader->Valuev(0.3);
    // Cleared so that the 100% expected below can only come from the reset.
    mawra::ViewValueText.clear();
    press(70 + 5, Qt::RightButton);
    release(70 + 5, Qt::RightButton);
    EXPECT_DOUBLE_EQ(fader->Val, 1);
    EXPECT_DOUBLE_EQ(deck->pst()->volumeval, 1);
    EXPECT_EQ(mawra::ViewValueLabel, "Volume");
    EXPECT_EQ(mawra::ViewValueText, "100%");

    // Without a deck the owner hears of the value instead.
    auto alone = place<Volume>(0.5);
    // Valuev is called directly, and with pla1 null the value goes to volchange.
    alone->Valuev(0.6);
    EXPECT_EQ(log, QStringList{"volchange:0.6"});
}

// An armed deck has playwait at 1. The first drag step that changes the value starts it once and
// clears playwait; a press, or a step that leaves the value at 0, does not.
TEST_F(Faders, ADeckArmedToStartStartsAtTheFirstStepThatMovesTheFaderOnly)
{
    auto deck = makeDeck();
    deck->playwait = 1;
    // The deck's volume is set to match the fader's 0, as placing the fader does not pass its
    // value on.
    deck->pst()->volumeval = 0;
    auto fader = place<Volume>(0, deck);
    press(106 + 5);
    dragTo(106 + 25); // below the travel: the value stays 0
    EXPECT_EQ(deck->plays, 0);
    EXPECT_EQ(deck->playwait, 1);
    // 10 pixels above the press at 111, so the value first leaves 0 here, at 10/106.
    dragTo(106 - 5);
    EXPECT_EQ(deck->plays, 1);
    EXPECT_EQ(deck->playwait, 0);
    dragTo(106 - 30);
    dragTo(106 - 60);
    release(106 - 60);
    EXPECT_EQ(deck->plays, 1) << "later steps start nothing";
    // The last step is at 46, which is 65 pixels above the press at 111. The value follows the
    // distance from the press, not the sum of the steps.
    EXPECT_NEAR(deck->pst()->volumeval, 65.0 / 106, 1e-9);

    // The no-action setter moves the handle but leaves the deck alone.
    deck->playwait = 1;
    // The count of volumes applied so far; it must not grow when ValueNoAction moves the handle,
    // and the deck armed again above must stay armed.
    const std::size_t applied = deck->volumes.size();
    fader->ValueNoAction(0.4);
    // 0.6 of 106 is 63.6, cut to 63.
    EXPECT_EQ(fader->ValueToPixel(), 63);
    EXPECT_EQ(deck->volumes.size(), applied);
    EXPECT_EQ(deck->playwait, 1);
    EXPECT_EQ(deck->plays, 1);
    EXPECT_NEAR(deck->pst()->volumeval, 65.0 / 106, 1e-9);
}

TEST_F(Faders, EveryStepOfAFadeReachesTheDeck)
{
    auto deck = makeDeck();
    auto fader = place<Volume>(0.4, deck);
    // The option key is held for the whole click, and the fade is then chosen by its target and
    // its length.
    keys.option = true;
    press(63 + 5);
    release(63 + 5);
    keys.option = false;
    choose("Full", "2 sec");
    // Halfway through the two seconds the volume has covered half the way from 0.4 to 1, which is
    // 0.7.
    passAfter(1);
    EXPECT_NEAR(deck->pst()->volumeval, 0.7, 1e-9);
    passAfter(1);
    EXPECT_DOUBLE_EQ(deck->pst()->volumeval, 1);
    EXPECT_GE(deck->volumes.size(), 2u);
    // A finished fade leaves no entry behind in destsc.
    EXPECT_TRUE(keybmod::destsc.empty());
    EXPECT_DOUBLE_EQ(fader->Val, 1);
}

TEST_F(Faders, TheFilterFaderSetsTheDeckFilterAndReportsItsPressAndRelease)
{
    auto deck = makeDeck();
    auto fader = place<Filter>(0.5, deck);
    press(45 + 5);
    EXPECT_EQ(log, QStringList{"downaction"});
    // 45 pixels up from the press at 50 is half of the filter's 90 pixel travel, which takes 0.5
    // to 1.
    dragTo(5);
    EXPECT_DOUBLE_EQ(fader->Val, 1);
    EXPECT_DOUBLE_EQ(deck->pst()->filterfval, 1);
    EXPECT_EQ(log.last(), "PhysicalAction:1");
    log.clear();
    release(5);
    EXPECT_EQ(log, QStringList{"UpAction"}) << "no pending value: only UpAction";

    // A pending value is applied and reported at the release.
    fader->ActionValue = 0.3;
    // Val is given a different number from ActionValue on purpose: at the release the hook reports
    // the pending 0.3 while the deck receives the fader's own 0.2.
    fader->ValuevNoAction(0.2);
    EXPECT_DOUBLE_EQ(deck->pst()->filterfval, 1) << "no action";
    log.clear();
    fader->MouseUpAction(5, 5);
    EXPECT_EQ(log, QStringList({"PhysicalAction:0.3", "UpAction"}));
    EXPECT_DOUBLE_EQ(deck->pst()->filterfval, 0.2);
    // Back at 0, which stands for nothing pending.
    EXPECT_EQ(fader->ActionValue, 0);

    // A secondary click resets to 1.
    log.clear();
    // At 0.2 the handle's top is near 72, so this click lands above the handle; the reset does not
    // need to hit it.
    press(60, Qt::RightButton);
    release(60, Qt::RightButton);
    EXPECT_DOUBLE_EQ(fader->Val, 1);
    EXPECT_DOUBLE_EQ(deck->pst()->filterfval, 1);
    EXPECT_TRUE(log.contains("Resetted"));
    EXPECT_EQ(log.first(), "downaction");
}

TEST_F(Faders, TheHandlesAreDrawnByTheValueWithTheFocusRingWhenFocused)
{
    const QRgb white = qRgb(255, 255, 255);
    for (double value : {1.0, 0.5, 0.0}) {
        SCOPED_TRACE(value);
        auto v = place<Volume>(value);
        auto f = place<Filter>(value);
        // The drawn volume handle is 32 rows high, about its grab band, but the filter's is 14
        // rows although it can be grabbed up to 26 below its top.
        EXPECT_EQ(boxNot(drawn(*v), white), QRect(0, int(v->ValueToPixel()), 62, 32));
        EXPECT_EQ(boxNot(drawn(*f), white), QRect(0, int(f->ValueToPixel()), 21, 14));
        EXPECT_EQ(countOf(drawn(*v), textColour), 0);
        v->HasFocus = true;
        f->HasFocus = true;
        EXPECT_GT(countOf(drawn(*v), textColour), 200) << "the focus ring";
        EXPECT_GT(countOf(drawn(*f), textColour), 100);
        EXPECT_FALSE(v->ContentChanged()) << "drawn as it is";
        // Each pass needs a value other than the one just drawn, hence 0.9 when the handle already
        // stands at 1.
        v->Val = value == 1 ? 0.9 : 1;
        EXPECT_TRUE(v->ContentChanged());
        // With forcechange set the fader still counts as changed right after being drawn.
        f->forcechange = true;
        drawn(*f);
        EXPECT_TRUE(f->ContentChanged());
    }

    // The record: volume at 0.25 focused and at 1, filter at 0.5 and
    // focused at 0.
    mainCanvas(200, 190);
    const auto add = [&](const Ref<LiveControlsc>& c, double value, int left, bool focus) {
        c->Constructor();
        c->Val = value;
        c->s_AcceptFocus = true;
        canvas->adder(0, c, left, 20, false, false);
        if (focus)
            c->HasFocus = true;
    };
    add(New<Volume>(), 0.25, 10, true);
    add(New<Volume>(), 1, 82, false);
    add(New<Filter>(), 0.5, 154, false);
    const QImage first = canvasImage();
    // The first canvas is taken down before the focused filter gets one of its own; its picture
    // fills the record from x = 200.
    canvas->Destruct(0);
    canvas = nullptr;
    mainCanvas(60, 190);
    add(New<Filter>(), 0, 20, true);
    const QImage second = canvasImage();
    QImage record(260, 190, QImage::Format_RGB32);
    record.fill(0);
    for (int y = 0; y < 190; ++y)
        for (int x = 0; x < 260; ++x)
            record.setPixel(x, y, x < 200 ? first.pixel(x, y) : second.pixel(x - 200, y));
    EXPECT_TRUE(guitest::saveScreen("ui-values", "faders", record));
}

TEST_F(Faders, TheAlternativeDeckViewBindsItsFadersAndPitchSliderToItsDeck)
{
    auto deck = makeDeck();
    deck->Construct(QStringLiteral("deckalt"), 1);
    auto view = New<deckaltviewsc>();
    view->Constructor(0, 0, QString(), false);
    view->SetPlaExt(deck, 1, 0) /* no controls yet: the deck alone is bound */;
    EXPECT_EQ(deck->cont_bkalt.Get(), view);
    // The controls exist only from here on, so SetPlaExt has to run again to reach their pla1.
    view->vol = New<volumeslidersc>();
    view->filt = New<FilterSlidersc>();
    view->pit = New<pitchslidersc>();
    view->SetPlaExt(deck, 1, 0);
    EXPECT_EQ(view->vol->pla1, deck);
    EXPECT_EQ(view->filt->pla1, deck);
    EXPECT_EQ(view->pit->pla1, deck);
    EXPECT_EQ(view->pla, view->dpla) << "the view still shows its own player";
    view->vol->Valuev(0.4);
    EXPECT_DOUBLE_EQ(deck->pst()->volumeval, 0.4) << "the bound fader sets its deck";
    // Without a player the controls go back to dpla instead of being left with none.
    view->SetPlaExt(nullptr, 0, 0);
    EXPECT_EQ(view->vol->pla1, view->dpla) << "no player: back to the view's own";
    EXPECT_EQ(view->pit->pla1, view->dpla);
}
