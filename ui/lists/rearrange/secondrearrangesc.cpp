/*
 * Lays out the panel's controls and ties them to the model. Controls report to interfacEvents,
 * which tells them apart by pointer and by kind of event: a query is answered from the model or
 * the player, while a command works on the model and then, where needed, calls Loadnumlist for the
 * list and redrawDisplay for the display, labels and prelisten. Construct comes before Setclass,
 * because the number display must exist to receive the model. The prelisten player belongs to the
 * main window, so each method that needs it fetches it anew.
 */
#include "ui/lists/rearrange/secondrearrangesc.h"

#include "base/common/timetext.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "platform/variant.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/skinmanager/texturedbk.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/rearrange/freerect.h"
#include "ui/lists/rearrange/plainplainlistsc.h"
#include "ui/lists/rearrange/rearrangeplaybackoptionswin.h"
#include "ui/lists/rearrange/secondrearrange.h"
#include "ui/lists/rearrange/secondrearrangemainnumdispsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/panelhost.h"

#include <algorithm>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t arrangeMargin = 12;
constexpr std::int64_t arrangeButtonWidth = 92;
constexpr std::int64_t arrangeButtonHeight = 21;
// The kinds of event interfacEvents tells apart. The two reads are questions whose return value is
// the answer; the others report something the user did.
constexpr std::int64_t arrangeReadValue = 0;
constexpr std::int64_t arrangeReadText = 1;
constexpr std::int64_t arrangePressed = 2;
constexpr std::int64_t arrangeSelectionSet = 3;
constexpr std::int64_t arrangeClicked = 6;
constexpr std::int64_t arrangeRowMoved = 41;
constexpr double arrangeSeekSeconds = 30;

// The order matters: Globals::secondrearrange_destination holds an index into this full list, even
// when the pop-up leaves out the first entry.
const QStringList arrangeDestinations = {QStringLiteral("Source Replace"), QStringLiteral("Main Playlist"),
                                  QStringLiteral("Main Playlist Replace"), QStringLiteral("New Playlist")};

Ref<labelscRA> arrangeLabel(const QString& name, std::int64_t size)
{
    auto made = New<labelscRA>();
    made->s_name = name;
    made->wid = 268;
    made->hei = 20;
    made->IconColorb = true;
    made->TextSize = size;
    return made;
}

// Compares the songs behind the entries, not the entries, so two entries of one song count as the
// same. A missing entry matches nothing.
bool arrangeSameSong(const Ref<plit>& a, const Ref<plit>& b)
{
    return a && b && Globals::plitSong(a).get() == Globals::plitSong(b).get();
}

} // namespace

secondrearrangesc::secondrearrangesc() = default;
secondrearrangesc::~secondrearrangesc() = default;

Ref<fourmodebuttonRA> secondrearrangesc::button(const QString& caption)
{
    auto made = New<fourmodebuttonRA>(caption, QString(), false, 0);
    made->wid = arrangeButtonWidth;
    return made;
}

void secondrearrangesc::Construct(bool withPopup, bool withSourceReplace)
{
    wid = 800;
    hei = 480;
    // The textured background of the program's panels, on which the labels'
    // icon colour reads.
    BD(imageModul::texturedbk(wid, hei, 2));

    mainnumdispp = New<secondrearrangemainnumdispsc>();
    mainnumdispp->s_name = QStringLiteral("mainnum");
    mainnumdispp->wid = 140;
    mainnumdispp->hei = hei - 2 * arrangeMargin;
    adder(0, mainnumdispp, arrangeMargin, arrangeMargin, false);
    const std::int64_t x = mainnumdispp->lef + mainnumdispp->wid + 5;

    label = arrangeLabel(QStringLiteral("label"), 12);
    adder(0, label, x, arrangeMargin, false);
    positionlabel = arrangeLabel(QStringLiteral("positionlabel"), 10);
    adder(0, positionlabel, x, arrangeMargin + 20 + 5, false);

    // The command column is stacked from the bottom edge upwards, y being the top of the control
    // placed last. With the pop-up, that stands at 448, its caption at 426 and Restart at 400;
    // without it, Restart stands at 447.
    std::int64_t y = hei - arrangeMargin;
    restartb = button(QStringLiteral("Restart"));
    if (withPopup) {
        destinationpop_enabled = true;
        destinationpop = New<PopupscRA>();
        destinationpop->wid = 150;
        destinationpop->hei = 20;
        destinationpop->directlistn = true;
        destinationpop->directlistn_option = 2017;
        destinationpop_withsourcereplace = withSourceReplace;
        for (qsizetype i = withSourceReplace ? 0 : 1; i < arrangeDestinations.size(); ++i)
            destinationpop->AddRow(arrangeDestinations[i], true);
        // Turns the saved index into a pop-up row. Without "Source Replace" the rows start one
        // entry later, so a saved 3 (New Playlist) becomes row 2, and a saved 0 would be -1 and is
        // clamped to row 0. The rows must be added before this, as the upper bound comes from
        // their count.
        std::int64_t d = Globals::secondrearrange_destination - (withSourceReplace ? 0 : 1);
        destination_listn = std::clamp<std::int64_t>(d, 0, destinationpop->Count() - 1);
        destinationpop->s_name = QStringLiteral("destinationpop");
        y -= 20;
        adder(0, destinationpop, x, y, false);
        auto caption = New<labelsc>();
        caption->Constructor(QStringLiteral("Destination"), true);
        // Measured plain, drawn bold: a little room keeps its last letter.
        caption->wid += 8;
        adder(0, caption, x, y - 20 - 2, false);
        y = y - 20 - 2 - arrangeButtonHeight - 5;
    } else {
        y -= arrangeButtonHeight;
    }
    adder(0, restartb, x, y, false);
    playbacksettingsb = button(QStringLiteral("Settings..."));
    patternb = button(QStringLiteral("Pattern"));
    remainb = button(QStringLiteral("Remaining To"));
    pastetextb = button(QStringLiteral("Paste Text"));
    copytextb = button(QStringLiteral("Copy Text"));
    // Each button goes 26 pixels above the one before, so the list reads from bottom to top:
    // Settings... is next to Restart and Copy Text ends up highest.
    for (const Ref<fourmodebuttonRA>& b : {playbacksettingsb, patternb, remainb, pastetextb, copytextb}) {
        y -= arrangeButtonHeight + 5;
        adder(0, b, x, y, false);
    }

    doneb = button(QStringLiteral("Done"));
    adder(0, doneb, wid - arrangeButtonWidth - arrangeMargin, hei - arrangeButtonHeight - arrangeMargin, false);
    cancelb = button(QStringLiteral("Cancel"));
    adder(0, cancelb, wid - 2 * arrangeButtonWidth - 2 * arrangeMargin, hei - arrangeButtonHeight - arrangeMargin, false);

    numlistp = New<plainplainlistsc>();
    numlistp->Constructor();
    numlistp->allowdragreorder = true;
    numlistp->allowunselect = true;
    numlistp->singleSelect = true;
    numlistp->s_name = QStringLiteral("numlist");
    numlistp->useinterfacevent = true;
    numlistp->wid = 358;
    numlistp->column1width = 60;
    numlistp->column2enabled = !val_hidelabel();
    // The 40 pixels kept free below the list make room for the remaining count, Done and Cancel.
    numlistp->hei = hei - 2 * arrangeMargin - 40;
    numlistp->rowheight = 19;
    numlistp->textsize = 12;
    numlistp->AccepMouseWheel = true;
    numlistp->s_AcceptFocus = false;
    adder(0, numlistp, wid - numlistp->wid - arrangeMargin, arrangeMargin, false);

    remainlb = New<labelscRA>();
    remainlb->s_name = QStringLiteral("remain");
    remainlb->wid = 150;
    remainlb->hei = 20;
    remainlb->TextAlign = 0;
    remainlb->IconColorb = true;
    remainlb->TextSize = 12;
    adder(0, remainlb, numlistp->lef, hei - arrangeMargin - 20, false);

    const std::int64_t listBottom = numlistp->topp + numlistp->hei;
    // Unselect and Remove stand just left of the list, level with its lower end: with the list at
    // 430, they start at 333. The list must be placed first, since its position is read here.
    const std::int64_t beside = numlistp->lef - arrangeButtonWidth - 5;
    unselectb = button(QStringLiteral("Unselect"));
    adder(0, unselectb, beside, listBottom - arrangeButtonHeight, false);
    removeb = button(QStringLiteral("Remove"));
    adder(0, removeb, beside, listBottom - arrangeButtonHeight - 5 - arrangeButtonHeight, false);
}

// The display holds its own reference to the model, so both are set together; replacing
// secondrearrangep alone would leave the display on the old model.
void secondrearrangesc::Setclass(const Ref<secondrearrange>& model)
{
    secondrearrangep = model;
    if (mainnumdispp)
        mainnumdispp->secondrearrangep = model;
}

// More than a repaint: DrawThese also calls playbackitemupdate, so this can clear the prelisten
// or, with auto play, start it.
void secondrearrangesc::redrawDisplay()
{
    if (mainnumdispp)
        mainnumdispp->DrawThese();
}

Variant secondrearrangesc::interfacEvents(const QString&, const Variant& value, std::int64_t kind, std::int64_t,
                                          const Ref<sc>& control, bool, bool)
{
    const sc* from = control.get();
    // A local reference keeps the model alive through the whole event, including the modal dialogs
    // opened below.
    const Ref<secondrearrange> model = secondrearrangep;
    // With a null sender ruled out, a control that has not been made cannot match in the
    // comparisons that follow.
    if (!from || !numlistp)
        return Variant();
    if (from == numlistp.get()) {
        if (!model)
            return Variant(std::int64_t(-1));
        // The chosen row is kept in the model, and the list asks for it here.
        if (kind == arrangeReadValue)
            return Variant(model->selected_fromnumlist);
        if (kind == arrangePressed) {
            // Choosing a row drops the digits typed so far, so the display has to be redrawn.
            model->selected_fromnumlist_set(value.IntegerValue());
            redrawDisplay();
        } else if (kind == arrangeRowMoved) {
            // startrow is the row picked up and dragatrow the gap it is dropped into: row 0
            // dropped into gap 3 becomes row 2. Loadnumlist clears the choice, so the moved row is
            // chosen only after it.
            const std::int64_t row = model->List_Dragreorder(numlistp->startrow, numlistp->dragatrow);
            Loadnumlist();
            numlistp->listn(false, row);
            redrawDisplay();
        }
        return Variant();
    }
    if (from == label.get() && kind == arrangeReadText) {
        if (!model)
            return Variant(QString());
        return Variant(val_hidelabel() ? model->numinput_curlabel_hidden() : model->numinput_curlabel());
    }
    if (from == positionlabel.get() && kind == arrangeReadText)
        return Variant(positiontext());
    if (from == remainlb.get() && kind == arrangeReadText) {
        if (!model)
            return Variant(QString());
        // Counts the rows of the number list against the items: 12 items with 5 rows give
        // "Remaining: 7 of 12".
        return Variant(QStringLiteral("Remaining: %1 of %2")
                           .arg(model->Count() - std::int64_t(model->numlist.size()))
                           .arg(model->Count()));
    }
    if (destinationpop && from == destinationpop.get()) {
        if (kind == arrangeReadValue)
            return Variant(destination_listn);
        if (kind == arrangeSelectionSet) {
            destination_listn = value.IntegerValue();
            // Saved as an index into the full list, the reverse of the step in Construct: row 0
            // without "Source Replace" is stored as 1.
            Globals::secondrearrange_destination = destination_listn + (destinationpop_withsourcereplace ? 0 : 1);
        }
        return Variant();
    }
    // Done, Cancel and Settings... act on the click, the remaining buttons on the press. Done and
    // Cancel work without a model.
    if (kind == arrangeClicked) {
        if (from == doneb.get())
            pressdone();
        else if (from == cancelb.get())
            presscancel();
        else if (from == playbacksettingsb.get() && model) {
            const Ref<rearrangeplaybackoptionswin> options = rearrangeplaybackoptionswin::instance();
            options->Construct();
            options->secondrearrangep = model;
            options->RunModal();
        }
        return Variant();
    }
    if (kind != arrangePressed || !model)
        return Variant();
    if (from == unselectb.get()) {
        numlistp->listn(false, -1);
    } else if (from == removeb.get()) {
        // The row is read from the list before Loadnumlist resets its choice.
        model->removeFromNumList(numlistp->listn());
        Loadnumlist();
        numlistp->listn(false, -1);
    } else if (from == copytextb.get()) {
        model->textCopy();
    } else if (from == pastetextb.get()) {
        model->textPaste();
        Loadnumlist();
        redrawDisplay();
    } else if (from == remainb.get()) {
        if (Globals::ConfirmModal(QStringLiteral("Confirm 'Remaining To', Fills remaining in their original order"),
                                  QStringLiteral("No"), QStringLiteral("Yes"))) {
            model->AddRemaining();
            Loadnumlist();
            redrawDisplay();
        }
    } else if (from == restartb.get()) {
        // The model's restart refreshes the panel itself, so no Loadnumlist or redrawDisplay
        // follows here as it does for the other commands that fill the list.
        if (Globals::ConfirmModal(QStringLiteral("Confirm 'Restart', Clears all number input"), QStringLiteral("No"),
                                  QStringLiteral("Yes")))
            model->restart();
    } else if (from == patternb.get()) {
        if (Globals::ConfirmModal(QStringLiteral("Confirm 'Pattern', Fills remaining with similar distances"),
                                  QStringLiteral("No"), QStringLiteral("Yes"))) {
            model->patterni();
            Loadnumlist();
            redrawDisplay();
        }
    }
    return Variant();
}

bool secondrearrangesc::KeyDown(const QString& key)
{
    // Position with one argument reads the player's place, with four it moves it. The seeks are
    // held within the track: Q at 10 s goes to 0, and W at 180 s of 200 s goes to 200.
    const Ref<ppla> player = mainwindow::PreviewPlayer;
    if (key == QLatin1String(" ")) {
        playbackitemupdate(true);
    } else if (player && platform::TextEquals(key, QStringLiteral("Q"))) {
        player->Position(false, false, 0, std::max(0.0, player->Position(0) - arrangeSeekSeconds));
    } else if (player && platform::TextEquals(key, QStringLiteral("W"))) {
        player->Position(false, false, 0, std::min(player->Duration(), player->Position(0) + arrangeSeekSeconds));
    }
    return mainnumdispp && mainnumdispp->KeyDownAction(key);
}

void secondrearrangesc::timerevente(const QString&) { timer(); }

void secondrearrangesc::ShowasWindow()
{
    // The list is filled before the window opens, so the model has to be linked and filled by
    // then. An earlier window is closed first, leaving the panel in one window at a time.
    Loadnumlist();
    if (freerectp)
        freerectp->Close();
    freerectp = New<freerect>();
    freerectp->SetScContainer(Ref<scContainer>(platform::Self(this)));
    freerectp->timed->SetPeriod(333);
    freerectp->timed->SetMode(platform::TimerMode::Multiple);
}

void secondrearrangesc::pressdone()
{
    // Closing the window may drop the last reference to the panel, while returnto and
    // returnto_idnum are still read afterwards; keep holds the panel until the call returns.
    const Ref<secondrearrangesc> keep = platform::Self(this);
    if (freerectp)
        freerectp->Close();
    // The window is already closed when the host acts. A host that no longer exists is passed
    // over, as returnto is a weak reference.
    if (const Ref<sc> target = returnto.Get())
        target->action(int(returnto_idnum), Variant(std::int64_t(0)), Variant(std::int64_t(0)), Variant(QString()),
                       Variant(std::int64_t(0)));
}

void secondrearrangesc::presscancel()
{
    if (freerectp)
        freerectp->Close();
}

void secondrearrangesc::Loadnumlist()
{
    if (!numlistp)
        return;
    numlistp->deleteallrows();
    if (const Ref<secondrearrange> model = secondrearrangep) {
        const bool hidden = val_hidelabel();
        const QString pattern = model->numformatting(-1);
        for (const std::int64_t n : model->numlist) {
            // Pads to D digits: with 12 items, 7 is shown as 07. A number longer than the pattern
            // is not cut.
            const QString number = QString::number(n).rightJustified(pattern.size(), QLatin1Char('0'));
            QString name;
            // numlist may hold numbers that name no item, so the range is checked before the
            // 1-based number becomes an index; such a row is listed without a name.
            if (!hidden && n >= 1 && n <= model->Count())
                name = model->item[std::size_t(n - 1)].label;
            numlistp->addrow(number, Variant(), false, name);
        }
    }
    // Scrolls so that the last row is in view: 30 rows with 20 visible start at row 10. This needs
    // the rows already added.
    numlistp->scrollp = numlistp->count() - numlistp->totalvisible();
    numlistp->listn(false, -1);
    numlistp->Draw(nullptr, false, false);
}

// The preference is read at each call, so a changed setting takes effect at the next load or label
// query.
bool secondrearrangesc::val_hidelabel() const { return Globals::Prefs->Int(QStringLiteral("secrea hidelabel"), 0) == 1; }

double secondrearrangesc::Startpositionseconds() const
{
    const std::int64_t start = Globals::Prefs->Int(QStringLiteral("rearrange start pos"), 0);
    return start >= 1 && start <= 4 ? 30.0 * double(start) : 0.0;
}

QString secondrearrangesc::positiontext() const
{
    const Ref<secondrearrange> model = secondrearrangep;
    const Ref<ppla> player = mainwindow::PreviewPlayer;
    const secondrearrange::Item* current = model ? model->numinput_currentitem() : nullptr;
    if (!current || !player)
        return QString();
    const double p = player->Position(0);
    // The shared player may hold a track other than the current item, whose position would mean
    // nothing here.
    if (p == 0 || !arrangeSameSong(current->plit, player->TheItem))
        return QString();
    return Globals::FormatTime(p, -1) + QStringLiteral(" / ") + Globals::FormatTime(player->Duration(), -1);
}

void secondrearrangesc::playbackitemupdate(bool userRequest)
{
    const Ref<secondrearrange> model = secondrearrangep;
    const secondrearrange::Item* current = model ? model->numinput_currentitem() : nullptr;
    const Ref<plit> entry = current ? current->plit : nullptr;
    // This comes before the auto play check, so the preview is cleared whenever no number is
    // complete or the item has no entry, whatever the setting.
    if (!entry) {
        panelhost::Host().ClearPreview();
        return;
    }
    if (Globals::Prefs->Int(QStringLiteral("rearrange auto play"), 0) == 0 && !userRequest)
        return;
    const Ref<ppla> player = mainwindow::PreviewPlayer;
    // Another song is loaded and moved to the start position. If the song is already loaded, space
    // stops it while it plays and starts it otherwise, whereas a refresh with auto play only ever
    // calls Play.
    if (!player || !arrangeSameSong(player->TheItem, entry)) {
        panelhost::Host().LoadTrackPreview(entry, true);
        // The player is fetched again because loading may have put a different one in place, or
        // the first where there was none.
        if (const Ref<ppla> loaded = mainwindow::PreviewPlayer)
            loaded->Position(false, false, 0, Startpositionseconds());
        return;
    }
    if (player->IsPlaying() && userRequest)
        player->Stop();
    else
        player->Play();
}

void secondrearrangesc::timer()
{
    const Ref<ppla> player = mainwindow::PreviewPlayer;
    if (!player || !player->IsPlaying())
        return;
    if (positionlabel)
        positionlabel->Draw(nullptr, false, false);
    // A tick rarely falls exactly on the end, so the last hundredth of a second counts as reached.
    // The loop goes back to 0, not to the start position from the settings.
    if (player->Position(0) >= player->Duration() - 0.01)
        player->Position(false, false, 0, 0);
}
