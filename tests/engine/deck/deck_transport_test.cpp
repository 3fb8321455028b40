// Transport of a deck player rendered offline: play, pause, cue, brake and
// the loop commands never click, and the reported position follows what was
// played.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conv_support.h"
#include "deck/player.h"
#include "deck/playeritem.h"
#include "deck_support.h"
#include "decode/conv.h"
#include "tempomode_params.h"
#include "test_rate.h"
#include "vorta.h"

namespace {

constexpr int kBlock = 512;

class DeckTransport : public ::testing::Test {
protected:
    void SetUp() override { setDeckGlobals(); }
};

} // namespace

// Every command at a block boundary, then a stretch of playing: no step of
// the output is larger than 1.5 times the largest step of the sine itself.
TEST_F(DeckTransport, CommandsNeverClick)
{
    for (bool ram : {true, false}) {
        // Decoded files are shared by name: one file per storage.
        std::vector<float> sine;
        const std::string path = sineFile(ram ? "transport-ram" : "transport-file", 441, 20, kRate, 0.5, &sine);
        const double sineStep = maxStep(sine);
        convs* reader = decodedReader(path, ram);
        ASSERT_NE(reader, nullptr);
        ASSERT_EQ(reader->decodedFile->usesRam.load(), ram ? 1 : 0);
        BC* deck = deckOn(reader);
        struct Step {
            const char* what;
            std::function<void()> command;
            double seconds;
            bool sounds;  // the stretch after the command is not silent
        };
        const Step steps[] = {
            {"play", [&] { player_controls_play(deck); }, 0.5, true},
            {"pause", [&] { player_controls_stop(deck); }, 0.4, false},
            {"play again", [&] { player_controls_play(deck); }, 0.5, true},
            {"cue while playing", [&] { player_controls(deck, 1, 5 * kRate + 123, -1, 0); }, 1.0, true},
            // The pause at the end of a slow-down fades at the slowest speed.
            {"brake to a stop", [&] { player_brake(deck, kRate / 2); }, 3.0, false},
            {"spin up", [&] { player_brake(deck, kRate / 2); }, 1.0, true},
            {"loop in", [&] { player_loopin(deck, player_state_positiondisplay(deck), 0, 22050, 0.1f); }, 2.0, true},
            {"halve", [&] { LoopHalve(deck, 2); }, 1.0, true},
            {"double", [&] { LoopDouble(deck, 2); }, 1.0, true},
            {"loop out", [&] { player_loopout(deck); }, 0.6, true},
            {"jump back", [&] { player_controls(deck, 1, 2 * kRate, -1, 0); }, 0.6, true},
            {"pause at the end", [&] { player_controls_stop(deck); }, 0.4, false},
        };
        Rendered out;
        for (const Step& s : steps) {
            const size_t from = out.size();
            s.command();
            renderDeck(deck, static_cast<int>(s.seconds * kRate), out, kBlock);
            const std::string what = std::string(s.what) + (ram ? " (RAM)" : " (file)");
            EXPECT_LE(maxStep(out.left, from, out.size()), 1.5 * sineStep) << what;
            EXPECT_LE(maxStep(out.right, from, out.size()), 1.5 * sineStep) << what;
            const double tail = rms(out.left, out.size() - kRate / 10, out.size());
            if (s.sounds)
                EXPECT_GT(tail, 0.2) << what << ": plays";
            else
                EXPECT_LT(tail, 1e-4) << what << ": silent";
        }
        player_delete(deck);
        conv_delete(reader);
    }
}

// After a start at P and n rendered frames the position is P plus the file
// frames those n output frames stand for, within one block; a pause holds it.
TEST_F(DeckTransport, PositionsFollowWhatWasPlayed)
{
    const std::string paths[2] = {sineFile("positions-file", 441, 20, kRate), sineFile("positions-ram", 441, 20, kRate)};
    struct Case {
        int outputRate;
        float rate;
        bool ram;
    };
    const Case cases[] = {
        {44100, 1.0f, true}, {44100, 1.0f, false}, {48000, 1.0f, true}, {44100, 1.5f, true}, {48000, 0.7f, false},
    };
    for (const Case& c : cases) {
        convs* reader = decodedReader(paths[c.ram ? 1 : 0], c.ram);
        ASSERT_NE(reader, nullptr);
        BC* deck = deckOn(reader, c.outputRate);
        SetRate(deck, c.rate);  // paused: taken at once
        const int start = 3 * kRate;
        player_controls(deck, 1, start, -1, 0);
        Rendered out;
        const double perFrame = static_cast<double>(kRate) / c.outputRate * c.rate;
        const std::string what = std::to_string(c.outputRate) + " Hz at rate " + std::to_string(c.rate);
        int rendered = 0;
        for (int n = 0; n < 40; ++n) {
            renderDeck(deck, kBlock, out, kBlock);
            rendered += kBlock;
            EXPECT_NEAR(player_state_positiondisplay(deck), start + rendered * perFrame, kBlock) << what;
        }
        player_controls_stop(deck);
        const int paused = player_state_positiondisplay(deck);
        EXPECT_NEAR(paused, start + rendered * perFrame, kBlock) << what;
        renderDeck(deck, kRate / 2, out, kBlock);
        EXPECT_EQ(player_state_positiondisplay(deck), paused) << what << ": a pause holds the position";
        player_delete(deck);
        conv_delete(reader);
    }
}

// A loop repeats within its bounds; a halve request whose end lies behind
// the position waits until the position is back inside.
TEST_F(DeckTransport, LoopsRepeatWithinTheirBounds)
{
    const std::string path = sineFile("loops", 441, 20, kRate);
    convs* reader = decodedReader(path);
    BC* deck = deckOn(reader);
    player_controls(deck, 1, kRate, -1, 0);
    Rendered out;
    renderDeck(deck, kRate / 4, out);
    const int start = kRate + kRate / 8, length = kRate / 2;
    player_loopin(deck, start, 0, static_cast<float>(length), 0.1f);
    EXPECT_TRUE(player_state_loopactive(deck));
    int repeats = 0, last = player_state_positiondisplay(deck);
    for (int n = 0; n < 200; ++n) {
        renderDeck(deck, kBlock, out);
        const int p = player_state_positiondisplay(deck);
        EXPECT_GE(p, start - kBlock);
        EXPECT_LE(p, start + length + kBlock);
        if (p < last)
            ++repeats;
        last = p;
    }
    EXPECT_GE(repeats, 3) << "200 blocks hold four loops";

    // Halving: wait for the position to pass the middle, then ask.
    while (player_state_positiondisplay(deck) < start + length * 3 / 4)
        renderDeck(deck, kBlock, out);
    LoopHalve(deck, 2);
    renderDeck(deck, kBlock, out);
    EXPECT_EQ(GetLoopLength(deck), length) << "the shortened end lies behind the position";
    while (GetLoopLength(deck) == length)
        renderDeck(deck, kBlock, out);
    EXPECT_EQ(GetLoopLength(deck), length / 2);
    EXPECT_LE(player_state_positiondisplay(deck), start + length / 2 + kBlock);

    // A loop that starts at the file's first frame repeats as well.
    player_loopout(deck);
    player_controls(deck, 1, 0, -1, 0);
    renderDeck(deck, kRate / 2, out);
    player_loopin(deck, 0, 1, static_cast<float>(kRate / 4), 0.1f);
    for (int n = 0; n < 100; ++n) {
        renderDeck(deck, kBlock, out);
        EXPECT_LE(player_state_positiondisplay(deck), kRate / 4 + kRate / 4 / 2 + kBlock);
    }
    player_delete(deck);
    conv_delete(reader);
}

// With tempo on in the time-domain mode the deck moves through its file 1.25
// times as fast while the tone keeps its pitch; switching tempo on while it
// plays crossfades without a click.
TEST_F(DeckTransport, TempoChangesTheSpeedAndKeepsThePitch)
{
    std::vector<float> sine;
    const std::string path = sineFile("tempo", 441, 20, kRate, 0.5, &sine);
    convs* reader = decodedReader(path);
    ASSERT_NE(reader, nullptr);
    BC* deck = deckOn(reader);
    // The mode's factory parameters, sent as the application sends them.
    const stretch::ModeParameters p = stretch::hougTDDefaults();
    for (size_t i = 0; i < p.ints[0].size(); ++i)
        BC_tempoMode_setParamI(deck, 0, 0, static_cast<int>(i), p.ints[0][i]);
    BC_tempoMode_setParamI(deck, 0, 0, 19, 1);
    for (size_t i = 0; i < p.floats[0].size(); ++i)
        BC_tempoMode_setParamF(deck, 0, 0, static_cast<int>(i), p.floats[0][i]);
    BC_setIVal(deck, 0, 0, p.mode);
    player_controls(deck, 1, kRate, -1, 0);
    Rendered out;
    renderDeck(deck, kRate / 2, out);
    SetTempo(deck, true, 1.25f, 0);
    renderDeck(deck, kRate, out);  // the crossover and the stretcher's start
    const int before = player_state_positiondisplay(deck);
    const size_t from = out.size();
    renderDeck(deck, 2 * kRate, out);
    const int after = player_state_positiondisplay(deck);
    EXPECT_NEAR((after - before) / (2.0 * kRate), 1.25, 0.02);
    EXPECT_NEAR(measurePitch(out.left.data() + from, static_cast<int>(out.size() - from), kRate), 441, 4.41);
    EXPECT_GT(rms(out.left, from, out.size()), 0.3);
    EXPECT_LE(maxStep(out.left, kRate / 2 - 512, out.size()), 1.5 * maxStep(sine));
    player_delete(deck);
    conv_delete(reader);
}
