// The sample editor's timeline strip drawn on the offscreen canvas: a
// silent overview as a flat middle line, no window without a duration, and
// the window in the skin's selected wave tile over the normal one.
#include "tests/ui/sampler/samplertestkit.h"

#include "ui/sampler/remixertimeline.h"

#include <cstring>

using platform::Ref;

namespace {

class SamplerTimeline : public samplertest::Fixture {
protected:
    RemixerTimeline& strip() { return *panel->samplertimeline; }
    QImage drawn()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    // How many of the strip's columns from..to (strip x) differ between the
    // two images on the strip's row y.
    int differing(const QImage& a, const QImage& b, std::int64_t y, std::int64_t from, std::int64_t to)
    {
        const int left = int(strip().RealLeft()), top = int(strip().RealTop());
        int count = 0;
        for (std::int64_t x = from; x < to; ++x)
            count += a.pixel(left + int(x), top + int(y)) != b.pixel(left + int(x), top + int(y)) ? 1 : 0;
        return count;
    }
};

TEST_F(SamplerTimeline, ASilentSourceIsAFlatLineAndTheWindowShowsOnlyWithADuration)
{
    strip().Duration = 0;
    strip().SetWaveform(nullptr);
    const QImage empty = drawn();
    const std::int64_t width = strip().wid, middle = strip().wavehalfpoint();

    // An overview of 5,000 zeros: a line along the middle, nothing above it.
    auto silent = platform::New<platform::MemoryBlock>(4 * 5000);
    std::memset(silent->Data(), 0, std::size_t(silent->Size()));
    strip().SetWaveform(silent);
    for (const double v : strip().points)
        ASSERT_EQ(v, 0.0) << "no 0/0";
    const QImage flat = drawn();
    EXPECT_GT(differing(empty, flat, middle, 0, width), width * 9 / 10) << "the middle line";
    EXPECT_EQ(differing(empty, flat, middle - 6, 0, width), 0) << "nothing above it";

    // No duration: no window, and a moved position is no change.
    strip().WindowLength = 2;
    strip().Position = 5;
    EXPECT_FALSE(strip().ContentChanged());

    // A duration of 10 s with a 2 s window from 0: the window covers the
    // strip's first fifth, in the normal tile around the line and the
    // selected tile on it.
    strip().Duration = 10;
    strip().Position = 0;
    EXPECT_TRUE(strip().ContentChanged());
    const QImage windowed = drawn();
    EXPECT_FALSE(strip().ContentChanged()) << "drawn where it is";
    const std::int64_t end = width / 5;
    EXPECT_GT(differing(empty, windowed, middle - 6, 2, end - 2), (end - 4) * 9 / 10) << "the window's stretch";
    EXPECT_EQ(differing(empty, windowed, middle - 6, end + 2, width), 0) << "nothing beside it";
    EXPECT_GT(differing(flat, windowed, middle, 2, end - 2), (end - 4) * 9 / 10) << "the line in the selected tile";
    EXPECT_EQ(differing(flat, windowed, middle, end + 2, width), 0);
    guitest::saveScreen(QStringLiteral("ui-sampler"), QStringLiteral("timeline"),
                        windowed.copy(int(strip().RealLeft()), int(strip().RealTop()), int(width), int(strip().hei)));
}

} // namespace
