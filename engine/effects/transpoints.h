// Automation envelopes of effect parameters and the position record that
// carries an automation position through a transition or a composition part.
#pragma once

// One envelope: points (x, y) with x in 0..1 of the envelope's range and y a
// normalised parameter value.
class pointArr {
public:
    pointArr() = default;
    ~pointArr() { unalloc(); }
    pointArr(const pointArr&) = delete;
    pointArr& operator=(const pointArr&) = delete;

    // count = n; the arrays are reallocated only when their size changes.
    void alloc(int n);
    void setPoint(double x, double y, int index);
    void unalloc();
    // The envelope's value at pos (minus offset unless prev is given); prev is
    // the envelope this one continues, bridged across the gap between them.
    // -1 when the envelope is empty.
    double getValue(double pos, double offset, pointArr* prev, int mode);

    double* xs = nullptr;
    double* ys = nullptr;
    int count = 0;
    int allocated = 0;
    double rangeStart = 0;
    double rangeLength = 0;  // 0: the envelope is empty
    bool once = false;       // follows the one-shot position
};

// One row of envelopes, one per float parameter index.
class pointArrCont {
public:
    static constexpr int kEnvelopes = 100;
    pointArrCont() = default;
    ~pointArrCont();
    pointArrCont(const pointArrCont&) = delete;
    pointArrCont& operator=(const pointArrCont&) = delete;

    pointArr* envelopes[kEnvelopes] = {};
};

// Automation position: a looping position and a one-shot position, both 0..1.
class effContInStepsParams {
public:
    void pos_set(int frames);
    void pos_once_set(int frames);
    void findefl_from_pos(float x);
    void findefl_once_from_pos(float x);
    void reset() { looping = false; }

    int loopStart = 0;
    int loopLength = 0;
    int onceStart = 0;
    int onceLength = 0;
    double position = 0;
    double oncePosition = 0;
    bool looping = false;
    bool targetPass = false;  // values go to the end-of-step targets
};
