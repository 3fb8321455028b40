// The application's main menu bar: one model for the whole program.
#pragma once

#include "platform/gui/menubar.h"
#include "platform/ref.h"

class MacMenu : public platform::MenuBar {
public:
    // The one instance, made on first use.
    static const platform::Ref<MacMenu>& instance();
};
