// The "Reverb HC" processing object: one reverb model behind a numbered
// parameter interface, with the tail length the effect chain asks for.
#pragma once

class revmodel;

class fverb {
public:
    fverb(int channels, int sampleRate, int lfoMode);
    ~fverb();
    fverb(const fverb&) = delete;
    fverb& operator=(const fverb&) = delete;

    void setParam(int index, float value);
    // Reverb only into out: the input is copied there and processed in place.
    void process(float** in, float** out, int n);
    void processAS(float& left, float& right);
    void processM(float** in, float** out, int index, int wrap, int n);
    void reset();

    revmodel* model;
    float* oneSample[2] = {nullptr, nullptr};
    int channels;
    int hold = 0;
    // The modulated model reads and writes two channels; a mono stream
    // feeds it the same signal on both and takes the left result.
    float* monoRight = nullptr;
};

fverb* fverb_Create(int channels, int sampleRate, int lfoMode);
void fverb_Destroy(fverb* f);
void fverb_Reset(fverb* f);
void fverb_Process(fverb* f, float** in, float** out, int n);
void fverb_ProcessB(fverb* f, float** buf, int ignored, int n);
// Freeze on or off.
void fverb_SetHold(fverb* f, bool on);
void fverb_SetParameter(fverb* f, int index, float value);
// Frames the reverb keeps sounding after its input stops; 0 when dry.
int fverb_getTailTime(fverb* f);
