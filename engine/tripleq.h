// Three-band equaliser, as far as the sound system uses it: created and
// destroyed with the system, run on the main bus.
#pragma once

struct tripleq {
    void process(float** buffers, int frames);

    int sampleRate = 44100;
    int channels = 2;
};

tripleq* Createtripleq(int rate, int channels, bool forceBandSplit);
void Destructtripleq(tripleq* eq);
