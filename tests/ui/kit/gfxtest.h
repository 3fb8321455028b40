// Helpers of the interface kit's drawing tests: pictures of one colour,
// reading their pixels, and a graphics wrapper that writes down the texts it
// draws with the text size of the moment; a control drawn by its own
// DrawContent onto a picture.
#pragma once

#include "platform/gui/picture.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace gfxtest {

inline const QRgb white = qRgb(255, 255, 255);
inline const QRgb black = qRgb(0, 0, 0);

inline platform::Ref<Pocture> filled(std::int64_t width, std::int64_t height, QRgb colour)
{
    auto picture = platform::New<Pocture>(width, height, 32);
    picture->pv->ModifiableImage().fill(colour);
    return picture;
}

// The control drawn by its own DrawContent onto a picture of the size given,
// filled first with the background.
inline QImage drawn(sc& control, std::int64_t width, std::int64_t height, QRgb background = qRgb(255, 255, 255))
{
    const platform::Ref<Pocture> target = Globals::DNewPocture(width, height);
    target->pv->ModifiableImage().fill(background);
    control.DrawContent(platform::New<GrophicsCustom>(target), false, -1);
    return target->pv->image();
}

inline const QImage& pixelsOf(const platform::Ref<Pocture>& picture) { return picture->pv->image(); }

inline QRgb at(const platform::Ref<Pocture>& picture, int x, int y) { return picture->pv->image().pixel(x, y); }

// The pixel has the colour (its alpha aside).
inline bool is(QRgb pixel, platform::Color c) { return (pixel & 0xFFFFFF) == (qRgb(c.red, c.green, c.blue) & 0xFFFFFF); }

// The box around every pixel that is not white.
inline QRect inked(const platform::Ref<Pocture>& picture)
{
    const QImage& image = pixelsOf(picture);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The opacity a picture's mask gives at a pixel, 0 to 255.
inline int opacity(const platform::Ref<Pocture>& picture, int x, int y)
{
    return 255 - qGray(picture->pv->Mask()->image().pixel(x, y));
}

struct DrawnText {
    QString text;
    std::int64_t x, y, size;
};

// Draws as a picture's wrapper does and writes down every text.
class RecordingGrophics : public Grophics {
public:
    explicit RecordingGrophics(const platform::Ref<Pocture>& on) : Grophics(on->Grophics()->g) {}
    void DrawString(const QString& text, std::int64_t x, std::int64_t y, std::int64_t wrap, bool condense) override
    {
        texts.push_back({text, x, y, TextSize()});
        Grophics::DrawString(text, x, y, wrap, condense);
    }
    std::vector<DrawnText> texts;
};

// Sets the interface zoom factors for a test and restores them.
struct Zooms {
    Zooms(double guizoom2, double guiZoom)
        : savedGuizoom2(ProGrophics::guizoom2), savedGUIzoom(ProGrophics::GUIzoom)
    {
        ProGrophics::guizoom2 = guizoom2;
        ProGrophics::GUIzoom = guiZoom;
    }
    ~Zooms()
    {
        ProGrophics::guizoom2 = savedGuizoom2;
        ProGrophics::GUIzoom = savedGUIzoom;
    }
    double savedGuizoom2, savedGUIzoom;
};

} // namespace gfxtest
