// Transition rotation: the default fade template changes by itself from one
// hand-over to the next, running through an ordered list of template names.
// The settings keep whether it is on and the names; every program run starts
// with the first name.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace TransitionRotationmodule {

inline bool IsTransitionRotation = false;
// Template names in the order of use; a name may occur more than once.
inline QList<QString> TransitionRotationArray;
// The position of the name in use. Callers set -1 right before an advancing
// check so that it starts at the first name.
inline std::int64_t TransitionRotationIndex = 0;

// While rotation is on: makes the template named at the current position
// (after advancing one when `advance` is 1) the default, clears the main
// song list's transitions and recomputes them. Names no template carries are
// dropped from the list for good.
void CheckRotation(std::int64_t advance);
// Applies the name at the position without advancing.
void setRotationIndex(std::int64_t index);

} // namespace TransitionRotationmodule
