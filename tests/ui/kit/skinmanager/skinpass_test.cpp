// The start-up skin pass on the generated skin: every shared picture and
// every picture set is built at its size, a second pass gives the same,
// and a skin that lacks a picture the pass needs fails, after which the
// start-up falls back to the shipped set.
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "platform/exceptions.h"
#include "tests/platform/qstring_printer.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/scrollbarpictures.h"
#include "ui/kit/skin/sharedpictures.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/widgets/focuspics.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

using platform::Ref;

namespace {

// Neither overload checks for null, so callers test the picture before asking for its size.
QSize sizeOf(const Ref<giffext>& picture) { return QSize(int(picture->width()), int(picture->height())); }
QSize sizeOf(const Ref<Pocture>& picture) { return QSize(int(picture->width()), int(picture->height())); }

// Every single global the pass fills, by name.
std::vector<std::pair<const char*, Ref<giffext>>> skinPictureGlobals()
{
    using namespace ProGrophics;
    using namespace imageModul;
    // The pairs copy the references as they are at the call. A list taken before a pass does not
    // follow globals that the pass replaces, so call this again after each pass. A new global has
    // to be added by hand to be covered.
    return {
        {"DPStarPic", DPStarPic}, {"DPStarPicSelected", DPStarPicSelected}, {"DPStarEmptyPic", DPStarEmptyPic},
        {"lrarrows", lrarrows}, {"lrarrows_l", lrarrows_l}, {"lrarrows_r", lrarrows_r}, {"DPDeckRail", DPDeckRail},
        {"DPProgress", DPProgress}, {"DPProgressa", DPProgressa}, {"DPProgressOff", DPProgressOff},
        {"dploopicon", dploopicon}, {"DPTransitionFilterBackground", DPTransitionFilterBackground},
        {"DPWavep", DPWavep}, {"DPFilterDiamond", DPFilterDiamond}, {"dpfilterdiamondg", dpfilterdiamondg},
        {"DPPlayerDiamond", DPPlayerDiamond}, {"DPfzoomfront", DPfzoomfront}, {"DPfzoomfrontv", DPfzoomfrontv},
        {"dpsamplerwavePocture", dpsamplerwavePocture}, {"DPsamplertimelineWavePocture", DPsamplertimelineWavePocture},
        {"dpsamplertimelinewavePoctureSelected", dpsamplertimelinewavePoctureSelected},
        {"dptransitionwavePocture", dptransitionwavePocture}, {"DPTransitionSmallWavePocture", DPTransitionSmallWavePocture},
        {"DP22Button", DP22Button}, {"DPGrooveBoxPlayButton", DPGrooveBoxPlayButton}, {"DPLimiterVU", DPLimiterVU},
        {"DPSampleSelectionLed", DPSampleSelectionLed}, {"DPSamplerProgress", DPSamplerProgress},
        {"DPVUHorizontal", DPVUHorizontal}, {"dpvucliphorizontal", dpvucliphorizontal}, {"dpSpectrumBar", dpSpectrumBar},
        {"dp28knobdark", dp28knobdark}, {"dp28knobdarkin", dp28knobdarkin}, {"dp28knoblight", dp28knoblight},
        {"dp28knoblightin", dp28knoblightin}, {"dp28knobmask", dp28knobmask}, {"dp28knobmaskin", dp28knobmaskin},
        {"dp38knobdark", dp38knobdark}, {"dp38knoblight", dp38knoblight}, {"dp38knobmask", dp38knobmask},
        {"dpcuebutton", dpcuebutton}, {"dpmixercuebutton", dpmixercuebutton}, {"dpejectbutton", dpejectbutton},
        {"dpplaybutton", dpplaybutton}, {"dpplaybuttonsmall", dpplaybuttonsmall}, {"dppitchslider", dppitchslider},
        {"dpfilterholeplayer", dpfilterholeplayer}, {"dpfilterwheelplayer", dpfilterwheelplayer},
        {"DPCheckMarkOn", DPCheckMarkOn}, {"DPCheckMarkOff", DPCheckMarkOff}, {"dpPoint", dpPoint},
        {"DPPlayPoint", DPPlayPoint}, {"DPDragPocture", DPDragPocture}, {"DPDragPoctureMask", DPDragPoctureMask},
        {"DPSingleDragPocture", DPSingleDragPocture}, {"DPSingleDragPoctureMask", DPSingleDragPoctureMask},
        {"sbBackMiddle", sbBackMiddle}, {"sbBackTop", sbBackTop}, {"sbBarBottom", sbBarBottom},
        {"sbBarBottomMask", sbBarBottomMask}, {"sbBarMiddle", sbBarMiddle}, {"SBBarMiddleMask", SBBarMiddleMask},
        {"sbBarTop", sbBarTop}, {"sbBarTopMask", sbBarTopMask}, {"sbDownButton", sbDownButton},
        {"sbUpButton", sbUpButton}, {"vbBackMiddle", vbBackMiddle}, {"vbBackLeft", vbBackLeft},
        {"vbBarRight", vbBarRight}, {"vbBarRightMask", vbBarRightMask}, {"vbBarMiddle", vbBarMiddle},
        {"vbBarMiddleMask", vbBarMiddleMask}, {"vbBarLeft", vbBarLeft}, {"vbBarLeftMask", vbBarLeftMask},
        {"vbRightButton", vbRightButton}, {"vbLeftButton", vbLeftButton},
    };
}

std::vector<std::pair<const char*, Ref<Pocture>>> pictureGlobals()
{
    using namespace Globals;
    using namespace focuspics;
    // These globals are plain pictures without the giffext wrapper, so a check for null is enough
    // and there is no inner picture to ask for.
    return {
        {"PreviewActive", PreviewActive}, {"AlertActive", AlertActive}, {"dprepeatoneicon", dprepeatoneicon},
        {"topf", topf}, {"botf", botf}, {"volumesliderpic", volumesliderpic}, {"libraryicon", libraryicon},
        {"playlisticon", playlisticon}, {"iTunesFolderIcon", iTunesFolderIcon}, {"playlogicon", playlogicon},
        {"ipodicon", ipodicon}, {"roundfocusring38", roundfocusring38}, {"roundfocusring28", roundfocusring28},
        {"volsliderfocus", volsliderfocus}, {"pitchsliderfocus", pitchsliderfocus},
        {"filtersliderfocus", filtersliderfocus}, {"HorizontalSliderfocus", HorizontalSliderfocus},
        {"HorizontalSliderfocus120", HorizontalSliderfocus120},
    };
}

// The sizes of everything the pass made, in one list to compare passes.
std::vector<QSize> allSizes()
{
    // A missing picture is recorded as -1 by -1, a size no real picture has. Each entry thus keeps
    // its position, and a picture that vanishes or appears between two passes makes the lists
    // differ.
    std::vector<QSize> sizes;
    for (const auto& [name, picture] : skinPictureGlobals())
        sizes.push_back(picture && picture->pv() ? sizeOf(picture) : QSize(-1, -1));
    for (const auto& [name, picture] : pictureGlobals())
        sizes.push_back(picture ? sizeOf(picture) : QSize(-1, -1));
    // Empty cells are recorded as well. The last cell, smalldigits[14], is expected to be empty
    // and gives -1 by -1 in every pass.
    for (const auto& cell : ProGrophics::digits)
        sizes.push_back(cell ? sizeOf(cell) : QSize(-1, -1));
    for (const auto& cell : ProGrophics::smalldigits)
        sizes.push_back(cell ? sizeOf(cell) : QSize(-1, -1));
    return sizes;
}

} // namespace

TEST(SkinPass, FillsEveryPictureAtItsSizeForBothSets)
{
    for (const QString& set : {QStringLiteral("1_grey"), QStringLiteral("2_White")}) {
        SCOPED_TRACE(set.toStdString());
        skintest::freshSkin(set);
        // The pass is given a cache that belongs to this test, because an entry is put into it
        // further down and its count read back.
        Globals::BevelCacheDict = platform::New<platform::Dictionary>();
        ASSERT_NO_THROW(imageModul::UpdateSkin());
        EXPECT_EQ(imageModul::pGiffName, set);

        // A giffext can exist without a picture inside, so the inner picture is tested as well as
        // the reference.
        for (const auto& [name, picture] : skinPictureGlobals())
            EXPECT_TRUE(picture && picture->pv() && picture->width() > 0) << name;
        for (const auto& [name, picture] : pictureGlobals())
            EXPECT_TRUE(picture && picture->width() > 0) << name;

        // Cells 0 to 13 are filled and cell 0 is the unlit one, so the digits are shifted by one
        // place: cell 2 shows the digit 1. The ASSERTs stop the test before sizeOf would follow a
        // null reference.
        for (int i = 0; i <= 13; ++i) {
            ASSERT_TRUE(ProGrophics::digits[i]) << "digits " << i;
            ASSERT_TRUE(ProGrophics::smalldigits[i]) << "smalldigits " << i;
            // Cells 11 and 12 are narrower than the others: 4 instead of 10 pixels in the large
            // set, 3 instead of 8 in the small ones. The heights stay the same.
            const bool narrow = i == 11 || i == 12;
            EXPECT_EQ(sizeOf(ProGrophics::digits[i]), narrow ? QSize(4, 19) : QSize(10, 19)) << i;
            EXPECT_EQ(sizeOf(ProGrophics::smalldigits[i]), narrow ? QSize(3, 16) : QSize(8, 16)) << i;
            // The icon-colour set starts at cell 1; its cell 0 is expected to be empty below.
            if (i >= 1) {
                ASSERT_TRUE(ProGrophics::smalldigitsIC[i]) << "smalldigitsIC " << i;
                EXPECT_EQ(sizeOf(ProGrophics::smalldigitsIC[i]), narrow ? QSize(3, 16) : QSize(8, 16)) << i;
            }
        }
        EXPECT_FALSE(ProGrophics::smalldigitsIC[0]) << "the icon-colour set has no unlit cell";
        EXPECT_FALSE(ProGrophics::smalldigits[14]);
        EXPECT_FALSE(ProGrophics::smalldigitsIC[14]);
        for (int i = 0; i <= 2; ++i)
            EXPECT_TRUE(ProGrophics::DPDeckLetter[i] && ProGrophics::DPDeckLetter[i]->pv()) << "DPDeckLetter " << i;

        EXPECT_EQ(sizeOf(imageModul::DPStarPic), QSize(14, 14));
        EXPECT_EQ(sizeOf(Globals::volumesliderpic), QSize(62, 32));
        // The bevel's light is white, its shadow black, each where its
        // stencil is dark.
        const QImage light = Globals::topf->pv->image();
        const QImage shadow = Globals::botf->pv->image();
        // The light is read in the middle column one row below the top edge, the shadow one row
        // above the bottom edge. Masking with 0xFFFFFF drops the alpha byte, so only red, green
        // and blue are compared.
        EXPECT_EQ(light.pixel(light.width() / 2, 1) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(shadow.pixel(shadow.width() / 2, shadow.height() - 2) & 0xFFFFFF, 0u);

        // The digit cells show the display text colour (skin colour 1)
        // where their glyph is dark.
        const Ref<Pocture> one = ProGrophics::digits[2]->p();
        // One fully opaque pixel anywhere in the 10 by 19 cell is enough. This shows that the
        // glyph is visible at all before its colour is checked.
        bool inked = false;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 10; ++x)
                inked = inked || gfxtest::opacity(one, x, y) == 255;
        EXPECT_TRUE(inked) << "the digit 1 shows";
        // The point (5, 9) is the centre of the cell, which the upright stroke of the 1 has to
        // cover.
        EXPECT_EQ(gfxtest::at(one, 5, 9) & 0xFFFFFF, MoreGlobals::ListColors[1].ToInteger() & 0xFFFFFF);

        const std::vector<QSize> first = allSizes();
        // The entry makes the count checked below meaningful: an empty cache would show 0 even if
        // the pass never cleared it.
        Globals::BevelCacheDict->SetValue(std::int64_t(1), platform::Variant());
        ASSERT_NO_THROW(imageModul::UpdateSkin());
        EXPECT_EQ(allSizes(), first) << "a second pass makes the same pictures";
        EXPECT_EQ(Globals::BevelCacheDict->Count(), 0) << "the pass empties the bevel cache";
        // At another interface zoom the pictures keep the skin files' sizes.
        ProGrophics::guizoom2 = 2;
        // The zoom is changed by direct assignment and the whole pass run again. Sizes scaled by
        // it would no longer match the first list.
        ASSERT_NO_THROW(imageModul::UpdateSkin());
        EXPECT_EQ(allSizes(), first) << "the zoom plays no part";
        // The zoom is a global, so it is put back for the next set in this loop and for later
        // tests.
        ProGrophics::guizoom2 = 1;
    }
}

TEST(SkinPass, WithoutTheBevelThePassFailsAndSoDoesTheShippedSet)
{
    skintest::SkinCopy copy;
    // The bevel picture is taken out of a copy of the skin, so the bundle itself stays intact for
    // the other tests.
    copy.remove(QStringLiteral("dbeveltop"));
    ScriptedWindows windows;
    // Messages now go to the scripted windows, where they are collected and can be counted. The
    // object is local, so it must be unregistered before the test ends.
    SetWindows(&windows);
    skintest::freshSkin(QStringLiteral("1_grey"));
    EXPECT_THROW(imageModul::UpdateSkin(), platform::MissingObjectException);
    // The failed pass may have filled some globals already, so the start-up run begins from a
    // fresh skin again.
    skintest::freshSkin(QStringLiteral("1_grey"));
    EXPECT_THROW(imageModul::UpdateSkinAtStartup(), platform::MissingObjectException);
    EXPECT_TRUE(windows.messages.isEmpty()) << "the shipped set has nothing to fall back to";
    // Another set falls back once, says so, and the shipped set's failure
    // reaches the caller.
    skintest::freshSkin(QStringLiteral("2_White"));
    // Here the second attempt, on the shipped set, fails too because both sets miss the same
    // bevel. The message and the changed set name below show that the fallback was tried before
    // the exception got out.
    EXPECT_THROW(imageModul::UpdateSkinAtStartup(), platform::MissingObjectException);
    EXPECT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(imageModul::pGiffName, QStringLiteral("1_grey"));
    SetWindows(nullptr);
}

TEST(SkinPass, StartUpFallsBackFromABrokenUserSet)
{
    skintest::SkinCopy copy;
    // A user set, first in the picture root's order, whose bevel light is
    // damaged; the shipped sets keep theirs, the mask folder has none. The
    // lookup's second try finds the user's damaged file first.
    const QString mine = copy.images() + QStringLiteral("/0_mine/images");
    // The path ends in "images" because the pictures lie one level below the set's folder, while
    // Colors.txt lies in the set's folder itself.
    QDir().mkpath(mine);
    QDirIterator files(copy.images() + QStringLiteral("/2_White/images"), QDir::Files);
    while (files.hasNext()) {
        const QString from = files.next();
        QFile::copy(from, mine + QLatin1Char('/') + QFileInfo(from).fileName());
    }
    QFile::copy(copy.images() + QStringLiteral("/2_White/Colors.txt"), mine + QStringLiteral("/../Colors.txt"));
    // The bevel moves from the shared mask folder into the two shipped sets. It has to be copied
    // before the original is removed, and afterwards the only damaged copy is the one in the user
    // set.
    const QString bevel = copy.images() + QStringLiteral("/masks/masks/dbeveltop.png");
    for (const QString& set : {QStringLiteral("1_grey"), QStringLiteral("2_White")})
        ASSERT_TRUE(QFile::copy(bevel, copy.images() + QLatin1Char('/') + set + QStringLiteral("/images/dbeveltop.png")));
    ASSERT_TRUE(QFile::remove(bevel));
    QFile broken(mine + QStringLiteral("/dbeveltop.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists and has content but cannot be decoded, which is a different case from the
    // missing picture in the test above.
    broken.write("not a picture");
    // The text has to be on disk before the pass opens the file.
    broken.close();

    ScriptedWindows windows;
    SetWindows(&windows);
    skintest::freshSkin(QStringLiteral("0_mine"));
    EXPECT_THROW(imageModul::UpdateSkin(), platform::MissingObjectException) << "the user set alone fails";
    // The failed pass above is wiped out, so that the start-up run meets the broken set from the
    // beginning.
    skintest::freshSkin(QStringLiteral("0_mine"));
    // This reference is taken while the user set is active and kept across the fallback. Checking
    // its pixels later shows that holders of a cached picture see the new set without asking for
    // it again.
    const Ref<giffext> held = imageModul::giffe(QStringLiteral("dplaybutton"));
    ASSERT_NO_THROW(imageModul::UpdateSkinAtStartup());
    // The windows are unregistered before the ASSERTs below, any of which could leave the test
    // while the global still pointed at a local object. The collected messages stay readable.
    SetWindows(nullptr);
    EXPECT_EQ(imageModul::pGiffName, QStringLiteral("1_grey"));
    // The exact count is asserted first because the next lines index the first message.
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_TRUE(windows.messages[0]->text.contains(QStringLiteral("0_mine"))) << windows.messages[0]->text;
    EXPECT_TRUE(windows.messages[0]->text.contains(QStringLiteral("dbeveltop"))) << windows.messages[0]->text;
    ASSERT_TRUE(Globals::topf);
    // The expected width is read from the shipped set's own file, so the check holds whatever size
    // the skin gives the bevel.
    EXPECT_EQ(Globals::topf->width(), QImage(copy.images() + QStringLiteral("/1_grey/images/dbeveltop.png")).width());
    // The cached pictures were refilled from the shipped set.
    EXPECT_EQ(held->pv()->pv->image().convertToFormat(QImage::Format_RGB32),
              QImage(copy.images() + QStringLiteral("/1_grey/images/dplaybutton.png")).convertToFormat(QImage::Format_RGB32));
    // The colours are the shipped set's.
    const std::array<platform::Color, 30> fallen = MoreGlobals::ListColors;
    // The colours were copied beforehand, so loading the shipped set anew does not touch them. All
    // 30 entries must agree, which rules out a leftover from the user set.
    skintest::freshSkin(QStringLiteral("1_grey"));
    EXPECT_EQ(fallen, MoreGlobals::ListColors);
}

TEST(SkinPass, PictureSetsTakeTheSkinColours)
{
    skintest::freshSkin();
    // The colours are set after freshSkin and before the pass, which reads them while it builds
    // the pictures. Blue, red and green share no channel, so a picture that takes the wrong entry
    // shows at once.
    MoreGlobals::ListColors[0] = platform::Color{0, 0, 200, 0};
    MoreGlobals::ListColors[1] = platform::Color{200, 0, 0, 0};
    MoreGlobals::ListColors[18] = platform::Color{0, 150, 0, 0};
    ASSERT_NO_THROW(imageModul::UpdateSkin());
    const QRgb display = qRgb(0, 0, 200), text = qRgb(200, 0, 0);

    // The stencils show their colour wherever they are opaque.
    struct Stencil {
        const char* name;
        Ref<giffext> picture;
        QRgb colour;
    };
    // The table pairs each picture with the entry it must use: colour 1 for the first four, colour
    // 18 for DPVUHorizontal and colour 0 for the filter background.
    for (const Stencil& s : {Stencil{"DPProgress", ProGrophics::DPProgress, text},
                             Stencil{"lrarrows", ProGrophics::lrarrows, text},
                             Stencil{"DPPlayerDiamond", ProGrophics::DPPlayerDiamond, text},
                             Stencil{"DPCheckMarkOn", ProGrophics::DPCheckMarkOn, text},
                             Stencil{"DPVUHorizontal", ProGrophics::DPVUHorizontal, qRgb(0, 150, 0)},
                             Stencil{"DPTransitionFilterBackground", ProGrophics::DPTransitionFilterBackground, display}}) {
        const Ref<Pocture> p = s.picture->p();
        // Counting the opaque pixels keeps a wholly transparent picture from passing, as the
        // colour check would then never run. Partly transparent edge pixels are left out because
        // only full opacity is compared.
        int opaque = 0;
        for (int y = 0; y < p->height(); ++y)
            for (int x = 0; x < p->width(); ++x)
                if (gfxtest::opacity(p, x, y) == 255) {
                    ++opaque;
                    EXPECT_EQ(gfxtest::at(p, x, y) & 0xFFFFFF, s.colour & 0xFFFFFF) << s.name << " at " << x << "," << y;
                }
        EXPECT_GT(opaque, 0) << s.name;
    }

    // The selected timeline tile is the plain one with its colours swapped.
    const QImage plain = ProGrophics::DPsamplertimelineWavePocture->p()->pv->image();
    const QImage selected = ProGrophics::dpsamplertimelinewavePoctureSelected->p()->pv->image();
    // The loops take their bounds from the plain tile and read both, so unequal sizes have to stop
    // the test here.
    ASSERT_EQ(plain.size(), selected.size());
    int swapped = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = plain.pixel(x, y) & 0xFFFFFF, b = selected.pixel(x, y) & 0xFFFFFF;
            // Only pixels in exactly one of the two colours are compared; blends between them are
            // skipped. A plain pixel of 200, 0, 0 must be 0, 0, 200 in the selected tile, and the
            // other way round.
            if (a == (text & 0xFFFFFF) || a == (display & 0xFFFFFF)) {
                EXPECT_EQ(b, a == (text & 0xFFFFFF) ? display & 0xFFFFFF : text & 0xFFFFFF) << x << "," << y;
                ++swapped;
            }
        }
    // More swapped pixels than one row holds are required, so a tile made up of other colours
    // cannot pass unchecked.
    EXPECT_GT(swapped, plain.width());

    // The deck letters take the display colour's hue only: grey with a grey
    // display text colour.
    MoreGlobals::ListColors[1] = platform::Color{180, 180, 180, 0};
    // The letters are coloured during the pass, so the new text colour takes effect only after
    // another run.
    ASSERT_NO_THROW(imageModul::UpdateSkin());
    const Ref<Pocture> letter = ProGrophics::DPDeckLetter[0]->p();
    for (int y = 0; y < letter->height(); ++y)
        for (int x = 0; x < letter->width(); ++x)
            if (gfxtest::opacity(letter, x, y) == 255) {
                // 0xB4 is 180, so the expected value is the grey 180, 180, 180 set above. A letter
                // that kept any hue of its own would have unequal channels.
                EXPECT_EQ(gfxtest::at(letter, x, y) & 0xFFFFFF, 0xB4B4B4u) << x << "," << y;
            }
}
