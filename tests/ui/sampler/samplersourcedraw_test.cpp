// The source view drawn on the offscreen editor panel: the wave is the
// skin's wave tile shown through the outline's mask, a marker cuts a
// one-pixel line through it, and the load's progress bar is the skin's
// unless "hidprog" hides it.
#include "tests/ui/sampler/samplertestkit.h"

#include "base/settings/prefs.h"

namespace {

class SamplerSourceDraw : public samplertest::Fixture {
protected:
    QRgb at(const QImage& image, std::int64_t x, std::int64_t y)
    {
        return image.pixel(int(view().RealLeft() + x), int(view().RealTop() + y));
    }
};

TEST_F(SamplerSourceDraw, TheWaveShowsThroughItsMaskAndAMarkerCutsALineThroughIt)
{
    ASSERT_NO_FATAL_FAILURE(loadTone());
    view().ScrollPosition(0);
    view().ClipStart(8000);
    view().ClipLength(40000);
    canvas->DrawAll(nullptr, false, 0);
    const QImage shown = grab();
    // The wave's middle row (24 + 22) at the clip start's column 100 and
    // beside it; the top row of the wave band stays the panel's where the
    // half-scale tone does not reach.
    const std::int64_t middle = 24 + 22;
    EXPECT_NE(at(shown, 100, middle), at(shown, 101, middle)) << "the clip start cuts the wave";
    EXPECT_EQ(at(shown, 101, middle), at(shown, 300, middle)) << "the wave is one tile colour along the row";
    EXPECT_NE(at(shown, 300, middle), at(shown, 300, 24)) << "the wave shows only inside its outline";
    EXPECT_NE(at(shown, 100, 24), at(shown, 300, 24)) << "outside the wave the marker shows the tile";
}

TEST_F(SamplerSourceDraw, TheLoadsProgressBarIsHiddenByItsSetting)
{
    ASSERT_NO_FATAL_FAILURE(loadTone());
    view().LoadingMode = true;
    view().LoadingProgress = 1;
    const std::int64_t left = (view().wid - 156) / 2;
    const auto barDrawn = [&] {
        canvas->DrawAll(nullptr, false, 0);
        const QImage shown = grab();
        int changed = 0;
        for (std::int64_t x = left; x < left + 150; x += 3)
            changed += at(shown, x, 30) != at(shown, left - 20, 30) ? 1 : 0;
        return changed;
    };
    Globals::Prefs->SetInt(QStringLiteral("hidprog"), 0);
    EXPECT_GT(barDrawn(), 20) << "the skin's bar while loading";
    Globals::Prefs->SetInt(QStringLiteral("hidprog"), 1);
    EXPECT_EQ(barDrawn(), 0) << "nothing with the bar hidden";
    view().LoadingMode = false;
}

} // namespace
