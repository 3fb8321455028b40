// The interface overlays' data: each overlay's picture with its alpha picture
// (black covers, white lets the interface show through), fitted to the
// screen or exceeding it; the user's list; and whether the overlay window is
// open. tools/overlay/overlaymod.h builds, shows and closes them.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class Pocture;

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

} // namespace overlayMod
