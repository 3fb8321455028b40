// The application's platform menu bar: one model for the whole program, a
// fixed skeleton of nine menus. The first eight ("FileMenu" ... "ViewMenu")
// are refilled from the drawn menu bar by its mirroring; "SupportHelp"
// keeps its seven fixed items, which the application object handles by name;
// both quit items run the main menu's "Quit".
#pragma once

#include "platform/gui/menubar.h"
#include "platform/ref.h"

class MacMenu : public platform::MenuBar {
public:
    // The one instance, made on first use with its nine menus.
    static const platform::Ref<MacMenu>& instance();
    // Builds the nine menus (Untitled0 to Untitled8): the model's items need
    // the bar already shared, so this runs right after it is made.
    void Build();

private:
    // Each appends one top-level menu, in this order.
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();
    void Untitled7();
    void Untitled8();
    // The quit items' close request and the application's Help handlers.
    void installHandlers();
    platform::Ref<platform::MenuItem> addMenu(const QString& name, const QString& caption);
};
