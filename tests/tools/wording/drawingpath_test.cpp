// The replacement on the drawing path: drawn and measured interface texts
// show the user's wording, user texts and texts drawn without replacement do
// not, and an obtaining pass records what is drawn but not what is measured.
#include "tests/tools/wording/wordingtest.h"

#include "tests/support/guiapp.h"
#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/gfx/grophicscustom.h"

using platform::New;
using platform::Ref;

namespace {

using DrawingPath = wordingtest::Fixture;

// The pixels of one line of text drawn with that replacement mode.
QImage drawnText(const QString& text, std::int64_t mode)
{
    const Ref<Pocture> picture = gfxtest::filled(240, 30, gfxtest::white);
    const auto g = New<GrophicsCustom>(picture);
    g->DrawStrTC(text, mode, 4, 20);
    return gfxtest::pixelsOf(picture).copy();
}

TEST_F(DrawingPath, DrawsAndMeasuresTheUserWording)
{
    phrases().add(QStringLiteral("Play"), QStringLiteral("Start the music"));
    textReplace::initB();
    const auto g = New<GrophicsCustom>(gfxtest::filled(240, 30, gfxtest::white));

    EXPECT_EQ(g->strWid(QStringLiteral("PLAY"), 0), g->strWid(QStringLiteral("Start the music"), -1));
    EXPECT_EQ(g->strWid(QStringLiteral("PLAY"), 1), g->strWid(QStringLiteral("PLAY"), -1));
    EXPECT_EQ(drawnText(QStringLiteral("PLAY"), 0), drawnText(QStringLiteral("Start the music"), -1));
    EXPECT_NE(drawnText(QStringLiteral("PLAY"), 1), drawnText(QStringLiteral("Start the music"), -1));
    EXPECT_EQ(drawnText(QStringLiteral("PLAY"), -1), drawnText(QStringLiteral("PLAY"), 1));
}

TEST_F(DrawingPath, ObtainingRecordsDrawnTextsOnly)
{
    wordUsageMod::initObtaining();
    const auto g = New<GrophicsCustom>(gfxtest::filled(240, 30, gfxtest::white));
    g->strWid(QStringLiteral("Measured"), 0);
    g->DrawStrTC(QStringLiteral("Unreplaced"), -1, 4, 20);
    g->DrawStrTC(QStringLiteral("my file.mp3"), 1, 4, 20);
    EXPECT_FALSE(textReplace::tempdict);
    g->DrawStrTC(QStringLiteral("Shown"), 0, 4, 20);
    ASSERT_TRUE(textReplace::tempdict);
    EXPECT_EQ(textReplace::tempdict->Keys(), QList<platform::Variant>{QStringLiteral("Shown")});
}

} // namespace
