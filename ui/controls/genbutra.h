// The button of the main window's panels: the general button, with what its
// base raises turned into container requests. The container decides whether
// a press is taken (48, true refuses it), hears the press (8, then 10) and
// the click (6), and receives a drawn menu shown for the button back with
// its choice (49). The constructor's kind 11 gives the button the side end
// masks chosen by LeftSide and RightSide; any other kind the single-button
// ends.
#pragma once

#include "ui/kit/buttons/genbutsc.h"

class genbutra : public genbutsc {
public:
    using sc::Constructor;
    void Constructor(std::int64_t kind);

    bool mousedownretinv(std::int64_t x, std::int64_t y) override;
    void MouseDown(std::int64_t x, std::int64_t y) override;
    using genbutsc::MouseDown;
    void UpActionValid() override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
};
