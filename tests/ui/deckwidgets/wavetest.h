// Helpers of the waveform view's tests: a view with the settings it reads
// put back afterwards, and a deck whose position, content and recording flag
// the test sets.
#pragma once

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/skin/progrophics.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

namespace wavetest {

// A deck answering the content and position the test gives it.
class Deck : public ppla {
public:
    bool HasContent() override { return content; }
    double Position(std::int64_t kind) override { return kind == 0 && position ? *position : ppla::Position(kind); }
    double OutputTempo() override { return tempo; }
    bool content = true;
    std::optional<double> position;
    double tempo = 1;
};

// A view that counts its immediate redraw requests.
class CountingWave : public wavec {
public:
    void Draw(const platform::Ref<GrophicsCustom>& context, bool a, bool b) override
    {
        if (!context)
            ++redraws;
        wavec::Draw(context, a, b);
    }
    int redraws = 0;
};

// Saves and restores what the view reads from the settings and globals, and
// runs the test on a manual clock.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        zoomPrefs = prefmo::deckzoom_dualpreference;
        guiZoom = ProGrophics::GUIzoom;
        range = {Globals::wavezoommin, Globals::wavezoommax};
        widerwaves = Globals::widerwaves;
        wsp1 = prefmo::wsp1;
        ProGrophics::GUIzoom = 1;
        Globals::wavezoommin = 1;
        Globals::wavezoommax = 200;
        Globals::widerwaves = false;
        prefmo::wsp1 = 48;
        prefmo::triplewavesubsetting(false);
        prefmo::triplewaveentiresetting(false);
        clockScope.emplace(clock);
    }
    void TearDown() override
    {
        clockScope.reset();
        prefmo::deckzoom_dualpreference = zoomPrefs;
        ProGrophics::GUIzoom = guiZoom;
        Globals::wavezoommin = range.first;
        Globals::wavezoommax = range.second;
        Globals::widerwaves = widerwaves;
        prefmo::wsp1 = wsp1;
        prefmo::triplewavesubsetting(false);
        prefmo::triplewaveentiresetting(false);
    }

    // A constructed view of that size.
    template <class View = CountingWave>
    platform::Ref<View> view(std::int64_t width = 404, std::int64_t height = 104)
    {
        auto v = platform::New<View>();
        v->Constructor();
        v->wid = width;
        v->hei = height;
        return v;
    }
    // A deck of that family, with an entry of a song.
    static platform::Ref<Deck> deck(const QString& family = QStringLiteral("main"))
    {
        auto d = platform::New<Deck>();
        d->Construct(family, 0);
        d->TheItem = platform::New<plit>(platform::New<Song>());
        return d;
    }

    platform::ManualClock clock;
    std::optional<platform::ScopedClockSource> clockScope;
    std::array<double, 2> zoomPrefs{};
    double guiZoom = 1;
    std::pair<std::int64_t, std::int64_t> range;
    bool widerwaves = false;
    std::int64_t wsp1 = 0;
};

} // namespace wavetest
