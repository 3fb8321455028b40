// A skinned tab button: a label on a tab face that shows pressed while the
// pointer holds it and lit while its tab is the active one. A press draws it
// pressed before the subclass hears MouseDown; a release inside raises
// UpActionValid, then every release MouseUp.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

class ZembrioTabButtonsc : public sc {
public:
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void OpenAction() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    bool Down() const { return DownValue; }
    void Down(bool value);
    // Whether the button shows as the active tab.
    bool Toggle() const { return ToggleValue; }
    void Toggle(bool on);

    // ---- Events for the subclasses -------------------------------------
    virtual void MouseDown(std::int64_t, std::int64_t) {}
    virtual void MouseUp() {}
    virtual void UpActionValid() {}
    virtual void ToggleSet(bool) {}

    QString labeli;
    bool LeftSide = false;
    bool RightSide = false;
    bool DownValue = false;
    bool ToggleValue = false;
};
