// The skinned push and toggle button of the dialogs and tool windows. It
// builds two pictures of its own size from the skin's general button tiles,
// an up and a down picture, with its content drawn in (a tinted icon
// picture, a tinted named skin icon or a bold label), shows the down one
// while the mouse holds it, can show its toggle state by an LED, and reports
// a click through its events and, by its label, to its parent.
//
// The events of the second block are the button's own, raised for the
// window controls derived from it; MouseDown(x, y) and MouseUp() are its own
// events, while the base's MouseDown(x, y, real) and MouseUp(x, y) are its
// handlers.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class genbutsc : public sc {
public:
    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    // Opening and reopening raise the button's Open, then build both
    // pictures.
    void OpenAction() override;
    void reopene() override;

    // ---- Operations, in table order ----------------------------------
    // The up picture for the current design size; records the size.
    virtual void Create();
    virtual void Createb();
    // The down picture; the size is not recorded.
    virtual void CreateDown();
    virtual bool Down() const { return DownValue; }
    // Stores the state and redraws at once.
    virtual void Down(bool value);
    virtual platform::Color FillColor() const { return {0, 0, 0, 0}; }
    // The content onto the graphics: mode 0 up, 1 down (2 pixels lower).
    virtual void MuutRoinat(const platform::Ref<::Grophics>& g, std::int64_t mode);
    // A programmatic click: down, MouseDown at the centre, up, MouseUp,
    // UpActionValid; the parent is not told.
    virtual void press();
    virtual void ReLabel(const QString& label);
    virtual void SetIcon(const platform::Ref<Pocture>& icon);
    // Stores the state, raises ToggleSet and redraws at once, also when the
    // value is unchanged.
    virtual void Toggle(bool value);
    // The LED (when enabled), then DrawOver.
    virtual void DrawOverM(const platform::Ref<GrophicsCustom>& g, std::int64_t x, std::int64_t y, bool on);
    virtual void Recreate_buttongraphic();

    // ---- Events, in declaration order --------------------------------
    virtual void AboutToDraw() {}
    virtual void DrawOver(const platform::Ref<GrophicsCustom>&, std::int64_t, std::int64_t, bool) {}
    virtual void MouseDown(std::int64_t, std::int64_t) {}
    // True refuses the press.
    virtual bool mousedownretinv(std::int64_t, std::int64_t) { return false; }
    virtual void MouseUp() {}
    void Open() override {}
    virtual void ToggleSet(bool) {}
    virtual void UpActionValid() {}

    // ---- Properties ----------------------------------------------------
    bool DownValue = false;
    bool ToggleValue = false;
    bool LastDown = false;
    bool lastToggle = false;
    bool iconchanged = false;
    QString Labeli;
    std::int64_t labeltSize = 0;
    std::int64_t labeli_shiftpx = 0;
    std::int64_t labell = 0;
    std::int64_t overlw = 0;
    platform::Ref<Pocture> Icon;
    QString ikoni;
    std::int64_t iconLeft = 0;
    std::int64_t IconTop = 0;
    bool LeftSide = false;
    bool RightSide = false;
    platform::Ref<Pocture> StoredPocture;
    platform::Ref<Pocture> StoredPoctureDown;
    std::int64_t createw = 0;
    std::int64_t createh = 0;
    bool led_enabled = false;
    double led_hue = 0;
    std::int64_t led_leftpx = 0;
    std::int64_t led_toppx = 0;
    // Kept for subclasses and window layouts; the button does not read them.
    std::int64_t MouseDownTicks = 0;
    platform::Ref<Pocture> maskb;
    std::int64_t FillColorType = 0;

private:
    // A face of the design size from the face tile, with the mask tile and
    // the end masks; nothing is stored until it is complete.
    platform::Ref<Pocture> face(const platform::Ref<Pocture>& tile) const;
    bool on(std::int64_t x, std::int64_t y) const;
};
