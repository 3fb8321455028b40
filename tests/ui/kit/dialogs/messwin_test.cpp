// The message window through the message functions on a manual clock: how
// long each kind stays, the once-texts and when they count as shown, the
// modal form, and what it shows.
#include "noticestest.h"

#include "base/common/messagetable.h"
#include "base/dialogs/messageboxes.h"
#include "ui/kit/dialogs/messwin.h"

#include <QLabel>
#include <QTimer>

using namespace noticestest;
using platform::New;
using platform::Ref;

namespace {

class MessageWindows : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedTables = Globals::messDict;
        savedShown = Globals::messShownDict;
        Globals::messDict = {New<platform::Dictionary>(), New<platform::Dictionary>()};
        Globals::messShownDict = New<platform::Dictionary>();
        MoreGlobals::ListColors[2] = onceColour;
        MoreGlobals::ListColors[17] = windowColour;
    }
    void TearDown() override
    {
        Globals::messDict = savedTables;
        Globals::messShownDict = savedShown;
        Fixture::TearDown();
    }
    static messWin* message() { return dynamic_cast<messWin*>(front()); }

    const platform::Color onceColour{0xE0, 0x40, 0x40};
    const platform::Color windowColour{0x2C, 0x2C, 0x34};
    std::array<Ref<platform::Dictionary>, 2> savedTables;
    Ref<platform::Dictionary> savedShown;
};

} // namespace

// Without a positive duration the window outlasts any time and goes at the
// first key, whichever key; with 3 s it goes at the first timer step after
// 3 s and not before.
TEST_F(MessageWindows, UntimedStayUntilAKeyTimedCloseAfterTheirSeconds)
{
    struct Case {
        const char* what;
        double seconds;
        Qt::Key key;
    };
    for (const Case& c : {Case{"0 s, Return", 0, Qt::Key_Return}, Case{"-2 s, Escape", -2, Qt::Key_Escape},
                          Case{"0 s, a letter", 0, Qt::Key_A}}) {
        SCOPED_TRACE(c.what);
        Globals::MessD(QStringLiteral("File Not Found"), c.seconds);
        QPointer<messWin> window = message();
        ASSERT_TRUE(window);
        clock.advance(100e6);
        runTimers(450);
        ASSERT_TRUE(window && window->isVisible());
        QTest::keyClick(window, c.key);
        EXPECT_TRUE(guitest::waitUntil([&] { return !window; }));
    }

    Globals::MessD(QStringLiteral("done!"), 3);
    QPointer<messWin> timed = message();
    ASSERT_TRUE(timed);
    clock.advance(2.9e6);
    runTimers(450);
    ASSERT_TRUE(timed && timed->isVisible());
    clock.advance(0.1e6);
    EXPECT_TRUE(guitest::waitUntil([&] { return !timed; }, 1000));
}

// What the window shows: the text in the skin's icon colour on its window
// colour, left and top in the label's area, the window 457 x 217 centred on
// the screen; a press on it closes it.
TEST_F(MessageWindows, ShowsTheTextOnTheWindowColourAndClosesOnAPress)
{
    Globals::MessD(QStringLiteral("Unable to create file!"), 0);
    QPointer<messWin> window = message();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), QSize(457, 217));
    EXPECT_EQ(window->pos(), QPoint((1440 - 457) / 2, (900 - 217) / 2));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Unable to create file!"));
    EXPECT_EQ(window->Label1->geometry(), QRect(16, 15, 424, 184));
    const QImage image = shown(*window);
    save(QStringLiteral("message_window"), *window);
    EXPECT_TRUE(is(image, 5, 5, MoreGlobals::ListColors[17]));
    EXPECT_TRUE(is(image, 300, 150, MoreGlobals::ListColors[17]));
    int textPixels = 0;
    for (int y = 15; y < 45; ++y)
        for (int x = 16; x < 240; ++x)
            textPixels += is(image, x, y, widgetstest::iconColour) ? 1 : 0;
    EXPECT_GT(textPixels, 20);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_TRUE(guitest::waitUntil([&] { return !window; }));
}

// A once-text counts as shown only after the window's first timer step: one
// closed before it comes back at the next call, one that stayed does not.
// A key with texts in both tables opens the every-time one first.
TEST_F(MessageWindows, OnceTextClosedWithinItsFirstStepIsShownAgain)
{
    Globals::messDict[Globals::OnceTexts]->SetValue(QStringLiteral("sppredo"), QStringLiteral("Split and redo."));
    Globals::MessageboxUi(QStringLiteral("sppredo"));
    QPointer<messWin> first = message();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->record()->id, QStringLiteral("sppredo"));
    QTest::keyClick(first, Qt::Key_Escape);
    ASSERT_TRUE(guitest::waitUntil([&] { return !first; }));
    EXPECT_FALSE(Globals::messShownDict->HasKey(QStringLiteral("sppredo")));

    Globals::MessageboxUi(QStringLiteral("sppredo"));
    QPointer<messWin> again = message();
    ASSERT_TRUE(again);
    const QImage image = shown(*again);
    save(QStringLiteral("message_once"), *again);
    EXPECT_GT(widgetstest::countOf(image, onceColour), 20);
    runTimers(300);
    EXPECT_TRUE(Globals::messShownDict->HasKey(QStringLiteral("sppredo")));
    QTest::keyClick(again, Qt::Key_Escape);
    ASSERT_TRUE(guitest::waitUntil([&] { return !again; }));

    Globals::MessageboxUi(QStringLiteral("sppredo"));
    EXPECT_FALSE(message());

    Globals::messDict[Globals::RepeatTexts]->SetValue(QStringLiteral("both"), QStringLiteral("Every time."));
    Globals::messDict[Globals::OnceTexts]->SetValue(QStringLiteral("both"), QStringLiteral("Once only."));
    Globals::MessageboxUi(QStringLiteral("both"));
    QPointer<messWin> onceWindow = message();
    ASSERT_TRUE(onceWindow);
    EXPECT_EQ(onceWindow->Label1->text(), QStringLiteral("Once only."));
    onceWindow->close();
    QPointer<messWin> repeatWindow = message();
    ASSERT_TRUE(repeatWindow);
    EXPECT_EQ(repeatWindow->Label1->text(), QStringLiteral("Every time."));
    repeatWindow->close();
}

// The waiting form returns only once its window has closed.
TEST_F(MessageWindows, WaitingMessageReturnsWhenClosed)
{
    bool sawWindow = false;
    QTimer::singleShot(50, [&] {
        if (messWin* window = message()) {
            sawWindow = window->isVisible();
            QTest::keyClick(window, Qt::Key_Space);
        }
    });
    Globals::MessDWait(QStringLiteral("Unable to write file"));
    EXPECT_TRUE(sawWindow);
    EXPECT_FALSE(message());
}
