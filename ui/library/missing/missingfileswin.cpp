/*
 * Shows the outcome of a check and hands the user's choice to the checker held in
 * MissingFilesChecker::missfile. The caller sets relocated, then Construct writes the texts,
 * builds the canvas, fills the field with two rows per record and raises MissingFilesWinopen. The
 * field reports its scroll state back through a callback that sets the scroll bar. Each button
 * handler first deals with the checker and then closes through closeGuarded, except that automatic
 * relocation leaves the closing to the checker when there is one.
 */
#include "ui/library/missing/missingfileswin.h"

#include "base/files/paths.h"
#include "base/globals/globalsettings.h"
#include "input/keytests.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/scrollbars/viewscrollbar.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/missing/missinglabels.h"
#include "ui/library/missing/missingrelocatewin.h"
#include "ui/library/missingfileschecker.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<MissingFilesWin>& sharedMissingFilesWin()
{
    // Created on first use and shared by instance() and exists(), so both speak of the same
    // window.
    static SharedDialog<MissingFilesWin> holder;
    return holder;
}

Ref<dialogbutton> missingButton(const QString& caption)
{
    auto button = New<dialogbutton>(caption);
    button->wid = 120;
    button->hei = 22;
    return button;
}

// The entry's stored location in display form: the file lookup's own
// display form names only files that are there.
QString location(const plit& entry)
{
    QString path = entry.Path();
    if (path.startsWith(QLatin1String("file://localhost"), Qt::CaseInsensitive))
        path.remove(0, 16);
    else if (path.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        path.remove(0, 7);
    return Globals::pathDisp(path);
}

void reload(const Ref<songListsc>& list)
{
    // A list that has not been created is passed over.
    if (list)
        list->Load(-1);
}

} // namespace

Ref<MissingFilesWin> MissingFilesWin::instance() { return sharedMissingFilesWin().instance(); }

bool MissingFilesWin::exists() { return sharedMissingFilesWin().exists(); }

MissingFilesWin::MissingFilesWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("Missing Files"));
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    Bar->hasxb = 0;
    nummissingtext = missinglabels::make(QString(), 390, 24, 11);
    questiontext =
        missinglabels::make(QStringLiteral("Do you want to remove the references or relocate folders?"), 650, 24, 11);
    field = New<RevisionFieldsc>();
    field->wid = 922;
    field->hei = 336;
    field->tsize = 11;
    field->krowHeight = 16;
    field->tfont = QStringLiteral("System");
    field->AccepMouseWheel = true;
    auto bar = New<ViewScrollbar<RevisionFieldsc>>();
    bar->view = field;
    bar->wid = 18;
    bar->hei = 336;
    bar->stepsize = 1;
    FieldScrollbar = bar;
    // The callback holds a bare pointer and does not keep the window alive, so the field must not
    // call it once the window is gone.
    field->UpdateScrollbar = [this](std::int64_t visible, std::int64_t total, std::int64_t position) {
        field_UpdateScrollbar(visible, total, position);
    };
    DoneButton = missingButton(QStringLiteral("Remove"));
    OnClick(DoneButton, [this] { DoneButton_UpActionValid(); });
    relocatebutton = missingButton(QStringLiteral("Auto Relocate"));
    OnClick(relocatebutton, [this] { relocatebutton_UpActionValid(); });
    cancelbutton = missingButton(QStringLiteral("Keep"));
    OnClick(cancelbutton, [this] { cancelbutton_UpActionValid(); });
    relocatebuttonm = missingButton(QStringLiteral("Relocate..."));
    OnClick(relocatebuttonm, [this] { relocatebuttonm_UpActionValid(); });
}

// Asked by both Construct and adders, so relocated must keep its value between them, or the
// question and the buttons would disagree.
bool MissingFilesWin::offersAutoRelocate() const { return Globals::useituneslibrary && !relocated; }

bool MissingFilesWin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    const std::int64_t top = Height() - DoneButton->hei - 10;
    Main->adder(0, DoneButton, Width() - DoneButton->wid - 10, top, false, false);
    // The row is laid out from right to left, each button placed by the lef of the one before, so
    // the order of these calls matters. At a width of 960 "Remove" stands at 830, "Auto Relocate"
    // at 700 and "Keep" at 570; without "Auto Relocate", "Keep" moves up to 700.
    std::int64_t left = DoneButton->lef;
    if (offersAutoRelocate()) {
        Main->adder(0, relocatebutton, left - relocatebutton->wid - 10, top, false, false);
        left = relocatebutton->lef;
    }
    Main->adder(0, cancelbutton, left - cancelbutton->wid - 10, top, false, false);
    Main->adder(0, relocatebuttonm, cancelbutton->lef - relocatebuttonm->wid - 10, top, false, false);
    Main->adder(0, nummissingtext, 10, 40, false, false);
    Main->adder(0, questiontext, 10, 65, false, false);
    Main->adder(0, field, 10, 92, false, false);
    Main->adder(0, FieldScrollbar, field->wid + 10, 92, false, false);
    return false;
}

QStringList MissingFilesWin::rowsOf(const QList<Ref<MissingCheckItem>>& items)
{
    QStringList rows;
    for (const Ref<MissingCheckItem>& record : items) {
        const Ref<plit>& entry = record->item;
        if (!entry) {
            // A record without an entry still takes two blank rows, so record n always fills rows
            // 2n and 2n + 1.
            rows << QString() << QString();
            continue;
        }
        // An entry without a song object gets an empty title, but its artist and location are
        // still shown.
        const QString title = entry->oso ? entry->oso->titlevalue : QString();
        const QString artist = entry->Artist();
        rows << (artist.isEmpty() ? title : artist + QStringLiteral(" -  ") + title) << location(*entry);
    }
    return rows;
}

void MissingFilesWin::Construct(std::int64_t count, const QList<Ref<MissingCheckItem>>& items)
{
    nummissingtext->TextValue = QString::number(count) + QStringLiteral(" files are missing.");
    if (offersAutoRelocate())
        questiontext->TextValue = QStringLiteral(
            "Do you want to remove the references from Zembrio, relocate folders or try automatic relocate?");
    Bar->wid = Width();
    ConstructCanvas();
    field->tfont = QStringLiteral("System");
    field->SetRows(rowsOf(items));
    field->ScrollPosition(0);
    Main->DrawAll(nullptr, false, 0);
    // Raised last, when the window is filled and drawn; closeGuarded lowers it again.
    relocatemod::MissingFilesWinopen = true;
}

void MissingFilesWin::field_UpdateScrollbar(std::int64_t visible, std::int64_t total, std::int64_t position)
{
    // Held while the bar is changed, so that setting its value does not scroll the field in turn;
    // it must be released on the way out.
    field->LockScrollPosition = true;
    FieldScrollbar->MaximumTotal(total + 1);
    // With 20 of 100 rows visible the bar gets a total of 101 and a maximum of 81. When the rows
    // fit, say 10 with 21 visible, the difference is -10 and the maximum stays 0.
    FieldScrollbar->Maximum(std::max<std::int64_t>(0, total - visible + 1));
    FieldScrollbar->MaximumVisible(double(visible));
    FieldScrollbar->Value(double(position));
    field->LockScrollPosition = false;
}

void MissingFilesWin::DoneButton_UpActionValid()
{
    // The references are removed before the lists reload, so that the lists no longer show them.
    // The checker is let go in between, as its work is done.
    if (const Ref<MissingFilesChecker> checker = MissingFilesChecker::missfile)
        checker->Remove();
    MissingFilesChecker::missfile = nullptr;
    reload(mawra::tlist);
    reload(mawra::sublist);
    reload(mawra::drawerlist);
    reload(mawra::requestsbox);
    closeGuarded();
}

void MissingFilesWin::relocatebuttonm_UpActionValid()
{
    if (const Ref<MissingFilesChecker> checker = MissingFilesChecker::missfile) {
        // The relocate window is opened, if at all, by this call, so exists() is asked only
        // afterwards and instance() is used only when there is one.
        checker->relocateM();
        // Closed only through its own OK from here on.
        if (MissingRelocateWin::exists())
            MissingRelocateWin::instance()->window()->dontclose1 = true;
    }
    closeGuarded();
}

void MissingFilesWin::relocatebutton_UpActionValid()
{
    // The checker closes this window first.
    if (const Ref<MissingFilesChecker> checker = MissingFilesChecker::missfile)
        checker->Relocate();
    else
        closeGuarded();
}

void MissingFilesWin::cancelbutton_UpActionValid()
{
    // Keeping the references means only dropping the checker; the entries are not touched here.
    MissingFilesChecker::missfile = nullptr;
    closeGuarded();
}

void MissingFilesWin::keydown(const QString& key)
{
    if (Globals::IsEsc(key))
        cancelbutton_UpActionValid();
}

void MissingFilesWin::closeRequested() { closeGuarded(); }

void MissingFilesWin::closeGuarded()
{
    // Lowered before the window closes, so code run by the closing already finds it marked as
    // closed.
    relocatemod::MissingFilesWinopen = false;
    CloseWindow();
}
