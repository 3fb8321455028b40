// A composition layer as the sound system sees it: a composition player the
// sound system fills, decodes ahead and mixes (up to three per system, set
// with SC_setCompLayers). A layer with no parts plays nothing.
#pragma once

class clPart;

struct compLayer {
    // Refills the read-ahead of the layer's players; 1 when it did work.
    int fill();
    // Decodes ahead for the layer's players; non-zero when it did work.
    int write();
    // With a null part: whether any part of the layer plays.
    bool isPlayingAny(clPart* part);
    // Renders the layer's block and adds it into the buses; the main form
    // (headphoneForm false) first ducks the buses with the layer's gain ramp.
    void outputn(float** buses, int frames, bool headphoneForm);

    // When set, the layer is not mixed into the headphone bus.
    unsigned char mainOnly = 0;
};

// The composition's vocoder; non-zero enabled count while it is in use.
// Decks C and D can feed it instead of the main bus: a set of inputs is
// begun, each input block added, and the vocoder's output pasted into the
// bus once the set is complete. Until compositions vocode, it takes the
// inputs and pastes nothing.
struct compVocoder {
    void addInputs_Begin(int unused);
    void addInput(float** buffers, int frames, int offset);
    void outputPaste(float** bus, int offset);

    int enabledCount = 0;
};
