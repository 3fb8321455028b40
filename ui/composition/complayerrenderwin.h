// The render dialog of a composition document: which parts are rendered
// (all into one file, the current part, or each part into a file of its
// own), how many times the material plays, whether every track becomes a
// file of its own and whether all folders take part. It shows the length
// the render will have as the options change. "Render" starts the render
// and leaves the dialog open (the render closes it when it ends); Return
// starts it and closes the dialog; "Cancel" and Escape close it. Where the
// output needs a destination folder, a folder chooser asks for one first;
// cancelling it, or a folder that cannot be created, starts nothing and
// keeps the dialog open. One dialog for the whole program.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <cstdint>

class CheckBoxsc;
class Popupsc;
class compLayer;
class editfieldsc;
class labelsc;

class compLayerRenderWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 390;
    static constexpr int windowHeight = 206;

    // The one dialog, made when there is none; the open one or nothing.
    static platform::Ref<compLayerRenderWin> instance();
    static platform::Ref<compLayerRenderWin> current();

    compLayerRenderWin();

    // Binds the dialog to the document, fills its controls from the kept
    // options and shows it; returns at once.
    void Construct(const platform::Ref<compLayer>& document);
    // Applies the choices and starts the render; false when nothing
    // started because no destination folder came.
    bool Start();
    // The mode for the length shown: all parts in one file and in separate
    // files cover the same parts.
    std::int64_t RenderMode() const;
    void UpdDuration();
    // The "All Folders" box applied to the document.
    void Updfolds();
    // Lets go of the document and closes the window.
    void Closer();
    // How many times the material plays.
    std::int64_t repeatCount() const;

    bool adders() override;
    void buttonpressede(const QString& label) override;
    void keydown(const QString& key) override;
    void closeRequested() override { Closer(); }

    platform::Ref<compLayer> clp;
    platform::Ref<Popupsc> modepop;
    platform::Ref<CheckBoxsc> repeatbox;
    platform::Ref<editfieldsc> repeatcountfield;
    platform::Ref<labelsc> durlabel;
    platform::Ref<CheckBoxsc> foldsbox;
    platform::Ref<CheckBoxsc> tracksbox;

private:
    // True while Construct fills the controls: their change events wait
    // for the controls to be complete.
    bool filling_ = false;
};

// Has the compositions' render open and close this dialog.
void InstallRenderWindows();
