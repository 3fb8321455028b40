// The open-failed notice on a real offscreen window: its numbered caption
// and paging through QTest clicks, the reasons, the path that stands alone,
// the too-many suffix, the gestures that close it and the fresh list after;
// grabs of the window with one and with two entries.
#include "listdialogstest.h"

#include "base/settings/prefmo.h"
#include "model/lists/openfailed.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/dialogs/openfailedwin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscmultiline.h"

using platform::Ref;

namespace {

// The tests share one window that win() makes on demand and that gathers reports until it closes.
// Each test therefore has to start with no window left over, which the teardown sees to.
class OpenFailed : public listdialogs::Fixture {
protected:
    void TearDown() override
    {
        // Asked first because instance() makes a window when there is none. The close comes before
        // the base teardown, while the fixture the window was opened under still stands.
        if (openfailedwin::exists())
            openfailedwin::instance()->Closewin();
        // Install() fills this global hook. Left in place, it would carry a report from a later
        // test into a window nobody closes.
        prefmo::openFailedwinShow = nullptr;
        listdialogs::Fixture::TearDown();
    }
    // Fetched again on every call and not kept: once the window has closed, the next call gives a
    // fresh one with an empty list.
    static Ref<openfailedwin> win() { return openfailedwin::instance(); }
    static QString caption() { return win()->errorcaption->TextValue; }
    QWidget* canvas() { return win()->Main->canvas(); }
    // Pixels of the grab inside the control's rectangle that differ from
    // the window colour.
    int inked(const QImage& image, const sc& control)
    {
        const QColor back(MoreGlobals::ListColors[17].red, MoreGlobals::ListColors[17].green,
                          MoreGlobals::ListColors[17].blue);
        int n = 0;
        // Control positions serve directly as image coordinates, so the grab needs one image pixel
        // per window unit. The right and bottom edges are left out, and the mask drops the alpha
        // byte so that only the colour counts.
        for (int y = int(control.topp); y < int(control.topp + control.hei); ++y)
            for (int x = int(control.lef); x < int(control.lef + control.wid); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) != (back.rgb() & 0xFFFFFF);
        return n;
    }
};

// Starts with a space because it is joined straight onto the reason.
const QString suffix = QStringLiteral(" (too many, Automix has been turned off)");

} // namespace

// Button 0 is OK, 1 is Prev and 2 is Next; both paging buttons stay hidden while there is only one
// entry.
TEST_F(OpenFailed, TwoReportsPageWithPrevAndNextWithinTheList)
{
    // The arguments are the not-found flag, the path, the reason code and the mode. The first
    // report also shows the window.
    win()->Add(true, QStringLiteral("/music/one.mp3"), 0, 0);
    ASSERT_TRUE(win()->window()->isVisible());
    EXPECT_EQ(win()->window()->size(), QSize(487, 278));
    EXPECT_EQ(caption(), QStringLiteral("Unable to Open Audio File"));
    EXPECT_FALSE(win()->bb[1]->s_Visibleget());
    EXPECT_FALSE(win()->bb[2]->s_Visibleget());
    const QImage one = grab(win()->window());
    guitest::saveScreen(listdialogs::label, QStringLiteral("openfailed-one"), one);
    // A hidden button must leave its rectangle in the plain window colour, hence exactly 0. The
    // other counts are loose lower bounds: they show that something is drawn, not what.
    EXPECT_EQ(inked(one, *win()->bb[1]), 0) << "Prev is not drawn with one entry";
    EXPECT_GT(inked(one, *win()->bb[0]), 100) << "OK is drawn";
    EXPECT_GT(inked(one, *win()->errorcaption), 20) << "the caption is drawn";

    // A new report turns the window to itself, so caption, reason and path all belong to entry 2
    // at once.
    win()->Add(false, QStringLiteral("/music/two.ogg"), 5, 0);
    EXPECT_EQ(caption(), QStringLiteral("Unable to Open Audio File 2 / 2"));
    EXPECT_EQ(win()->errortext->TextValue, QStringLiteral("File is Unsupported"));
    EXPECT_EQ(win()->pathtext->TextValue, QStringLiteral("/music/two.ogg"));
    ASSERT_TRUE(win()->bb[1]->s_Visibleget());
    const QImage two = grab(win()->window());
    guitest::saveScreen(listdialogs::label, QStringLiteral("openfailed-two"), two);
    EXPECT_GT(inked(two, *win()->bb[1]), 100) << "Prev is drawn with two entries";

    struct Step {
        int button;
        QString caption;
        QString reason;
    };
    // The steps build on each other, starting at entry 2 of 2: Prev goes to 1, Prev stays at 1,
    // Next goes to 2, Next stays at 2.
    const Step steps[] = {
        {1, "Unable to Open Audio File 1 / 2", "File Not Found"},
        {1, "Unable to Open Audio File 1 / 2", "File Not Found"}, // no wrap at the first
        {2, "Unable to Open Audio File 2 / 2", "File is Unsupported"},
        {2, "Unable to Open Audio File 2 / 2", "File is Unsupported"}, // none at the last
    };
    for (const Step& s : steps) {
        click(canvas(), *win()->bb[s.button]);
        EXPECT_EQ(caption(), s.caption) << s.button;
        EXPECT_EQ(win()->errortext->TextValue, s.reason) << s.button;
    }
    click(canvas(), *win()->bb[1]);
    EXPECT_EQ(win()->pathtext->TextValue, QStringLiteral("/music/one.mp3"));
    guitest::saveScreen(listdialogs::label, QStringLiteral("openfailed-prev"), grab(win()->window()));
}

// A repeat is dropped only while its path is the sole entry. Here the second a is dropped, b makes
// two entries, and the second b is kept as the third.
TEST_F(OpenFailed, ThePathStandingAloneIsNotAddedAgain)
{
    win()->Add(true, QStringLiteral("/a.mp3"), 0, 0);
    win()->Add(true, QStringLiteral("/a.mp3"), 0, 0);
    EXPECT_EQ(win()->err.size(), 1);
    EXPECT_EQ(caption(), QStringLiteral("Unable to Open Audio File"));
    win()->Add(true, QStringLiteral("/b.mp3"), 0, 0);
    win()->Add(true, QStringLiteral("/b.mp3"), 0, 0);
    EXPECT_EQ(win()->paths, QStringList({"/a.mp3", "/b.mp3", "/b.mp3"}));
    EXPECT_EQ(caption(), QStringLiteral("Unable to Open Audio File 3 / 3"));
}

TEST_F(OpenFailed, TheReasonFollowsTheCodeAndLocationHasItsOwnCaption)
{
    struct Case {
        bool notFound;
        std::int64_t code;
        QString reason;
        QString caption;
    };
    // Code -3 on a file not found names QuickTime and 0 is the plain reason. Without the flag, 12
    // reads as unsupported, while -77 leaves the reason empty and changes the caption.
    const Case cases[] = {
        {true, -3, "QuickTime not installed", "Unable to Open Audio File"},
        {true, 0, "File Not Found", "Unable to Open Audio File"},
        {false, 12, "File is Unsupported", "Unable to Open Audio File"},
        {false, -77, "", "File Location"},
    };
    for (const Case& c : cases) {
        win()->Add(c.notFound, QStringLiteral("/x/y.wav"), c.code, 0);
        EXPECT_EQ(win()->errortext->TextValue, c.reason) << c.code;
        EXPECT_EQ(caption(), c.caption) << c.code;
        // Closing between the cases keeps each list at one entry; otherwise the captions would
        // carry numbers from the second case on.
        win()->Closewin();
        settle();
    }
    win()->Add(true, QStringLiteral("/first.mp3"), 0, 0);
    // As the second of two entries the location report still has its caption without "2 / 2".
    win()->Add(false, QStringLiteral("/x/y.wav"), -77, 0);
    EXPECT_EQ(caption(), QStringLiteral("File Location"));
    EXPECT_EQ(win()->pathtext->TextValue, QStringLiteral("/x/y.wav"));
    guitest::saveScreen(listdialogs::label, QStringLiteral("openfailed-location"), grab(win()->window()));
    // Paging away and back gives the same entry the ordinary numbered caption: the location
    // caption comes with the report and is not kept for the entry.
    click(canvas(), *win()->bb[1]);
    click(canvas(), *win()->bb[2]);
    EXPECT_EQ(caption(), QStringLiteral("Unable to Open Audio File 2 / 2"));
}

TEST_F(OpenFailed, ModeOneAddsTheSuffixToEveryEntryUntilAModeZeroReport)
{
    win()->Add(true, QStringLiteral("/1.mp3"), 0, 0);
    EXPECT_EQ(win()->errortext->TextValue, QStringLiteral("File Not Found"));
    // The latest report's mode holds for the whole list, so the first entry, added with mode 0,
    // gains the suffix when paged to, and the mode 0 report further down takes it away again.
    win()->Add(true, QStringLiteral("/2.mp3"), 0, 1);
    EXPECT_EQ(win()->errortext->TextValue, "File Not Found" + suffix);
    click(canvas(), *win()->bb[1]);
    EXPECT_EQ(win()->errortext->TextValue, "File Not Found" + suffix) << "older entries too";
    guitest::saveScreen(listdialogs::label, QStringLiteral("openfailed-toomany"), grab(win()->window()));
    win()->Add(false, QStringLiteral("/3.mp3"), 4, 0);
    EXPECT_EQ(win()->errortext->TextValue, QStringLiteral("File is Unsupported"));
}

TEST_F(OpenFailed, KeysOkAndAFreePressCloseItAndTheNextReportStartsAfresh)
{
    struct Gesture {
        const char* name;
        std::function<void()> act;
    };
    // Each lambda looks up the canvas when it runs, because every round works on a new window.
    const Gesture gestures[] = {
        {"Return", [this] { QTest::keyClick(canvas(), Qt::Key_Return); }},
        {"Escape", [this] { QTest::keyClick(canvas(), Qt::Key_Escape); }},
        {"Enter", [this] { QTest::keyClick(canvas(), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"OK", [this] { click(canvas(), *win()->bb[0]); }},
        {"free press", [this] { click(canvas(), QPoint(300, 100)); }},
    };
    for (const Gesture& g : gestures) {
        win()->Add(true, QStringLiteral("/a.mp3"), 0, 0);
        win()->Add(true, QStringLiteral("/b.mp3"), 0, 0);
        // A QPointer turns null when its widget is deleted. It shows the two stages of closing:
        // the shared instance is gone at once, the widget itself only after settle().
        QPointer<QWidget> shown = win()->window();
        QTest::keyClick(canvas(), Qt::Key_A);
        ASSERT_TRUE(openfailedwin::exists()) << g.name << ": another key does nothing";
        g.act();
        EXPECT_FALSE(openfailedwin::exists()) << g.name;
        settle();
        EXPECT_TRUE(shown.isNull()) << g.name << ": the window is gone";
    }
    // One entry and no numbers: the two reports of the last round did not carry over.
    win()->Add(true, QStringLiteral("/c.mp3"), 0, 0);
    EXPECT_EQ(win()->err.size(), 1);
    EXPECT_EQ(caption(), QStringLiteral("Unable to Open Audio File"));
}

TEST_F(OpenFailed, InstalledReportsFromTheSettingsReachTheWindow)
{
    openfailedwin::Install();
    ASSERT_TRUE(prefmo::openFailedwinShow);
    // The hook takes the same four values as Add(). Mode 1 gives the suffix even to a first and
    // only report.
    prefmo::openFailedwinShow(true, QStringLiteral("/deck/a.mp3"), 0, 1);
    ASSERT_TRUE(openfailedwin::exists());
    EXPECT_EQ(win()->pathtext->TextValue, QStringLiteral("/deck/a.mp3"));
    EXPECT_EQ(win()->errortext->TextValue, "File Not Found" + suffix);
}

TEST_F(OpenFailed, ClosedByThePlatformItLetsGoOfItsEntries)
{
    win()->Add(true, QStringLiteral("/a.mp3"), 0, 0);
    win()->Add(true, QStringLiteral("/b.mp3"), 0, 0);
    QPointer<QWidget> shown = win()->window();
    // Closes the widget directly, without Closewin(), as the platform does. The shared instance
    // must be let go here too, or the next report would join the old two.
    ASSERT_TRUE(shown->close());
    EXPECT_FALSE(openfailedwin::exists());
    settle();
    EXPECT_TRUE(shown.isNull());
    win()->Add(true, QStringLiteral("/c.mp3"), 0, 0);
    EXPECT_EQ(win()->err.size(), 1);
}
