/*
 * Shows a long text in a scrolling field until a key or a press closes it. The constructor centres
 * the frame and makes the parts, adders() sizes and places the field and its bar, and Construct()
 * fills the laid-out field and draws it. Construct() has to run before Show(), which only puts the
 * window up.
 */
#include "ui/dialogs/revisionwin.h"

#include "base/common/module1.h"
#include "input/keytests.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/scrollbars/viewscrollbar.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<revisionwin>& sharedRevisionWin()
{
    static SharedDialog<revisionwin> holder;
    return holder;
}

} // namespace

Ref<revisionwin> revisionwin::instance() { return sharedRevisionWin().instance(); }

bool revisionwin::exists() { return sharedRevisionWin().exists(); }

revisionwin::revisionwin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    const windowmod::Screen screen = windowmod::CurrentScreen();
    // Adding the screen's origin keeps the window centred on a screen that does not start at 0:
    // with left 1920 and width 1920, x is 1920 + 640 = 2560.
    window()->move(screen.left + (screen.width - windowWidth) / 2, screen.top + (screen.height - windowHeight) / 2);
    RevisionField = New<RevisionFieldsc>();
    RevisionField->s_name = QStringLiteral("RevisionField");
    RevisionField->AccepMouseWheel = true;
    RevisionField->invertpixelsmode = false;
    auto bar = New<ViewScrollbar<RevisionFieldsc>>();
    bar->s_name = QStringLiteral("FieldScrollbar");
    bar->view = RevisionField;
    bar->wid = barWidth;
    bar->stepsize = 1;
    FieldScrollbar = bar;
    bindViewScrollbar(RevisionField, FieldScrollbar);
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    RevisionCaption = New<labelsc>();
    RevisionCaption->TextValue = QStringLiteral("Revision History");
    RevisionCaption->TextSize = 14;
    RevisionCaption->UseSystemFont = true;
}

bool revisionwin::adders()
{
    // At 640 by 480 the field becomes 598 by 456 and the bar spans 610 to 628, leaving margins of
    // 12. The bar's position is read from the field, so the field is placed first.
    RevisionField->wid = Width() - FieldScrollbar->wid - 24;
    RevisionField->hei = Height() - 24;
    FieldScrollbar->hei = RevisionField->hei;
    RevisionField->iconcolorb = true;
    Main->adder(0, RevisionField, 12, 12, false, false);
    Main->adder(0, FieldScrollbar, RevisionField->lef + RevisionField->wid, 12, false, false);
    return false;
}

void revisionwin::Construct()
{
    // A second construction of the open window lays it out again.
    Main->bd = ProGrophics::CreateDisplayBackground(Width(), Height(), true);
    if (Main->Constructed)
        adders();
    else
        Main->Construct();
    const QString text = Module1::gettextfile_text(QStringLiteral("revision"));
    RevisionField->invertpixelsmode = false;
    RevisionField->tsize = 12;
    // Word wrapping depends on the field's width and text size, so the rows are made only after
    // both are set.
    RevisionField->CreateRows(text);
    RevisionField->ScrollPosition(0);
    Main->reducewhtoFit();
    Main->canvas()->setFocus();
    Main->LockDrawingSecond = false;
    Main->LockDrawing = false;
    Main->DrawAll(nullptr, false, 0);
}

void revisionwin::Show() { ShowModeless(); }

void revisionwin::keydown(const QString& key)
{
    if (Globals::IsEsc(key) || Globals::IsEnter(key) || Globals::IsReturn(key))
        Closer();
}

// The height of the press does not matter. With the bar at 610, x = 609 closes the window; x = 610
// and the margin right of the bar do not.
bool revisionwin::mousedownps(std::int64_t x, std::int64_t)
{
    // The bar takes its own presses.
    if (x < FieldScrollbar->lef)
        Closer();
    return false;
}

void revisionwin::Closer() { CloseWindow(); }
