// The check box of the main window's panels, keeping no value: it reads and
// writes it through its container under its control name (codes 0 and 2),
// so every change query and drawing shows what the owner holds now. It
// looks, sizes and toggles like the window check box; made with a caption,
// its control name is the caption.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

class CheckBoxra : public sc {
public:
    using sc::Constructor;
    void Constructor(const QString& caption);

    bool ContentChanged() override { return valueval() != lastvalueval; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Flips the owner's value, raises ValueChanged with it read again,
    // redraws; never takes the press.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    void Autosizew();
    void textaw(const QString& caption);
    bool Value() { return valueval(); }
    // The write, a redraw at once, then ValueChanged with the value read
    // again.
    void Value(bool value);
    std::int64_t valueInt() { return Value() ? 1 : 0; }
    void valueInt(std::int64_t n) { Value(n != 0); }
    // The container's answer to a read (code 0); false without one.
    bool valueval();
    // A write (code 2); the answer is ignored.
    void valueval(bool value);

    virtual void ValueChanged(bool) {}

    platform::Ref<Pocture> Icon;
    platform::Ref<Pocture> iconOff;
    bool lastvalueval = false;
    QString Text;
};
