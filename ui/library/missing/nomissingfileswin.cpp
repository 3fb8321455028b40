/*
 * Builds a small notice with one button. The constructor makes the controls, Construct then fits
 * the text and the bar's width before the canvas is built, and adders puts the controls in their
 * places. The button and the accepted keys all end in Closewin.
 */
#include "ui/library/missing/nomissingfileswin.h"

#include "input/keytests.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/missing/missinglabels.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<NoMissingFilesWin>& sharedNoticeWin()
{
    // Made on the first call and kept until the program ends, so instance and exists ask the same
    // holder.
    static SharedDialog<NoMissingFilesWin> holder;
    return holder;
}

} // namespace

Ref<NoMissingFilesWin> NoMissingFilesWin::instance() { return sharedNoticeWin().instance(); }

bool NoMissingFilesWin::exists() { return sharedNoticeWin().exists(); }

NoMissingFilesWin::NoMissingFilesWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("No Missing Files"));
    DoneButton = New<dialogbutton>(QStringLiteral("OK"));
    DoneButton->wid = 142;
    DoneButton->hei = 22;
    OnClick(DoneButton, [this] { Closewin(); });
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    Bar->hasxb = 0;
    messagetext = missinglabels::make(QStringLiteral("No missing files were found"), 315, 25, 13);
}

bool NoMissingFilesWin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    // Keeps 10 pixels to the right and bottom edges: in a 341 by 165 window the button lands at
    // 341 - 142 - 10 = 189 and 165 - 22 - 10 = 133.
    Main->adder(0, DoneButton, Width() - DoneButton->wid - 10, Height() - DoneButton->hei - 10, false, false);
    Main->adder(0, messagetext, 10, 40, false, false);
    return false;
}

void NoMissingFilesWin::Construct(const QString& listName)
{
    if (!listName.isEmpty())
        messagetext->TextValue = QStringLiteral("No missing files were found in ") + listName;
    Bar->wid = Width();
    ConstructCanvas();
}

void NoMissingFilesWin::keydown(const QString& key)
{
    if (Globals::IsReturn(key) || Globals::IsEsc(key) || Globals::IsEnter(key))
        Closewin();
}
