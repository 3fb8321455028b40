// The pre-coloured picture sets of the skin: skin pictures coloured once
// from the skin colours at every skin update and kept here for the controls
// to draw as they are. They have the pixel size of the skin files at every
// interface zoom; the controls apply the zoom when they draw. Only
// LoadColored (and LoadDigits within it) assigns them; before the first
// skin update they hold nothing.
#pragma once

#include "platform/ref.h"

#include <array>

class giffext;
class Pocture;

namespace ProGrophics {

// Digit cells: 0 the unlit cell, 1 to 10 the digits, 11 ":", 12 ".", 13 "-".
// Large cells 10 x 19 (":" "." 4 x 19), small 8 x 16 (3 x 16); the icon-
// colour set has no unlit cell. Entry 14 of the small sets stays empty.
extern std::array<platform::Ref<giffext>, 14> digits;
extern std::array<platform::Ref<giffext>, 15> smalldigits;
extern std::array<platform::Ref<giffext>, 15> smalldigitsIC;
// The deck letters A, B and H.
extern std::array<platform::Ref<giffext>, 3> DPDeckLetter;
// The display behind the fade selection; set by the main window's re-skin.
extern platform::Ref<Pocture> DPFadeSelectionDisplay;

// Arrows, progress bars, waveform tiles and markers.
extern platform::Ref<giffext> lrarrows, lrarrows_l, lrarrows_r;
extern platform::Ref<giffext> DPDeckRail, DPProgress, DPProgressa, DPProgressOff, dploopicon;
extern platform::Ref<giffext> DPTransitionFilterBackground, DPWavep;
extern platform::Ref<giffext> DPFilterDiamond, dpfilterdiamondg, DPPlayerDiamond;
extern platform::Ref<giffext> DPfzoomfront, DPfzoomfrontv;
extern platform::Ref<giffext> dpsamplerwavePocture, DPsamplertimelineWavePocture,
    dpsamplertimelinewavePoctureSelected, dptransitionwavePocture, DPTransitionSmallWavePocture;
// Meters, knobs, buttons and the jog wheel.
extern platform::Ref<giffext> DP22Button, DPVUHorizontal, DPLimiterVU, DPSampleSelectionLed, dpvucliphorizontal,
    dpSpectrumBar, dppitchslider, DPSamplerProgress;
extern platform::Ref<giffext> dp38knobdark, dp38knoblight, dp38knobmask;
extern platform::Ref<giffext> dp28knobdark, dp28knoblight, dp28knobmask, dp28knobdarkin, dp28knoblightin,
    dp28knobmaskin;
extern platform::Ref<giffext> dpcuebutton, dpejectbutton, dpmixercuebutton, dpplaybutton, dpplaybuttonsmall,
    DPGrooveBoxPlayButton;
extern platform::Ref<giffext> dpfilterwheelplayer, dpfilterholeplayer;
// Check marks, points and drag pictures with their masks.
extern platform::Ref<giffext> DPCheckMarkOn, DPCheckMarkOff, dpPoint, DPPlayPoint;
extern platform::Ref<giffext> DPDragPocture, DPDragPoctureMask, DPSingleDragPocture, DPSingleDragPoctureMask;

// Rebuilds every set above but the fade-selection display: the digit sets
// and the check, point and drag pictures first (LoadDigits), then the
// arrows, the focus rings, and the rest in a fixed order. A picture the
// skin lacks where a size is needed ends it with the missing-object
// failure; what it had not reached keeps its previous picture.
void LoadColored();
// The digit sets, then the check marks, points and drag pictures.
void LoadDigits();

} // namespace ProGrophics
