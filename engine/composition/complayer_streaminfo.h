// The stream information of one composition layer: the reader of its
// decoded file and the numbered settings (equaliser, filter, gain, pan,
// volume, start, loop, tempo, rate, pitch, reverse, mono, time-stretch
// parameters) that the engine sends to the layer's player whenever it opens,
// cues or renders it. The application creates, fills and owns the record.
#pragma once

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

    double real[kParams] = {};
    int integer[kParams] = {};
    double bpm = 0;
    double tempoReal[kTempoRows][kTempoReals] = {};
    int tempoInt[kTempoRows][kTempoInts] = {};
    bool opened = false;
    convs* converter = nullptr;
    int outputRate = 44100;
    bool pitchAsRate = false;

private:
    double tv(double x) const;
    double tb(double x) const;
    double targetTempo() const;
    double targetRate() const;
};

// A player that has been opened on a file (it has play items).
bool clPlayerOpen(const BC* player);
