// The large name dialog as controls open it: a proposed name in its field,
// a request and the control that gets the answer. Confirmed, the control's
// action gets 1, the request, the typed name, "" and 0, then its
// asknameeventact; cancelled, the request goes to the main window as a named
// action (the program's name window does both, ui/kit/dialogs/namedialogs.h).
#pragma once

#include "platform/ref.h"

#include <QString>

class ZembrioGeneralEditfieldsc;
class sc;

class namewinSkinLarge : public platform::Object {
public:
    // Makes the name field and keeps the control as returnTo.
    void Construct(const platform::Ref<sc>& control);
    // Opens the name window with the field's text, near the pointer.
    void Show();

    platform::Ref<ZembrioGeneralEditfieldsc> NameField;
    QString action;
    platform::Ref<sc> returnTo;
};
