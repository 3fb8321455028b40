// Movie files opened through FFmpeg: what opens as a movie and what does
// not, the size, duration and first frame of one that does, and its frames
// in order until the end.
#include "platform/gui/movie.h"
#include "tests/support/moviefiles.h"

#include <QColor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using platform::Movie;
using platform::Ref;

namespace {

// The colour in the middle of the picture, told apart roughly (the movie's
// colours pass through YUV and back).
char middleColour(const QImage& image)
{
    // The picture must hold at least one pixel: both callers see to that, one by checking the
    // frame's size first, the other by stopping at a null frame.
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    // The limits are wide enough for codec rounding: a red that comes back as (252, 3, 1) still
    // counts as red.
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
        return 'r';
    if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
        return 'b';
    // Any other colour shows up as a question mark in the text the tests compare, so a blended or
    // damaged frame fails them.
    return '?';
}

TEST(Movie, OnlyAFileWithAMovingPictureOpensAsAMovie)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path() + QLatin1Char('/');
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
        bool opens;
    };
    // The ending of the name must not decide: text.mp4 and empty.mov have movie endings and still
    // may not open. The last case makes no file but reports success, so that Open meets a path
    // where nothing is.
    const Case cases[] = {
        {"clip.mp4", [](const QString& p) { return moviefiles::movie(p, {"color=c=red:s=320x120:d=0.4"}); }, true},
        {"tone.wav", [](const QString& p) { return moviefiles::sound(p); }, false},
        {"covered.mp3", [](const QString& p) { return moviefiles::sound(p, true); }, false},
        {"text.mp4", [](const QString& p) { return moviefiles::bytes(p, "not a movie at all"); }, false},
        {"empty.mov", [](const QString& p) { return moviefiles::bytes(p, {}); }, false},
        {"missing.mp4", [](const QString&) { return true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = d + QString::fromLatin1(c.name);
        // Stops the test here, because a fixture that was not made would otherwise pass for a file
        // rightly refused.
        ASSERT_TRUE(c.make(path)) << "fixture not made (ffmpeg is part of the set-up)";
        const Ref<Movie> movie = Movie::Open(path);
        ASSERT_EQ(bool(movie), c.opens);
        if (!movie)
            continue;
        EXPECT_EQ(movie->Width(), 320);
        EXPECT_EQ(movie->Height(), 120);
        // The tolerance is a little more than one frame, which lasts 0.04 s at 25 frames a second.
        EXPECT_NEAR(movie->Duration(), 0.4, 0.05);
        EXPECT_DOUBLE_EQ(movie->FrameRate(), 25);
        EXPECT_EQ(movie->FirstFrame().size(), QSize(320, 120));
        EXPECT_EQ(middleColour(movie->FirstFrame()), 'r');
    }
}

TEST(Movie, FramesComeInOrderToTheEndAndAgainAfterRewind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/redblue.mp4");
    ASSERT_TRUE(moviefiles::movie(path, {"color=c=red:s=160x96:d=0.2", "color=c=blue:s=160x96:d=0.2"}));
    const Ref<Movie> movie = Movie::Open(path);
    ASSERT_TRUE(movie);
    // The first pass rewinds a movie just opened, the second one that has run to its end; both
    // must give the whole sequence.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        movie->Rewind();
        QString colours;
        for (QImage frame = movie->NextFrame(); !frame.isNull(); frame = movie->NextFrame())
            colours += QLatin1Char(middleColour(frame));
        // Each colour lasts 0.2 s, which at 25 frames a second makes 5 frames, so 10 in all with
        // none lost or doubled at the change.
        EXPECT_EQ(colours, QStringLiteral("rrrrrbbbbb"));
        EXPECT_TRUE(movie->NextFrame().isNull()) << "the end stays the end";
    }
}

} // namespace
