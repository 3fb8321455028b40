// The wide name window: "Name" over one field, "OK" and "Cancel". It shows
// a name request (Globals::AskForName makes one; direct openers set the
// field, the request tag and the asking control and call Show): the field
// starts with the request's text selected whole. OK or Return answers the
// request as confirmed, Cancel or Escape as cancelled, with the field's text
// as typed; the request decides where the answer goes. The answer is
// handled while the window is still open: a failure raised there leaves it
// open and usable, and only a delivered answer closes it. One shared
// instance, made afresh after each close.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

class NameWindow;
class dialogbutton;
class dialogfield;
class labelsc;
class sc;
namespace platform {
class Timer;
}

class namewinSkinLarge : public DrawnDialog {
public:
    static constexpr int windowWidth = 500;
    static constexpr int windowHeight = 98;

    static platform::Ref<namewinSkinLarge> instance();
    static bool exists();

    namewinSkinLarge();
    ~namewinSkinLarge() override;

    // Builds the canvas (once), keeps the control as returnTo and gives the
    // field the focus.
    void Construct(const platform::Ref<sc>& control);
    // Asks for the name: the field's text, the tag in action and returnTo
    // become a name request, shown near the pointer.
    void Show();
    // Shows the request in this window, modally within its parent when it
    // has one.
    void Open(const platform::Ref<NameWindow>& request);
    // Answers the shown request (true: OK or Return) with the field's text,
    // then closes.
    void Save(bool confirmed);

    bool adders() override;
    // Closed by the platform (the program quitting): nothing is answered.
    void closeRequested() override { CloseWindow(); }

    QString action;
    platform::Ref<sc> returnTo;

    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogfield> NameField;
    platform::Ref<labelsc> nametitle;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<platform::Timer> Timer1;

private:
    platform::Ref<NameWindow> request_;
};
