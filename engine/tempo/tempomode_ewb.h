// Tempo mode 3, the eight-band engine as a time-stretch unit, behind the
// tempo-mode unit's adapter.
#pragma once

class tempoMode;
class tempoStretcher;

tempoStretcher* newEwbMode(tempoMode& unit);
