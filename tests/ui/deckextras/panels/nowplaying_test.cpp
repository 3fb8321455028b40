// The now-playing panel on an offscreen canvas with the generated skin: its
// twelve controls at their places with their names and text settings, the
// play symbol's triangle and colour per mix mode (pixels), a QTest press on
// the elapsed display restarting the main list's elapsed count while the
// other displays do nothing, and a press on the background taking the
// transition view back to the current transition.
#include "panelstest.h"

#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "model/transitions/mixsettings.h"
#include "platform/exceptions.h"
#include "ui/decks/readouts/timedisplayra.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/displays/timedisplaysc.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/tlisttimeadd.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/playingsonginfosc.h"
#include "ui/transitions/transviewsc.h"

using platform::New;
using platform::Ref;

namespace {

class NowPlaying : public panelstest::Fixture {
protected:
    void SetUp() override
    {
        panelstest::Fixture::SetUp();
        savedMode = Globals::MixModeValue;
        savedList = mawra::sublist;
        savedView = mawra::fadeview;
    }
    void TearDown() override
    {
        Globals::MixModeValue = savedMode;
        mawra::sublist = savedList;
        mawra::fadeview = savedView;
        panel = nullptr;
        panelstest::Fixture::TearDown();
    }
    Ref<playingsonginfosc> make()
    {
        panel = New<playingsonginfosc>();
        panel->Constructor();
        panel->Construct();
        return panel;
    }
    // A play symbol of that size drawn on a canvas of its own.
    QImage symbol(std::int64_t w, std::int64_t h)
    {
        const Ref<nowplayingiconsc> icon = New<nowplayingiconsc>();
        icon->Constructor();
        icon->wid = w;
        icon->hei = h;
        if (canvas)
            canvas->Destruct(0);
        place(icon, 40, 40);
        return frame(QRect(0, 0, int(w), int(h)));
    }

    Ref<playingsonginfosc> panel;
    std::int64_t savedMode = 0;
    Ref<songListsc> savedList;
    Ref<transViewsc> savedView;
};

TEST_F(NowPlaying, TheTwelveControlsStandAtTheirPlacesWithTheirNamesAndTextSettings)
{
    make();
    EXPECT_EQ(std::pair(panel->wid, panel->hei), std::pair(std::int64_t(1024), std::int64_t(46)));
    struct Place {
        Ref<sc> control;
        const char* name;
        std::int64_t wid, hei, lef, topp;
    };
    const Place places[] = {
        {panel->nowplayingicon, "nowplayingicon", 18, 18, 17, 14},
        {panel->titlefield[0], "titlefield0", 239, 18, 69, 6},
        {panel->artistfield[0], "artistfield0", 239, 18, 69, 22},
        {panel->timefield[0], "timefield0", 60, 19, 313, 13},
        {panel->remtimefield[0], "remtimefield0", 72, 19, 383, 13},
        {panel->NowPlayingIcon1, "nowplayingicon1", 14, 14, 474, 15},
        {panel->NowPlayingIcon11, "nowplayingicon11", 14, 14, 490, 15},
        {panel->titlefield[1], "titlefield1", 180, 18, 535, 6},
        {panel->artistfield[1], "artistfield1", 180, 18, 535, 22},
        {panel->showelapsed, "ShowElapsed", 96, 19, 741, 13},
        {panel->showremaining, "ShowRemaining", 108, 19, 843, 13},
        {panel->clock, "Clock", 60, 19, 954, 13},
    };
    ASSERT_EQ(panel->Controls.size(), std::size(places));
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Place& p = places[i];
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(p.control);
        EXPECT_EQ(panel->Controls[i], p.control) << "placed in table order";
        EXPECT_EQ(p.control->s_name, QString::fromLatin1(p.name));
        EXPECT_EQ(std::vector<std::int64_t>({p.control->wid, p.control->hei, p.control->lef, p.control->topp}),
                  std::vector<std::int64_t>({p.wid, p.hei, p.lef, p.topp}));
    }
    EXPECT_FALSE(panel->timefield[1]) << "the other deck has no times";
    EXPECT_FALSE(panel->remtimefield[1]);
    for (std::size_t i = 0; i < 2; ++i)
        for (const Ref<labelsc>& label : {panel->titlefield[i], panel->artistfield[i]}) {
            SCOPED_TRACE(label->s_name.toStdString());
            EXPECT_EQ(label->TextFontValue, QStringLiteral("#displayfont"));
            EXPECT_EQ(label->TextSize, 12);
            EXPECT_TRUE(label->UseSystemFont && label->DefaultColor);
            EXPECT_EQ(label->Bold, label == panel->artistfield[i]) << "the artists are bold";
        }

    // The panel with texts, as the slow pass fills it in automatic mixing.
    Globals::MixModeValue = 2;
    panel->titlefield[0]->Text(QStringLiteral("Playing Title"));
    panel->artistfield[0]->Text(QStringLiteral("Playing Artist"));
    panel->titlefield[1]->Text(QStringLiteral("Next Title"));
    panel->artistfield[1]->Text(QStringLiteral("Next Artist"));
    panel->timefield[0]->Digits(QStringLiteral("1:05"));
    panel->remtimefield[0]->Digits(QStringLiteral("-2:55"));
    panel->showelapsed->Digits(QStringLiteral("0:12:40"));
    panel->showremaining->Digits(QStringLiteral("-1:02:07"));
    panel->clock->Digits(QStringLiteral("21:45"));
    // The panel's skin background, as the re-skin pass gives it.
    panel->BD(imageModul::giffe(QStringLiteral("nvautocanvas")));
    place(panel, 1024, 46);
    EXPECT_TRUE(save(QStringLiteral("nowplaying-panel"), frame(QRect(0, 0, 1024, 46))));
}

TEST_F(NowPlaying, ThePlaySymbolFillsItsTriangleInTheColourOfTheMixMode)
{
    struct Case {
        std::int64_t mode;
        QRgb colour;
    };
    const Case modes[] = {{0, panelstest::rgb(Colormods::GetTextColor33())},
                          {1, panelstest::rgb(MoreGlobals::ListColors[1])},
                          {2, panelstest::rgb(MoreGlobals::ListColors[1])}};
    for (const Case& m : modes) {
        SCOPED_TRACE(m.mode);
        Globals::MixModeValue = m.mode;
        const QImage image = symbol(10, 20);
        // The corners (0, 0), (10, 10), (0, 20): the left column is filled
        // from top to bottom, the rows narrow towards both ends, the widest
        // around y 10 reaching the right edge.
        EXPECT_EQ(image.pixel(0, 0), m.colour);
        EXPECT_EQ(image.pixel(0, 19), m.colour);
        EXPECT_EQ(image.pixel(9, 10), m.colour);
        EXPECT_NE(image.pixel(9, 1), m.colour);
        EXPECT_NE(image.pixel(9, 18), m.colour);
        EXPECT_EQ(image.pixel(4, 5), m.colour);
        EXPECT_NE(image.pixel(6, 2), m.colour);
        if (m.mode == 2) {
            // Enlarged, on black where the canvas shows through.
            QImage shownOnBlack = image.convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < shownOnBlack.height(); ++y)
                for (int x = 0; x < shownOnBlack.width(); ++x)
                    if (shownOnBlack.pixel(x, y) != m.colour)
                        shownOnBlack.setPixel(x, y, qRgb(0, 0, 0));
            EXPECT_TRUE(save(QStringLiteral("nowplaying-symbol"), shownOnBlack.scaled(40, 80)));
        }
    }

    // Height 19: the tip at (10, 9), so the rows above it are as wide as
    // those an equal distance below.
    Globals::MixModeValue = 2;
    const QImage odd = symbol(10, 19);
    const QRgb c = panelstest::rgb(MoreGlobals::ListColors[1]);
    const auto width = [&](int y) {
        int n = 0;
        while (n < odd.width() && odd.pixel(n, y) == c)
            ++n;
        return n;
    };
    EXPECT_EQ(odd.pixel(9, 9), c);
    for (int d = 1; d <= 8; ++d)
        EXPECT_EQ(width(9 - d), width(9 + d)) << d;
}

TEST_F(NowPlaying, ThePressOnTheElapsedTimeRestartsTheListCountAndTheBackgroundNavigatesBack)
{
    make();
    place(panel, 1024, 46);
    const Ref<songListsc> list = New<songListsc>();
    list->listTimeAdd = New<tlistTimeAdd>();
    mawra::sublist = list;
    struct Case {
        const char* display;
        QPoint at;
        bool restarts;
    };
    const Case cases[] = {
        {"remaining", QPoint(843 + 20, 20), false},
        {"clock", QPoint(954 + 20, 20), false},
        {"elapsed", QPoint(741 + 20, 20), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        list->listTimeAdd->playStart = 1234;
        click(c.at);
        EXPECT_EQ(list->listTimeAdd->playStart, c.restarts ? 0 : 1234);
    }
    EXPECT_TRUE(panel->interfacEvents(QStringLiteral("ShowElapsed"), platform::Variant(), 8, 0, panel->showelapsed,
                                      false, false)
                    .IsNull())
        << "the display does not keep the press";

    // The background: back to the current transition.
    const Ref<transViewsc> view = New<transViewsc>();
    mawra::fadeview = view;
    list->audioNavi = 2;
    view->list = list;
    int navigations = 0;
    view->NaviChanged = [&] { ++navigations; };
    Globals::MixModeValue = 0;
    click(QPoint(460, 30));
    EXPECT_EQ(list->audioNavi, 0);
    EXPECT_EQ(navigations, 1);

    mawra::fadeview = nullptr;
    EXPECT_THROW(panel->mouseDown(460, 30), platform::MissingObjectException);
}

} // namespace
