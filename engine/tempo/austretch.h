// The system time-pitch stretcher of tempo mode 0 (and of the sample pads):
// one time-pitch unit driven in 512-frame render steps, pulling its input
// through a render callback, with its start-up delay dropped from the output
// and rendered frames that did not fit into the caller's block held over for
// the next call.
//
// The start-up delay is measured once, by global_austretch_init, with a test
// signal through a temporary instance; every instance created or reset later
// drops that many frames. All calls of one instance come from one thread (for
// decks: the player's render path, inside the tempo-mode unit's pass).
#pragma once

// Fills both buffers (two channels, always) with `frames` frames of input.
using AURenderCallback = int (*)(void* context, unsigned frames, float** buffers);

struct AUStretch;

// The measured start-up delay in frames.
extern int austretch_startDelay;

void AUStretch_Detect(int sampleRate, int channels);
// A null context makes the instance its own callback context.
AUStretch* AUStretch_Create(int sampleRate, AURenderCallback callback, void* context, int blockFrames, int channels);
void AUStretch_Destroy(AUStretch* s);
void AUStretch_Reset(AUStretch* s);
// Writes `frames` stretched frames into each channel of out from `offset` on.
void AUStretch_Process(AUStretch* s, float** out, int frames, int offset);
// Input frames per output frame.
void AUStretch_SetTempo(AUStretch* s, float rate);
void AUStretch_SetPitch(AUStretch* s, float semitones);
// Input frames the instance has pulled that are not yet in what it handed
// out: its start-up delay and what it buffers.
int AUStretch_GetLatency(AUStretch* s);
// The measurement's callback: a falling saw of the instance's test period.
int MyAURenderCallackDetect(void* context, unsigned frames, float** buffers);
