/*
 * Shows one message record in a fixed-size, application-modal window and closes it on input or
 * when the record's timer step asks for it. Two timers feed the same step: a single one shortly
 * after opening and, for auto-hiding records, a repeating one. The ways of closing end in Closed,
 * which stops both timers and then tells the opener.
 */
#include "ui/kit/dialogs/messwin.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/timer.h"
#include "ui/kit/windowmod.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

using platform::Ref;

namespace {

QColor qColor(const platform::Color& c) { return QColor(c.red, c.green, c.blue); }

// A window or label filled with its background colour, drawing its text in
// the other.
void paint(QWidget& widget, const platform::Color& back, const platform::Color& fore)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, qColor(back));
    palette.setColor(QPalette::WindowText, qColor(fore));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

messWin::messWin(const Ref<MessageWindow>& record) : windowm(2), record_(record)
{
    // Qt deletes the window once it has closed, so it must be created with new, and its pointer
    // must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zembrio"));
    setFixedSize(windowWidth, windowHeight);
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);

    Label1 = new QLabel(this);
    Label1->setGeometry(16, 15, 424, 184);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without text interaction the label lets mouse presses through to the window, where a press
    // closes it.
    Label1->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font = Label1->font();
    font.setPointSize(12);
    font.setBold(false);
    Label1->setFont(font);
    paint(*this, record->background, record->textColor);
    paint(*Label1, record->background, record->textColor);
    Label1->setText(record->text);

    // The first step always comes 200 ms after the opening (a once-text then
    // counts as shown); the repeating one only serves an auto-hide time.
    Timer1 = platform::New<platform::Timer>();
    Timer1->SetPeriod(timerPeriod);
    Timer1->SetActionHandler([this](platform::Timer&) { TimerStep(); });
    Timer1->SetMode(platform::TimerMode::Single);
    autohidetimer = platform::New<platform::Timer>();
    autohidetimer->SetPeriod(timerPeriod);
    autohidetimer->SetActionHandler([this](platform::Timer&) { TimerStep(); });
    // With a time of zero or less the repeating timer never starts, and TimerStep runs once only.
    if (record->autohidesecs > 0)
        autohidetimer->SetMode(platform::TimerMode::Multiple);

    // Centred on the screen, whatever interface position is stored.
    const windowmod::Screen screen = windowmod::CurrentScreen();
    // Adding the screen's origin keeps the window on a second screen too. On a 1920 by 1080 screen
    // at 0, 0 it lands at 731, 431.
    move(screen.left + (screen.width - width()) / 2, screen.top + (screen.height - height()) / 2);
}

messWin::~messWin()
{
    // Both handlers capture this, so the timers are also stopped here for a window destroyed
    // without having been closed.
    Timer1->SetMode(platform::TimerMode::Off);
    autohidetimer->SetMode(platform::TimerMode::Off);
}

void messWin::TimerStep()
{
    if (record_->TimerAction())
        close();
}

bool messWin::keyDown(const QString&)
{
    close();
    return false;
}

bool messWin::mousedown(std::int64_t, std::int64_t)
{
    close();
    return false;
}

void messWin::Closed()
{
    Timer1->SetMode(platform::TimerMode::Off);
    autohidetimer->SetMode(platform::TimerMode::Off);
    // The callback is taken out before it runs, so a repeated Closed cannot call it twice, and the
    // local copy stays valid even if the callback changes whenClosed.
    if (auto done = std::exchange(whenClosed, nullptr))
        done();
}
