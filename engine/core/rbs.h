// Small conversions on sample buffers used inside the engine.
#pragma once

// Frames of count that fit from ring position (position mod length) before
// the ring's end.
int bufModLimit(int position, int count, int length);
// A float sample as 16 bits: -32767 below -1, 32767 above 1, else x * 32767
// truncated toward zero (not-a-number gives 0).
short Float2Short(float x);
