// The interface overlays: pictures the overlay window lays over the main
// window, each with its alpha picture (black covers, white lets the
// interface show through), fitted to the screen or exceeding it. The module
// keeps the user's list, builds new overlays by a chain of questions, holds
// the picture filters that chain applies (ui/kit/skin/overlayfilters.h),
// and opens and closes the overlay window.
#pragma once

#include "platform/ref.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/overlayfilters.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class overlaywin;

class overLayCont : public platform::Object {
public:
    platform::Ref<Pocture> p;
    platform::Ref<Pocture> ap;
    std::int64_t scale = 0; // 0: fit the picture to the screen; 1: let it exceed the screen area
};

namespace overlayMod {

// The overlays the user has built, in order; new ones go at the end.
inline QList<platform::Ref<overLayCont>> ov;
// The overlay being built, or the one last handed to the overlay window.
inline platform::Ref<overLayCont> ovt;
// The picture and the alpha picture while the set-up builds them; no alpha
// picture makes a solid overlay.
inline platform::Ref<Pocture> p;
inline platform::Ref<Pocture> ap;
// 1 once the set-up ran in this run, whatever its outcome: only then is the
// list saved.
inline std::int64_t overlayvisited = 0;
// 1 while the overlay window is open through upd, and that window (nothing
// while it is closed).
inline std::int64_t overlaywinopen = 0;
inline QPointer<QWidget> overlaywin;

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
