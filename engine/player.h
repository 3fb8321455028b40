// The deck player. So far it holds what the effect chains hand it: the
// tempo-control lanes of its chains and the rate and tempo factors made of
// them.
#pragma once

class effChain;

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
    // The eight-band time-stretch unit attached to this deck was reset.
    void resettersB();

    float effParams[kEffectParams];
    // -1 = unset.
    float effRate = -1;
    float effTempo = -1;
    float baseEffRate = -1;
    float baseEffTempo = -1;
};
