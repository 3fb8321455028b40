// The main window's named controls, made in their order of creation.
#include "ui/main/maw.h"

void maw::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void maw::_CreateControls0() {}

void maw::_CreateControls1() {}
