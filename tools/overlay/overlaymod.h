// The interface overlays: pictures the overlay window lays over the main
// window (their data in base/values/overlaylist.h). The module builds new
// overlays by a chain of questions, holds the picture filters that chain
// applies (ui/kit/skin/overlayfilters.h), and opens and closes the overlay
// window.
#pragma once

#include "base/values/overlaylist.h"
#include "platform/ref.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/overlayfilters.h"

#include <cstdint>

class overlaywin;

namespace overlayMod {

// ---- The set-up (overlaysetup.cpp) ------------------------------------
// From the colour editor: an index of -1 becomes 0, then change_; without
// overlays afterwards the overlay window closes.
void change();
// The questions up to the alpha picture's choice, then change2; 0.
std::int64_t change_();
// Darkening, threshold and overall transparency of the alpha picture, fit
// or exceed; appends the new overlay, makes it current and shows it.
void change2();
// Asks "<text><percent>?" from 0 in steps of 10 while the answer is "Yes",
// at most ten times; the number of "Yes" answers.
std::int64_t steppedQuestion(const QString& text);

// ---- Showing (overlayshow.cpp) -----------------------------------------
// 1 when there is at least one overlay.
std::int64_t hasOv();
// The setting "overlay ind": the overlay to show, -1 while hidden.
std::int64_t ind();
void ind(std::int64_t index);
// Shows the overlay at the index (brought back to the last one when it
// points past the end); nothing at -1; closes the window without overlays.
void upd();
// Closes the overlay window when upd opened it; creates nothing.
void nowin();
// The open overlay window, nothing while closed.
::overlaywin* window();

} // namespace overlayMod
