#include "ui/kit/textfields/searchfieldsc.h"

#include "platform/clock.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

bool searchfieldsc::KeyDownev(const QString& key)
{
    // Only Return searches at once; the keypad's Enter (code 3) does not.
    if (!key.isEmpty() && key.at(0).unicode() == 13 && Globals::mainWindow)
        Globals::mainWindow->SearchMethod(QString(), 0);
    return false;
}

void searchfieldsc::TextChanged()
{
    if (Globals::mainWindow && Globals::mainWindow->DontDoSearch)
        return;
    mawra::SearchTicks = platform::Ticks();
}
