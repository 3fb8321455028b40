// The label painter of containers whose children carry captions: a picture
// of the container's size with its background (textured, or the container
// colour) and every child's labelforbk drawn on the line below the child,
// left, centred or right as its labelforbk_align says. The container makes
// the picture its background, so the captions cost nothing to redraw.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Pocture;
class scContainer;

class controlLabelsToBackground : public platform::Object {
public:
    // Makes outp; keeps the old one when no picture can be made.
    void create(const scContainer& container, bool textured);

    std::int64_t textsize = 9;
    // Empty: "System", which create stores.
    QString textfont;
    // Read by nothing: the labels always go below their controls.
    std::int64_t belowabove = 0;
    platform::Ref<Pocture> outp;
};
