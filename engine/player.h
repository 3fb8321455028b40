// The deck player. So far it holds what the effect chains hand it (the
// tempo-control lanes of its chains and the rate and tempo factors made of
// them) and what the sound system calls on a player in a mixer slot; until
// it has play items, a player fills and decodes nothing and renders silence.
#pragma once

struct SC;
class effChain;
struct pplaSetting;
class tempoMode;

class BC {
public:
    static constexpr int kEffectParams = 99;

    BC();

    // Gathers the automation of the enabled "Tempo Con" effects of a chain:
    // parameters 10 to 39 go to effParams 0 to 29, parameters 1 to 9 combine
    // into rate, tempo and pitch factors. mode 1 applies the factors to the
    // base factors; otherwise `direct` sets the effect factors, else the base
    // factors. Changes nothing in the chain.
    void setEffParams(effChain* chain, int mode, bool direct);

    // One fill-thread step; true when it did any work.
    bool fill(bool flag);
    // One conversion step on the player's decoded file; true when it worked.
    bool write();
    // Delivers frames into dst[channel] + offset; returns the frames handled.
    int output(float** dst, unsigned frames, int offset, bool secondReader);
    // The sound system's pre-render latency, taken into the display position.
    void posLatencyBSet(SC* sc, int frames);
    // Tempo in BPM as the effects see it.
    double bpmr();
    // Display position in file frames.
    int state_positiondisplay();
    bool playing();
    bool paused();
    bool pausedDirect();
    // Hands an input block to a player that monitors or records the input.
    void micInputWrite(float** channels, int frames);
    // Whether the player's effect chains produced output in its last pass.
    bool effectsRan();
    // The application's handle of the decoded file behind the player's
    // reader (0 without a reader).
    int readerCallerHandle();

    // What the player's tempo-mode unit reads and moves.
    // Plain audio of the player: frames frames into dst[channel] + offset.
    void ReadInternal(float** dst, unsigned frames, int offset);
    // Play position in file frames.
    int getPosition();
    void controls(int play, int position, int itemLoop, int reverse, float fadeSeconds, bool lock, bool hardStop);
    // Moves the microphone read counter up to the write counter.
    void resettersB();
    // Finishes a pending crossfade of the play items at once.
    void resetToNext();
    tempoMode* activeTempoMode() { return tempomode; }

    pplaSetting* slotSettings = nullptr;
    // The player's tempo-mode unit (none yet).
    tempoMode* tempomode = nullptr;
    effChain* effChains[10] = {};
    int effChainCount = 0;
    int fileRate = 44100;
    int loopLength = 0;
    int bounceStop = 0;
    float automixOutputGain = 1;

    float effParams[kEffectParams];
    // -1 = unset.
    float effRate = -1;
    float effTempo = -1;
    float baseEffRate = -1;
    float baseEffTempo = -1;
};
