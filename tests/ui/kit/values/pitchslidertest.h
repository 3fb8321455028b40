// Shared pieces of the pitch slider tests: a deck without an engine whose
// applications of its tempo are recorded, a slider bound to it, and a
// fixture on the generated skin with a manual clock, injected modifier keys
// and the tempo settings back at their defaults.
#pragma once

#include "../host/inputtest.h"

#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/values/sliders/pitchslidersc.h"

#include <vector>

namespace pitchslidertest {

// A deck that plays nothing: whether it has a file is the test's to say;
// each application of its tempo records the bend it was made with.
class Deck : public ppla {
public:
    bool HasContent() override { return content; }
    void Rate() override { rates.push_back(temprateadjust); }
    bool content = true;
    std::vector<double> rates;
};

// A deck whose state is in tempo mode with the given range and no BPM, and
// a constructed slider bound to it.
struct Bound {
    platform::Ref<Deck> deck;
    platform::Ref<pitchslidersc> slider;
    pplastate& state() const { return *deck->pst(); }
};

inline Bound bound()
{
    Bound b;
    b.deck = platform::New<Deck>();
    b.deck->DefaultPlayerState = platform::New<pplastate>(b.deck);
    b.slider = platform::New<pitchslidersc>();
    b.slider->Constructor();
    b.slider->pla1 = b.deck;
    return b;
}

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        prefmo::equaltemposlowspeedup = false;
        prefmo::tempopercentdisplaymode = 1;
        Keyboard::SetInjectedModifiers(&keys);
    }
    void TearDown() override
    {
        Keyboard::SetInjectedModifiers(nullptr);
        prefmo::equaltemposlowspeedup = false;
        prefmo::tempopercentdisplaymode = 1;
        Globals::Prefs = savedPrefs;
        inputtest::Fixture::TearDown();
    }
    // The generated skin loaded, for tests that draw, with that display
    // text colour (skin colour 1, the focus rings').
    static void loadSkin(platform::Color displayText)
    {
        skintest::freshSkin();
        MoreGlobals::ListColors[1] = displayText;
        imageModul::UpdateSkin();
    }

    Keyboard::Modifiers keys;
    platform::Ref<pprefs> savedPrefs;
};

} // namespace pitchslidertest
