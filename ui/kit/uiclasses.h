// Controls of the main window made elsewhere, queued until they are put on
// the main window's skin canvas in one step; and small interface holders.
#pragma once

#include "platform/ref.h"

#include <array>
#include <vector>

class Pocture;
class sc;

class UIclasses : public platform::Object {
public:
    // Puts every queued control on the main window's skin canvas, marked as
    // a zoomable interface control, at 0, 0 in group 0, then empties the
    // queue.
    void update_maw();

    std::vector<platform::Ref<sc>> addtoPgui;
};

class bdimage : public platform::Object {
public:
    void set(const platform::Ref<Pocture>& picture) { p = picture; }
    platform::Ref<Pocture> p;
};

class imagesforclasses : public platform::Object {
public:
    imagesforclasses() : deckalt(platform::New<bdimage>()) {}
    platform::Ref<bdimage> deckalt;
};

class wavec_lastvalues : public platform::Object {
public:
    std::array<double, 2> silentab{0, 0};
};
