// Helpers of the auto-pause tests, against the recording stand-in
// engine: a loaded deck that plays and stands where the last command it sent
// the engine says (an engine that obeys at once, faded stops included),
// unless the test says where a playing deck has got to; a manual clock; the
// settings, the main window's players and mix mode put back afterwards.
#pragma once

#include "tests/model/decks/decktest.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <optional>
#include <string>

namespace autopausetest {

class Deck : public ppla {
public:
    bool IsPlaying() override
    {
        follow();
        return playing;
    }
    double Position(std::int64_t) override
    {
        follow();
        return position ? *position : standsAt;
    }
    using ppla::Position;

    // Where a playing deck has got to; nothing: where it was last sent.
    std::optional<double> position;
    bool playing = false;
    double standsAt = 0;

private:
    // Reads the deck's transport commands logged since the last look.
    void follow()
    {
        const std::vector<std::string> log = VortaStandin::calls({"player_controls"});
        if (seen > log.size())
            seen = 0;
        for (; seen < log.size(); ++seen) {
            const std::string& line = log[seen];
            if (line.starts_with("player_controls_play(")) {
                playing = true;
            } else if (line.starts_with("player_controls_stop(")) {
                playing = false;
            } else {
                // player_controls(handle, mode, frames, repeat, fade)
                std::vector<std::string> args;
                std::string rest = line.substr(line.find('(') + 1);
                rest.pop_back();
                for (std::size_t at; (at = rest.find(", ")) != std::string::npos; rest = rest.substr(at + 2))
                    args.push_back(rest.substr(0, at));
                args.push_back(rest);
                if (args.size() != 5)
                    continue;
                const int mode = std::stoi(args[1]);
                if (mode == 0 || mode == 1)
                    playing = mode == 1;
                standsAt = std::stod(args[2]) / samplerate;
                position.reset();
            }
        }
    }
    std::size_t seen = 0;
};

class Fixture : public DeckTest {
protected:
    void SetUp() override
    {
        DeckTest::SetUp();
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        manual.set(1e9);
        manualScope.emplace(manual);
        savedLaunched = app().Launched;
        savedMode = Globals::MixModeValue;
        savedPlaying = Globals::NowPlaying;
        savedOther = Globals::otherdeck;
        app().Launched = true;
        Globals::MixModeValue = 0;
    }
    void TearDown() override
    {
        for (const platform::Ref<Deck>& d : decks) {
            d->Reset(false);
            d->Destruct();
        }
        decks.clear();
        mawra::pla.clear();
        maw::PreviewPlayer = nullptr;
        mawra::editorplayer = nullptr;
        playbackOptions::deckaltview = {};
        app().Launched = savedLaunched;
        Globals::MixModeValue = savedMode;
        Globals::NowPlaying = savedPlaying;
        Globals::otherdeck = savedOther;
        manualScope.reset();
        DeckTest::TearDown();
    }

    // A deck with a 10 s entry loaded.
    platform::Ref<Deck> openDeck(std::int64_t id = 1)
    {
        auto deck = platform::New<Deck>();
        deck->Construct(QStringLiteral("main"), 0);
        const platform::Ref<plit> entry = entryWithFile(id);
        deck->OpenFile(platform::New<platform::FolderItem>(QStringLiteral("/x")), entry, nullptr);
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 10);
        decks.push_back(deck);
        EXPECT_TRUE(deck->HasContent());
        return deck;
    }
    void advanceSecs(double s) { manual.advance(s * 1e6); }

    platform::ManualClock manual;
    std::optional<platform::ScopedClockSource> manualScope;
    std::vector<platform::Ref<Deck>> decks;
    bool savedLaunched = false;
    std::int64_t savedMode = 0, savedPlaying = 0, savedOther = 1;
};

} // namespace autopausetest
