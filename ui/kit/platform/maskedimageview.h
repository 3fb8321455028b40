// A canvas that shows one picture with its mask, centred on the colour of
// the window that holds it (a picture larger than the canvas is cropped
// evenly on both sides). It draws into a back buffer of its own size, which
// its paints show.
#pragma once

#include "platform/gui/canvas.h"
#include "platform/ref.h"

class Grophics;
class Pocture;
namespace platform {
class Picture;
}

class maskedimageview : public platform::Canvas {
public:
    explicit maskedimageview(QWidget* parent = nullptr);
    ~maskedimageview() override;

    // Shows the picture's platform picture (nothing clears it) from the next
    // paint on.
    void set(const platform::Ref<Pocture>& picture);
    // The canvas's drawing: Draw.
    void Event_drawalle(const platform::Ref<Grophics>& graphics);
    // Draws into the back buffer through mainGraphics; the graphics given are
    // not used.
    void Draw(const platform::Ref<Grophics>& graphics);
    // The back buffer's drawing wrapper, made at the canvas's size.
    platform::Ref<Grophics> mainGraphics();

    platform::Ref<platform::Picture> pp;

protected:
    void Paint(const platform::Ref<platform::Graphics>& graphics, const QList<QRect>& areas) override;

private:
    platform::Ref<Pocture> buffer_;
    bool drawn_ = false;
};
