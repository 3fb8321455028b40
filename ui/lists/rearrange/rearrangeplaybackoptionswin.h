// The Arrange tool's playback options: "Hide Names", "Auto Play" and the
// "Start Position" of an entry, with a short keyboard help. Built from the
// settings at every opening and shown modally over the Arrange panel; its
// only way out, "Done", stores the three settings and tells the model, which
// has its panel show the change at once. One shared instance, made afresh
// after each close.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

class CheckBoxsc;
class DWindowBar;
class Popupsc;
class dialogbutton;
class labelscMultiLine;
class secondrearrange;

class rearrangeplaybackoptionswin : public DrawnDialog {
public:
    static platform::Ref<rearrangeplaybackoptionswin> instance();
    static bool exists();

    // 416 x 288, centred on the main screen.
    rearrangeplaybackoptionswin();

    // Builds the canvas and loads the three settings into the controls.
    void Construct();
    // Stores the options, tells the model and closes.
    void Closer();

    bool adders() override;
    // No close box and no keys: only "Done" closes.
    void closeRequested() override {}

    platform::Ref<CheckBoxsc> autoplaybox;
    platform::Ref<Popupsc> startpop;
    platform::Ref<CheckBoxsc> hidenamesbox;
    platform::Ref<secondrearrange> secondrearrangep;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelscMultiLine> shortcuts;
    platform::Ref<dialogbutton> donebutton;
};
