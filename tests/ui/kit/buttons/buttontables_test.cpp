// The two-mode and four-mode buttons with a manual clock: the codes a
// press, a quick second press, a drag and a release send to the container,
// the looks they draw from the container's answers, their sizes, and the
// four-mode button's backgrounds, built only when complete.
#include "buttontest.h"

#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/buttons/twomodebuttonra.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "input/keys/keybmod.h"
#include "ui/kit/skin/textdrawing.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>

using namespace buttontest;
using platform::New;
using platform::Ref;

namespace {

// A strip of `frames` bands, each its own colour.
Ref<giffext> strip(int width, int bandHeight, const std::vector<QRgb>& bands)
{
    auto picture = New<Pocture>(width, bandHeight * int(bands.size()), 32);
    QPainter painter(&picture->pv->ModifiableImage());
    for (std::size_t i = 0; i < bands.size(); ++i)
        painter.fillRect(0, int(i) * bandHeight, width, bandHeight, QColor(bands[i]));
    return New<giffext>(picture);
}

const std::vector<QRgb> bands{qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};

class Tables : public Fixture {};

} // namespace

TEST_F(Tables, TwoModePressesSendNineWithinTheDoubleClickInterval)
{
    struct Case {
        std::int64_t gap;
        QStringList second;
    };
    const Case cases[] = {
        {10, {"t:9:3", "t:2:3"}},
        {15, {"t:9:3", "t:2:3"}},
        {16, {"t:2:3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        auto button = New<twomodebuttonRA>(20, 10, "t");
        auto panel = inPanel(button);
        EXPECT_TRUE(button->MouseDown(3, 4, false));
        EXPECT_EQ(panel->reports, QStringList({"t:2:3"}));
        button->MouseUp(3, 4);
        panel->reports.clear();
        clock.advanceTicks(c.gap);
        button->MouseDown(3, 4, false);
        EXPECT_EQ(panel->reports, c.second);
        button->MouseUp(3, 4);
        clock.advanceTicks(100);
    }
    // A third quick press sends 9 again.
    auto button = New<twomodebuttonRA>(20, 10, "t");
    auto panel = inPanel(button);
    for (int i = 0; i < 3; ++i) {
        button->MouseDown(1, 1, false);
        clock.advanceTicks(5);
    }
    EXPECT_EQ(panel->reports, QStringList({"t:2:1", "t:9:1", "t:2:1", "t:9:1", "t:2:1"}));
}

TEST_F(Tables, ReleasesAndDragsReportByTheirEdges)
{
    // The two-mode button counts its right and bottom edges as on it, the
    // four-mode button's release does not.
    struct Case {
        const char* kind;
        std::int64_t x, y;
        QStringList release;
    };
    const Case cases[] = {
        {"two", 20, 5, {"b:20:20", "b:33:20"}},
        {"two", 5, 10, {"b:20:5", "b:33:5"}},
        {"two", 21, 5, {"b:33:21"}},
        {"two", -1, 5, {"b:33:-1"}},
        {"four", 19, 5, {"b:6:19", "b:33:19"}},
        {"four", 20, 5, {"b:33:20"}},
        {"four", 5, 10, {"b:33:5"}},
        {"four", -1, 5, {"b:33:-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        Ref<sc> button;
        if (QString(c.kind) == "two") {
            button = New<twomodebuttonRA>(20, 10, "b");
        } else {
            auto four = New<fourmodebuttonRA>();
            four->s_name = "b";
            four->wid = 20;
            four->hei = 10;
            button = four;
        }
        auto panel = inPanel(button);
        button->MouseDown(2, 2, false);
        panel->reports.clear();
        button->MouseUp(c.x, c.y);
        EXPECT_EQ(panel->reports, c.release);
    }

    // A four-mode press sends 2 with 0; a drag 25 with x, pressed inside
    // (edges included) and released outside; the container still sees the
    // button pressed while it handles the release.
    auto four = New<fourmodebuttonRA>();
    four->s_name = "f";
    four->wid = 30;
    four->hei = 12;
    auto panel = inPanel(four);
    std::vector<bool> downDuringReports;
    panel->onReport = [&](const Ref<sc>&) { downDuringReports.push_back(four->down); };
    four->MouseDown(7, 3, false);
    four->MouseDrag(30, 12);
    const bool onEdge = four->down;
    four->MouseDrag(31, 3);
    const bool outside = four->down;
    four->MouseUp(10, 3);
    EXPECT_EQ(panel->reports, QStringList({"f:2:0", "f:25:30", "f:25:31", "f:6:10", "f:33:10"}));
    EXPECT_TRUE(onEdge);
    EXPECT_FALSE(outside);
    EXPECT_EQ(downDuringReports, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_FALSE(four->down);

    // press: 34 only, not drawn, not down.
    panel->reports.clear();
    four->press();
    EXPECT_EQ(panel->reports, QStringList({"f:34:0"}));
    EXPECT_FALSE(four->down);
}

TEST_F(Tables, FourModeSizesFromItsStripAndItsLabel)
{
    fourmodebuttonRA fromStrip("zoom shortcut", New<giffext>(20, 86));
    EXPECT_EQ(fromStrip.wid, 20);
    EXPECT_EQ(fromStrip.hei, 21);
    EXPECT_EQ(fromStrip.s_name, "zoom shortcut");
    EXPECT_EQ(fromStrip.scid, 0);

    const Ref<Pocture> scratch = Globals::DNewPocture(32, 32);
    scratch->Grophics()->TextSize(10);
    scratch->Grophics()->TextFont("System");
    struct Case {
        QString label, name, reportsAs;
    };
    const Case cases[] = {{"", "", ""}, {"Rev", "", "Rev"}, {"Record", "go", "go"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        fourmodebuttonRA b(c.label, c.name, false, 1);
        EXPECT_EQ(b.hei, 21);
        EXPECT_EQ(b.wid, platform::Trunc(Globals::strWid(scratch->Grophics(), c.label, 0) + 24));
        EXPECT_EQ(b.s_name, c.reportsAs);
        EXPECT_EQ(b.noKeybShortcut, 1);
    }
    EXPECT_EQ(fourmodebuttonRA("", "", false, 0).wid, 24);
}

TEST_F(Tables, LooksFollowTheContainersValue)
{
    // Strip look: frame 2 x value + down.
    {
        auto b = New<fourmodebuttonRA>("s", strip(10, 5, bands));
        b->labelChanges = true;
        auto panel = inPanel(b);
        panel->label = "never drawn";
        const struct {
            bool value, down;
            QRgb frame;
        } cases[] = {{false, false, bands[0]}, {false, true, bands[1]}, {true, false, bands[2]}, {true, true, bands[3]}};
        for (const auto& c : cases) {
            panel->value = c.value;
            b->down = c.down;
            const QImage image = drawn(*b, 10, 5);
            EXPECT_EQ(image.pixel(5, 2), c.frame) << c.value << c.down;
            EXPECT_EQ(image.pixel(0, 0), c.frame);
        }
    }
    // Two-mode: on while held or while the container answers on; the change
    // test asks the container only with valuemb.
    {
        auto b = New<twomodebuttonRA>(10, 5, "t");
        b->pic = strip(10, 5, {bands[0], bands[1]});
        auto panel = inPanel(b);
        EXPECT_EQ(drawn(*b, 10, 5).pixel(5, 2), bands[0]);
        panel->value = true;
        EXPECT_FALSE(b->ContentChanged());
        b->valuemb = true;
        EXPECT_TRUE(b->ContentChanged());
        EXPECT_EQ(drawn(*b, 10, 5).pixel(5, 2), bands[1]);
        panel->value = false;
        b->MouseDown(1, 1, false);
        EXPECT_TRUE(b->ContentChanged());
        EXPECT_EQ(drawn(*b, 10, 5).pixel(5, 2), bands[1]);
        b->MouseUp(1, 1);
        EXPECT_EQ(drawn(*b, 10, 5).pixel(5, 2), bands[0]);
    }
    // Skinned look: the icon in the text colour of the look, colour 17 when
    // on, 15 off and pressed; the toggle icon only while on.
    {
        auto b = New<fourmodebuttonRA>("", "i", false, 0);
        b->wid = 40;
        auto panel = inPanel(b);
        b->icon(glyph(6, 6));
        struct Case {
            bool value, down, toggleIcon;
            platform::Color colour;
            QRect box;
        };
        const Case cases[] = {
            {false, false, false, iconColour, QRect(17, 7, 6, 6)},
            {true, false, false, onColour, QRect(17, 7, 6, 6)},
            {true, true, false, iconColour, QRect(17, 7, 6, 6)},
            {true, false, true, onColour, QRect(18, 8, 4, 4)},
            {false, false, true, iconColour, QRect(17, 7, 6, 6)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.value) + std::to_string(c.down) + std::to_string(c.toggleIcon));
            panel->value = c.value;
            b->down = c.down;
            if (c.toggleIcon)
                b->icontoggle(glyph(4, 4));
            else
                b->icontogglev = nullptr;
            EXPECT_EQ(boxOf(drawn(*b, 40, 21), c.colour), c.box);
        }
        EXPECT_THROW(b->icon(nullptr), platform::MissingObjectException);
        EXPECT_TRUE(b->iconv);
    }
}

TEST_F(Tables, FourModeLabelsAndTheBackgroundsOfTheLooks)
{
    auto b = New<fourmodebuttonRA>("In", "", false, 0);
    b->wid = 42;
    auto panel = inPanel(b);
    QImage record(3 * 52 + 10, 31, QImage::Format_RGB32);
    record.fill(qRgb(0x30, 0x30, 0x30));
    QPainter painter(&record);
    const struct {
        bool value, down;
        std::size_t look;
        platform::Color text;
    } cases[] = {{false, false, 0, iconColour}, {true, false, 2, onColour}, {true, true, 1, iconColour}};
    int x = 10;
    for (const auto& c : cases) {
        panel->value = c.value;
        b->down = c.down;
        const QImage image = drawn(*b, 42, 21);
        ASSERT_TRUE(b->compPic[c.look]) << c.look;
        EXPECT_EQ(b->compPic[c.look]->width(), 42);
        EXPECT_FALSE(boxOfTint(image, c.text).isEmpty()) << c.look;
        // The ends are shaped, the middle is opaque.
        EXPECT_EQ(255 - qGray(b->compPic[c.look]->pv->Mask()->image().pixel(21, 10)), 255);
        EXPECT_LT(255 - qGray(b->compPic[c.look]->pv->Mask()->image().pixel(0, 0)), 255);
        painter.drawImage(x, 5, drawn(*b, 42, 21, qRgb(0x30, 0x30, 0x30)));
        x += 52;
    }
    painter.end();
    guitest::saveScreen("ui-menus", "fourmode-backgrounds", record.scaled(record.size() * 4));

    // The pressed label sits one pixel lower.
    panel->value = false;
    b->down = false;
    const QRect up = boxOfTint(drawn(*b, 42, 21), iconColour);
    b->down = true;
    const QRect pressed = boxOfTint(drawn(*b, 42, 21), iconColour);
    ASSERT_FALSE(up.isEmpty());
    EXPECT_EQ(pressed, up.translated(0, 1));

    // With labelChanges the label is asked and the button always redraws.
    b->labelChanges = true;
    panel->label = "Out";
    EXPECT_TRUE(b->ContentChanged());
    auto recording = New<gfxtest::RecordingGrophics>(Globals::DNewPocture(42, 21));
    b->DrawContent(New<GrophicsCustom>(Ref<Grophics>(recording)), false, -1);
    ASSERT_EQ(recording->texts.size(), 1u);
    EXPECT_EQ(recording->texts[0].text, "Out");

    // Hidden until a "Deck Selected" shortcut is bound.
    b->visiblewithselecteddeckshortcuts = true;
    keybmod::deckselectkeybactive = 0;
    EXPECT_EQ(drawn(*b, 42, 21), Globals::DNewPocture(42, 21)->pv->image());
    keybmod::deckselectkeybactive = 1;
    EXPECT_NE(drawn(*b, 42, 21), Globals::DNewPocture(42, 21)->pv->image());
    keybmod::deckselectkeybactive = 0;

    // A button narrower than both ends squeezes them to half its width.
    auto narrow = New<fourmodebuttonRA>();
    narrow->wid = 9;
    narrow->hei = 21;
    inPanel(narrow);
    EXPECT_NO_THROW(drawn(*narrow, 9, 21));
    ASSERT_TRUE(narrow->compPic[0]);
    EXPECT_EQ(narrow->compPic[0]->width(), 9);
}

TEST_F(Tables, AMissingSkinPieceLeavesNoHalfDrawnBackgroundInTheCache)
{
    skintest::SkinCopy skin;
    // Keep the pressed middle tile aside, then take it away.
    std::vector<std::pair<QString, QByteArray>> kept;
    QDirIterator files(skin.images(), {"b13d.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        kept.push_back({path, file.readAll()});
    }
    ASSERT_FALSE(kept.empty());
    skin.remove("b13d");
    skintest::freshSkin();
    MoreGlobals::ListColors[15] = iconColour;

    auto b = New<fourmodebuttonRA>("OK", "", false, 0);
    auto panel = inPanel(b);
    EXPECT_NO_THROW(drawn(*b, b->wid, 21));
    b->down = true;
    EXPECT_THROW(drawn(*b, b->wid, 21), platform::MissingObjectException);
    EXPECT_FALSE(b->compPic[1]);
    EXPECT_FALSE(b->lastdown) << "nothing recorded of a failed drawing";

    // The piece comes back: the next drawing builds the whole picture.
    for (const auto& [path, bytes] : kept) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QImage image = drawn(*b, b->wid, 21);
    ASSERT_TRUE(b->compPic[1]);
    EXPECT_TRUE(b->lastdown);
    auto reference = New<fourmodebuttonRA>("OK", "", false, 0);
    inPanel(reference);
    reference->down = true;
    EXPECT_EQ(image, drawn(*reference, reference->wid, 21));
}
