// The on-screen deck binding on real deck panels, wave deck strips, mixer
// and master adjust panels: which player each slot shows in each mix mode,
// what the slot's panels and the players' back-references point at
// afterwards, and which deck manual mixing unloads when both slots show the
// same entry.
#include "deckstest.h"

using platform::New;
using platform::Ref;

namespace {

using deckstest::Deck;
class DeckBinding : public deckstest::Fixture {};

TEST_F(DeckBinding, EachModeBindsTheSlotsToItsPlayersAndTheDisplaysToItsEntries)
{
    ASSERT_TRUE(row(3));
    decks[0]->TheItem = row(2);
    decks[1]->TheItem = row(3);
    struct Case {
        const char* name;
        std::int64_t mode;
        bool manualView;
        std::int64_t navi;
        std::array<int, 2> shown; // 0, 1 decks A and B; 10, 11 the previews
        std::array<std::int64_t, 2> rows; // the list rows the displays show; -1 the deck's own entry
    };
    const Case cases[] = {
        {"manual", 0, false, 0, {0, 1}, {-1, -1}},
        {"manual, navigator moved", 0, false, 2, {0, 1}, {-1, -1}},
        {"automatic, deck B now playing", 2, false, 0, {1, 0}, {0, 1}},
        {"automatic, manual deck view", 2, true, 0, {0, 1}, {-1, -1}},
        {"automatic, third transition", 2, false, 2, {10, 11}, {2, 3}},
        {"automatic, manual view, third transition", 2, true, 2, {10, 11}, {2, 3}},
    };
    const auto player = [&](int code) -> Ref<ppla> { return code >= 10 ? previews[code - 10] : decks[code]; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::SetMixMode(true, c.mode);
        Globals::ismanualdeckview = c.manualView;
        Globals::NowPlaying = 1;
        Globals::otherdeck = 0;
        list->audioNavi = c.navi;
        decks[1]->IsHeadphonesValue = true;
        decks[0]->IsHeadphonesValue = false;
        mixer->mixercuebutton[0]->Value(false);
        mixer->mixercuebutton[1]->Value(false);
        window->UpdateArtRequests.clear();

        mawra::SetPlayerStateGUI(0);

        for (std::size_t s = 0; s < 2; ++s) {
            SCOPED_TRACE(s);
            const Ref<ppla> p = player(c.shown[s]);
            ASSERT_EQ(mawra::GuiPlayer(std::int64_t(s)), p);
            EXPECT_EQ(mawra::PlayerStateGUI[s], p->PlayerState());
            if (c.shown[s] < 10)
                EXPECT_EQ(mawra::PlayerStateGUI[s]->ap[1].Get(), Ref<ppla>(previews[s]));
            const Ref<::plit> entry = c.rows[s] < 0 ? p->TheItem : row(c.rows[s]);
            // The display shows the entry, or is off where there is none.
            const Ref<wavedeckdisplaysc> display = mawra::wavedeckbottom[s]->wavedeckdisplay;
            EXPECT_EQ(display->OffMode, !entry);
            if (entry)
                EXPECT_EQ(display->SongItem, entry);
            // The slot's panels show the player and the player knows them.
            const Ref<PlayerContainer> v = mawra::plaview[s];
            EXPECT_EQ(v->pla, p);
            EXPECT_EQ(mawra::horizontalwave[s]->pla, p);
            EXPECT_EQ(window->entwa[s]->pla, p);
            EXPECT_EQ(mawra::wavedeckbottom[s]->pla, p);
            EXPECT_EQ(mixer->deckbpm[s]->pla, p);
            EXPECT_EQ(mixer->filtermodecontrol[s]->pla, p);
            EXPECT_EQ(adjust->masterDeckBPM[s]->pla, p);
            EXPECT_EQ(playbackOptions::deckloopview[s]->pla.Get(), p);
            EXPECT_EQ(p->cont_bk, v);
            EXPECT_EQ(p->cont_bpmdisp, mixer->deckbpm[s]);
            EXPECT_EQ(p->cont_loop, playbackOptions::deckloopview[s]);
            EXPECT_EQ(p->cont_pitch, v->pitchslider);
            EXPECT_EQ(p->cont_tempo, v->tempocontroldisplay);
            EXPECT_EQ(p->lpp.Get(), v->lpp);
            EXPECT_EQ(v->tempocontroldisplay->ind, std::int64_t(s));
            EXPECT_EQ(v->wavefzoom->wave, mawra::horizontalwave[s]);
            EXPECT_EQ(v->wavefzoom->wave2control.Get(), mawra::plaview[1 - s]->wavefzoom);
            EXPECT_EQ(mawra::wavedeckbottom[s]->NWTwavefzoom->wave2control.Get(),
                      mawra::wavedeckbottom[1 - s]->NWTwavefzoom);
        }
        // The cue buttons follow the slots' decks, except for the previews.
        const bool previewsShown = c.shown[0] >= 10;
        EXPECT_EQ(mixer->mixercuebutton[0]->Value(), !previewsShown && c.shown[0] == 1);
        EXPECT_EQ(mixer->mixercuebutton[1]->Value(), !previewsShown && c.shown[1] == 1);
        EXPECT_EQ(window->UpdateArtRequests, (std::vector<std::int64_t>{0, 1, 2}));
    }
}

TEST_F(DeckBinding, TheMixerShowsTheSlotsStateAndAnEmptyDeckSwitchesItsDisplayOff)
{
    decks[1]->TheItem = row(1);
    const Ref<pplastate> state = decks[1]->PlayerState();
    state->gainval = 0.3;
    state->hival = 0.6;
    state->panval = 0.2;
    state->volumeval = 0.7;
    mawra::SetPlayerStateGUI(0);
    EXPECT_DOUBLE_EQ(mixer->gainknob[1]->value(), 0.3);
    EXPECT_DOUBLE_EQ(mixer->trebleknob[1]->value(), 0.6);
    EXPECT_DOUBLE_EQ(mixer->panknob[1]->value(), 0.2);
    EXPECT_DOUBLE_EQ(mixer->volumeslider[1]->value(), 0.7);
    EXPECT_EQ(mixer->volumeslider[1]->pla1, Ref<ppla>(decks[1]));
    EXPECT_EQ(decks[1]->cont_gain.Get(), Ref<sc>(mixer->gainknob[1]));
    // Deck A holds nothing: its slot shows its default state, display off.
    EXPECT_EQ(mawra::PlayerStateGUI[0], decks[0]->DefaultPlayerState);
    EXPECT_TRUE(mawra::wavedeckbottom[0]->wavedeckdisplay->OffMode);
    EXPECT_FALSE(mawra::wavedeckbottom[1]->wavedeckdisplay->OffMode);
}

TEST_F(DeckBinding, InManualMixingTheSameEntryOnBothDecksUnloadsOneDeck)
{
    struct Case {
        const char* name;
        std::int64_t mode;
        std::int64_t check;
        bool playingA;
        bool playingB;
        double crossfader;
        std::array<bool, 2> cleared;
    };
    const Case cases[] = {
        {"both stopped, crossfader in the middle", 0, 0, false, false, 0.5, {false, true}},
        {"both stopped, crossfader past the middle", 0, 0, false, false, 0.51, {true, false}},
        {"deck A plays", 0, 0, true, false, 0.9, {false, true}},
        {"deck B plays", 0, 0, false, true, 0.1, {true, false}},
        {"both play, crossfader left", 0, 0, true, true, 0.2, {false, true}},
        {"automatic mixing keeps both", 2, 0, false, false, 0.5, {false, false}},
        {"a non-zero argument keeps both", 0, 1, false, false, 0.5, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::SetMixMode(true, c.mode);
        Globals::ismanualdeckview = true;
        list->audioNavi = 0;
        const Ref<::plit> shared = row(0);
        decks[0]->TheItem = decks[1]->TheItem = shared;
        decks[0]->playing = c.playingA;
        decks[1]->playing = c.playingB;
        mawra::crossfaderslider_value = c.crossfader;

        mawra::SetPlayerStateGUI(c.check);

        EXPECT_EQ(mawra::PlayerStateGUI[0], mawra::PlayerStateGUI[1]);
        // Slot 1's writes win; an unload afterwards hands the shared entry's
        // state to the deck it unloads.
        if (!c.cleared[0] && !c.cleared[1]) {
            EXPECT_EQ(mawra::GuiPlayer(0), Ref<ppla>(decks[1])) << "slot 1's writes win";
        }
        // The unload lets go of the deck's entry.
        EXPECT_EQ(decks[0]->TheItem == nullptr, c.cleared[0]);
        EXPECT_EQ(decks[1]->TheItem == nullptr, c.cleared[1]);
    }
}

TEST_F(DeckBinding, ANewNowPlayingDeckIsRememberedAndBeforeTheWindowIsBuiltNothingIsBound)
{
    Globals::SetMixMode(true, 2);
    Globals::NowPlaying = 1;
    Globals::otherdeck = 0;
    window->lastnowplaying = 0;
    const std::int64_t layouts = maw::UpdUICount;
    mawra::SetPlayerStateGUI(0);
    // The tab shows no per-deck effects: no relayout, the change is kept.
    EXPECT_EQ(window->lastnowplaying, 1);
    EXPECT_EQ(maw::UpdUICount, layouts);
    EXPECT_EQ(transEff->reloads, 1);
    EXPECT_EQ(Module2::tempoModifierView->plap, mawra::GuiPlayer(0));

    window->Constructed = false;
    Globals::NowPlaying = 0;
    Globals::otherdeck = 1;
    mawra::SetPlayerStateGUI(0);
    EXPECT_EQ(mawra::GuiPlayer(0), Ref<ppla>(decks[1]));
    EXPECT_EQ(transEff->reloads, 1);
}

} // namespace
