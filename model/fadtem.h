// A fade template: a reusable transition shape in milliseconds, which a
// transition can be made from, or a stored transition. The template list, the
// factory templates and their editor come with the mix-mode subsystem.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class ttransi;

class fadtem : public platform::Object {
public:
    QString name;
    std::int64_t mode = 0;
    double FadeOutMS = 0;
    double FadeOutIntermedAmount = 0;
    double FadeoutIntermedStart = 0;
    std::int64_t FadeOutType = 0;
    double FadeInMS = 0;
    double FadeinIntermedAmount = 0;
    double FadeInIntermedStart = 0;
    std::int64_t FadeInType = 0;
    // Negative an overlap, positive a gap between fade-out and next entry.
    double OffsetMS = 0;
    // A transition the template stands for; pasting copies from it.
    platform::Ref<ttransi> rtrans;
};

namespace MoreGlobals {

// The default fade template new transitions are made from.
inline platform::Ref<fadtem> DefaultFade;

} // namespace MoreGlobals
