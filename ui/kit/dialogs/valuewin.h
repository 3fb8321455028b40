// The value dialog: a title label, one entry field (two in the two-value
// form) and "OK" and "Cancel". The opener's control gets the answer: the
// text under the action name (code 2, then valueWinReturn), or in the
// two-value form the numbers the two texts start with (code 3). In modal
// use (tmode 1) OK and Cancel only hide it and the opener reads the answer.
// One shared instance, made on first use; closing ends it, hiding keeps it.
//
// The asking control is held weakly: one torn down before the answer hears
// nothing, and the dialog closes as usual.
#pragma once

#include "platform/variant.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

#include <cstdint>

class devplacementhoo;
class dialogbutton;
class dialogfield;
class labelsc;
class sc;
namespace platform {
class Timer;
}

class valuewin : public DrawnDialog {
public:
    static constexpr int windowWidth = 350;
    static constexpr int windowHeight = 98;
    static constexpr int twoValueHeight = 138;

    // The shared dialog, created on first use.
    static platform::Ref<valuewin> instance();
    // There is a shared dialog now.
    static bool exists();

    valuewin();
    ~valuewin() override;

    // The one-text form: the control gets the answer under the action name;
    // the field holds the text, all of it selected. Shows the dialog.
    void Construct(const platform::Ref<sc>& control, const QString& text, const QString& action);
    // The two-value form with the numbers as the fields' texts. Shows it.
    void Construct(const platform::Ref<sc>& control, std::int64_t value1, std::int64_t value2);
    // The two-value form for the holder: its v1 and v2 as the fields'
    // texts. Its opener shows the dialog.
    void Constructhoo(const platform::Ref<devplacementhoo>& control);
    // OK (true) or Cancel: stamps keybmod::valuesetticks; with tmode 1 only
    // hides; else on OK delivers the answer to a living returnTo, then
    // closes.
    void Save(bool ok);
    // Ends the shared dialog; the next request starts afresh.
    void Closer();

    bool adders() override;
    void closeRequested() override;

    QString action1;
    platform::Variant addit;
    // 1: the two-value form.
    std::int64_t mode = 0;
    platform::WeakRef<sc> returnTo;
    // 1: Save only hides; the opener reads the answer.
    std::int64_t tmode = 0;
    // 1 Cancel, 2 OK, 0 before either.
    std::int64_t buttonpressed = 0;

    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogfield> NameField;
    platform::Ref<labelsc> nametitle;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<platform::Timer> Timer1;
    platform::Ref<dialogfield> NameField2;
    platform::Ref<labelsc> nametitle2;

private:
    // The steps all three opening operations share, before the fields.
    void prepare(const platform::Ref<sc>& control);
    void finish();
};
