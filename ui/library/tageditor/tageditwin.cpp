// The tag editor window itself: its settings, its controls and their places
// in both modes, and the handlers of their events (field changes, multi
// boxes, Return and Escape, the four buttons, the caret timer).
#include "ui/library/tageditor/tageditwin.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/timer.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/checks/justacheckboxsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/tageditor/tageditcanvas.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <QPalette>

#include <functional>

using platform::New;
using platform::Ref;

namespace {

// Holds the one open editor. This reference keeps the object alive between events;
// DestructAndClose and the closing handler clear it. The static is made at the first call.
Ref<TagEditWin>& sharedTagEditWin()
{
    static Ref<TagEditWin> window;
    return window;
}

// An edit field that tells the window of every change of its text.
class TagField : public editfieldsc {
public:
    // The hook is assigned only after the field is made, so a change before that is reported to
    // nobody.
    void TextChanged1() override
    {
        if (changed)
            changed();
    }
    std::function<void()> changed;
};

// A multi box that tells the window of every setting of its value.
class TagBox : public JustACheckBoxsc {
public:
    void ValueChanged(bool value) override
    {
        if (changed)
            changed(value);
    }
    std::function<void(bool)> changed;
};

// Where a field stands in each mode: left, top and width.
struct Place {
    // Measured on the canvas, which CreateControls moves three pixels to the left: a left of 20
    // appears at 17 in the window.
    std::int64_t left;
    std::int64_t top;
    std::int64_t width;
};
struct FieldPlace {
    Place single;
    Place multi;
};

// The rows of the window are 50 pixels apart; the wide fields start at 20,
// or 18 pixels further right in multi mode where their box stands at 20.
constexpr FieldPlace titlePlace{{20, 82, 556}, {20, 82, 556}};
// The right column starts 10 pixels after the wide fields end: 20 + 556 + 10 = 586.
constexpr FieldPlace bpmPlace{{586, 82, 87}, {586, 82, 87}};
// Both modes end at the same right edge: 20 + 556 and 38 + 538 are both 576. A change of one left
// needs the matching change of its width.
constexpr FieldPlace artistPlace{{20, 132, 556}, {38, 132, 538}};
// The album ends 10 pixels before the year's box, which stands in its row.
constexpr FieldPlace albumPlace{{20, 182, 556}, {38, 182, 520}};
constexpr FieldPlace genrePlace{{20, 232, 556}, {38, 232, 538}};
constexpr FieldPlace commentPlace{{20, 282, 556}, {38, 282, 538}};
// In multi mode the year, track and disc fields stand 100 pixels higher, which puts the year
// beside the album.
constexpr FieldPlace yearPlace{{586, 282, 87}, {586, 182, 87}};
constexpr FieldPlace composerPlace{{20, 332, 556}, {38, 332, 538}};
constexpr FieldPlace trackPlace{{586, 332, 41}, {586, 232, 41}};
// The pair fills the width of the BPM field: 41 + 5 + 41 = 87, so 632 + 41 ends at 673, as 586 +
// 87 does.
constexpr FieldPlace trackCountPlace{{632, 332, 41}, {632, 232, 41}};
constexpr FieldPlace groupingPlace{{20, 382, 556}, {38, 382, 538}};
constexpr FieldPlace discPlace{{586, 382, 41}, {586, 282, 41}};
constexpr FieldPlace discCountPlace{{632, 382, 41}, {632, 282, 41}};

// One row describes one field. The member pointer lets creation, placing, captions and fields()
// all run over the same table, so a new field needs its row here and the array sizes raised.
struct FieldRow {
    Ref<editfieldsc> TagEditWin::*field;
    const char* name;
    const char* caption;
    FieldPlace place;
};
// In the order of adding, which is also the Tab order.
constexpr std::array<FieldRow, 13> fieldRows{{
    {&TagEditWin::TitleField, "TitleField", "Title", titlePlace},
    {&TagEditWin::BPMField, "BPMField", "BPM", bpmPlace},
    {&TagEditWin::ArtistField, "ArtistField", "Artist", artistPlace},
    {&TagEditWin::AlbumField, "AlbumField", "Album", albumPlace},
    {&TagEditWin::GenreField, "GenreField", "Genre", genrePlace},
    {&TagEditWin::CommentField, "CommentField", "Comment", commentPlace},
    {&TagEditWin::YearField, "YearField", "Year", yearPlace},
    {&TagEditWin::ComposerField, "ComposerField", "Composer", composerPlace},
    {&TagEditWin::TrackNumberField, "TrackNumberField", "Track", trackPlace},
    {&TagEditWin::TrackCountField, "TrackCountField", "Count", trackCountPlace},
    {&TagEditWin::GroupingField, "GroupingField", "Grouping", groupingPlace},
    {&TagEditWin::DiscNumberField, "DiscNumberField", "Disc", discPlace},
    {&TagEditWin::DiscCountField, "DiscCountField", "Count", discCountPlace},
}};

// A box, the field it enables, and its place, which exists in multi mode only.
struct BoxRow {
    Ref<JustACheckBoxsc> TagEditWin::*box;
    Ref<editfieldsc> TagEditWin::*field;
    const char* name;
    std::int64_t left;
    std::int64_t top;
};
// The position in this table is the number that Multibox_ValueChanged receives. Fields without a
// row here, such as the title, BPM, track and disc, have no box to enable them and stay disabled
// in multi mode.
constexpr std::array<BoxRow, 7> boxRows{{
    {&TagEditWin::ArtistMultibox, &TagEditWin::ArtistField, "ArtistMultibox", 20, 132},
    {&TagEditWin::AlbumMultibox, &TagEditWin::AlbumField, "AlbumMultibox", 20, 182},
    {&TagEditWin::YearMultibox, &TagEditWin::YearField, "YearMultibox", 568, 182},
    {&TagEditWin::GenreMultibox, &TagEditWin::GenreField, "GenreMultibox", 20, 232},
    {&TagEditWin::CommentMultibox, &TagEditWin::CommentField, "CommentMultibox", 20, 282},
    {&TagEditWin::ComposerMultibox, &TagEditWin::ComposerField, "ComposerMultibox", 20, 332},
    {&TagEditWin::GroupingMultibox, &TagEditWin::GroupingField, "GroupingMultibox", 20, 382},
}};

constexpr std::int64_t buttonTop = 434;
constexpr std::int64_t buttonGap = 6;
constexpr std::int64_t buttonSideMargin = 16;

} // namespace

// Layout comes first because the canvas is created inside win. Nothing is placed yet, since the
// mode is known only when Construct is called.
TagEditWin::TagEditWin()
{
    Layout();
    CreateControls();
}

// The timer is stopped and the canvas taken apart while the window still exists; only then is the
// window let go.
TagEditWin::~TagEditWin()
{
    if (win)
        tearDown();
    win.reset();
}

Ref<TagEditWin> TagEditWin::current() { return sharedTagEditWin(); }

// An editor still open is closed without saving, so a caller that wants its edits kept must call
// Save before this. The local reference keeps the old object alive while DestructAndClose clears
// the shared one.
Ref<TagEditWin> TagEditWin::create()
{
    if (const Ref<TagEditWin> open = sharedTagEditWin()) {
        open->Cancel();
        open->DestructAndClose();
    }
    sharedTagEditWin() = New<TagEditWin>();
    return sharedTagEditWin();
}

windowm* TagEditWin::window() const { return win.get(); }

void TagEditWin::Layout()
{
    // Frame 2: a modal dialog without close, minimise or zoom buttons; it
    // is neither resized nor shown until its opener places it.
    win = std::make_unique<dialogparts::Frame>(2);
    win->setWindowTitle(QStringLiteral("Edit Info"));
    win->setFixedSize(windowWidth, windowHeight);
    QPalette colours = win->palette();
    colours.setColor(QPalette::Window, QColor(tageditor::windowColour.red, tageditor::windowColour.green,
                                              tageditor::windowColour.blue));
    win->setPalette(colours);
    // Lets Qt fill the window with the palette colour, which covers the strip at the right edge
    // that the shifted canvas leaves free.
    win->setAutoFillBackground(true);
    win->SetMenuBarVisible(true);
    AddMenuHandlers(*win);
    // The platform closing the window (the program quitting) tears it down
    // as Cancel would.
    win->onClosing = [this] {
        // Clearing the shared reference below could otherwise destroy this object in the middle of
        // its own handler.
        const Ref<TagEditWin> self = platform::Self(this);
        tearDown();
        if (sharedTagEditWin().get() == this)
            sharedTagEditWin() = nullptr;
        dialogparts::releaseLater(self, win);
    };
}

// Makes the controls and connects their events, but places none of them; that is left to
// Main_adders, run through the canvas's hook. The handlers capture a plain this, as a counted
// reference would make the window and its controls keep each other alive.
void TagEditWin::CreateControls()
{
    Main = dialogparts::makeCanvas<tageditor::Canvas>(win.get(), windowWidth, windowHeight);
    // The canvas sits three pixels left of the window's edge.
    Main->canvas()->move(-3, 0);
    Main->acceptfocus = true;
    Main->accepttabs = true;
    Main->onAdders = [this] { Main_adders(); };
    Main->onReturn = [this] { Main_returnPressed(); };
    Main->onEscape = [this] { Main_escPressed(); };

    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->wid = windowWidth;
    Bar->hei = 16;
    Bar->hasxb = 0;

    FileNameText = New<labelsc>();
    FileNameText->s_name = QStringLiteral("FileNameText");
    FileNameText->wid = 625;
    FileNameText->hei = 22;
    FileNameText->TextFontValue = QStringLiteral("System");
    FileNameText->UseSystemFont = true;
    FileNameText->TextSize = 10;
    FileNameText->bold2nd = true;
    FileNameText->IconColorb = true;

    for (const FieldRow& row : fieldRows) {
        auto field = New<TagField>();
        field->s_name = QLatin1String(row.name);
        // The single mode's width; Main_adders sets the other one when several entries are edited.
        field->wid = row.place.single.width;
        field->hei = 20;
        field->TextFont = QStringLiteral("System");
        field->TextSize = 12;
        field->TextColor = {255, 255, 255};
        field->s_AcceptFocus = true;
        field->changed = [this] { Field_TextChanged1(); };
        this->*row.field = field;
    }
    for (std::size_t k = 0; k < boxRows.size(); ++k) {
        auto box = New<TagBox>();
        box->s_name = QLatin1String(boxRows[k].name);
        box->wid = 17;
        box->hei = 14;
        box->changed = [this, k](bool value) { Multibox_ValueChanged(k, value); };
        this->*boxRows[k].box = box;
    }

    // The label doubles as the control's name. The window is passed in as self because the lambda
    // captures nothing.
    const auto button = [](const char* label, void (TagEditWin::*handler)(), TagEditWin* self) {
        auto made = New<dialogparts::Button>(QLatin1String(label), 106, 22);
        made->s_name = QLatin1String(label);
        made->onUp = [self, handler] { (self->*handler)(); };
        return made;
    };
    donebutton = button("Done", &TagEditWin::donebutton_UpActionValid, this);
    cancelbutton = button("Cancel", &TagEditWin::cancelbutton_UpActionValid, this);
    PrevButton = button("Previous", &TagEditWin::PrevButton_UpActionValid, this);
    NextButton = button("Next", &TagEditWin::NextButton_UpActionValid, this);

    Timer1 = New<platform::Timer>();
    // Period and handler are set before the mode starts the repeated ticks, five a second until
    // tearDown switches the timer off.
    Timer1->SetPeriod(200);
    Timer1->SetActionHandler([this](platform::Timer&) { Timer1_Action(); });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

// The fields in the order of fieldRows. The array size is written out here and in the table, and
// the two must agree.
std::array<Ref<editfieldsc>, 13> TagEditWin::fields() const
{
    std::array<Ref<editfieldsc>, 13> all;
    for (std::size_t k = 0; k < fieldRows.size(); ++k)
        all[k] = this->*fieldRows[k].field;
    return all;
}

std::array<TagEditWin::MultiPair, 7> TagEditWin::multiBoxes() const
{
    std::array<MultiPair, 7> all;
    for (std::size_t k = 0; k < boxRows.size(); ++k)
        all[k] = {this->*boxRows[k].box, this->*boxRows[k].field};
    return all;
}

// Places the controls for the mode in multi, which Construct therefore sets before it constructs
// the canvas.
bool TagEditWin::Main_adders()
{
    Main->adderTags(0, Bar, 0, 0, QString());
    if (multi) {
        for (const BoxRow& row : boxRows)
            Main->adderTags(0, this->*row.box, row.left, row.top, QString());
        // The wide fields make room for their boxes.
        for (const FieldRow& row : fieldRows)
            (this->*row.field)->wid = row.place.multi.width;
    }
    Main->adderTags(0, FileNameText, 24, 34, QString());
    for (const FieldRow& row : fieldRows) {
        const Place& at = multi ? row.place.multi : row.place.single;
        Main->adderTags(0, this->*row.field, at.left, at.top, QLatin1String(row.caption));
    }
    const std::int64_t width = win ? win->width() : windowWidth;
    // The buttons are laid out from the right edge inwards. With widths of 106, "Done" starts at
    // width - 122 and "Cancel" at width - 234.
    const std::int64_t doneLeft = width - buttonSideMargin - donebutton->wid;
    Main->adderTags(0, donebutton, doneLeft, buttonTop, QString());
    Main->adderTags(0, cancelbutton, doneLeft - cancelbutton->wid - buttonGap, buttonTop, QString());
    // Stepping to a neighbouring row makes sense for one entry only, so multi mode has neither
    // button.
    if (!multi) {
        Main->adderTags(0, PrevButton, buttonSideMargin, buttonTop, QString());
        // With the widths above this is 16 + 106 + 6 = 128.
        Main->adderTags(0, NextButton, buttonSideMargin + PrevButton->wid + buttonGap, buttonTop, QString());
    }
    return false;
}

// Reads multi for the places, so it has to run after the mode is set.
void TagEditWin::DrawBackground()
{
    // Each field's caption stands above its left end, small and in the
    // skin's icon colour, on the window's colour.
    const Ref<Pocture> background = Globals::DNewPocture(windowWidth, windowHeight);
    const Ref<Grophics>& g = background->Grophics();
    g->ForeColor(tageditor::windowColour);
    g->FillRect(0, 0, windowWidth, windowHeight);
    g->TextFont(QStringLiteral("System"));
    g->TextSize(10);
    g->Bold(false);
    g->ForeColor(imageModul::iconColor());
    for (const FieldRow& row : fieldRows) {
        const Place& at = multi ? row.place.multi : row.place.single;
        // The title's caption is drawn at 21, 77 for a field at 20, 82; the artist's moves from 21
        // to 39 in multi mode along with its field.
        g->DrawString(QLatin1String(row.caption), at.left + 1, at.top - 5);
    }
    Main->bd = background;
}

// Filling the fields from the entries runs with Loading set and does not count as an edit. Save
// does nothing until Changed is true.
void TagEditWin::Field_TextChanged1()
{
    if (!Loading)
        Changed = true;
}

// In multi mode the fields start disabled, and ticking a box opens its field for typing. Save
// looks at the same boxes and writes only the tags whose box is ticked.
void TagEditWin::Multibox_ValueChanged(std::size_t box, bool value)
{
    if (box < boxRows.size())
        (this->*boxRows[box].field)->Enabled(value);
}

void TagEditWin::Main_returnPressed()
{
    Save();
    DestructAndClose();
}

// The entries are not touched before Save, so closing without it is enough to drop what was typed.
void TagEditWin::Main_escPressed()
{
    Cancel();
    DestructAndClose();
}

void TagEditWin::donebutton_UpActionValid()
{
    Save();
    DestructAndClose();
}

void TagEditWin::cancelbutton_UpActionValid()
{
    Cancel();
    DestructAndClose();
}

// Saves, moves the main list up one row and asks the host to edit the tags there: from row 3 to
// row 2.
void TagEditWin::PrevButton_UpActionValid()
{
    Save();
    const Ref<songListsc> list = mawra::tlist;
    const std::int64_t row = list ? list->listn() : -1;
    // Covers the first row and also a missing list, for which row is -1, so list may be used below
    // without another test.
    if (row <= 0) {
        DestructAndClose();
        return;
    }
    list->listn(true, row - 1);
    panelhost::Host().EditTags(true);
}

void TagEditWin::NextButton_UpActionValid()
{
    Save();
    const Ref<songListsc> list = mawra::tlist;
    const std::int64_t row = list ? list->listn() : -1;
    // The missing list needs its own test here, because -1 would not show it. With five rows, row
    // 4 closes the editor and row 3 goes on to 4; with no row chosen, a list that has rows
    // continues at row 0.
    if (!list || row >= list->ListCount() - 1) {
        DestructAndClose();
        return;
    }
    list->listn(true, row + 1);
    panelhost::Host().EditTags(true);
}

void TagEditWin::Timer1_Action()
{
    if (!Main)
        return;
    // Runs over a copy of the control list, so a change to the original during an Update cannot
    // upset the loop.
    for (const Ref<sc>& control : std::vector<Ref<sc>>(Main->Controls))
        if (platform::IsA<editfieldsc>(control))
            platform::Cast<editfieldsc>(control)->Update();
}

void TagEditWin::AddMenuHandlers(windowm&) {}

// Common to every way of closing. The timer stops first so that no tick reaches controls being
// taken apart, and the canvas then gives up its focused control.
void TagEditWin::tearDown()
{
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
    if (Main) {
        Main->Destruct(0);
        Main->focusedcontrol(nullptr);
    }
}

// Saves nothing itself; callers that keep the edits call Save first. Without a window there is
// nothing left to close and the call returns at once.
void TagEditWin::DestructAndClose()
{
    if (!win)
        return;
    // Keeps this object alive past the clearing of the shared reference, which may be the last
    // other one.
    const Ref<TagEditWin> self = platform::Self(this);
    tearDown();
    // Cleared only if it still refers to this window, so that a different editor held there is not
    // lost.
    if (sharedTagEditWin().get() == this)
        sharedTagEditWin() = nullptr;
    Windows().PostAction(ActionContainer(QStringLiteral("tageditwin close")));
    // The window object lives on until the event that closed it is over.
    dialogparts::closeLater(self, win, nullptr);
}

// Separate from Layout so that the fields can be filled before the window appears. For a window
// already visible, raise and activateWindow bring it to the front.
void TagEditWin::Show()
{
    if (!win)
        return;
    win->show();
    win->raise();
    win->activateWindow();
}
