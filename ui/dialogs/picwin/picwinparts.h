// The picture window's own control classes: its frame, whose events go to
// the window's operations, its host canvas, which adds the window's
// controls and hands it the typed keys, and its buttons, whose events go to
// the window's button handlers.
#pragma once

#include "platform/ref.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/windowm.h"

#include <cstdint>

class picwinFrame : public windowm {
public:
    picwinFrame();

    void activate() override;
    bool cancelClose(bool quitting) override;

protected:
    void Moved() override;
    void Resized() override;
    void Closed() override;
};

class picwinCanvas : public pgui {
public:
    bool adders() override;
    void keydown(const QString& key) override;
};

class picwinbtn : public genbutsc {
public:
    // The button of that index: 42 x 21, no icon, one button per control.
    explicit picwinbtn(std::int64_t index = 0);

    void MouseDown(std::int64_t x, std::int64_t y) override;
    using genbutsc::MouseDown;
    bool doubleClick(std::int64_t x, std::int64_t y) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    void delaydonee(const QString& name, std::int64_t value) override;

    std::int64_t Index = 0;
};

// The address field, whose keys go to the window.
class picwinurlfield : public editfieldsc {
public:
    bool keyDown(const QString& key) override;
};

namespace picwin {
// Makes the eleven buttons, captions by index.
void makeButtons();
} // namespace picwin
