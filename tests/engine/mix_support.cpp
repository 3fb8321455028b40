/*
 * Provides the sources and the sound system that mixing tests run on. A tone is written as a WAV
 * under HOME, decoded whole by a reader and played by a deck on that reader. Rendering first tops
 * up the players found in the system's fillSlots, then runs the output step in the same thread, so
 * results do not depend on timing.
 */
#include "mix_support.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "conv_support.h"
#include "deck/player.h"
#include "deck_support.h"
#include "soundsystem_fixture.h"
#include "system/sys.h"
#include "vorta.h"

std::string toneFile(const std::string& name, double hz, double seconds, double amplitude, int impulseAt,
                     double phase, int rate)
{
    const int frames = static_cast<int>(seconds * rate);
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        double x = amplitude * std::sin(2 * M_PI * hz * i / rate + phase);
        if (i == impulseAt)
            x = 1;
        // Both channels get the same sample. The amplitude must stay within 1, where the scaled
        // value still fits 16 bits.
        pcm[2 * static_cast<size_t>(i)] = pcm[2 * static_cast<size_t>(i) + 1] =
            static_cast<int16_t>(std::lround(x * 32767));
    }
    const std::string path = std::string(std::getenv("HOME")) + "/" + name + ".wav";
    writeWav16(path, rate, 2, pcm);
    return path;
}

Deck deckOnFile(const std::string& path, int outputRate)
{
    Deck deck;
    deck.reader = decodedReader(path);
    if (deck.reader != nullptr)
        deck.player = deckOn(deck.reader, outputRate, conv_getsamplerate(deck.reader));
    return deck;
}

void deleteDeck(Deck& deck)
{
    // The player goes first because it was made on the reader.
    player_delete(deck.player);
    if (deck.reader != nullptr)
        conv_delete(deck.reader);
    deck = Deck{};
}

void plainMaster(SC* sc)
{
    SC_setInt(sc, 14, 0, 0);
    for (int bus = 0; bus < 2; ++bus)
        mbandlim_parami(static_cast<mbandlim*>(SC_getPtr(sc, bus)), 1, 0, 0);
}

SC* mixSystem(int cueChannel)
{
    SC* sc = systemWithoutStream(2, 0, cueChannel);
    sc->masterTarget = sc->masterGain = 1;
    plainMaster(sc);
    return sc;
}

void renderBlock(SC* sc, int frames)
{
    // Each player fills until it reports nothing more to do, with 32 rounds as the cap so that the
    // loop ends.
    for (BC* player : sc->fillSlots)
        if (player != nullptr)
            for (int i = 0; i < 32 && player->fill(false); ++i) {
            }
    sc->output(nullptr, static_cast<unsigned long>(frames));
}
