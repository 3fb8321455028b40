#include "ui/dialogs/helpwin.h"

#include "base/settings/prefs.h"
#include "ui/kit/windowmod.h"

#include <QPalette>
#include <QPointer>

namespace {

QPointer<helpWin> sharedHelpWin;

std::int64_t setting(const char* key, std::int64_t fallback)
{
    return Globals::Prefs ? Globals::Prefs->Int(QLatin1String(key), fallback) : fallback;
}

} // namespace

helpWin::helpWin() : windowm(3)
{
    setWindowTitle(QStringLiteral("Zembrio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
}

helpWin* helpWin::instance()
{
    if (!sharedHelpWin)
        sharedHelpWin = new helpWin;
    return sharedHelpWin;
}

bool helpWin::exists() { return bool(sharedHelpWin); }

void helpWin::Construct()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    Minimizer(false);
    windowmod::helpwinVisible = true;
}

void helpWin::Minimizer(bool value)
{
    minimized = value;
    if (value) {
        const windowmod::Screen screen = windowmod::CurrentScreen();
        resize(136, 82);
        move(screen.availableLeft + screen.availableWidth - 136, screen.availableTop + screen.availableHeight - 82);
        return;
    }
    const windowmod::Screen screen = windowmod::CurrentScreen();
    resize(int(setting("help w", 700)), int(setting("help h", 670)));
    move(screen.left + int(setting("help l", 80)), screen.top + int(setting("help t", 120)));
    windowmod::windBounds(*this, 0, 50);
}

void helpWin::Closed() { windowmod::helpwinVisible = false; }
