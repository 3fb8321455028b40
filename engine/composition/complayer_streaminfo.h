// The stream information of one composition layer: the reader of its
// decoded file and the numbered settings (equaliser, filter, gain, pan,
// volume, start, loop, tempo, rate, pitch, reverse, mono, time-stretch
// parameters) that the engine sends to the layer's player whenever it opens,
// cues or renders it. The application creates, fills and owns the record.
#pragma once

#include "core/relaxed.h"

class BC;
struct compLayer;
struct convs;

struct clStreamInfo {
    static constexpr int kParams = 100;
    static constexpr int kTempoRows = 4;
    static constexpr int kTempoReals = 99;
    static constexpr int kTempoInts = 21;

    clStreamInfo();

    void setInt(int index, int value);
    void setDouble(int index, double value);
    void BPMSet(double x);

    // Opens the player on the converter (the composition's tempo pool gives
    // its unit) and sends everything; false without player, converter or
    // decoded file.
    bool openFile(BC* player, int half, int ignored, compLayer* composition);
    // Sends every parameter; mode 2 (just opened) also positions the player
    // and sets up its loop.
    void setValues(BC* player, int mode, int ignored);
    void setValues_TRP(BC* player, int ignored);
    // A time-stretch type that changed since the player was opened, given to
    // it off the audio thread (a new type builds a new stretcher).
    void applyTempoMode(BC* player) const;
    int write();
    void timer();
    bool tempomode_haspitch() const;

    // The application writes the parameters while the mixer reads them, and
    // both halves of a part (their players on two threads) share the record:
    // each value is read and written on its own.
    Relaxed<double> real[kParams];
    Relaxed<int> integer[kParams];
    Relaxed<double> bpm = 0;
    Relaxed<double> tempoReal[kTempoRows][kTempoReals];
    Relaxed<int> tempoInt[kTempoRows][kTempoInts];
    Relaxed<bool> opened = false;
    convs* converter = nullptr;
    Relaxed<int> outputRate = 44100;
    Relaxed<bool> pitchAsRate = false;

private:
    double tv(double x) const;
    double tb(double x) const;
    double targetTempo() const;
    double targetRate() const;
};

// A player that has been opened on a file (it has play items).
bool clPlayerOpen(const BC* player);
