/*
 * Builds a small progress window with no timer or logic of its own: the caller moves the bar by
 * setting its fields directly. Construct must come first, since it sets the caption, empties the
 * bar and builds the canvas; after that Update changes the status line and Refresh paints the
 * result.
 */
#include "ui/library/missing/missingfilescheckwin.h"

#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/missing/missinglabels.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<MissingFilesCheckWin>& sharedCheckWin()
{
    static SharedDialog<MissingFilesCheckWin> holder;
    return holder;
}

} // namespace

Ref<MissingFilesCheckWin> MissingFilesCheckWin::instance() { return sharedCheckWin().instance(); }

bool MissingFilesCheckWin::exists() { return sharedCheckWin().exists(); }

MissingFilesCheckWin::MissingFilesCheckWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("Untitled"));
    progress = New<dtProgressBarsc>();
    progress->wid = 317;
    progress->hei = 20;
    text = missinglabels::make(QString(), 317, 22, 12);
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    Bar->hasxb = 0;
    text2 = missinglabels::make(QString(), 317, 22, 10);
}

bool MissingFilesCheckWin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, text, 10, 25, false, false);
    Main->adder(0, progress, 10, 50, false, false);
    Main->adder(0, text2, 10, 79, false, false);
    return false;
}

void MissingFilesCheckWin::Construct(const QString& caption)
{
    Bar->wid = Width();
    // Assigned as a plain field because the canvas is built only below; Update goes through Text()
    // instead, as the window may already be showing.
    text->TextValue = caption;
    progress->maximum = 1.0;
    progress->value = 0;
    ConstructCanvas();
}

void MissingFilesCheckWin::Update(const QString& status) { text2->Text(status); }

void MissingFilesCheckWin::Refresh()
{
    // repaint() paints at once, where update() would wait for an event loop that a running check
    // holds up.
    if (!IsClosed())
        window()->repaint();
}
