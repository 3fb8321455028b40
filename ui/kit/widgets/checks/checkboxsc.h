// The check box of the program's windows, keeping its value: the skin's
// check mark at the left in the icon colour, the caption at x 21. A press
// anywhere on it, caption included, flips it and raises ValueChanged before
// the redraw; setting Value redraws first, then raises it, also for the
// value it already has. Made with a caption, it is 21 high and as wide as
// the caption plus 24; a window layout may give it its own size instead.
#pragma once

#include "ui/kit/widgets/checks/justacheckboxsc.h"

#include <QString>

class CheckBoxsc : public JustACheckBoxsc {
public:
    using sc::Constructor;
    void Constructor(const QString& caption);

    bool ContentChanged() override { return Valueval != lastvalueval; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    // The width from the caption; the height stays.
    void Autosizew();
    // A new caption, its width, and a redraw at once.
    void textaw(const QString& caption);
    std::int64_t valueInt() const { return Value() ? 1 : 0; }
    void valueInt(std::int64_t n) { Value(n != 0); }

    // The marks, built at the first drawing in the icon colour of then.
    platform::Ref<Pocture> Icon;
    platform::Ref<Pocture> iconOff;
    bool lastvalueval = false;
    QString Text;
};
