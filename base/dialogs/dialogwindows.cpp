/*
 * Carries out the answering rules of the window records and keeps the one pointer that decides
 * which windows are in force. While that pointer is null, Windows() falls back to a single
 * scripted set that lives until the program ends.
 */
#include "base/dialogs/dialogwindows.h"

#include "base/common/messagetable.h"
#include "base/dialogs/scriptedwindows.h"
#include "platform/clock.h"

bool MessageWindow::TimerAction()
{
    // Marking comes before the time test, so a once-text counts as shown even when it never closes
    // itself.
    if (!id.isEmpty())
        Globals::messShownDict->SetValue(id, 1);
    // Sixty ticks make a second: 2 seconds close the window once 120 ticks have passed.
    return autohidesecs > 0 && double(platform::Ticks() - tickst) >= autohidesecs * 60;
}

void NameWindow::Answer(bool confirmed)
{
    // Cleared before the callback, which therefore already sees the window as closed.
    open = false;
    if (onAnswer)
        onAnswer(*this, confirmed);
}

void TwoFieldsWindow::Answer(bool confirmed)
{
    open = false;
    if (onAnswer)
        onAnswer(*this, confirmed);
}

void textareawin::Construct(const QString& shown, const QString& windowTitle)
{
    text = shown;
    title = windowTitle;
    Windows().OpenTextWindow(platform::Self(this));
}

namespace {

DialogWindows*& installed()
{
    static DialogWindows* windows = nullptr;
    return windows;
}

} // namespace

DialogWindows& Windows()
{
    static ScriptedWindows scripted;
    return installed() ? *installed() : scripted;
}

// Only the pointer is kept, so the caller must keep the windows alive while they are installed.
// The result is null when the scripted ones were in force.
DialogWindows* SetWindows(DialogWindows* windows) { return std::exchange(installed(), windows); }
