#include "ui/kit/textfields/searchfieldsc.h"

#include "platform/clock.h"
#include "ui/kit/textfields/searchticks.h"
#include "ui/kit/windows/mainwindowview.h"

bool searchfieldsc::KeyDownev(const QString& key)
{
    // Only Return searches at once; the keypad's Enter (code 3) does not.
    if (!key.isEmpty() && key.at(0).unicode() == 13 && Globals::mainView().present())
        Globals::mainView().SearchNow();
    return false;
}

void searchfieldsc::TextChanged()
{
    if (Globals::mainView().searchHeld())
        return;
    searchfield::SearchTicks = platform::Ticks();
}
