// The interface overlays: pictures the overlay window can lay over the whole
// interface, each with its transparency picture, fitted to the screen or not.
#pragma once

#include "platform/ref.h"
#include "ui/kit/gfx/pocture.h"

#include <QList>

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

} // namespace overlayMod
