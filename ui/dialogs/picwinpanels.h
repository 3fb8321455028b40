// The picture window's image list panels on its canvas, which of them its
// view mode shows, and the canvas's keys that change the view mode.
#pragma once

#include "ui/kit/host/pgui.h"

#include <QString>

#include <cstdint>

namespace picwin {

// The view mode shown before the current one; Escape in the single-picture
// view goes back to it.
inline std::int64_t lastViewModeT = 5;

// Makes the "history", "bookmarks" and "img lib" panels over the whole
// canvas, once.
void BuildPanels();
// Shows the panel of the view mode (2 history, 3 bookmarks, 5 the image
// library) or else the viewer's pane; in mode 5 the library list sizes its
// columns and the preview follows the playlist's selection.
void applyViewMode();

} // namespace picwin

// The picture window's canvas: Escape in the single-picture view returns
// to the view shown before.
class picwinCanvas : public pgui {
public:
    void keydown(const QString& key) override;
};
