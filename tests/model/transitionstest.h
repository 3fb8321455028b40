// Helpers of the deck-state and transition tests: a fresh model with no fade
// templates, no decks and manual mixing; decks that count what they are told;
// decoders whose bounds a test sets; and a main song list of entries.
#pragma once

#include "base/globals/globalsettings.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/transitionrotation.h"
#include "model/transitions/ttransi.h"
#include "tests/model/modeltest.h"
#include "tests/support/deckslots.h"
#include "model/decks/mainadjustmodule.h"
#include "model/lists/plitlivie.h"
#include "model/decks/mawradecks.h"

#include <QHash>

#include <string>
#include <vector>

// A deck that plays nothing but counts what it is asked to do.
class CountingDeck : public ppla {
public:
    bool IsPlaying() override { return playing; }
    bool HasContent() override { return content; }
    double Position(std::int64_t) override { return Positionval; }
    bool state_loopactive() override { return loopRunning; }
    void Cue(bool, std::int64_t, std::int64_t) override { ++cues; }
    void Rate() override { ++rates; }
    void UpdateEq(bool) override { told.push_back("eq"); }
    void UpdateFilter() override { told.push_back("filter"); }
    void UpdateGain(std::int64_t) override { told.push_back("gain"); }
    void UpdatePan(bool) override { told.push_back("pan"); }
    void Volume() override { told.push_back("volume"); }
    void UpdateAutogain() override { ++autogains; }
    void tempoModeUpdate() override { ++tempoModeUpdates; }

    bool playing = false;
    bool content = false;
    double Positionval = 0;
    bool loopRunning = false;
    int cues = 0;
    int rates = 0;
    int autogains = 0;
    int tempoModeUpdates = 0;
    std::vector<std::string> told;
};

// The decoded bounds of one file, as a test sets them.
// A decoder instance without an engine reader, so that the transition view
// takes it as an entry's decoder too.
class FakeDecoder : public pconv {
public:
    FakeDecoder() : pconv(nullptr, nullptr) { nodelet = 1; }
    bool Done() override { return done; }
    double Duration() override { return duration; }
    // The detected end: `end`, or `hardEnd` when the strict end is asked.
    double getend(const platform::Ref<decoderBounds>&, const platform::Ref<fadtem>&, double, bool strict,
                  const platform::Ref<plit>&, bool gapped, double) override
    {
        if (!strict)
            lastEndGapped = gapped;
        return strict ? hardEnd : end;
    }
    double getstart(double, bool gapped) override
    {
        ++startSearches;
        return gapped ? gappedStart : start;
    }

    bool done = true;
    double duration = 0;
    double end = 0;
    double hardEnd = 0;
    double start = 0;
    double gappedStart = 0;
    // Whether the last search of the (not strict) end counted a gap.
    bool lastEndGapped = false;
    int startSearches = 0;
};

class TransitionTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        MoreGlobals::fadtemlist.clear();
        MoreGlobals::DefaultFadeval = nullptr;
        TransitionRotationmodule::IsTransitionRotation = false;
        TransitionRotationmodule::TransitionRotationArray.clear();
        TransitionRotationmodule::TransitionRotationIndex = 0;
        Globals::MixModeValue = 0;
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        Globals::BPMDetectionDecimal = 1;
        mainadjustmodule::tempo_enabled = 0;
        filemod::SetpconvSource([this](const platform::Ref<plit>& entry, bool) -> platform::Ref<decoderBounds> {
            return decoders.value(entry.get());
        });
    }
    void TearDown() override
    {
        filemod::SetpconvSource(nullptr);
        mawra::transitionpreview = {};
        MoreGlobals::fadtemlist.clear();
        MoreGlobals::DefaultFadeval = nullptr;
        ModelTest::TearDown();
    }

    // A new entry of its own song, with that library identity and the
    // song's action (0 music, 1 "Pause Playlist", 2 a text row, 3 to 5 fade
    // outs).
    platform::Ref<plit> track(std::int64_t id, std::int64_t action = 0)
    {
        platform::Ref<plit> made = entry(QStringLiteral("track %1").arg(id), QStringLiteral("/music/%1.wav").arg(id));
        made->oso->LibraryUniqueID = id;
        made->oso->Action = action;
        return made;
    }
    // The entry's decoder, decoded, of that duration.
    platform::Ref<FakeDecoder> decoded(const platform::Ref<plit>& item, double duration)
    {
        auto decoder = platform::New<FakeDecoder>();
        decoder->duration = duration;
        decoder->end = duration;
        decoder->hardEnd = duration;
        decoders.insert(item.get(), decoder);
        return decoder;
    }
    // Two counting decks as the main decks A and B.
    void mainDecks()
    {
        deckA = platform::New<CountingDeck>();
        deckB = platform::New<CountingDeck>();
        deckA->DefaultPlayerState = platform::New<pplastate>(deckA);
        deckB->DefaultPlayerState = platform::New<pplastate>(deckB);
        mawra::pla = {deckA, deckB};
        guitest::showDecks(0, 1);
    }
    // A template of the simple form.
    static platform::Ref<fadtem> templ(const QString& name, std::int64_t fadeInMS, std::int64_t fadeOutMS,
                                       std::int64_t offsetMS)
    {
        auto made = platform::New<fadtem>();
        made->name = name;
        made->FadeInMS = fadeInMS;
        made->FadeOutMS = fadeOutMS;
        made->OffsetMS = offsetMS;
        return made;
    }

    QHash<const plit*, platform::Ref<decoderBounds>> decoders;
    platform::Ref<CountingDeck> deckA;
    platform::Ref<CountingDeck> deckB;
};
