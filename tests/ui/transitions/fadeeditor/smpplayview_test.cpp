// The transition sample panel built as the main window builds it, on the
// generated skin: its geometry and control names, the slot switch and
// length label answers, the fade knob law and its inverse, the wave
// picture's size, and a press refused while the transition view has an
// entry but shows no transition.
#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "platform/softlib.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transviewsc.h"

#include <cmath>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

class SamplePanel : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        // Set before the base fixture's SetUp and cleared after its TearDown, so the base runs
        // with the directory in place both times.
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        listdialogs::Fixture::SetUp();
        panel = New<smpmod::smpPlayViewsc>();
        panel->Constructor();
        panel->Construct();
        view = New<transViewsc>();
        // The wave gets its transition view by hand here; the tests then bind entries through
        // view->item.
        panel->wave->trv = view;
        savedMode = Globals::MixModeValue;
        // The mix mode is a global shared with other tests, so its old value is saved first and
        // put back in TearDown.
        Globals::MixModeValue = 2;
    }
    void TearDown() override
    {
        Globals::MixModeValue = savedMode;
        listdialogs::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }
    // Sends one event to the panel's handler under a control's name. In these tests kind 30 reads
    // the switch's caption, 2 presses it and 1 reads the label's text.
    Variant ask(const char* name, std::int64_t kind)
    {
        return panel->interfacEvents(QString::fromLatin1(name), Variant(std::int64_t(0)), kind, 0, nullptr, false,
                                     false);
    }
    Ref<smpmod::smpPlayViewsc> panel;
    Ref<transViewsc> view;
    std::int64_t savedMode = 0;
};

TEST_F(SamplePanel, ControlsSitWhereTheyAreMade)
{
    EXPECT_EQ(panel->wid, 1024);
    EXPECT_EQ(panel->hei, 68);
    const Ref<sc> wave = panel->wave;
    EXPECT_EQ(QRect(int(wave->lef), int(wave->topp), int(wave->wid), int(wave->hei)), QRect(3, 2, 906, 64));
    EXPECT_EQ(QRect(int(panel->lb->lef), int(panel->lb->topp), int(panel->lb->wid), int(panel->lb->hei)),
              QRect(913, 3, 104, 22));
    EXPECT_EQ(QPoint(int(panel->playb->lef), int(panel->playb->topp)), QPoint(964, 28));
    QStringList names;
    for (const Ref<fourmodebuttonRA>& b : panel->btn)
        names << b->s_name;
    EXPECT_EQ(names.mid(0, 5), (QStringList{"Ef", "1 F", "Deck", "Set L", "R"}));
    // Guards the index below: mid() accepts a short list, but btn[5] needs six entries. The play
    // button is the sixth, the same object as playb.
    ASSERT_EQ(panel->btn.size(), 6u);
    EXPECT_EQ(panel->btn[5], panel->playb);
}

TEST_F(SamplePanel, TheSlotSwitchNamesTheShownSample)
{
    EXPECT_EQ(ask("1 F", 30).StringValue(), "Sample 1");
    // The lower-case name must reach the same control as "1 F". The slot index counts from 0, so
    // sind 1 is shown as "Sample 2".
    ask("1 f", 2);
    EXPECT_EQ(panel->wave->sind, 1);
    EXPECT_EQ(ask("1 F", 30).StringValue(), "Sample 2");
    ask("1 F", 2);
    EXPECT_EQ(ask("1 F", 30).StringValue(), "Sample 1");
}

TEST_F(SamplePanel, TheLengthLabelShowsTheSlotsLength)
{
    EXPECT_EQ(ask("length", 1).StringValue(), "Len") << "no bound entry";
    const auto entry = New<plit>(New<Song>());
    view->item[0] = entry;
    // A slot needs both a sample entry and a length before the label shows a number.
    entry->smp[0] = New<plit>(New<Song>());
    struct Case {
        double length;
        const char* shown;
    };
    // At most two decimals are shown and trailing zeros are dropped; a length of 0 reads as "Off".
    for (const Case c : {Case{1.234, "1.23"}, Case{0, "Off"}, Case{2.5, "2.5"}}) {
        entry->smpPlay[0][1] = c.length;
        EXPECT_EQ(ask("length", 1).StringValue(), c.shown) << c.length;
    }
    // The length of 2.5 from the last case is still set, so only the missing entry can turn the
    // label to "Off".
    entry->smp[0] = nullptr;
    EXPECT_EQ(ask("length", 1).StringValue(), "Off") << "a length without a sample entry";
}

TEST(SampleFades, KnobLawAndItsInverse)
{
    struct Case {
        double knob, seconds;
    };
    // The numbers fit 30 * knob^1.66: half a turn gives 30 * 0.316 = 9.49 s. A negative knob value
    // is held at 0.
    for (const Case c : {Case{0, 0}, Case{0.5, 9.49}, Case{1, 30}, Case{-0.25, 0}})
        EXPECT_NEAR(smpmod::fadeFromKnob(c.knob), c.seconds, 0.005) << c.knob;
    struct Mark {
        double seconds, mark;
    };
    // Before the fade begins the mark stands at 0, past 30 s at 1.
    for (const Mark m : {Mark{7.5, 0.434}, Mark{0, 0}, Mark{30, 1}, Mark{45, 1}, Mark{-3, 0}}) {
        const double v = smpmod::knobFromFade(m.seconds);
        // A fractional power of a negative number is NaN, so -3 s has to be clamped before the
        // inverse takes its root.
        EXPECT_FALSE(std::isnan(v)) << m.seconds;
        EXPECT_NEAR(v, m.mark, 0.001) << m.seconds;
    }
}

TEST_F(SamplePanel, TheWavePictureFitsTheViewsWidth)
{
    smpmod::smpPlayWavesc& wave = *panel->wave;
    wave.CreateWavePocture();
    ASSERT_TRUE(wave.wavePocture[0]);
    // The picture is wider than the part drawn into: outw is 902 for a view 906 wide, while the
    // height matches the view's 64.
    EXPECT_EQ(wave.wavePocture[0]->width(), 937);
    EXPECT_EQ(wave.wavePocture[0]->height(), 64);
    EXPECT_EQ(wave.wavePocture[0]->outw, 902);
    EXPECT_EQ(wave.wavePocture[0]->heighthalf, 32);
    // A view wider than the standard buffer gets one of its own width.
    wave.wid = 3000;
    wave.CreateWavePocture();
    EXPECT_GE(wave.wavePocture[0]->kbuffersize, 3000 - 3);
}

TEST_F(SamplePanel, APressWithoutATransitionShownIsRefused)
{
    const auto entry = New<plit>(New<Song>());
    view->item[0] = entry;
    entry->smpPlay[0][0] = -1;
    ASSERT_FALSE(view->transiv);
    // The point lies well inside the 906 by 64 wave, so the refusal comes from the missing
    // transition and not from a miss.
    EXPECT_FALSE(panel->wave->MouseDown(400, 10, true));
    // Read through the const access, so the check does not use the mutable element access that an
    // edit would.
    EXPECT_EQ(std::as_const(entry->smpPlay)[0][1], 0) << "nothing edited";
}

} // namespace
