// A scripted platform movie player for the movie tests: its position,
// duration and playing state are what the test sets, its events come at
// once, and every seek is counted.
#pragma once

#include "base/settings/prefs.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "platform/gui/movieplayer.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace movietest {

class FakeMoviePlayer final : public platform::MoviePlayer {
public:
    void Load(const QString& path) override
    {
        loaded = path;
        position = 0;
        if (!path.isEmpty() && onOpen)
            onOpen();
    }
    void Play() override
    {
        if (playing)
            return;
        playing = true;
        if (onPlay)
            onPlay();
    }
    void Stop() override
    {
        if (!playing)
            return;
        playing = false;
        if (onStop)
            onStop();
    }
    bool IsPlaying() const override { return playing; }
    double Position() const override { return position; }
    void SetPosition(double seconds) override
    {
        position = seconds;
        ++seeks;
    }
    double Duration() const override { return loaded.isEmpty() ? 0 : duration; }
    void SetVolume(int value) override { volume = value; }

    QString loaded;
    bool playing = false;
    double position = 0;
    double duration = 200;
    int volume = -1;
    int seeks = 0;
};

// Installs the scripted player for every movie player made while it lives;
// `last` is the one made last.
class ScopedFakePlayers {
public:
    ScopedFakePlayers()
    {
        platform::SetMoviePlayerFactory([this] {
            auto player = std::make_unique<FakeMoviePlayer>();
            last = player.get();
            return std::unique_ptr<platform::MoviePlayer>(std::move(player));
        });
    }
    ~ScopedFakePlayers() { platform::SetMoviePlayerFactory(nullptr); }
    ScopedFakePlayers(const ScopedFakePlayers&) = delete;
    ScopedFakePlayers& operator=(const ScopedFakePlayers&) = delete;

    FakeMoviePlayer* last = nullptr;
};

// The movie tests' surroundings: a still clock, fresh settings and two
// decks of their own (the entries' start times keep their decks' states),
// and the scripted player; all put back afterwards.
class MovieFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.set(1e9);
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedDecks = mawra::pla;
        mawra::pla = {platform::New<ppla>(), platform::New<ppla>()};
    }
    void TearDown() override
    {
        mawra::pla = savedDecks;
        Globals::Prefs = savedPrefs;
    }

    platform::Ref<pprefs> savedPrefs;
    QList<platform::Ref<ppla>> savedDecks;
    platform::ManualClock clock;
    platform::ScopedClockSource clockSource{clock};
    ScopedFakePlayers players;
    FakeMoviePlayer* player = nullptr;
};

} // namespace movietest
