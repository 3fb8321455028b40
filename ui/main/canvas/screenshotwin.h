// The screenshot window: a capture of the main window's interface over the
// whole current screen in its one view (screenshotview.h). Return puts the
// marked part, or the whole capture, on the clipboard as a picture and
// closes; Escape closes without copying; Space switches the dimming of the
// outside of the mark. Nothing is written to disk. One window at a time.
#pragma once

#include "platform/gui/window.h"
#include "platform/ref.h"
#include "ui/main/canvas/screenshotview.h"

#include <QString>

class Pocture;

class screenshotwin : public platform::Window, public platform::Object {
public:
    // The open window, made and shown when there is none.
    static platform::Ref<screenshotwin> instance();
    // The open window, or nothing.
    static platform::Ref<screenshotwin> current();

    screenshotwin();
    ~screenshotwin() override;

    // The view shows the picture, with no selection.
    void Open(const platform::Ref<Pocture>& picture);
    // Keys, as the platform names them; answers false for every key.
    bool Event_KeyDown(const QString& key);

    platform::Ref<screenshotView> view;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void Closed() override;

private:
    bool closed_ = false;
};
