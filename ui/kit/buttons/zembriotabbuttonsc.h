// A skinned tab button: a label on a tab face that shows pressed while the
// pointer holds it and lit while its tab is the active one. Both looks are
// composed once into one picture (idle above, pressed or selected below),
// with rounded top corners where the row of tabs begins or ends, and drawn
// from it; the picture is built again when the skin's darker back colour
// changes. A press draws it pressed before the subclass hears MouseDown; a
// release inside raises UpActionValid, then every release MouseUp.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <QString>

class Pocture;

class ZembrioTabButtonsc : public sc {
public:
    // Whether the pressed or selected state changed since the last drawing.
    bool ContentChanged() override { return LastDown != DownValue || lastToggle != ToggleValue; }
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void OpenAction() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // Composes StoredPocture from the skin's colours and fade pictures.
    void Create();
    bool Down() const { return DownValue; }
    void Down(bool value);
    // Whether the button shows as the active tab.
    bool Toggle() const { return ToggleValue; }
    void Toggle(bool on);
    platform::Color FillColor() const;
    void SetIcon(const platform::Ref<Pocture>& picture);

    // ---- Events for the subclasses -------------------------------------
    virtual void AboutToDraw() {}
    virtual void MouseDown(std::int64_t, std::int64_t) {}
    virtual void MouseUp() {}
    virtual void UpActionValid() {}
    virtual void ToggleSet(bool) {}

    QString labeli;
    platform::Ref<Pocture> Icon;
    // wid x 2 hei: the idle look above, the pressed or selected one below.
    platform::Ref<Pocture> StoredPocture;
    platform::Color lastGetBackColorDarker;
    // Whether StoredPocture was built with lastGetBackColorDarker; a black
    // darker back colour must build it too.
    bool built = false;
    bool LeftSide = false;
    bool RightSide = false;
    bool DownValue = false;
    bool ToggleValue = false;
    bool LastDown = false;
    bool lastToggle = false;
    std::int64_t FillColorType = 0;
};
