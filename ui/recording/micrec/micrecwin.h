// The record-to-new-file window: a borderless window around one new
// record panel (micrecview) under a skinned title strip, sized to the
// panel. It passes the window's keys, its seven named shortcut actions, a
// timer pass every 35 ms and the file of a saved take on to the panel. One
// at a time; prefmo::micrecwinopen is true while it is open. The opener and
// the composition reach it through recording/micrecwin.h, which
// InstallMicrecWindow points here.
#pragma once

#include "ui/recording/panelwindow.h"

#include <QString>

#include <cstdint>

class micrecview;
namespace platform {
class FolderItem;
}

class micrecwin : public PanelWindow {
public:
    micrecwin();

    // The open window, or a new one.
    static platform::Ref<micrecwin> instance();
    // The open window, or nothing.
    static platform::Ref<micrecwin> current();

    // Builds the window around a new panel: 0, or 1 while editor A records.
    std::int64_t Construct();
    void Closer();
    void Recorded(const platform::Ref<platform::FolderItem>& file);
    // One named action of key group 27 on the panel.
    void Shortcut(const QString& actionName);

    void keydown(const QString& key) override;
    // The panel's close closes the window.
    void closeRequested() override {}

    platform::Ref<micrecview> view;
};

// Has the opener and the composition reach this window.
void InstallMicrecWindow();
