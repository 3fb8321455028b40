/*
 * Collects the options for copying a playlist's files and runs the copy while showing its
 * progress. Construct() resets the controls and shows the window; the Copy button and Return both
 * lead through copyAndClose() to Start(), which picks the folder, and on to StCont(), which does
 * the work. The controls themselves hold the options, and StCont() reads them once, just before
 * the run. The copying happens inside the button or key handler, so the window repaints only
 * because the progress callbacks draw it and let events through.
 */
#include "ui/dialogs/savelibwin.h"

#include "app/library/copytofolder.h"
#include "app/system/folderchooser.h"
#include "base/common/prefmotext.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "input/keytests.h"
#include "model/lists/plitli.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

#include <QCoreApplication>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

SharedDialog<savelibwin>& sharedSavelibwin()
{
    static SharedDialog<savelibwin> holder;
    return holder;
}

Ref<CheckBoxsc> copyOptionBox(const QString& name, const QString& caption, std::int64_t width)
{
    auto box = New<CheckBoxsc>();
    box->Constructor(caption);
    box->s_name = name;
    box->wid = width;
    box->hei = 22;
    return box;
}

} // namespace

Ref<savelibwin> savelibwin::instance() { return sharedSavelibwin().instance(); }

bool savelibwin::exists() { return sharedSavelibwin().exists(); }

savelibwin::savelibwin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    modepop = New<Popupsc>();
    modepop->s_name = QStringLiteral("modepop");
    modepop->wid = 200;
    modepop->hei = 22;
    modepop->directlistn = true;
    deletebox = copyOptionBox(QStringLiteral("deletebox"), QStringLiteral("Delete Original After Copy"), 268);
    changebox = copyOptionBox(QStringLiteral("changebox"), QStringLiteral("Update playlist of Zembrio"), 268);
    duplbox = copyOptionBox(QStringLiteral("duplbox"), QStringLiteral("Check for Duplicates in Same Folder"), 350);
    compbox = copyOptionBox(QStringLiteral("compbox"), QStringLiteral("Group Single Files to Compilations"), 350);
    movebox = copyOptionBox(QStringLiteral("movebox"), QStringLiteral("Move Instead of Copy"), 350);
    subbox = copyOptionBox(QStringLiteral("subbox"), QStringLiteral("Create Sub Folder"), 350);
    prog = New<dtProgressBarsc>();
    prog->s_name = QStringLiteral("prog");
    prog->wid = 360;
    prog->hei = 20;
    prog->maximum = 100;
    label1 = New<labelsc>();
    label1->s_name = QStringLiteral("label1");
    label1->wid = 360;
    label1->hei = 22;
    label1->TextSize = 12;
    label1->UseSystemFont = true;
    label1->IconColorb = true;
    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"), 0);
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    // Both button handlers capture a bare this rather than a Ref: the window owns its buttons, and
    // a Ref back to it would form a cycle that keeps both alive.
    cancelbutton->clicked = [this](dialogbutton&) { Closer(); };
    copybutton = New<dialogbutton>(QStringLiteral("Copy"), 1);
    copybutton->s_name = QStringLiteral("copybutton");
    copybutton->clicked = [this](dialogbutton&) { copyAndClose(); };
}

// A null playlist is accepted: Start() then uses the default folder name and StCont() passes an
// empty list to the copy.
void savelibwin::Construct(const Ref<plitli>& playlist)
{
    pl = playlist;
    Bar->wid = Width();
    windowmod::SetWindowCloseToCursor(*window());
    // The instance is shared and Construct() runs for each opening, so without this the four
    // schemes would be added again each time. Their order matters, because StCont() hands the row
    // number to the copy as the scheme: "Artist" is 2, "Album" is 3.
    modepop->DeleteAllRows(false);
    for (const char* row : {"Artist - Album", "Artist /f Album", "Artist", "Album"})
        modepop->AddRow(QLatin1String(row), false);
    ConstructCanvas();
    // The scheme offered first is always the first one; nothing of an
    // earlier opening is kept.
    modepop->listn(0);
    for (const Ref<CheckBoxsc>& box : {deletebox, changebox, duplbox, compbox, movebox})
        box->Value(false);
    subbox->Value(true);
    ShowModeless();
}

bool savelibwin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    // Nine controls in steps of 26 stand at 32, 58 and so on to label1 at 240, which leaves top at
    // 266. With a height of 293 the buttons start at 267, so one more control needs a taller
    // window.
    std::int64_t top = 32;
    for (const Ref<sc>& control : std::initializer_list<Ref<sc>>{modepop, deletebox, changebox, duplbox, compbox,
                                                                 movebox, subbox, prog, label1}) {
        Main->adder(0, control, 16, top, false, false);
        top += 26;
    }
    // The button row below the controls' 266 pixels.
    Main->adder(0, copybutton, Width() - 106 - 4, Height() - 22 - 4, false, false);
    // At width 390 Copy starts at 280 and Cancel at 166, which is room for a 106 pixel button and
    // a gap of 8.
    Main->adder(0, cancelbutton, Width() - 106 - 4 - 106 - 8, Height() - 22 - 4, false, false);
    return false;
}

void savelibwin::keydown(const QString& key)
{
    if (Globals::IsReturn(key))
        copyAndClose();
    else if (Globals::IsEsc(key))
        Closer();
}

// The window closes whatever Start() did, so cancelling the folder chooser closes it too, with
// nothing copied.
void savelibwin::copyAndClose()
{
    // Start() opens a modal dialog and processes events, during which other references to the
    // window may go. This one keeps the object alive until Closer() has returned.
    const Ref<savelibwin> keep = platform::Self(this);
    Start();
    Closer();
}

void savelibwin::Start()
{
    UISelectFolderDialog dialog;
    dialog.prompttext = QStringLiteral("Select a base folder");
    dialog.initialdirectory = platform::SpecialFolder::Desktop();
    const Ref<FolderItem> chosen = dialog.showmodal();
    if (!chosen)
        return;
    // A name that reduces to nothing, or a missing playlist, must not reach Child() as an empty
    // folder name, hence the fallback below.
    QString name = pl ? prefmo::alphasNumsEn(pl->Name()) : QString();
    if (name.isEmpty())
        name = QStringLiteral("Audio file copy");
    const Ref<FolderItem> base = subbox->Value() ? chosen->Child(name) : chosen;
    Globals::existsC(base);
    StCont(base, 0);
}

void savelibwin::StCont(const Ref<FolderItem>& base, std::int64_t quiet)
{
    copytofolder::Options options;
    options.scheme = modepop->listn();
    options.compilations = compbox->Value();
    options.duplicates = duplbox->Value();
    options.update = changebox->Value();
    options.move = movebox->Value();
    options.deleteOriginal = deletebox->Value();
    const QList<Ref<plit>> entries = pl ? pl->Items() : QList<Ref<plit>>();
    // The progress callback reports an index that starts at 0, so the last of 10 entries is 9, and
    // a maximum of 9 fills the bar exactly there.
    prog->maximum = double(entries.size() - 1);
    // User input is held back while events are processed: Qt keeps clicks and key presses queued,
    // so during the run Cancel cannot close the window and Copy cannot start a second run.
    const auto show = [this](const QString& text) {
        label1->Text(text);
        label1->Draw(nullptr, false, false);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const copytofolder::Counts counts = copytofolder::run(
        entries, base, options,
        [this, &show](std::int64_t index, std::int64_t count) {
            // The bar is drawn before show() is called, so the one round of events in show()
            // serves both bar and label. Index 0 of 10 reads "1 of 10".
            prog->value = double(index);
            prog->Draw(nullptr, false, false);
            show(QStringLiteral("%1 of %2").arg(index + 1).arg(count));
        },
        show);
    if (quiet != 0)
        return;
    if (counts.failed > 0)
        Globals::MessD(QStringLiteral("Copy failed for %1 items").arg(counts.failed), 0);
    if (counts.missing > 0)
        Globals::MessD(QStringLiteral("Copy failed (missing files) for %1 items").arg(counts.missing), 0);
}

void savelibwin::Closer() { CloseWindow(); }
