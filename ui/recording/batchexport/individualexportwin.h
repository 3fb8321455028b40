// The batch export window: a modal-framed window around one batch export
// panel (individualexportview) for a song list, or for the main playlist in
// main-playlist mode, under a skinned title strip. It runs the panel's pass
// every 35 ms and the canvas's edit-field pass every 200 ms, passes a
// cancel from the render progress window on, and closes. One at a time;
// Globals::individualexportwinopen is 1 while it is open.
#pragma once

#include "ui/recording/panelwindow.h"

#include <cstdint>

class individualexportview;
class songListsc;
namespace platform {
class FolderItem;
}

class individualexportwin : public PanelWindow {
public:
    individualexportwin();
    ~individualexportwin() override;

    // The open window, or a new one.
    static platform::Ref<individualexportwin> instance();
    // The open window, or nothing.
    static platform::Ref<individualexportwin> current();
    // The open window's panel, or nothing.
    static platform::Ref<individualexportview> openView();

    // Builds the window around a new panel; mode 1 exports the main
    // playlist whatever list is given.
    void Construct(const platform::Ref<songListsc>& list, std::int64_t mode);
    void Show() { ShowModeless(); }
    // Ends the running batch as cancelled; the batch closes the window.
    void Cancelled();
    void Closer();

    // The window's own close is refused: the panel closes it.
    void closeRequested() override {}

    std::int64_t plistMode = 0;
    platform::Ref<individualexportview> view;
    platform::Ref<platform::Timer> Timer2;
};
