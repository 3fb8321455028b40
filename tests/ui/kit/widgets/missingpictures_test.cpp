// The widgets with a skin picture taken away: a picture whose size the
// drawing needs fails it with the missing-object failure, and again at the
// next drawing (nothing half-built is kept); a shape picture that is only
// drawn leaves its part transparent; without the LED strip the columns
// stay dark.
#include "tests/ui/kit/values/knobtest.h"

#include "platform/exceptions.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/widgets/bars/vertminiledslidersc.h"
#include "ui/kit/widgets/equaliser/equalizermagnitudedisplaysc.h"
#include "ui/kit/widgets/sliders/slidersc.h"

#include <functional>

using platform::New;
using platform::Ref;

namespace {

void draw(sc& control)
{
    const Ref<Pocture> target = Globals::DNewPocture(control.wid, control.hei);
    control.DrawContent(New<GrophicsCustom>(target), false, -1);
}

Ref<sc> slider()
{
    auto s = New<Slidersc>();
    s->wid = 200;
    s->hei = 16;
    return s;
}

Ref<sc> bar()
{
    auto b = New<dtProgressBarsc>();
    b->wid = 100;
    b->hei = 12;
    b->value = 1;
    b->maximum = 2;
    return b;
}

Ref<sc> curve()
{
    auto e = New<EqualizerMagnitudeDisplaysc>();
    e->wid = 401;
    e->hei = 83;
    return e;
}

class MissingPictures : public knobtest::Fixture {};

} // namespace

TEST_F(MissingPictures, APictureWhoseSizeIsNeededFailsEveryDrawingAShapeIsLeftOut)
{
    struct Case {
        const char* picture;
        std::function<Ref<sc>()> make;
        bool fails;
    };
    const Case cases[] = {
        {"dsliderrailmid", slider, true},   {"dsliderrailright", slider, true},
        {"dsliderinrailmid", slider, true}, {"dsliderinrailright", slider, true},
        {"dsliderrailleft", slider, false}, {"dsliderinrailleft", slider, false},
        {"dslidermask", slider, false},     {"dsliderlightmask", slider, false},
        {"dqueuebottomfade", bar, true},    {"eqsetupmask", curve, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        skintest::SkinCopy skin;
        skin.remove(QString::fromLatin1(c.picture));
        skintest::freshSkin();
        const Ref<sc> control = c.make();
        if (c.fails) {
            EXPECT_THROW(draw(*control), platform::MissingObjectException);
            EXPECT_THROW(draw(*control), platform::MissingObjectException) << "tried again, not kept half-built";
        } else {
            EXPECT_NO_THROW(draw(*control));
        }
    }
}

TEST_F(MissingPictures, WithoutTheLedStripTheColumnsStayDarkAndTheHeightsAreStillRecorded)
{
    // A skin without the strip's picture is refused as a whole, so the
    // strip is taken away where the bar finds it.
    const Ref<giffext> strip = ProGrophics::dpSpectrumBar;
    ProGrophics::dpSpectrumBar = nullptr;
    VertMiniLedSlidersc led;
    led.wid = 484;
    led.hei = 42;
    led.NewValues[4] = 1;
    led.ContentChanged();
    const Ref<Pocture> target = Globals::DNewPocture(led.wid, led.hei);
    target->pv->ModifiableImage().fill(qRgb(255, 255, 255));
    EXPECT_NO_THROW(led.DrawContent(New<GrophicsCustom>(target), false, -1));
    EXPECT_EQ(led.LastValuePixel[4], 21);
    const QImage image = target->pv->image();
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(image.pixel(26 * 4 + x, y), qRgb(255, 255, 255)) << x << "," << y;
    ProGrophics::dpSpectrumBar = strip;
}
