#include "ui/dialogs/lagwin.h"

#include "base/globals/globalsettings.h"

#include <QTimer>

namespace {
bool open = false;
}

namespace lagwin {

void ConstructForStartup(std::function<void()> agree)
{
    open = true;
    // Answered after the start-up step that opened it has returned to the
    // event loop, as a click on Agree would be.
    QTimer::singleShot(0, [agree = std::move(agree)] {
        if (!open)
            return;
        Globals::LicenseAgreementShownv2 = true;
        agree();
    });
}

void Closer() { open = false; }

bool IsOpen() { return open; }

} // namespace lagwin
