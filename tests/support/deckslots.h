// Binds the on-screen slots to main decks the way the deck binding does, for
// tests that need a slot to show a given deck: each slot takes its deck's
// state, with the deck as the state's GUI player.
#pragma once

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/checked.h"
#include "model/transitions/mixsettings.h"
#include "ui/registry/mawra.h"

#include <array>
#include <cstdint>
#include <functional>

namespace guitest {

inline void showDecks(std::int64_t left, std::int64_t right)
{
    const std::int64_t decks[2]{left, right};
    for (std::size_t slot = 0; slot < 2; ++slot) {
        const platform::Ref<ppla> deck = decks[slot] < mawra::pla.size() ? mawra::pla[qsizetype(decks[slot])] : nullptr;
        platform::Ref<pplastate> state = deck ? deck->PlayerState() : nullptr;
        if (deck && !state) {
            deck->DefaultPlayerState = platform::New<pplastate>();
            state = deck->PlayerState();
        }
        if (state)
            state->ap[0] = deck;
        mawra::PlayerStateGUI[slot] = state;
    }
}

// For its lifetime, the automatic mix with deck B now playing and the manual
// deck view off: slot 0 shows deck B and slot 1 deck A, and TrueIndex and
// TrueIndexBack swap with them. The mix set-up and the slots come back after.
class SwappedDecks {
public:
    SwappedDecks()
        : mode_(Globals::MixModeValue), now_(Globals::NowPlaying), other_(Globals::otherdeck),
          view_(Globals::ismanualdeckview), slots_(mawra::PlayerStateGUI)
    {
        Globals::MixModeValue = 2;
        Globals::NowPlaying = 1;
        Globals::otherdeck = 0;
        Globals::ismanualdeckview = false;
        showDecks(1, 0);
    }
    ~SwappedDecks()
    {
        Globals::MixModeValue = mode_;
        Globals::NowPlaying = now_;
        Globals::otherdeck = other_;
        Globals::ismanualdeckview = view_;
        mawra::PlayerStateGUI = slots_;
    }
    SwappedDecks(const SwappedDecks&) = delete;
    SwappedDecks& operator=(const SwappedDecks&) = delete;

private:
    std::int64_t mode_, now_, other_;
    bool view_;
    std::array<platform::Ref<pplastate>, 2> slots_;
};

// Decks of a test's own class in place of main decks 0 and 1 of the
// constructed window, bound to slots 0 and 1 as the deck binding does;
// restore puts the window's own decks back and binds them again.
template <class Deck>
class MainDecks {
public:
    // prepare, when given, finishes each new deck before it takes its place.
    void install(const std::function<void(Deck&)>& prepare = {})
    {
        originalDecks_ = {mawra::pla[0], mawra::pla[1]};
        originalSlots_ = mawra::PlayerStateGUI;
        for (std::size_t d = 0; d < 2; ++d) {
            decks[d] = platform::New<Deck>();
            decks[d]->indd = std::int64_t(d);
            decks[d]->Construct(QStringLiteral("main"), std::int64_t(d));
            decks[d]->index = std::int64_t(d);
            decks[d]->DefaultPlayerState = platform::New<pplastate>();
            if (prepare)
                prepare(*decks[d]);
            mawra::pla[qsizetype(d)] = decks[d];
        }
        showDecks(0, 1);
        mawra::SetPlayerStateGUI(0);
    }
    void restore()
    {
        if (!originalDecks_[0])
            return;
        mawra::pla[0] = originalDecks_[0];
        mawra::pla[1] = originalDecks_[1];
        mawra::PlayerStateGUI = originalSlots_;
        mawra::SetPlayerStateGUI(0);
        originalDecks_ = {};
        for (auto& deck : decks)
            if (deck) {
                deck->DefaultPlayerState = nullptr;
                deck = nullptr;
            }
    }
    std::array<platform::Ref<Deck>, 2> decks;

private:
    std::array<platform::Ref<ppla>, 2> originalDecks_;
    std::array<platform::Ref<pplastate>, 2> originalSlots_;
};

} // namespace guitest
