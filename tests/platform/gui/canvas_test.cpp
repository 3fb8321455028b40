// The platform canvas under synthetic Qt input on an offscreen window:
// presses and double clicks, a release that comes during its press's
// handler, drags of refused presses, wheel steps, key
// texts, the key-state table, paint areas, drops from outside, and
// exceptions from handlers.
#include "platform/folderitem.h"
#include "platform/guard.h"
#include "platform/gui/canvas.h"
#include "platform/gui/dragitem.h"
#include "platform/gui/graphics.h"
#include "platform/gui/keystate.h"
#include "tests/platform/qstring_printer.h"
#include "tests/platform/scratch.h"
#include "tests/support/guiapp.h"

#include <QApplication>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <stdexcept>

using platform::Canvas;
using platform::Ref;

namespace {

// Writes down every event it gets.
class RecordingCanvas : public Canvas {
public:
    // The press is logged before the handler can throw or turn the event loop, so the log shows it
    // even when the call does not return normally. The result, takePress, tells the canvas whether
    // the press is taken and its drags and release should follow.
    bool MouseDown(int x, int y) override
    {
        log << QStringLiteral("down %1,%2%3").arg(x).arg(y).arg(IsContextualClick() ? " contextual" : "");
        if (throwOnPress)
            throw std::runtime_error("press handler failed");
        // As the program's handlers do that wait for the engine or a load.
        if (turnLoopOnPress)
            QCoreApplication::processEvents();
        return takePress;
    }
    void MouseDrag(int x, int y) override { log << QStringLiteral("drag %1,%2").arg(x).arg(y); }
    void MouseUp(int x, int y) override { log << QStringLiteral("up %1,%2").arg(x).arg(y); }
    // The result decides whether the wheel event counts as accepted; the position is not recorded.
    bool MouseWheel(int, int, int deltaX, int deltaY) override
    {
        log << QStringLiteral("wheel %1,%2").arg(deltaX).arg(deltaY);
        return takeWheel;
    }
    // Command is read inside the handler because the key state matters at the moment the key
    // arrives; by the time a test looks, the click has released it.
    bool KeyDown(const QString& key) override
    {
        keys << key;
        commandHeld << platform::KeyState::Command();
        return true;
    }
    // Holding the reference keeps the item available for inspection after the event has been
    // delivered.
    void DragEnter(int, int, const Ref<platform::DragItem>& item) override { entered = item; }
    // True means refusal here, the opposite sense to MouseDown and MouseWheel.
    bool DragOver(int, int, const Ref<platform::DragItem>&) override { return refuseDrop; }
    void DropObject(int x, int y, const Ref<platform::DragItem>& item) override
    {
        log << QStringLiteral("drop %1,%2").arg(x).arg(y);
        dropped = item;
    }
    // The areas are stored before the throw, so a failed paint is recorded too. An empty list
    // stands for the whole canvas.
    void Paint(const Ref<platform::Graphics>& g, const QList<QRect>& areas) override
    {
        paints << areas;
        if (throwOnPaint)
            throw std::runtime_error("paint handler failed");
        // A fourth component of 0 gives solid colour: the grabbed pixel is later compared with
        // plain blue.
        g->SetForeColor({0, 0, 255, 0});
        g->FillRect(0, 0, width(), height());
    }

    // Mouse, wheel and drop events share this one list, so a comparison checks their order as well
    // as their content.
    QStringList log;
    QStringList keys;
    // Grows in step with keys, one entry for each key; a test that compares both has to clear
    // both.
    QList<bool> commandHeld;
    QList<QList<QRect>> paints;
    Ref<platform::DragItem> entered;
    Ref<platform::DragItem> dropped;
    bool takePress = true;
    bool takeWheel = true;
    bool refuseDrop = false;
    bool throwOnPress = false;
    bool throwOnPaint = false;
    bool turnLoopOnPress = false;
};

// A shown, exposed canvas of 200 x 100.
struct Shown {
    // Waiting for exposure and then a little longer lets start-up events pass before the log is
    // cleared. Recorded paints are kept. The check is an EXPECT because the ASSERT macros return
    // from the function and cannot be used in a constructor.
    Shown()
    {
        canvas.resize(200, 100);
        canvas.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        QTest::qWait(20);
        canvas.log.clear();
    }
    RecordingCanvas canvas;
};

// The angle is in Qt's eighths of a degree, where 120 is one step of a common wheel. The pixel
// delta stays empty, so the canvas has just the angle to work from.
void sendWheel(QWidget& widget, QPoint angle)
{
    QWheelEvent wheel(QPointF(10, 10), widget.mapToGlobal(QPointF(10, 10)), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

// The same event as sendWheel builds, but kept for its accepted flag, which shows whether the
// canvas used it.
bool wheelAccepted(QWidget& widget, QPoint angle)
{
    QWheelEvent wheel(QPointF(10, 10), widget.mapToGlobal(QPointF(10, 10)), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
    return wheel.isAccepted();
}

} // namespace

TEST(Canvas, ADoubleClickArrivesAsTwoPressesWithTheirReleases)
{
    Shown s;
    QTest::mouseClick(&s.canvas, Qt::LeftButton, {}, QPoint(5, 6));
    // This sends the double-click event alone, without a press or release around it. That is why a
    // full click comes before it and a separate release after it, and why the event must show up
    // as a second "down".
    QTest::mouseDClick(&s.canvas, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(&s.canvas, Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(s.canvas.log, (QStringList{"down 5,6", "up 5,6", "down 5,6", "up 5,6"}));
}

TEST(Canvas, ARefusedPressSwallowsItsDragsAndRelease)
{
    Shown s;
    s.canvas.takePress = false;
    QTest::mousePress(&s.canvas, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&s.canvas, QPoint(20, 15));
    QTest::mouseRelease(&s.canvas, Qt::LeftButton, {}, QPoint(20, 15));
    // Neither "drag" nor "up" is logged after the refusal.
    EXPECT_EQ(s.canvas.log, QStringList{"down 10,10"});
    s.canvas.log.clear();
    // The same gestures on the same canvas show that a refusal ends with its own release and does
    // not carry over to the next press.
    s.canvas.takePress = true;
    QTest::mousePress(&s.canvas, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&s.canvas, QPoint(20, 15));
    QTest::mouseRelease(&s.canvas, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_EQ(s.canvas.log, (QStringList{"down 10,10", "drag 20,15", "up 20,15"}));
}

// Real input queues a quick click's press and release together: when the
// press handler lets the event loop turn, the release comes while the press
// is still being handled. It ends the press after the handler, once, where
// it was released; a refused press still swallows it.
TEST(Canvas, AReleaseDuringThePressHandlerEndsThePressAfterIt)
{
    // Both answers of the handler are tried, since the canvas learns whether the press was taken
    // after the release has already come in.
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "taken press" : "refused press");
        Shown s;
        s.canvas.turnLoopOnPress = true;
        s.canvas.takePress = taken;
        // Queued before the press, the release waits until MouseDown calls processEvents, which
        // puts it inside the handler. It must be on the heap because postEvent takes ownership.
        // Its position differs from the press, 12,9 against 10,10, so the log shows which of the
        // two the "up" reports.
        QCoreApplication::postEvent(&s.canvas, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(12, 9),
                                                                s.canvas.mapToGlobal(QPointF(12, 9)), Qt::LeftButton,
                                                                Qt::NoButton, Qt::NoModifier));
        QTest::mousePress(&s.canvas, Qt::LeftButton, {}, QPoint(10, 10));
        // Gives a release that was put off time to arrive, and would also expose a second one.
        QTest::qWait(20);
        EXPECT_EQ(s.canvas.log, taken ? QStringList({"down 10,10", "up 12,9"}) : QStringList({"down 10,10"}));
        // The next click is a click of its own.
        s.canvas.log.clear();
        // Back to a plain handler, so the click below tests whether state left from the
        // interrupted press disturbs a normal one.
        s.canvas.turnLoopOnPress = false;
        s.canvas.takePress = true;
        QTest::mouseClick(&s.canvas, Qt::LeftButton, {}, QPoint(30, 20));
        EXPECT_EQ(s.canvas.log, (QStringList{"down 30,20", "up 30,20"}));
    }
}

// A button that closes its window deletes the canvas from its own press or
// release handler: the canvas touches nothing of itself afterwards (under
// AddressSanitizer a use after free would fail the test).
TEST(Canvas, AHandlerThatDeletesItsCanvasEndsTheEvent)
{
    class Closing : public Canvas {
    public:
        bool closeOnPress = false;
        // Points to a list outside the canvas, because the test reads it after the canvas is gone.
        QStringList* log = nullptr;
        bool MouseDown(int, int) override
        {
            *log << QStringLiteral("down");
            if (closeOnPress)
                delete this;
            // A constant can still be returned after the delete, since nothing of the object is
            // read.
            return true;
        }
        void MouseUp(int, int) override
        {
            *log << QStringLiteral("up");
            delete this;
        }
    };
    for (const bool onPress : {false, true}) {
        SCOPED_TRACE(onPress ? "closed by the press" : "closed by the release");
        QWidget window;
        window.resize(100, 100);
        // Allocated with new because it deletes itself. A child that is deleted leaves its
        // parent's list, so the window does not delete it again; if no handler ran, the window
        // would still free it.
        auto* canvas = new Closing;
        canvas->setParent(&window);
        canvas->resize(100, 100);
        QStringList log;
        canvas->log = &log;
        canvas->closeOnPress = onPress;
        window.show();
        // Becomes null when the canvas is destroyed, which makes the deletion visible without
        // touching the object.
        const QPointer<QWidget> alive(canvas);
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(10, 10));
        // When the press has closed the canvas there is no widget left to send a release to.
        if (alive)
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(alive);
        EXPECT_EQ(log, onPress ? QStringList{"down"} : (QStringList{"down", "up"}));
    }
}

TEST(Canvas, ContextualPressesAreTheRightButtonOrMetaWithTheLeft)
{
    Shown s;
    QTest::mouseClick(&s.canvas, Qt::RightButton, {}, QPoint(1, 2));
    QTest::mouseClick(&s.canvas, Qt::LeftButton, Qt::MetaModifier, QPoint(3, 4));
    // Control with the left button stays an ordinary press, unlike Meta in the line before.
    QTest::mouseClick(&s.canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 6));
    EXPECT_EQ(s.canvas.log,
              (QStringList{"down 1,2 contextual", "up 1,2", "down 3,4 contextual", "up 3,4", "down 5,6", "up 5,6"}));
}

TEST(Canvas, WheelStepsCountDownAndKeepWhatIsLeft)
{
    Shown s;
    // The sign is turned round and the angle divided by 120, so -240 becomes 2.
    sendWheel(s.canvas, QPoint(0, -240));
    EXPECT_EQ(s.canvas.log, QStringList{"wheel 0,2"}) << "toward the user is down";
    s.canvas.log.clear();
    sendWheel(s.canvas, QPoint(0, 60));
    EXPECT_TRUE(s.canvas.log.isEmpty()) << "half a step waits";
    // The 60 kept from the previous event and this 60 make 120, one step, reported as -1. Nothing
    // is left over to disturb the events that follow.
    sendWheel(s.canvas, QPoint(0, 60));
    EXPECT_EQ(s.canvas.log, QStringList{"wheel 0,-1"});
    s.canvas.log.clear();
    // The horizontal axis is counted in the same way, with its sign reversed too.
    sendWheel(s.canvas, QPoint(120, 0));
    EXPECT_EQ(s.canvas.log, QStringList{"wheel -1,0"});
    EXPECT_TRUE(wheelAccepted(s.canvas, QPoint(0, 120)));
    s.canvas.takeWheel = false;
    // The step still reaches MouseWheel, whose false answer leaves the event unaccepted.
    EXPECT_FALSE(wheelAccepted(s.canvas, QPoint(0, 120))) << "unhandled goes on to the parent";
}

TEST(Canvas, KeysArriveAsTextWithMacCharacterCodes)
{
    Shown s;
    s.canvas.setFocus();
    // Return and the keypad's Enter have different codes, 13 and 3, so the modifier in that row
    // matters. The arrows run from 28 to 31 in the order left, right, up, down.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_Return, {}, 13},      {Qt::Key_Enter, Qt::KeypadModifier, 3}, {Qt::Key_Escape, {}, 27},
        {Qt::Key_Tab, {}, 9},          {Qt::Key_Backspace, {}, 8},             {Qt::Key_Delete, {}, 127},
        {Qt::Key_Home, {}, 1},         {Qt::Key_End, {}, 4},                   {Qt::Key_PageUp, {}, 11},
        {Qt::Key_PageDown, {}, 12},    {Qt::Key_Left, {}, 28},                 {Qt::Key_Right, {}, 29},
        {Qt::Key_Up, {}, 30},          {Qt::Key_Down, {}, 31},
    };
    for (const auto& c : cases) {
        s.canvas.keys.clear();
        QTest::keyClick(&s.canvas, c.key, c.modifiers);
        // Stops here when the count is wrong, because the next line reads the first entry.
        ASSERT_EQ(s.canvas.keys.size(), 1) << c.code;
        EXPECT_EQ(s.canvas.keys[0], QString(QChar(c.code))) << c.code;
    }
    EXPECT_TRUE(s.canvas.hasFocus()) << "Tab did not move the focus";

    s.canvas.keys.clear();
    // The loop above added an entry for each key, so this list needs clearing along with keys
    // before the two are compared.
    s.canvas.commandHeld.clear();
    // Qt's Control modifier counts as Command in the key state. With it held, the handler must
    // still get the letter "a", and "A" when Shift is held as well.
    QTest::keyClick(&s.canvas, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&s.canvas, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&s.canvas, Qt::Key_5);
    EXPECT_EQ(s.canvas.keys, (QStringList{"a", "A", "5"})) << "letters from the key, not the control character";
    EXPECT_EQ(s.canvas.commandHeld, (QList<bool>{true, true, false}));
    EXPECT_FALSE(platform::KeyState::Command()) << "released with the click";
}

TEST(Canvas, TheKeyStateTableHoldsKeysUntilReleasedOrTheApplicationDeactivates)
{
    Shown s;
    s.canvas.setFocus();
    QTest::keyPress(&s.canvas, Qt::Key_Shift);
    EXPECT_TRUE(platform::KeyState::Shift());
    // This click reports no modifiers although Shift is down. The table follows key presses and
    // releases, so a mouse event must not clear it.
    QTest::mouseClick(&s.canvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(platform::KeyState::Shift()) << "a click without the modifier changes nothing";
    QTest::keyRelease(&s.canvas, Qt::Key_Shift);
    EXPECT_FALSE(platform::KeyState::Shift());

    QTest::keyPress(&s.canvas, Qt::Key_Shift);
    QTest::keyPress(&s.canvas, Qt::Key_CapsLock);
    // Caps Lock is looked up by its virtual key number, 57, and not through a named function such
    // as Shift.
    EXPECT_TRUE(platform::KeyState::IsVirtualKeyDown(57));
    // Sent straight to the application object, with no key releases before it. Both keys have to
    // clear from this event alone, as a release that happens in another application would not
    // arrive here.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(platform::KeyState::Shift());
    EXPECT_FALSE(platform::KeyState::IsVirtualKeyDown(57));
}

TEST(Canvas, PaintsTheWholeCanvasFirstThenTheAreasAskedFor)
{
    RecordingCanvas canvas;
    canvas.resize(200, 100);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    ASSERT_TRUE(guitest::waitUntil([&] { return !canvas.paints.isEmpty(); }));
    EXPECT_TRUE(canvas.paints.first().isEmpty()) << "the first paint is of everything";
    canvas.paints.clear();
    // The two updates are made before the event loop turns, so Qt merges them into one paint. The
    // rectangles do not touch and therefore stay two separate areas.
    canvas.update(QRect(0, 0, 10, 10));
    canvas.update(QRect(50, 40, 20, 20));
    ASSERT_TRUE(guitest::waitUntil([&] { return !canvas.paints.isEmpty(); }));
    // A further wait, so that a second paint would be counted if the updates had not been merged.
    QTest::qWait(20);
    ASSERT_EQ(canvas.paints.size(), 1) << "one paint for both";
    EXPECT_EQ(canvas.paints[0], (QList<QRect>{QRect(0, 0, 10, 10), QRect(50, 40, 20, 20)}));
    canvas.paints.clear();
    canvas.update();
    ASSERT_TRUE(guitest::waitUntil([&] { return !canvas.paints.isEmpty(); }));
    EXPECT_TRUE(canvas.paints.first().isEmpty()) << "a paint of the whole widget";
    const QImage grab = canvas.grab().toImage();
    // The middle of the canvas, well outside both small areas, so the blue comes from a paint that
    // covered everything.
    EXPECT_EQ(grab.pixel(100, 50), qRgb(0, 0, 255));
    guitest::saveScreen(QStringLiteral("ui-gfx"), QStringLiteral("canvas-painted"), grab);
}

TEST(Canvas, FilesDraggedInArriveWithTheirFolderFlags)
{
    const platform::FolderItem folder = scratchFolder("dragged");
    QDir(folder.NativePath()).mkdir("sub");
    writeFile(folder.NativePath() + "/a.mp3", "x");
    Shown s;
    // The drag events keep a pointer to this data and do not copy it, so it has to outlive them.
    QMimeData data;
    // A folder, a file and a web address: the first two should arrive in this order and the third
    // be left out.
    data.setUrls({QUrl::fromLocalFile(folder.NativePath() + "/sub"), QUrl::fromLocalFile(folder.NativePath() + "/a.mp3"),
                  QUrl(QStringLiteral("https://example.com/x.mp3"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&s.canvas, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "taken at drag-enter";
    ASSERT_TRUE(s.canvas.entered);
    ASSERT_EQ(s.canvas.entered->files.size(), 2u) << "local files only";
    EXPECT_EQ(s.canvas.entered->files[0]->Name(), QStringLiteral("sub"));
    // The flags run parallel to the files: true for "sub", false for "a.mp3".
    EXPECT_EQ(s.canvas.entered->folders, (std::vector<bool>{true, false}));

    s.canvas.refuseDrop = true;
    QDragMoveEvent refused(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&s.canvas, &refused);
    EXPECT_FALSE(refused.isAccepted());
    s.canvas.refuseDrop = false;
    // The next move is accepted again, so a refusal applies to the move it answered and not to the
    // whole drag.
    QDragMoveEvent over(QPoint(7, 7), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&s.canvas, &over);
    EXPECT_TRUE(over.isAccepted());
    QDropEvent drop(QPointF(8, 9), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&s.canvas, &drop);
    // The enter and the moves write nothing to the log, which leaves the drop as its one entry.
    EXPECT_EQ(s.canvas.log, QStringList{"drop 8,9"});
    ASSERT_TRUE(s.canvas.dropped);
    EXPECT_EQ(s.canvas.dropped->files[1]->Name(), QStringLiteral("a.mp3"));
}

TEST(Canvas, AnExceptionFromAHandlerReachesTheHandlerAndTheLoopGoesOn)
{
    int handled = 0;
    QString what;
    // The previous handler is kept so that it can be put back. The new one refers to local
    // variables of this test and must not stay installed after they are gone.
    const platform::UnhandledExceptionHandler previous =
        platform::SetUnhandledExceptionHandler([&](std::exception_ptr e) {
            ++handled;
            try {
                // An exception_ptr cannot be read directly; throwing it again is the way to reach
                // its message.
                std::rethrow_exception(e);
            } catch (const std::exception& failure) {
                what = QString::fromUtf8(failure.what());
            }
            return true;
        });
    {
        Shown s;
        s.canvas.throwOnPress = true;
        QTest::mousePress(&s.canvas, Qt::LeftButton, {}, QPoint(3, 3));
        // QTest delivers the press synchronously, so the handler has already run when the call
        // returns.
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(what, QStringLiteral("press handler failed"));
        QTest::mouseRelease(&s.canvas, Qt::LeftButton, {}, QPoint(3, 3));
        // The press was logged before it threw. No "up" follows, because a press that fails is
        // treated like a refused one.
        EXPECT_EQ(s.canvas.log, QStringList{"down 3,3"}) << "the failed press took nothing";

        s.canvas.throwOnPaint = true;
        s.canvas.update();
        // A paint comes later from the event loop, unlike the press, so the test has to wait for
        // the count to reach 2.
        EXPECT_TRUE(guitest::waitUntil([&] { return handled == 2; }));
        EXPECT_EQ(what, QStringLiteral("paint handler failed"));
        s.canvas.throwOnPress = false;
        // Painting is still set to throw here, which shows that mouse input gets through even
        // while paints fail.
        QTest::mouseClick(&s.canvas, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(s.canvas.log.last(), QStringLiteral("up 4,4")) << "events still arrive";
        // Stops the throwing before the canvas is torn down at the end of the block.
        s.canvas.throwOnPaint = false;
    }
    // Runs after the inner block, so the window is destroyed while this test's handler is still in
    // place.
    platform::SetUnhandledExceptionHandler(previous);
}
