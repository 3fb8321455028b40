// The interface overlays: pictures the overlay window can lay over the whole
// interface, each with its transparency picture, fitted to the screen or not.
#pragma once

#include "platform/ref.h"
#include "ui/kit/gfx/pocture.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class overLayCont : public platform::Object {
public:
    platform::Ref<Pocture> p;
    platform::Ref<Pocture> ap;
    std::int64_t scale = 0; // 1: fitted to the screen; 0: may exceed it
};

namespace overlayMod {

inline QList<platform::Ref<overLayCont>> ov;
// 1 once the user changed the overlays in this run: only then are they saved.
inline std::int64_t overlayvisited = 0;
// 1 while the overlay window is open, and that window (nothing while it is
// closed); the overlay window itself sets both.
inline std::int64_t overlaywinopen = 0;
inline QPointer<QWidget> overlaywin;

// A darkened copy, opaque, of the picture's size: each pixel of hue H,
// saturation S and value V becomes hue H, saturation S^(1 + 0.7 d) and
// value max(0, V^(2 - a) - d); n plays no part. None for none.
platform::Ref<Pocture> darken(const platform::Ref<Pocture>& picture, double a, std::int64_t n, double d);
// The skin's darkening of a level: darken with a = 1 - level / 18 and, above
// level 5, d = (level - 5) / 5 x 0.7 (else 0).
platform::Ref<Pocture> darkeni(const platform::Ref<Pocture>& picture, std::int64_t level);

// The current overlay's index in ov, the setting "overlay ind" (-1: none).
std::int64_t ind();
void ind(std::int64_t index);
// Shows the overlay window with the current overlay, or closes it when the
// index names none (tools/overlaywindow.cpp).
void upd();

} // namespace overlayMod
