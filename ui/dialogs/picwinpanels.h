// The picture window's three image list panels on its canvas: "history"
// and "bookmarks" in the plain form, "img lib" in the image-library form.
#pragma once

namespace picwin {

// Makes the panels once, each constructed under its list name and form.
void BuildPanels();
// In the image library's view mode the library list sizes its columns and
// the preview follows the playlist's selection; the panel shown paints
// over what the one before left on the canvas.
void applyViewMode();

} // namespace picwin
