// The transition view in the program started in the test process, with the
// real engine on the JACK server's paced device: three generated tones in
// the main playlist, automatic mixing, and a click on the "Transition"
// sub-tab of the automatic factory tab show the hand-over of the first two
// tones as waveforms once both are decoded. Grab:
// build/screens/ui-transition-view/view.png.
#include "tests/ui/mainroad/road/transitiontab.h"

#include "tests/support/jackserver.h"
#include "tests/support/toneentry.h"

#include "base/globals/globalobjects.h"
#include "base/values/currenttab.h"
#include "base/values/tabclass.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

class TransitionViewInProgram : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }
};

// How many pixels of the view's strip (0 upper, 1 lower) are the wave's
// colour rather than the background's.
int wavePixels(const QImage& image, const transViewsc& view, std::int64_t half)
{
    const platform::Color c = Colormods::getdisplaycolorselect;
    const QColor wave(c.red, c.green, c.blue);
    int count = 0;
    const std::int64_t top = view.topwavetop(half);
    for (std::int64_t y = top; y < top + view.KwaveHeight(); ++y)
        for (int x = 210; x < image.width() - 10; ++x)
            if (image.pixelColor(x, int(y)) == wave)
                ++count;
    return count;
}

TEST_F(TransitionViewInProgram, TheTransitionSubTabShowsTheHandOverAsTwoWaveforms)
{
    roadtest::showTransitionTab(main(), view(), "view");
    if (HasFatalFailure())
        return;
    const Ref<songListsc> list = mawra::sublist;
    transViewsc& fade = *mawra::fadeview;
    EXPECT_EQ(fade.item[0], list->AudioItemN(0, 0));
    EXPECT_EQ(fade.item[1], list->AudioItemN(1, 0));
    fade.Draw(nullptr, false, false);
    QTest::qWait(200);
    const QImage canvas = main()->interf->dbpv->pv->image();
    const QRect rect = roadtest::onCanvas(mawra::fadeview);
    guitest::saveScreen(QStringLiteral("ui-transition-view"), QStringLiteral("view"), canvas.copy(rect));
    const QImage held = fade.holdPic->pv->image();
    EXPECT_GT(wavePixels(held, fade, 0), 500) << "entry A's strip holds its waveform";
    EXPECT_GT(wavePixels(held, fade, 1), 500) << "entry B's strip holds its waveform";
    main()->StopPlaylist(false, 2);
}

} // namespace
