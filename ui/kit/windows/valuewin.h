// The value dialog as far as the program has it yet: the one shared
// request for a typed value, prepared by its openers and ended by Save, which
// delivers the answer to the asking control. The window itself (its canvas,
// title label, entry fields and buttons) is not drawn yet: the entry fields'
// texts stand in `text` and `text2`, and whoever confirms sets them and calls
// Save as the window's OK and Cancel will.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

#include <cstdint>

class devplacementhoo;
class sc;

class valuewin : public platform::Object {
public:
    // The shared dialog, created on first use.
    static platform::Ref<valuewin> instance();
    // There is a shared dialog now.
    static bool exists();

    // The one-text form: the control gets the answer under the action name;
    // the field holds the text, all of it selected. Shows the dialog.
    void Construct(const platform::Ref<sc>& control, const QString& text, const QString& action);
    // The two-number form for the holder: its v1 and v2 as the fields'
    // texts. Its opener shows the dialog.
    void Constructhoo(const platform::Ref<devplacementhoo>& control);
    // OK (true) or Cancel: stamps keybmod::valuesetticks; with tmode 1 only
    // hides; else on OK delivers the answer to returnTo (code 3 with the two
    // numbers the texts start with in the two-number form, else code 2 with
    // the action name and the text, then valueWinReturn), then closes.
    void Save(bool ok);
    // Ends the shared dialog; the next request starts afresh.
    void Closer();

    QString action1;
    platform::Variant addit;
    // 1: the two-number form.
    std::int64_t mode = 0;
    platform::Ref<sc> returnTo;
    // 1: Save only hides; the opener reads the answer.
    std::int64_t tmode = 0;
    // 1 Cancel, 2 OK, 0 before either.
    std::int64_t buttonpressed = 0;
    // The entry fields' texts.
    QString text;
    QString text2;
    bool visible = false;
};
