// The alphabet bar of the library panel on an offscreen canvas with the
// generated skin: the entries that a sorted load of the library list makes
// solid, checked in the drawn pixels and grabbed; QTest presses that jump
// the list or do nothing; the tinted pictures and a skin that lacks one.
#include "tests/ui/libraryextras/extrasscreens.h"
#include "tests/ui/librarypanels/librarypaneltest.h"
#include "tests/ui/songlist/notiebreaks.h"

#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "base/values/tagmo.h"
#include "platform/exceptions.h"
#include "platform/gui/picture.h"
#include "tests/support/guiapp.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"

#include <QTest>

using namespace librarypaneltest;

namespace {

// The entry's left edge and width in the bar, from the skin pictures alone:
// 2 pixels before the first entry, 3 between two.
QRect entryArea(std::size_t index)
{
    int left = 2;
    for (std::size_t i = 0; i < index; ++i)
        left += int(imageModul::giff(AlphabetCanvasClasssc::PictureName(i))->width()) + 3;
    const Ref<Pocture> own = imageModul::giff(AlphabetCanvasClasssc::PictureName(index));
    return QRect(left, 0, int(own->width()), int(own->height()));
}

std::size_t letter(char c) { return std::size_t(c - 'A' + 1); }

class AlphabetBar : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedArticle = prefmo::sortingwithout_a_the;
        savedInterface = prefmo::interfaceltwh;
        savedInterfaceWidth = prefmo::interfaceposition_enabledw;
        savedFont = prefmo::devicefont;
        // Nothing stored for the article setting: the settings pass gives
        // its default, which ignores a leading article in sorting.
        ASSERT_EQ(Globals::Prefs->Int(QStringLiteral("sortingwithout_a_the"), -1), -1);
        prefmo::sortingwithout_a_the = false;
        prefmo::UpdateValues(0);
        ASSERT_TRUE(prefmo::sortingwithout_a_the);
    }
    void TearDown() override
    {
        // The pass also placed the interface on this test's screen; the
        // dialogs of later tests are placed without it.
        prefmo::sortingwithout_a_the = savedArticle;
        prefmo::interfaceltwh = savedInterface;
        prefmo::interfaceposition_enabledw = savedInterfaceWidth;
        prefmo::devicefont = savedFont;
        Fixture::TearDown();
    }

    // The panel with its bar shown above a library list of the artists,
    // sorted by artist; the bar's pictures built from the skin.
    void showArtists(std::initializer_list<const char*> artists)
    {
        build();
        flags({0});
        playlist = Module2::NewEditPlaylist();
        for (const char* name : artists) {
            auto song = New<Song>();
            song->titlevalue = QString::fromLatin1(name);
            song->artist(QString::fromLatin1(name));
            playlist->itemvalue.append(New<plit>(song));
        }
        auto view = New<plitlivie>(playlist);
        view->SortedColumn = tagmo::TagStringToIndex(QStringLiteral("Artist"));
        bar().CreatePics();
        panel->tlistp->LoadPlaylist(view, -1);
        layout(0, 0, 1000, 700);
        ASSERT_TRUE(bar().s_Visibleget());
    }
    AlphabetCanvasClasssc& bar() const { return *panel->Alphabets; }
    QPoint onBar(int x, int y) const { return QPoint(int(bar().lef) + x, int(bar().topp) + y); }
    // The list row that shows the artist; -1 for none.
    std::int64_t rowOf(const char* artist) const
    {
        for (std::int64_t r = 0; r < panel->tlistp->ListCount(); ++r)
            if (panel->tlistp->plit(r)->oso->titlevalue == QString::fromLatin1(artist))
                return r;
        return -1;
    }

    coretest::NoTieBreaks tieBreaks;
    Ref<plitli> playlist;
    bool savedArticle = false;
    std::array<std::int64_t, 4> savedInterface{};
    bool savedInterfaceWidth = false;
    QString savedFont;
};

} // namespace

TEST_F(AlphabetBar, ASortedLoadDrawsItsInitialsSolidAndTheRestFaint)
{
    showArtists({"mono", "the Beatles", "Abba"});
    ASSERT_EQ(bar().tlist, Ref<songListsc>(panel->tlistp));
    std::array<bool, 27> expected{};
    expected[letter('A')] = expected[letter('B')] = expected[letter('M')] = true;
    EXPECT_EQ(bar().HasAlpha, expected);

    const QImage shot = drawn();
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("alphabet"),
                                    shot.copy(QRect(onBar(0, 0), QSize(int(bar().wid), int(bar().hei))))));
    const platform::Color icon = imageModul::iconColor();
    for (std::size_t i = 0; i < AlphabetCanvasClasssc::entries; ++i) {
        const QRect area = entryArea(i).translated(onBar(0, 0));
        // Pixels in (nearly) the icon colour: the solid glyph.
        int solid = 0;
        // Pixels that differ from the background beside the entry (the gap
        // to its left, same line): the faint glyph shows too.
        int marked = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                if (painttest::colourDistance(shot.pixelColor(x, y), icon) < 60)
                    ++solid;
                const QColor ground = shot.pixelColor(area.left() - 1, y);
                if (painttest::colourDistance(shot.pixelColor(x, y), painttest::colourOf(ground.rgb())) > 6)
                    ++marked;
            }
        if (expected[i]) {
            EXPECT_GT(solid, 25) << "entry " << i << " solid";
        } else {
            EXPECT_EQ(solid, 0) << "entry " << i << " faint";
            EXPECT_GT(marked, 10) << "entry " << i << " still drawn";
        }
    }
    // The background strip spans the bar beyond the entries.
    const Ref<Pocture> strip = imageModul::giff(QStringLiteral("nvalphabets"));
    const QColor stripPixel = strip->pv->image().pixelColor(900, 22);
    EXPECT_LT(painttest::colourDistance(shot.pixelColor(onBar(900, 22)), painttest::colourOf(stripPixel.rgb())), 4);
}

TEST_F(AlphabetBar, APressOnASolidEntryJumpsTheListAndAnyOtherPressDoesNothing)
{
    showArtists({"mono", "the Beatles", "Abba"});
    const QRect a = entryArea(letter('A'));
    const QRect b = entryArea(letter('B'));
    const QRect m = entryArea(letter('M'));
    const QRect z = entryArea(letter('Z'));
    const struct {
        const char* what;
        QPoint at;
        const char* reached;  // nullptr: the list keeps no selection
    } presses[] = {
        {"B's middle", b.center(), "the Beatles"},
        {"A's left edge, at the top", QPoint(a.left(), 0), "Abba"},
        {"M at the bar's bottom line", QPoint(m.center().x(), 23), "mono"},
        {"just right of A: the gap", QPoint(a.left() + a.width(), 10), nullptr},
        {"the last pixel of the gap", QPoint(b.left() - 1, 10), nullptr},
        {"the margin before the digits", QPoint(1, 10), nullptr},
        {"the faint digits entry", entryArea(0).center(), nullptr},
        {"the faint C", entryArea(letter('C')).center(), nullptr},
        {"right of Z", QPoint(z.right() + 2, 10), nullptr},
    };
    for (const auto& p : presses) {
        panel->tlistp->listn(true, -1);
        QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, onBar(p.at.x(), p.at.y()));
        clock.advanceTicks(60);
        EXPECT_EQ(panel->tlistp->listn(), p.reached ? rowOf(p.reached) : -1) << p.what;
    }
    // "the Beatles" sorts under B and no row under T.
    EXPECT_FALSE(bar().HasAlpha[letter('T')]);
}

TEST_F(AlphabetBar, WithoutFlagsOrWithoutASortedColumnEveryEntryIsFaintAndDead)
{
    build();
    flags({0});
    bar().CreatePics();
    // Before any load tells it, and after a load of an unsorted view.
    for (const bool loaded : {false, true}) {
        if (loaded)
            panel->tlistp->LoadPlaylist(New<plitlivie>(songs(4)), -1);
        layout(0, 0, 1000, 700);
        EXPECT_EQ(bar().HasAlpha, (std::array<bool, 27>{})) << loaded;
        panel->tlistp->listn(true, 2);
        for (std::size_t i = 0; i < AlphabetCanvasClasssc::entries; ++i) {
            const QPoint at = entryArea(i).center();
            QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, onBar(at.x(), at.y()));
            clock.advanceTicks(60);
        }
        EXPECT_EQ(panel->tlistp->listn(), 2) << loaded;
    }
}

TEST_F(AlphabetBar, EntriesAreTheSkinShapeInTheIconColourSolidOrAtSeventeenOf255)
{
    build();
    // A stencil: black on the left half, white on the right.
    const Ref<Pocture> stencil = Globals::DNewPocture(4, 2);
    stencil->Grophics()->ForeColor(platform::Color{255, 255, 255});
    stencil->Grophics()->FillRect(0, 0, 4, 2);
    stencil->Grophics()->ForeColor(platform::Color{0, 0, 0});
    stencil->Grophics()->FillRect(0, 0, 2, 2);
    const platform::Color icon = imageModul::iconColor();
    const struct {
        const char* what;
        Ref<Pocture> picture;
        int inkMask;
    } cases[] = {{"solid", bar().CreateMaskedPocture(stencil), 0},
                 {"faint", bar().CreateMaskedPoctureDisabled(stencil), 238}};
    for (const auto& c : cases) {
        ASSERT_EQ(QSize(int(c.picture->width()), int(c.picture->height())), QSize(4, 2)) << c.what;
        EXPECT_EQ(c.picture->pv->image().pixelColor(3, 1), QColor(icon.red, icon.green, icon.blue)) << c.what;
        const QImage mask = c.picture->mask()->pv->image();
        EXPECT_EQ(qGray(mask.pixel(0, 0)), c.inkMask) << c.what << " where the stencil is black";
        EXPECT_EQ(qGray(mask.pixel(3, 1)), 255) << c.what << " where it is white";
    }
    EXPECT_THROW(bar().CreateMaskedPocture(nullptr), platform::MissingObjectException);

    // A new icon colour reaches the entries at the next build.
    bar().CreatePics();
    const platform::Color before = icon;
    MoreGlobals::ListColors[15] = platform::Color{200, 40, 40};
    bar().CreatePics();
    EXPECT_EQ(bar().AlphabetIcon[5]->pv->image().pixelColor(0, 0), QColor(200, 40, 40));
    EXPECT_EQ(bar().AlphabetIconDisabled[5]->pv->image().pixelColor(0, 0), QColor(200, 40, 40));
    MoreGlobals::ListColors[15] = before;
}

TEST_F(AlphabetBar, ASkinWithoutAnEntryPictureEndsTheBuildThere)
{
    build();
    bar().CreatePics();
    const auto solid = bar().AlphabetIcon;
    const auto faint = bar().AlphabetIconDisabled;
    {
        skintest::SkinCopy copy;
        copy.remove(QStringLiteral("dmic"));
        skintest::freshSkin();
        imageModul::UpdateSkin();
        EXPECT_THROW(bar().CreatePics(), platform::MissingObjectException);
    }
    for (std::size_t i = 0; i < AlphabetCanvasClasssc::entries; ++i) {
        EXPECT_EQ(bar().AlphabetIcon[i] == solid[i], i >= letter('M')) << i << ": kept from M on, built anew before";
        EXPECT_EQ(bar().AlphabetIconDisabled[i], faint[i]) << i << " kept";
    }
}

TEST_F(AlphabetBar, ABarWiderThanOneTileDrawsTheBackgroundStripASecondTime)
{
    build(1100, 700);
    flags({0});
    bar().CreatePics();
    layout(0, 0, 1100, 700);
    ASSERT_EQ(bar().wid, 1100);
    const QImage shot = drawn();
    const QImage strip = imageModul::giff(QStringLiteral("nvalphabets"))->pv->image();
    for (const int x : {700, 1023, 1024, 1030, 1099}) {
        const QColor tile = strip.pixelColor(x % 1024, 22);
        EXPECT_LT(painttest::colourDistance(shot.pixelColor(onBar(x, 22)), painttest::colourOf(tile.rgb())), 4) << x;
    }
}
