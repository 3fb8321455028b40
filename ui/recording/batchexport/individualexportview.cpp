// The batch export panel's controls in their two layouts, the answers to
// their events, "Cancel", the stored destination and the visibility pass.
#include "ui/recording/batchexport/individualexportview.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/system/systemqueries.h"
#include "input/keys/keybmod.h"
#include "model/bridge/amo.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "platform/variant.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/skinmanager/texturedbk.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/wording/textreplace.h"
#include "ui/lists/songlistsc.h"
#include "ui/recording/batchexport/individualexportwin.h"

#include <QLatin1String>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

const QString batchDestKey = QStringLiteral("singlyview dest");

Ref<Popupsc> batchPopup(const QString& label, std::int64_t width)
{
    auto popup = New<Popupsc>();
    popup->wid = width;
    popup->hei = 21;
    popup->labeli = label;
    popup->directlistn = true;
    return popup;
}

Ref<CheckBoxsc> batchBox(const QString& caption, std::int64_t width, bool checked)
{
    auto box = New<CheckBoxsc>();
    box->Constructor(caption);
    // A width of 0 keeps the width the box got from its constructor. The last two boxes rely on
    // this, as orderbox is placed by the resulting width of showbox.
    if (width > 0)
        box->wid = width;
    box->hei = 21;
    box->Value(checked);
    return box;
}

Ref<editfieldsc> batchField(const QString& caption, const QString& hint, std::int64_t width)
{
    auto field = New<editfieldsc>();
    field->wid = width;
    field->hei = 21;
    field->s_AcceptFocus = true;
    field->label(caption);
    field->defaultv = hint;
    return field;
}

} // namespace

individualexportview::individualexportview() = default;
individualexportview::~individualexportview() = default;

// Lays out the panel from top to bottom, with y as the start of the part both layouts share.
// playlistMode has to be set before this runs, because it decides which controls exist; those of
// the other layout stay null, and the batch code tests for that.
bool individualexportview::adders()
{
    wid = panelWidth;
    BD(imageModul::texturedbk(panelWidth, 331, 2));

    destpop = batchPopup(QStringLiteral("Dest"), 205);
    destpop->AddRows(QStringLiteral("Same Folder as Original"), QStringLiteral("Music Folder"),
                     QStringLiteral("Desktop"), QStringLiteral("Other..."));
    // The row is selected after the rows are added. Without a preferences object it falls back to
    // 0, the source's own folder.
    destpop->listn(Globals::Prefs ? Globals::Prefs->Int(batchDestKey, 0) : 0);
    adder(0, destpop, 4, 4, false);
    createbox2 = batchBox(QStringLiteral("Create New Folder"), 300, true);
    adder(0, createbox2, 4, 29, false);
    createbox = batchBox(QStringLiteral("Create Artist - Album folder"), 300, false);
    adder(0, createbox, 4, 54, false);

    std::int64_t y = 79;
    if (playlistMode == 0) {
        tempobox = batchBox(QStringLiteral("Maintain Deck A Tempo/Rate/Pitch"), 350, false);
        adder(0, tempobox, 4, 79, false);
        bpmbox = batchBox(QStringLiteral("Tempo/Rate as BPM instead of Percent"), 350, false);
        adder(0, bpmbox, 4, 104, false);
        y = 129;
    }
    if (playlistMode == 1) {
        plmodep = batchPopup(QString(), 190);
        plmodep->AddRows(QStringLiteral("Files on Main Playlist"), QStringLiteral("Left Deck"),
                         QStringLiteral("Right Deck"));
        // These become rows 3 to 7, and StartExport subtracts 3 to index deckaltview. A row
        // inserted above them would shift that mapping.
        for (std::int64_t deck = 2; deck <= 6; ++deck)
            plmodep->AddRown(QStringLiteral("Deck ") + keybmod::alphaindex(deck));
        plmodep->listn(0);
        adder(0, plmodep, 4, y, false);
        y += 25;
        loopsc = batchPopup(QString(), 190);
        // The order must match FileChoice, since ExpContinue and Loopmode compare the row number
        // and not the text.
        loopsc->AddRows(QStringLiteral("Files (From File Start)"), QStringLiteral("Files (From Cue)"),
                        QStringLiteral("Loops"), QStringLiteral("Loops as Samples"),
                        QStringLiteral("Loops or Samples (as Set)"));
        loopsc->listn(0);
        adder(0, loopsc, 4, y, false);
        loopef = batchField(QStringLiteral("Secs"), QString(), 110);
        adder(0, loopef, 4 + loopsc->wid + 8, y, false);
        // y is now 79 + 25 + 25 = 129, the same value the other layout reaches, so everything
        // below lines up in both.
        y += 25;
    }

    silenceLabel = New<labelsc>();
    silenceLabel->Constructor(QStringLiteral("Add Silence"), false);
    // The fitted width runs a letter short in the panel's font.
    silenceLabel->wid += 12;
    adder(0, silenceLabel, 4, y, false);
    outf = batchField(QStringLiteral("After"), QStringLiteral("Secs"), 110);
    inf = batchField(QStringLiteral("Before"), QStringLiteral("Secs"), 110);
    adder(0, outf, 4, y + 23, false);
    adder(0, inf, 4 + outf->wid + 9, y + 23, false);

    formatpopup = batchPopup(QStringLiteral("Format"), 205);
    adder(0, formatpopup, 4, y + 48, false);
    bitratepopup = batchPopup(QStringLiteral("Bitrate"), 150);
    adder(0, bitratepopup, 4, y + 73, false);
    bitratepopup->ADdbitrates();
    // The two AAC formats must stay the first rows, because timer shows the bit rate for rows 0
    // and 1.
    formatpopup->AddRows(QStringLiteral("AAC"), QStringLiteral("AAC & AIFF"), QStringLiteral("AIFF"),
                         QStringLiteral("WAVE"), QStringLiteral("WAVE Float"));
    formatpopup->listn(Globals::lastrecformat);
    bitratepopup->listn(Globals::AACBitRate);

    ef = batchField(QStringLiteral("Folder Name"), textReplace::replace(QStringLiteral("edit"), 0, 0), 360);
    ef->selectAllOnClick = true;
    adder(0, ef, 4, y + 98, false);

    // Read while the panel is built, before any entry switches the mix to mode 2, so that Finished
    // knows the user's mode.
    modewas = Globals::MixModeValue;

    label = New<labelsc>();
    label->TextSize = 10;
    label->wid = 260;
    label->hei = 22;
    label->addBK = true;
    adder(0, label, 4, y + 123, false);

    showbox = batchBox(QStringLiteral("Open Folder when Done"), 0, false);
    adder(0, showbox, 4, y + 148, false);
    orderbox = batchBox(QStringLiteral("Add Playlist Order to Names"), 0, true);
    adder(0, orderbox, 4 + showbox->wid + 9, y + 148, false);

    playlistpop = batchPopup(QStringLiteral("Add to"), 205);
    // The order must match AddTo, whose values Finished compares with the selected row.
    playlistpop->AddRows(QStringLiteral("New Playlist"), QStringLiteral("Same Playlist"), QStringLiteral("None"));
    playlistpop->listn(0);
    adder(0, playlistpop, 4, y + 173, false);

    const QString exportCaption = Globals::macwinStr(QStringLiteral("Export"), QStringLiteral("Cancel"), 0);
    const QString cancelCaption = Globals::macwinStr(QStringLiteral("Export"), QStringLiteral("Cancel"), 1);
    // The caption comes from macwinStr, so the member's name does not settle what the button says.
    // interfacEvents acts on the event's name, not on which member was pressed.
    exportButton = New<fourmodebuttonRA>(exportCaption, QString(), false, 0);
    adder(0, exportButton, panelWidth - exportButton->wid - 6, y + 173, false);
    cancelButton = New<fourmodebuttonRA>(cancelCaption, QString(), false, 0);
    // Placed from the right edge: a 6 point margin, the first button, a gap of 5, then this one.
    adder(0, cancelButton, panelWidth - cancelButton->wid - exportButton->wid - 5 - 6, y + 173, false);

    // With y at 129 this gives 331, the height of the background texture set at the top. Adding a
    // row means changing both.
    hei = y + 202;
    return false;
}

Variant individualexportview::interfacEvents(const QString& name, const Variant&, std::int64_t kind, std::int64_t,
                                             const Ref<sc>&, bool, bool)
{
    // Events of other kinds are answered with an empty Variant and start nothing.
    if (kind != 2)
        return Variant();
    // Closing the window can drop the last other reference to the panel while this method is still
    // running.
    const Ref<individualexportview> keep = platform::Self(this);
    if (name.compare(QLatin1String("Export"), Qt::CaseInsensitive) == 0)
        StartExport();
    else if (name.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0)
        Closer();
    return Variant();
}

void individualexportview::Closer()
{
    const Ref<individualexportview> keep = platform::Self(this);
    amo::smpPlayDis(false);
    Defaultprefs();
    // wind is a weak reference, so a window that has already gone is skipped.
    if (const Ref<individualexportwin> window = wind.Get())
        window->Closer();
}

void individualexportview::Defaultprefs()
{
    // Just the row number is stored. A chosen "Other..." folder is not, so StartExport asks for it
    // again.
    if (Globals::Prefs && destpop)
        Globals::Prefs->SetInt(batchDestKey, destpop->listn());
}

// Surrounding blanks are ignored and the decimal sign must be a point: " 1.5 " gives 1.5, while
// "1,5" and an empty field give 0. Negative numbers come back as they are, so a caller that needs
// a positive length has to check, as ExpContinue does for the silence before.
double individualexportview::seconds(const Ref<editfieldsc>& field)
{
    if (!field)
        return 0;
    bool ok = false;
    const double value = field->Text().trimmed().toDouble(&ok);
    return ok ? value : 0;
}

void individualexportview::visibleIf(const Ref<sc>& control, bool visible)
{
    // Stopping when nothing changes matters because timer calls this on each tick; otherwise the
    // whole canvas would be redrawn every time.
    if (!control || control->s_Visibleget() == visible)
        return;
    control->s_visible(false, visible);
    if (const Ref<pgui> host = parentPGUi())
        host->DrawAll(nullptr, false, 0);
}

void individualexportview::timer()
{
    visibleIf(bitratepopup, formatpopup && formatpopup->listn() <= 1);
    const std::int64_t choice = loopsc ? loopsc->listn() : FromFileStart;
    // loopef exists in playlist mode alone. "Loops as Samples" hides it because ExpContinue then
    // uses a loop time of 0.
    if (playlistMode == 1)
        visibleIf(loopef, choice == Loops || choice == LoopsOrSamples);
    // This is the same condition under which ExpContinue applies the silence before, so the two
    // have to change together.
    visibleIf(inf, playlistMode == 0 || choice == FromFileStart);
}
