// Tempo mode 0, the system time-pitch stretcher, behind the unit's adapter.
#pragma once

class tempoMode;
class tempoStretcher;

tempoStretcher* newAUStretchMode(tempoMode& unit);
