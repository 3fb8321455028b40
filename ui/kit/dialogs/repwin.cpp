/*
 * Keeps one small note on the screen that stands for an open editing window, chosen by a mode
 * number. instance() makes the note, and Construct gives it text, colour, mode and place. A
 * repeating timer passes the front window to Clear, which closes the note once its editing window
 * is in front; a press goes through Mdown, which brings that window there. Clear and Mdown must
 * agree on what each mode means.
 */
#include "ui/kit/dialogs/repwin.h"

#include "base/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "platform/timer.h"
#include "model/bridge/recdonewin.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/kit/windows/mainwindowview.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>

namespace {

QPointer<repwin>& sharedRepWin()
{
    // A QPointer turns null by itself when its widget is deleted, so after a close the next
    // instance() call makes a new note.
    static QPointer<repwin> note;
    return note;
}

// From the right edge of the screen or of the main window's canvas, and
// from its top.
constexpr int rightGap = 20;
constexpr int topGap = 40;

bool isReviewWindow(platform::Window* window)
{
    if (!window)
        return false;
    // Several review windows can be open; any one of them counts.
    for (const platform::Ref<RecDoneWin>& review : RecDoneWin::openWindows()) {
        if (review->window == window)
            return true;
    }
    return false;
}

void toFront(platform::Window* window)
{
    if (!window)
        return;
    window->show();
    window->BringToFront();
}

} // namespace

repwin::repwin() : windowm(3)
{
    // Closing deletes the object, so don't store a plain pointer to the note; ask current() each
    // time.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zembrio"));
    setFixedSize(windowWidth, windowHeight);

    lb1 = new QLabel(this);
    lb1->setGeometry(5, 6, 180, 20);
    lb1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Without text interaction the label leaves mouse presses to the window behind it, where they
    // can act on the whole note.
    lb1->setTextInteractionFlags(Qt::NoTextInteraction);
    lb1->setAutoFillBackground(true);
    QFont font = lb1->font();
    font.setPointSize(11);
    lb1->setFont(font);
    lb1->setText(QStringLiteral("--"));

    Timer1 = platform::New<platform::Timer>();
    Timer1->SetPeriod(timerPeriod);
    // The handler holds a bare this, so the timer has to be off before the object goes; both
    // cancelClose and the destructor see to that.
    Timer1->SetActionHandler([this](platform::Timer&) { Clear(Globals::fwindow(0)); });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

repwin::~repwin()
{
    Timer1->SetMode(platform::TimerMode::Off);
    // Clears the shared pointer only if it still names this note, so a newer one is left alone.
    if (sharedRepWin() == this)
        sharedRepWin() = nullptr;
}

repwin& repwin::instance()
{
    if (!sharedRepWin()) {
        sharedRepWin() = new repwin();
        sharedRepWin()->show();
    }
    return *sharedRepWin();
}

repwin* repwin::current() { return sharedRepWin(); }

void repwin::Construct(const QString& text, std::int64_t newMode)
{
    lb1->setText(text);
    // The colour is read on each call, so a note set up again takes the current skin's colour.
    const platform::Color c = imageModul::iconColor();
    QPalette palette = lb1->palette();
    palette.setColor(QPalette::WindowText, QColor(c.red, c.green, c.blue));
    lb1->setPalette(palette);
    mode = newMode;
    deactivatedeactivated = 1;

    int left = 0;
    int top = topGap;
    windowm* const mainWindow = Globals::mainView().window();
    const platform::Ref<pgui> mainCanvas = Globals::mainView().canvas();
    // With the main window at x 100 and its canvas 800 wide from x 0, the note starts at 100 + 800
    // - 190 - 20 = 690. Otherwise it goes to the right of the screen: an available width of 1440
    // gives 1230, with the top at 40.
    if (prefmo::setpguiPosIs(0) == 1 && mainWindow && mainCanvas) {
        // Under the top right corner of the main window's canvas, where the
        // canvas is now.
        QWidget* canvas = mainCanvas->canvas();
        const QPoint at = canvas->mapTo(mainWindow, QPoint(0, 0));
        left = mainWindow->x() + at.x() + canvas->width() - width() - rightGap;
        top = mainWindow->y() + at.y() + topGap;
    } else {
        left = windowmod::CurrentScreen().availableWidth - width() - rightGap;
    }
    move(left, top);
    prefmo::repwinopen = true;
    show();
}

// A null front matches no window in any mode; mode 2 can still finish, when recdonewin1 is unset.
void repwin::Clear(platform::Window* front)
{
    bool done = false;
    if (mode == 0)
        done = keybmod::shortwinopen && front && front == keybmod::shortwin;
    else if (mode == 1)
        done = keybmod::midiwinopen && front && front == keybmod::MidiWin;
    else if (mode == 2)
        done = (amo::IsRecordingEditor && isReviewWindow(front)) || !amo::recdonewin1;
    if (done)
        close();
}

// Does not close the note itself: a later timer tick does, once Clear finds the window in front.
void repwin::Mdown()
{
    if (mode == 0 && keybmod::shortwinopen) {
        toFront(keybmod::shortwin);
    } else if (mode == 1 && keybmod::midiwinopen) {
        toFront(keybmod::MidiWin);
    } else if (mode == 2 && amo::IsRecordingEditor && amo::recdonewin1) {
        amo::recdonewin1->Show();
        toFront(amo::recdonewin1->window);
    }
}

bool repwin::mousedown(std::int64_t, std::int64_t)
{
    Mdown();
    return false;
}

bool repwin::cancelClose(bool)
{
    // With the flag down, showNote builds the note again even for the mode it last had.
    prefmo::repwinopen = false;
    Timer1->SetMode(platform::TimerMode::Off);
    return false;
}
