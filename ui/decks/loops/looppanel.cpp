// The loop panel's children and their places, its two menus' choices, the
// hover flag it keeps for its deck, its refresh and the loop-as-sample
// switch.
#include "ui/decks/loops/looppanel.h"

#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "platform/text.h"
#include "ui/decks/loops/loopnumbers.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/values/knobs/knob28ra.h"

#include <optional>

using platform::New;
using platform::Ref;

namespace {

constexpr std::int64_t LoopButtonHeight = 21;
constexpr std::int64_t ButtonTop = 4;
constexpr std::int64_t DisplayTop = 6;
constexpr std::int64_t DisplayHeight = 16;
constexpr std::int64_t KnobTop = 1;
constexpr std::int64_t KnobSize = 28;
// Only the part right of this x (it begins inside "Out") counts as hovering.
constexpr std::int64_t HoverLeft = 125;

// The name is more than a label: Loopsc::buttonEvent recognises the button by it, so both places
// must change together.
Ref<fourmodebuttonRA> plainButton(const QString& name, const QString& caption, std::int64_t width)
{
    auto button = New<fourmodebuttonRA>();
    button->s_name = name;
    button->wid = width;
    button->hei = LoopButtonHeight;
    button->label = caption;
    return button;
}

// A button that asks the panel for its caption whenever it draws.
Ref<fourmodebuttonRA> askingButton(const QString& name)
{
    auto button = New<fourmodebuttonRA>(QStringLiteral("l"), QString(), true, 0);
    button->labelChanges = true;
    button->wid = 42;
    button->s_name = name;
    return button;
}

Ref<DigitDisplayscRA> display(const QString& name, std::int64_t width)
{
    auto shown = New<DigitDisplayscRA>();
    shown->iconcolorb = true;
    shown->s_name = name;
    shown->wid = width;
    shown->hei = DisplayHeight;
    return shown;
}

// The length of the current part of the deck's composition; nothing
// without a composition or a selected part.
std::optional<double> partLength(const ppla& deck)
{
    // The deck's layer may be of another kind, so its type is checked before the cast.
    if (!platform::IsA<compLayer>(deck.clp.Get()))
        return std::nullopt;
    const Ref<compLayerPart> part = platform::Cast<compLayer>(deck.clp.Get())->Curp();
    if (!part)
        return std::nullopt;
    return part->lenSecsScaled();
}

} // namespace

// Builds the row from left to right. Each control is placed at the running left edge, which then
// moves on by the control's width and a gap, so widening one control shifts all those after it.
bool Loopsc::adders()
{
    std::int64_t left = 4;
    // Reads the control's width, so that must be set before the call. The first button starts at 4
    // with width 42 and gap 2, which puts "In" at 48 and "Out" at 91.
    const auto place = [&](const Ref<sc>& control, std::int64_t top, std::int64_t gap) {
        adder(0, control, left, top, false);
        left += control->wid + gap;
    };
    bpb = askingButton(QStringLiteral("bpb"));
    place(bpb, ButtonTop, 2);
    LoopIn = plainButton(QStringLiteral("loopin"), QStringLiteral("In"), 42);
    place(LoopIn, ButtonTop, 1);
    LoopOut = plainButton(QStringLiteral("loopout"), QStringLiteral("Out"), 42);
    place(LoopOut, ButtonTop, 1);
    loopcue = plainButton(QStringLiteral("loopcue"), QStringLiteral("VO"), 32);
    place(loopcue, ButtonTop, 3);
    dispst = display(QStringLiteral("digitsst"), 60);
    place(dispst, DisplayTop, 1);
    disp = display(QStringLiteral("digits"), 47);
    place(disp, DisplayTop, 1);
    loopgo = plainButton(QStringLiteral("go"), QStringLiteral("( )"), 32);
    place(loopgo, ButtonTop, 1);
    bpbm[0] = askingButton(QStringLiteral("bpbm0"));
    place(bpbm[0], ButtonTop, 2);
    // These four are not kept in fields; their presses reach the panel by name alone.
    place(plainButton(QStringLiteral("loopleft"), QStringLiteral("<"), 30), ButtonTop, 1);
    place(plainButton(QStringLiteral("loopright"), QStringLiteral(">"), 30), ButtonTop, 3);
    place(plainButton(QStringLiteral("loopminus"), QStringLiteral("-"), 30), ButtonTop, 1);
    place(plainButton(QStringLiteral("loopplus"), QStringLiteral("+"), 30), ButtonTop, 1);
    knob = New<knob28RA>();
    knob->Constructor();
    // Sized after Constructor, so these values are the ones that stand.
    knob->wid = KnobSize;
    knob->hei = KnobSize;
    knob->s_name = QStringLiteral("loopcrossfade");
    // A second reference to the same knob; the redraws in this class go through cf.
    cf = knob;
    place(knob, KnobTop, 0);
    return false;
}

// Receives the choices of both panel menus and tells them apart by name. Without a deck the choice
// is dropped.
void Loopsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    const Ref<ppla> deck = pla.Get();
    if (!deck)
        return;
    if (platform::TextEquals(menu->name, QStringLiteral("loopin"))) {
        const QString item = menu->text();
        std::optional<double> length;
        // Part items are tested first because noteLength would answer one beat for them. "Part Len
        // 2X" on a part of 8 s gives 16 s; without a current part the length stays unset.
        if (const std::optional<double> factor = partLengthFactor(item)) {
            if (const std::optional<double> part = partLength(*deck))
                length = *factor * *part;
        } else {
            length = noteLength(item, deck->BPM());
        }
        // No part to measure, or a beat item on a deck without a tempo:
        // nothing to set.
        if (length)
            deck->LoopIn(*length);
        return;
    }
    if (platform::TextEquals(menu->name, QStringLiteral("modifym"))) {
        const std::int64_t kind = menu->extra.IntegerValue();
        // Slot 1 is for resizing (kinds 2 and 3), slot 0 for moving (0 and 1).
        const std::size_t slot = kind == 2 || kind == 3 ? 1 : 0;
        // The chosen step is in force only during the call below. It is set back to -1 afterwards,
        // so it does not carry over to later presses of the button.
        deck->Settingsp->loopsyncmb[slot] = menu->SelectedItem();
        // With secondary false and no control this applies the step instead of opening the menu
        // again.
        Setloopmodify(kind, false, nullptr);
        deck->Settingsp->loopsyncmb[slot] = -1;
    }
}

void Loopsc::MouseEnter()
{
    // Counts as hovering wherever the pointer enters; the first mousemove then corrects it by
    // position.
    if (const Ref<ppla> deck = pla.Get())
        deck->Settingsp->loopview = 1;
}

void Loopsc::mouseExit()
{
    if (const Ref<ppla> deck = pla.Get())
        deck->Settingsp->loopview = 0;
}

void Loopsc::mousemove(std::int64_t x, std::int64_t)
{
    // "Out" covers x 91 to 132, so the boundary falls within it: 125 does not count yet, 126 does.
    if (const Ref<ppla> deck = pla.Get())
        deck->Settingsp->loopview = x > HoverLeft ? 1 : 0;
}

void Loopsc::update()
{
    // Children that do not exist yet are skipped, so a refresh before adders has run does no harm.
    for (const Ref<sc> control : {Ref<sc>(LoopIn), Ref<sc>(LoopOut), Ref<sc>(loopgo), Ref<sc>(dispst)})
        if (control)
            control->Draw(nullptr, false, false);
}

// Changes the flag in the entry's memory first and then copies it to the preferences and the
// active loop, so a toggle is worked out once and all of them hold the same result.
void Loopsc::Loopsampleswit(double x)
{
    const Ref<ppla> deck = pla.Get();
    // The flag lives in the entry's loop memory; an empty deck has none.
    if (!deck || !deck->TheItem)
        return;
    const Ref<bookmarkpl> memory = deck->TheItem->loopMemGet();
    // Toggling turns any value other than 0 into 0, and 0 into 1.
    if (x == -1)
        memory->val[0] = memory->val[0] == 0 ? 1 : 0;
    else
        memory->val[0] = x;
    Globals::Prefs->SetFloat(QStringLiteral("prev loop as sample"), memory->val[0]);
    if (deck->HasContent()) {
        // As with the crossfade, the active loop is updated before the player is called with -1.
        if (deck->LoopInstance)
            deck->LoopInstance->val[0] = memory->val[0];
        deck->player_loopcrossfade(-1);
    }
    // Marking the loop as a sample switches the snapping of its end to Off (3), and the button is
    // redrawn to show that caption. Clearing the flag does not bring the earlier snap setting
    // back.
    if (memory->val[0] == 1) {
        deck->Settingsp->loopsync = 3;
        if (bpb)
            bpb->Draw(nullptr, false, false);
    }
    // The knob shows the flag as its centre mark, so it is redrawn even when the deck has no
    // content.
    if (cf)
        cf->Draw(nullptr, false, false);
}
