/*
 * Shows Qt's modal print dialogs unless another chooser is installed. Both dialogs work on the
 * set-up's own QPrinter, so what the first one changes carries over to the second and to the
 * graphics.
 */
#include "ui/lists/printing/printchooser.h"

#include "platform/gui/graphics.h"
#include "ui/lists/printing/printersetup.h"

#include <QDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace {

// The platform's modal dialogs, without a parent window.
class DialogChooser : public PrintChooser {
public:
    bool PageSetup(PrinterSetup& setup) override
    {
        QPageSetupDialog dialog(setup.Printer().get());
        return dialog.exec() == QDialog::Accepted;
    }
    platform::Ref<platform::Graphics> Print(PrinterSetup& setup) override
    {
        QPrintDialog dialog(setup.Printer().get());
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return platform::Graphics::ForPrinter(setup.Printer());
    }
};

DialogChooser dialogs;
// Not owned: an installed chooser must live until it is replaced.
PrintChooser* installed = nullptr;

} // namespace

namespace printing {

PrintChooser& Chooser() { return installed ? *installed : dialogs; }

PrintChooser* SetChooser(PrintChooser* chooser)
{
    // Handing the old pointer back to SetChooser restores the earlier state, null included.
    PrintChooser* previous = installed;
    installed = chooser;
    return previous;
}

} // namespace printing
