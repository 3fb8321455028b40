// What a composition's render needs of the interface: the render dialog,
// opened on a document and closed once the render has ended. The interface
// installs its answer when the main window is built; until then (and in the
// lower layers' tests, which install a recording one) nothing opens.
#pragma once

#include "base/common/installedanswer.h"

class compLayer;

class RenderWindows {
public:
    virtual ~RenderWindows() = default;
    // Makes the one render dialog when there is none, binds it to the
    // document and shows it.
    virtual void openDialog(compLayer&) {}
    // Closes the render dialog.
    virtual void closeDialog() {}
};

namespace renderwindows {

constinit inline InstalledAnswer<RenderWindows> answer;

} // namespace renderwindows

inline RenderWindows& renderWindows() { return renderwindows::answer.get(); }

// Installs the answer (nothing: none again) and gives the one before.
inline RenderWindows* setRenderWindows(RenderWindows* windows) { return renderwindows::answer.set(windows); }
