// "selectedup" and "selecteddown" step the control that has the keyboard
// focus on the main window's canvas, on a fresh press and on every further
// event of a held key. A fresh press clears the tempo slider's pacing stamp,
// so that it steps at once; the pacing itself is SetControlValue's.
#include "ui/main/maw.h"

#include "base/common/module1.h"
#include "platform/text.h"

void maw::KeyControlStep(const QString& name, bool held, const KeyRef&)
{
    double step = 0;
    if (platform::TextEquals(name, QStringLiteral("selectedup")))
        step = 1.0;
    else if (platform::TextEquals(name, QStringLiteral("selecteddown")))
        step = -1.0;
    else
        return;
    if (!held)
        Module1::pitchcticks_keyb = 0;
    SetControlValue(step);
}
