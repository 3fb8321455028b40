// The name dialog: one field preset with a proposed name, "OK" and
// "Cancel". OK delivers the name as typed to the asking control (code 54)
// or, without one, as the named command `action` to the main window's
// action buffer; in modal use (justHide) it only hides and the opener reads
// the field. Cancel delivers nothing. One shared instance, made afresh
// after each close.
//
// The asking control is held weakly: one torn down before the answer hears
// nothing, and the dialog closes as usual.
#pragma once

#include "platform/variant.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/drawndialog.h"

class dialogfield;

class namewinSkin : public DrawnDialog {
public:
    static constexpr int windowWidth = 500;
    static constexpr int windowHeight = 76;

    static platform::Ref<namewinSkin> instance();
    static bool exists();

    namewinSkin();

    // Background, build, focus on the field, unlock, draw.
    void Construct();
    // The preset, selected as a whole.
    void Preset(const QString& text);
    void Save();
    void Cancel();
    // Tears the canvas down, lets go of the asking control and closes.
    void Closer();
    // Whether the last end was OK (Save) rather than Cancel.
    bool Saved() const { return saved_; }

    bool adders() override;
    void closeRequested() override { Cancel(); }

    // The control that receives a posted answer; none: the main window.
    void returnto(const platform::Ref<sc>& control);
    platform::Ref<sc> returnto() const { return returnto_.Get(); }

    QString action;
    platform::Variant actionval;
    bool justHide = false;

    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogfield> NameField;
    platform::Ref<dialogbutton> cancelbutton;

private:
    platform::WeakRef<sc> returnto_;
    bool hasReturnto_ = false; // a control asked, living or not
    bool saved_ = false;
};
