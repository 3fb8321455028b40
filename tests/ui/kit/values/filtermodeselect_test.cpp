// The filter mode selector of a deck through the host canvas: the half a
// press takes, a drag across the middle, what it sets and shows, and the
// frames of both halves.
#include "valuetest.h"
#include "tests/support/deckslots.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/kit/values/buttons/filtermodeselectsc.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"

using namespace valuetest;
using hosttest::at;
using platform::New;
using platform::Ref;

namespace {

// The selector works through globals: the preferences, the mixer, the two main decks with their
// slots, the tab and the crossfader value. SetUp saves each one before replacing it and TearDown
// puts it back, so tests that run later in the same process do not meet this fixture's decks or
// mixer. A global newly replaced here needs both halves.
class FilterModeSelect : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        deck = New<ppla>();
        deck->DefaultPlayerState = New<pplastate>();
        mixer = New<cfmixersc>();
        // The mixer gets a real crossfader slider because choosing a filter type applies the
        // crossfader again, and the last test works on this slider directly.
        mixer->crossfaderslider = New<crossfadersliderra>();
        mixer->crossfaderslider->s_name = QStringLiteral("crossfader");
        mixer->adder(0, mixer->crossfaderslider, 0, 0, true);
        savedMixer = mawra::cfmixerp;
        mawra::cfmixerp = mixer;
        // The mixer applies the crossfader to the two main decks.
        savedDecks = mawra::pla;
        savedTab = Globals::ctab;
        savedCrossfader = mawra::crossfaderslider_value;
        mawra::pla = {deck, New<ppla>()};
        // The second deck needs a player state too, since applying the crossfader reaches both
        // main decks.
        mawra::pla[1]->DefaultPlayerState = New<pplastate>();
        savedSlots = mawra::PlayerStateGUI;
        // The slots are saved on the line before because this call puts the two decks on show.
        guitest::showDecks(0, 1);
        Globals::ctab = New<TabClass>();
        Globals::ctab->Constructor(false);
        // A value off the middle gives the two sides different levels, 1 and 0.6, so a mix-up of
        // the sides or a crossfader put back to its middle would show.
        mawra::crossfaderslider_value = 0.3;
        mawra::ViewValueLabel.clear();
        mawra::ViewValueText.clear();
    }
    void TearDown() override
    {
        // The saved globals go back before the base fixture is taken down.
        mawra::cfmixerp = savedMixer;
        mawra::pla = savedDecks;
        mawra::PlayerStateGUI = savedSlots;
        Globals::ctab = savedTab;
        mawra::crossfaderslider_value = savedCrossfader;
        Globals::Prefs = savedPrefs;
        buttontest::Fixture::TearDown();
    }
    // The selector of the deck at (10, 10) on a canvas.
    Ref<FilterModeSelectsc> placed(bool rightSide = false)
    {
        makeCanvas(60, 60);
        auto s = New<FilterModeSelectsc>();
        s->Constructor();
        s->pla = deck;
        // The side decides which pair of button images is drawn; the press areas are tested on the
        // left one.
        s->RightSide = rightSide;
        canvas->adder(0, s, 10, 10, false, false);
        return s;
    }
    // 0 is low-pass and 1 is high-pass. The type is read from the deck, so the tests see what was
    // really set and not what the selector shows.
    std::int64_t type() const { return deck->DefaultPlayerState->filtertypeval; }

    Ref<ppla> deck;
    Ref<cfmixersc> mixer;
    Ref<sc> savedMixer;
    QList<Ref<ppla>> savedDecks;
    std::array<Ref<pplastate>, 2> savedSlots;
    Ref<TabClass> savedTab;
    double savedCrossfader = 0;
    Ref<pprefs> savedPrefs;
};

} // namespace

// The selector is 36 rows high and its frames meet at row 18, but a press on row 18 still takes
// low-pass; high-pass begins at 19.
TEST_F(FilterModeSelect, APressAtEighteenTakesLowPassAndAtNineteenHighPass)
{
    auto s = placed();
    EXPECT_EQ(s->wid, 21);
    EXPECT_EQ(s->hei, 36);
    QWidget* view = canvas->canvas();
    struct Case {
        int y;
        std::int64_t type;
        const char* shown;
    };
    // The deck starts at low-pass and the cases alternate, so every press has to change the type
    // and none passes on a value left by the one before.
    const Case cases[] = {{19, 1, "High pass"}, {18, 0, "Low pass"}, {29, 1, "High pass"}, {0, 0, "Low pass"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        clock.advanceTicks(60);
        // Set to values the crossfader does not give, so the levels checked below must come from
        // this press.
        AudioModule::crossfaderval = {-1, -1, -1};
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(20, 10 + c.y));
        EXPECT_EQ(type(), c.type);
        // While the button is held, down is the number of the pressed half, which equals the type
        // it sets.
        EXPECT_EQ(s->down, c.type);
        EXPECT_EQ(mawra::ViewValueLabel, "Filter Mode");
        EXPECT_EQ(mawra::ViewValueText, c.shown);
        EXPECT_DOUBLE_EQ(AudioModule::crossfaderval[0], 1) << "the crossfader is applied again";
        // 0.6 is twice the slider's 0.3. The expected number is rounded through float because the
        // level has only single precision; the plain double 0.6 differs from it by more than
        // EXPECT_DOUBLE_EQ allows.
        EXPECT_DOUBLE_EQ(AudioModule::crossfaderval[1], double(float(0.6))) << "at its own value";
        EXPECT_DOUBLE_EQ(mawra::crossfaderslider_value, 0.3);
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(20, 10 + c.y));
        // -1 means that neither half is held.
        EXPECT_EQ(s->down, -1);
    }
}

TEST_F(FilterModeSelect, ADragFromTheUpperHalfIntoTheLowerSwitchesWhileHeld)
{
    auto s = placed();
    QWidget* view = canvas->canvas();
    // The selector starts at y = 10 on the canvas, so 15 is its row 5, in the upper half, and 35
    // below is its row 25, in the lower.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_EQ(type(), 0);
    QTest::mouseMove(view, QPoint(20, 35));
    EXPECT_EQ(type(), 1);
    EXPECT_EQ(s->down, 1);
    EXPECT_EQ(mawra::ViewValueText, "High pass");
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(20, 35));
    EXPECT_EQ(type(), 1) << "the release keeps the type";
}

TEST_F(FilterModeSelect, EachHalfShowsItsFrameAndTheReleaseLeavesTheActiveOneLit)
{
    // Frame k of a strip: 0 off, 1 off held, 2 on, 3 on held.
    auto frameOf = [](const char* name, int k) {
        // The frames are stacked in one image, 21 x 18 each, so frame 2 is rows 36 to 53.
        return imageModul::giff(QString::fromLatin1(name))->pv->image().copy(0, 18 * k, 21, 18);
    };
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        auto s = placed(right);
        const char* lp = right ? "crightlpbutton" : "cleftlpbutton";
        const char* hp = right ? "crighthpbutton" : "clefthpbutton";
        // Draws the whole canvas again before grabbing, so the two pictures show the selector's
        // present state. The lower half starts at 28, which is 10 plus 18.
        auto halves = [&] {
            canvas->DrawAll(nullptr, false, 0);
            return std::pair{grab(canvas, 10, 10, 21, 18), grab(canvas, 10, 28, 21, 18)};
        };
        auto [upper, lower] = halves();
        EXPECT_EQ(upper, frameOf(lp, 2)) << "low-pass on";
        EXPECT_EQ(lower, frameOf(hp, 0));
        // Collects four states side by side, each 21 x 36 picture in a cell 25 wide, as the test
        // goes through them.
        QImage record(4 * 25, 40, QImage::Format_RGB32);
        record.fill(Qt::white);
        QPainter painter(&record);
        painter.drawImage(2, 2, grab(canvas, 10, 10, 21, 36));

        // Row 30 of the selector, in the lower half.
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(20, 40));
        std::tie(upper, lower) = halves();
        EXPECT_EQ(upper, frameOf(lp, 0));
        EXPECT_EQ(lower, frameOf(hp, 3)) << "high-pass on and held";
        painter.drawImage(27, 2, grab(canvas, 10, 10, 21, 36));

        // Still held, the pointer goes back to row 10: low-pass becomes the lit and held one.
        QTest::mouseMove(canvas->canvas(), QPoint(20, 20));
        std::tie(upper, lower) = halves();
        EXPECT_EQ(upper, frameOf(lp, 3));
        painter.drawImage(52, 2, grab(canvas, 10, 10, 21, 36));

        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(20, 20));
        std::tie(upper, lower) = halves();
        EXPECT_EQ(upper, frameOf(lp, 2)) << "released: lit, not held";
        EXPECT_EQ(lower, frameOf(hp, 0));
        EXPECT_FALSE(s->ContentChanged());
        // Written to the deck without going through the selector, which must notice the difference
        // from what it last drew.
        deck->DefaultPlayerState->filtertypeval = 1;
        EXPECT_TRUE(s->ContentChanged()) << "a type set elsewhere redraws";
        painter.drawImage(77, 2, grab(canvas, 10, 10, 21, 36));
        painter.end();
        save(right ? QStringLiteral("filterselect-right") : QStringLiteral("filterselect-left"),
             record.scaled(record.size() * 4));
        // The second pass starts over with its own canvas and with low-pass set; the type was left
        // at high-pass above, and the first check of the pass would fail with it.
        canvas->Destruct(0);
        canvas = nullptr;
        deck->DefaultPlayerState->filtertypeval = 0;
        clock.advanceTicks(60);
    }
}

TEST_F(FilterModeSelect, TheCrossfaderSliderHandsItsOwnerAValueWithinZeroToOne)
{
    const Ref<crossfadersliderra>& slider = mixer->crossfaderslider;
    // Each row holds the value given, the value read back with the limits on, and the value read
    // back with notbounds01 set: 1.7 becomes 1 in the first case and stays 1.7 in the second,
    // while 0.4 is the same in both.
    for (const auto& [given, stored, unbounded] :
         {std::tuple{1.7, 1.0, 1.7}, std::tuple{-0.2, 0.0, -0.2}, std::tuple{0.4, 0.4, 0.4}}) {
        slider->notbounds01 = false;
        slider->value(given);
        EXPECT_DOUBLE_EQ(slider->value(), stored) << given;
        slider->notbounds01 = true;
        slider->value(given);
        EXPECT_DOUBLE_EQ(slider->value(), unbounded) << given;
    }
}
