// Transition rotation: on or off, and the names of the fade templates it
// runs through in turn.
#pragma once

#include <QList>
#include <QString>

namespace TransitionRotationmodule {

inline bool IsTransitionRotation = false;
inline QList<QString> TransitionRotationArray;

} // namespace TransitionRotationmodule
