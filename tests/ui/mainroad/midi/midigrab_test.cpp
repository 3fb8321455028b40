// A controller's faders on the laid-out window: the mixer shows where the
// MIDI messages put its crossfader and deck faders. Grabs to
// build/screens/ui-main-road/.
#include "tests/support/guiapp.h"
#include "tests/ui/layout/pass/passtest.h"

#include "input/keys/idletimer.h"
#include "base/values/midiproperty.h"
#include "input/zembriomidi.h"
#include "model/bridge/pmidimodule.h"
#include "platform/dictionary.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/mixer/cfmixersc.h"

#include <gtest/gtest.h>

#include <QTest>

using platform::New;
using platform::Ref;

namespace {

// Sends scripted controller messages through the window's MIDI poll and checks the outcome twice,
// in the sliders' values and in the drawn pixels. The fixture puts in an empty mapping dictionary,
// which map() fills; send() queues messages and the MIDI timer's action consumes them.
// mixerImage() then redraws and cuts out the mixer, so that a grab taken before the second round
// of messages can be compared with one taken after it. SendToIndex has to be 1 by then, so that
// input goes to the main window.
const QString label = QStringLiteral("ui-main-road");

class MidiOnScreen : public passtest::Fixture {
protected:
    void SetUp() override
    {
        passtest::Fixture::SetUp();
        savedSendTo = pMidiModule::SendToIndex;
        savedMappings = midiMod::mididict_user;
        // The mappings and SendToIndex are static and outlive the test, so TearDown() puts both
        // back before the base fixture takes the window down.
        midiMod::mididict_user = New<platform::Dictionary>();
    }
    void TearDown() override
    {
        midiMod::mididict_user = savedMappings;
        pMidiModule::SendToIndex = savedSendTo;
        passtest::Fixture::TearDown();
    }
    void map(const QString& action, std::int64_t control)
    {
        midiMod::mididict_user->SetValue(
            platform::Variant(action),
            platform::Variant(New<MidiProperty>(New<MidiMessage>(control, 176, 0, 0), MidiType::Control)));
    }
    void send(std::int64_t control, std::int64_t value)
    {
        auto message = New<MidiMessage>(control, 176, 0, value);
        // -1 stands for no open input device, which fits the mappings of map(), as they name none.
        message->deviceind = -1;
        main->MidiInput->AddToQueue(message);
    }
    // The mixer panel as the canvas shows it.
    QImage mixerImage()
    {
        // The canvas holds the last drawing, so it is redrawn before the cut. QImage::copy() gives
        // pixels of its own, which keeps the first grab unchanged when the window draws again.
        main->interf->DrawAll(nullptr, false, 0);
        const Ref<sc> mixer = mawra::cfmixerp;
        return main->interf->dbpv->pv->image().copy(int(mixer->lef), int(mixer->topp), int(mixer->wid),
                                                     int(mixer->hei));
    }

    std::int64_t savedSendTo = 0;
    Ref<platform::Dictionary> savedMappings;
};

TEST_F(MidiOnScreen, TheMixerShowsTheFadersWhereTheControllerPutThem)
{
    onScreen(1280, 800);
    buildWindow(1280, 800);
    factoryTabs(QStringLiteral("Manual"));
    start();
    const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    ASSERT_TRUE(mixer->s_Visibleget());
    pMidiModule::SendToIndex = 1;
    map(QStringLiteral("crossfader"), 1);
    map(QStringLiteral("Deck Left: volume"), 2);
    map(QStringLiteral("Deck Right: volume"), 3);
    // 64 of 127 puts the crossfader near its middle, with room to travel to its end. Both deck
    // faders start at the top: the left one can then drop, and the right one, sent nothing more,
    // is the unchanged reference.
    send(1, 64);
    send(2, 127);
    send(3, 127);
    main->MIDITIMER->DoAction();
    const QImage before = mixerImage();
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(guitest::saveScreen(label, QStringLiteral("midi-mixer-before"), before));

    send(1, 127);
    send(2, 0);
    main->MIDITIMER->DoAction();
    EXPECT_DOUBLE_EQ(mixer->crossfaderslider->value(), 1.0);
    EXPECT_DOUBLE_EQ(mixer->volumeslider[0]->value(), 0.0);
    EXPECT_DOUBLE_EQ(mixer->volumeslider[1]->value(), 1.0);
    const QImage after = mixerImage();
    EXPECT_TRUE(guitest::saveScreen(label, QStringLiteral("midi-mixer-after"), after));

    // The crossfader's knob and the left fader moved on screen; the right
    // fader, which stayed, looks as it did.
    const auto changedIn = [&](const Ref<sc>& control) {
        // The mixer's controls stand in the mixer's own coordinates.
        const int x0 = int(control->lef), y0 = int(control->topp);
        // Counts differing pixels, each comparison adding 0 or 1. Both grabs begin at the mixer's
        // corner, so the control's own position indexes them directly.
        int changed = 0;
        for (int y = y0; y < y0 + int(control->hei); ++y)
            for (int x = x0; x < x0 + int(control->wid); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
        return changed;
    };
    EXPECT_GT(changedIn(mixer->crossfaderslider), 20);
    EXPECT_GT(changedIn(mixer->volumeslider[0]), 20);
    EXPECT_EQ(changedIn(mixer->volumeslider[1]), 0);
}

} // namespace
