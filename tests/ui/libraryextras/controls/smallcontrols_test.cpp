// The label strip, the repeat-one indicator and the filled rectangle: where
// the strip puts each caption (centred or at the control's left, gaps for
// hidden or uncaptioned controls), its colour and size on the master adjust
// panel; the indicator and the rectangle on an offscreen canvas whose
// passes redraw only what reports a change.
#include "tests/ui/deckpanels/mastertest.h"

#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/libraryextras/extrasscreens.h"
#include "ui/mixer/labelsline.h"
#include "ui/main/controls/rectsc.h"
#include "ui/decks/panel/repeaticonsc.h"

#include <map>

using platform::New;
using platform::Ref;

namespace {

// Writes down the texts drawn and measures each caption at the width given.
class Measuring : public gfxtest::RecordingGrophics {
public:
    using RecordingGrophics::RecordingGrophics;
    std::int64_t StringWidth(const QString& text) const override
    {
        const auto it = widths.find(text);
        return it != widths.end() ? it->second : RecordingGrophics::StringWidth(text);
    }
    std::map<QString, std::int64_t> widths;
};

class Strip : public buttontest::Fixture {
protected:
    // A control of the row: its caption, alignment and place.
    Ref<sc> control(const QString& caption, std::int64_t align, std::int64_t left, std::int64_t width)
    {
        auto c = New<sc>();
        c->labelvalue = caption;
        c->labelalign = align;
        c->wid = width;
        c->hei = 20;
        row->adder(0, c, left, 20, false);
        c->s_Visibleget(true);
        return c;
    }
    std::vector<gfxtest::DrawnText> drawnTexts(const Ref<labelsline>& strip, std::map<QString, std::int64_t> widths)
    {
        const Ref<Pocture> picture = Globals::DNewPocture(strip->wid, strip->hei);
        auto recording = New<Measuring>(picture);
        recording->widths = std::move(widths);
        strip->DrawContent(New<GrophicsCustom>(Ref<Grophics>(recording)), false, 0);
        return recording->texts;
    }
    Ref<scContainer> row = New<scContainer>();
};

TEST_F(Strip, ACentredCaptionStartsAtTheTruncatedMiddleLessHalfItsTruncatedWidth)
{
    struct Case {
        std::int64_t left, width, align;
        double caption;
        std::int64_t x;
    };
    const Case cases[] = {
        {10, 31, 1, 15.7, 17}, // w 15; truncate(10 + 15.5) = 25; truncate(25 - 7.5) = 17
        {0, 5, 1, 11, -3},     // wider than its control: 2 - 5.5 = -3.5 gives -3
        {-4, 10, 1, 3.9, 0},   // 1 - 1.5 = -0.5 gives 0
        {10, 31, 0, 15.7, 10}, // at the left edge
        {10, 31, 2, 15.7, 10}, // any other alignment too
    };
    for (const Case& c : cases)
        EXPECT_EQ(labelsline::captionLeft(c.left, c.width, c.align, c.caption), c.x)
            << c.left << " " << c.width << " " << c.align << " " << c.caption;
}

TEST_F(Strip, HiddenOrUncaptionedControlsLeaveGapsAndTheOthersStayInPlace)
{
    auto strip = New<labelsline>();
    strip->wid = 290;
    strip->hei = 14;
    row->adder(0, strip, 93, 9, false);
    const Ref<sc> gain = control("Gain", 1, 103, 31);
    const Ref<sc> rate = control("Rate", 0, 150, 40);
    const Ref<sc> none = control("", 1, 200, 38);
    const Ref<sc> pitch = control("Pitch", 1, 240, 38);
    pitch->s_Visibleget(false);
    const std::map<QString, std::int64_t> widths{{"Gain", 15}, {"Rate", 20}, {"Pitch", 24}};

    // Nothing loaded: nothing drawn.
    EXPECT_TRUE(drawnTexts(strip, widths).empty());
    EXPECT_EQ(gfxtest::drawn(*strip, strip->wid, strip->hei), gfxtest::drawn(*New<sc>(), 290, 14));

    struct Shown {
        const char* text;
        std::int64_t x;
    };
    const auto check = [&](const std::vector<Shown>& expected) {
        const auto texts = drawnTexts(strip, widths);
        ASSERT_EQ(texts.size(), expected.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, expected[i].text);
            EXPECT_EQ(texts[i].x, expected[i].x) << expected[i].text;
            EXPECT_EQ(texts[i].size, 9);
            EXPECT_EQ(texts[i].y, texts[0].y);
        }
    };
    strip->Load({gain, rate, none, pitch, strip});
    check({{"Gain", 17}, {"Rate", 57}});
    EXPECT_EQ(strip->captions(), QStringList({"Gain", "Rate"}));
    gain->s_Visibleget(false);
    check({{"Rate", 57}});
    pitch->s_Visibleget(true);
    gain->s_Visibleget(true);
    check({{"Gain", 17}, {"Rate", 57}, {"Pitch", 154}});
    // Loading again replaces the list.
    strip->Load({rate});
    check({{"Rate", 57}});
}

class PanelStrip : public mastertest::Fixture {};

TEST_F(PanelStrip, TheMasterAdjustCaptionsShowInTheDisplayTextColourOverTheirControls)
{
    // The captions are what the strip adds to the panel: the panel drawn
    // with an empty strip and with the panel's controls.
    const auto captionsOf = [&](std::int64_t page, const QString& name) {
        showPage(page);
        panel->labelslinep->Load({});
        panel->DirtAll();
        const QImage without = grab().copy(93, 9, 290, 14);
        panel->labelslinep->Load(panel->Controls);
        panel->DirtAll();
        const QImage with = grab().copy(93, 9, 290, 14);
        EXPECT_TRUE(guitest::saveScreen(extrasScreens, name, with));
        QImage ink(with.size(), QImage::Format_RGB32);
        ink.fill(Qt::white);
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    ink.setPixel(x, y, with.pixel(x, y));
        return ink;
    };
    const auto inkIn = [](const QImage& ink, int left, int width) {
        QRect box;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = left; x < left + width && x < ink.width(); ++x)
                if (ink.pixel(x, y) != qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
        return box;
    };

    // Compressor page: each caption centred over its 38-wide knob (knobs at
    // 96, 142, ... 280 in the panel; the strip starts at 93).
    const QImage compressor = captionsOf(0, QStringLiteral("labelsline_compressor"));
    EXPECT_GT(buttontest::boxOfTint(compressor, MoreGlobals::ListColors[1]).width(), 200)
        << "the captions in skin colour 1";
    for (int knob = 0; knob < 5; ++knob) {
        SCOPED_TRACE(knob);
        const int middle = 96 + 46 * knob - 93 + 19;
        const QRect box = inkIn(compressor, middle - 22, 44);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_NEAR(box.center().x(), middle, 2);
        EXPECT_LE(box.height(), 10) << "text size 9";
    }
    // Tempo page: the captions start at the left edges of the preset label
    // (96) and the displays (175, 239, 303).
    const QImage tempo = captionsOf(1, QStringLiteral("labelsline_tempo"));
    for (const int left : {96, 175, 239, 303}) {
        SCOPED_TRACE(left);
        const QRect box = inkIn(tempo, left - 93 - 2, 40);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_NEAR(box.left(), left - 93, 2);
    }
}

class Indicators : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedIcon = Globals::dprepeatoneicon;
        Globals::dprepeatoneicon = Globals::DNewPocture(14, 12);
        Globals::dprepeatoneicon->pv->ModifiableImage().fill(buttontest::rgb(iconFill));
        if (!Globals::Prefs) {
            Globals::Prefs = New<pprefs>();
            Globals::Prefs->InitPrefs();
        }
        makeCanvas(120, 60);
    }
    void TearDown() override
    {
        Globals::dprepeatoneicon = savedIcon;
        buttontest::Fixture::TearDown();
    }
    // One pass of the host: only controls that report a change redraw.
    QImage pass()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    static int count(const QImage& image, QRect area, platform::Color colour)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (buttontest::rgb(colour) & 0xFFFFFF);
        return n;
    }
    const platform::Color iconFill{0x30, 0xD0, 0x60};
    Ref<Pocture> savedIcon;
};

TEST_F(Indicators, TheRepeatIconFollowsItsDecksRepeatOneStateAtTheNextPass)
{
    auto icon = New<RepeatIconSC>();
    icon->s_name = QStringLiteral("rep");
    icon->wid = 18;
    icon->hei = 13;
    canvas->adder(0, icon, 10, 10, false, false);
    const QRect area(10, 10, 18, 13);

    // Without a deck: no change to report, nothing drawn.
    EXPECT_FALSE(icon->ContentChanged());
    EXPECT_EQ(count(pass(), area, iconFill), 0);
    EXPECT_EQ(gfxtest::drawn(*icon, 18, 13), gfxtest::drawn(*New<sc>(), 18, 13));

    auto deck = New<ppla>();
    icon->pla = deck;
    EXPECT_FALSE(icon->ContentChanged()) << "off, as last shown";
    deck->IsRepeatOneval = true;
    EXPECT_TRUE(icon->ContentChanged());
    QImage image = pass();
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("repeaticon_on"), image));
    EXPECT_EQ(count(image, area, iconFill), 14 * 12) << "the picture at (0, 0) at its own size";
    EXPECT_EQ(count(image, QRect(24, 10, 4, 13), iconFill), 0);
    EXPECT_TRUE(icon->lastrepeat);
    EXPECT_FALSE(icon->ContentChanged());

    deck->IsRepeatOneval = false;
    EXPECT_TRUE(icon->ContentChanged());
    EXPECT_EQ(count(pass(), area, iconFill), 0) << "the panel's background shows again";
    EXPECT_FALSE(icon->lastrepeat);

    // A deck taken away while it repeats: the picture goes at the next pass.
    deck->IsRepeatOneval = true;
    EXPECT_EQ(count(pass(), area, iconFill), 14 * 12);
    icon->pla = nullptr;
    EXPECT_TRUE(icon->ContentChanged());
    EXPECT_EQ(count(pass(), area, iconFill), 0);
    EXPECT_FALSE(icon->ContentChanged());
}

TEST_F(Indicators, TheRectangleFillsWithItsOwnColourOrASkinColourReadAtEachPass)
{
    auto rect = New<rectsc>();
    rect->wid = 30;
    rect->hei = 20;
    canvas->adder(0, rect, 50, 20, false, false);
    const QRect area(50, 20, 30, 20);
    EXPECT_EQ(rect->colorindex, -1);
    EXPECT_EQ(rect->forecolor, (platform::Color{0, 0, 0}));

    struct Case {
        std::int64_t index;
        platform::Color own, skin, shown;
    };
    const platform::Color red{0xD0, 0x20, 0x20}, green{0x20, 0xC0, 0x40}, blue{0x20, 0x30, 0xE0};
    const Case cases[] = {
        {-1, red, green, red},
        {5, red, green, green},
        {5, red, blue, blue}, // the skin colour changed: the next pass shows it
    };
    for (const Case& c : cases) {
        rect->colorindex = c.index;
        rect->forecolor = c.own;
        MoreGlobals::ListColors[5] = c.skin;
        EXPECT_TRUE(rect->ContentChanged());
        const QImage image = pass();
        EXPECT_EQ(count(image, area, c.shown), 30 * 20) << c.index;
        EXPECT_EQ(count(image, QRect(49, 19, 32, 1), c.shown), 0) << "nothing outside";
    }
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("rectsc"), pass()));
}

} // namespace
