// A check box, a slider, a pop-up and a dialog entry field of the small windows that
// hand their value changes to the window that made them: every setting of
// the value (the field's text), from code or by the user, runs the hook.
#pragma once

#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/sliders/slidersc.h"

#include <cstdint>
#include <functional>

class hookedBox : public CheckBoxsc {
public:
    void ValueChanged(bool value) override
    {
        if (const auto hook = changed)
            hook(value);
    }
    int index = 0;
    std::function<void(bool)> changed;
};

class hookedSlider : public Slidersc {
public:
    void ValueChanged(std::int64_t value) override
    {
        if (const auto hook = changed)
            hook(value);
    }
    int index = 0;
    std::function<void(std::int64_t)> changed;
};

class hookedField : public dialogfield {
public:
    hookedField(std::int64_t width, std::int64_t height) : dialogfield(width, height) {}
    void TextChanged(const QString&) override
    {
        if (const auto hook = changed)
            hook();
    }
    int index = 0;
    std::function<void()> changed;
};

class hookedPopup : public Popupsc {
public:
    void Changed(std::int64_t row) override
    {
        if (const auto hook = changed)
            hook(row);
    }
    int index = 0;
    std::function<void(std::int64_t)> changed;
};
