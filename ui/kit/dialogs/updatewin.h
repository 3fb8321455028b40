// The notice that a newer version of the program is available: "Yes" opens
// the download page in the web browser, "No" only closes. The page's
// address is the setting "download page address", empty by default; only an
// http or https address is opened.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

class dialogbutton;
class labelscMultiLine;

class updatewin : public DrawnDialog {
public:
    updatewin();

    // The shared notice, made on first use.
    static platform::Ref<updatewin> instance();
    static bool exists();

    // Background, canvas with its controls, focus, the message, one draw.
    void Construct();
    // With download, opens the download page when its address is an http
    // or https one; then closes the notice either way.
    void Save(bool download);
    bool adders() override;

    platform::Ref<dialogbutton> donebutton;
    platform::Ref<labelscMultiLine> AlertText;
    platform::Ref<dialogbutton> cancelbutton;
};
