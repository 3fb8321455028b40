/*
 * Turns the placement mode on or off in one pass. The zoom test comes first, so a refusal leaves
 * the flag, the palette and the canvas as they were.
 */
#include "ui/main/editing/devplacementmod.h"

#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/main/editing/devplacementfloating.h"
#include "ui/main/maw.h"

#include <QMessageBox>

using platform::Ref;

namespace devplacementmod {

namespace {
void messageBox(const QString& text) { QMessageBox::information(nullptr, QString(), text); }
} // namespace

// Called without a null test, so whatever is put here has to be a real function.
void (*plainMessage)(const QString& text) = messageBox;

void devplacementmode_set(bool on)
{
    if (ProGrophics::guizoom2 != 1.0) {
        plainMessage(QStringLiteral("guizoom not 1.0! cancel"));
        return;
    }
    imageModul::devPlacementMode = on;
    // Instance() makes a palette when none is open, so switching off can open one too.
    devplacementfloating* palette = devplacementfloating::Instance();
    if (on)
        palette->Shower();
    else
        palette->Off();
    const Ref<pgui>& canvas = Globals::mainWindow->interf;
    canvas->DirtAll();
    canvas->DrawAll(nullptr, false, 0);
}

} // namespace devplacementmod
