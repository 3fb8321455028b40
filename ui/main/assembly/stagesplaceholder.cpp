// Empty third and fourth construction stages and refresh hook, until their
// own files replace this one.
#include "ui/main/maw.h"

#include "app/globals/interfacerefresh.h"

void maw::ConstructStage3() {}

void maw::ConstructStage4() { Constructed = true; }

void maw::InstallRefreshHook() {}

void maw::RemoveRefreshHook() { Globals::setInterfaceRefreshHook({}); }
