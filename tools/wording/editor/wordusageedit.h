// The word usage editor's window: 800 x 550, a plain box without a title
// bar, one host canvas that carries the editor's panel. One window at a
// time; it hides during an obtaining pass and comes back with its lists
// reloaded when the pass ends; "Done" closes it, and the next opening
// starts with a new window and a new panel.
#pragma once

#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

class wordusageeditsc;
namespace dialogparts {
class Canvas;
}

class wordusageedit : public windowm {
public:
    static constexpr int windowWidth = 800;
    static constexpr int windowHeight = 550;

    wordusageedit();
    ~wordusageedit() override;

    // The window, created on first use; nothing after it closed until the
    // next instance().
    static wordusageedit* instance();
    static wordusageedit* current();
    // The main window's "Word Usage...": ends a running obtaining pass
    // (which shows the window again), otherwise opens the editor.
    static void WordUsageMenu();

    // Opens the editor: a new panel, built, hosted and loaded, then shown.
    // A window that is open already only comes to the front.
    void Monitorable();
    // Shows the editor again after an obtaining pass, its lists reloaded.
    void Monitorableb();
    // Places the panel on the host canvas; false.
    bool main_adders();
    // The close routine's event: tears the host canvas down.
    void closerre() override;

    platform::Ref<dialogparts::Canvas> main;
    platform::Ref<wordusageeditsc> editp;

private:
    // Tears the host canvas down once.
    void teardown();
    bool tornDown = false;
};
