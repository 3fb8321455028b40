// Tempo modes 4 to 10, the engine's own stretchers, behind the unit's
// adapter.
#pragma once

class tempoMode;
class tempoStretcher;

tempoStretcher* newDst2Mode(tempoMode& unit);          // 4, block and grain
tempoStretcher* newDst4Mode(tempoMode& unit);          // 5, beat blocks
tempoStretcher* newVenyyt2Mode(tempoMode& unit);       // 6, phase vocoder
tempoStretcher* newTdstre1Mode(tempoMode& unit);       // 7, block overlap
tempoStretcher* newAccumulatoMode(tempoMode& unit);    // 8, accumulating beats
tempoStretcher* newTdpeaksMode(tempoMode& unit);       // 9, peak-triggered copies
tempoStretcher* newDoublestretchMode(tempoMode& unit); // 10, loop and mix
