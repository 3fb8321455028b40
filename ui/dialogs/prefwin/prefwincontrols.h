// The preferences window's controls that report to the window: check boxes,
// pop-ups and sliders that hand their events to a handler the window gives
// them, and the owner-drawn list of the page list and the font list. The
// makers give each control its name, size and caption as the window makes
// it.
#pragma once

#include "ui/kit/lists/plainlistsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/sliders/slidersc.h"

#include <QStringList>

#include <cstdint>
#include <functional>

class DMenu;
class editfieldsc;
class dialogbutton;
class labelsc;
class labelscMultiLine;

namespace prefwincontrols {

class prefBox : public CheckBoxsc {
public:
    void ValueChanged(bool value) override;
    std::function<void(bool)> changed;
};

// A pop-up that leaves the opening of its list to the window (show); an
// element of a control array answers its index.
class prefPopup : public Popupsc {
public:
    void Changed(std::int64_t row) override;
    std::int64_t GetMyIndex() override { return index; }
    void ShowMenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu) override;
    std::int64_t index = 0;
    std::function<void(std::int64_t)> changed;
    // Runs before the list opens (a settings table stores its shown value).
    std::function<void()> beforeMenu;
    std::function<void(Popupsc&, std::int64_t, std::int64_t, const platform::Ref<DMenu>&)> show;
};

class prefSlider : public Slidersc {
public:
    void ValueChanged(std::int64_t value) override;
    std::function<void(std::int64_t)> changed;
};

// A one-column list of names drawn by rows: the current row filled in the
// skin's selection colour with the selected text colour, the others in the
// list background (alternate: even rows in the modulated colour) with a
// separator line at the right edge. Reports a row picked by mouse or keys.
class prefRowList : public plainListsc {
public:
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    bool KeyDown(const QString& key) override;
    // Reports the current row when it differs from the last reported one.
    void picked();

    const QStringList* names = nullptr;
    bool alternate = false;
    std::int64_t last = -2;
    std::function<void(std::int64_t)> changed;
};

template <class T> platform::Ref<T> named(const char* name, std::int64_t width, std::int64_t height)
{
    platform::Ref<T> control = platform::New<T>();
    control->s_name = QLatin1String(name);
    control->wid = width;
    control->hei = height;
    return control;
}

platform::Ref<prefBox> box(const char* name, const char* caption, std::int64_t width,
                           std::function<void(bool)> changed = {});
platform::Ref<prefPopup> popup(const char* name, std::int64_t width, std::int64_t index = 0);
platform::Ref<prefSlider> slider(const char* name, std::int64_t minimum, std::int64_t maximum);
platform::Ref<editfieldsc> field(const char* name, std::int64_t width);
// A 20-high caption in the icon colour, text size 11.
platform::Ref<labelsc> label(const char* text, std::int64_t width);
platform::Ref<labelscMultiLine> multiLine(const char* name);
// The small button that chooses a folder or file.
platform::Ref<dialogbutton> folderButton(const char* name);

} // namespace prefwincontrols
