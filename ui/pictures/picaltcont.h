// The frame around a picture browser in the picture window: the browser
// below a strip of sliders (scale; in the viewer also a second scale or the
// movie rate, and the contrast or the movie volume), the movie position
// strip while a movie is loaded, and a label with the download progress.
// Mode 0 is the web-picture pane, mode 1 the single-picture and movie
// viewer.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class HorizontalSliderRA;
class labelsc;
class picaltsc;
class ppreviewViewmp;

class picaltcont : public scContainer {
public:
    // The height of the container reduced to its strip above a movie.
    static constexpr std::int64_t stripHeight = 33;

    // Keeps the mode, takes the wheel and builds the children.
    void Construct(std::int64_t mode);
    using scContainer::Construct;
    std::int64_t ContHei() const { return stripHeight; }
    // Redraws the three sliders (mode 1 only), so that they show the values
    // of the picture just opened.
    void Drawslides();
    // Lays the children out for the container's size, the loaded movie and
    // the settings "pic fullsize", "piclib papersize" and "papersize".
    void Resized();
    void update() { Resized(); }
    // One tick of the window's timer: the label, the browser's step and the
    // movie position.
    void timer();

    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool get,
                                     bool set) override;
    void resized() override { Resized(); }

    platform::Ref<HorizontalSliderRA> conts;
    platform::Ref<labelsc> lab;
    std::int64_t mode = 0;
    platform::Ref<HorizontalSliderRA> scaleslide;
    platform::Ref<HorizontalSliderRA> scaleslideu;
    platform::Ref<ppreviewViewmp> timeline;
    platform::Ref<picaltsc> view;

private:
    bool movieLoaded() const;
};
