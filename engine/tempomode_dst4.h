// Tempo mode 5, the beat-block stretcher, behind the unit's adapter.
#pragma once

class tempoMode;
class tempoStretcher;

tempoStretcher* newDst4Mode(tempoMode& unit);
