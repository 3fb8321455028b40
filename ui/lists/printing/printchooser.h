// The two dialogs of printing, behind one object so that a test can answer
// them: the page set-up dialog, and the print dialog that answers the
// printer graphics of the job. The platform's dialogs are in force unless
// another chooser is installed.
#pragma once

#include "platform/ref.h"

class PrinterSetup;

namespace platform {
class Graphics;
}

class PrintChooser {
public:
    virtual ~PrintChooser() = default;
    // Shows the page set-up dialog for the set-up; false when cancelled.
    virtual bool PageSetup(PrinterSetup& setup) = 0;
    // Shows the print dialog for the set-up; the graphics that prints the
    // job, or none when cancelled. The job ends when the graphics goes.
    virtual platform::Ref<platform::Graphics> Print(PrinterSetup& setup) = 0;
};

namespace printing {

// The chooser in force.
PrintChooser& Chooser();
// Installs a chooser and returns the one it replaces (none for the
// platform's dialogs); none brings back the platform's dialogs.
PrintChooser* SetChooser(PrintChooser* chooser);

} // namespace printing
