// The deck player panel's defaults, the creation of its controls and their
// default places inside the panel (the skin's placements may move them).
#include "ui/decks/panel/playercontainer.h"

#include "ui/decks/display/deckart.h"
#include "ui/decks/playerjogwheelra.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/displays/timelinesc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/basicbuttonscra.h"
#include "ui/decks/panel/repeaticonsc.h"

using platform::New;
using platform::Ref;

namespace {

// A picture of the skin by name, with the lookup's plain options.
Ref<giffext> skinPicture(const QString& name) { return imageModul::giffe(name, QString(), 0, QString(), false); }

// Makes a control and gives it a name and size; its place comes later, through adder. Name and
// size are set after Constructor, so that call cannot overwrite them.
template <class T>
Ref<T> madeDeckControl(const QString& name, std::int64_t width, std::int64_t height)
{
    auto control = New<T>();
    // The plain constructor, through the base: some controls also have
    // constructors with arguments that hide it.
    static_cast<sc&>(*control).Constructor();
    control->s_name = name;
    control->wid = width;
    control->hei = height;
    return control;
}

// The small deck button: the shared eject-button body, its shape and its
// glyph (none for an empty glyph name).
Ref<basicbuttonscra> smallButton(const QString& name, const QString& icon)
{
    auto button = madeDeckControl<basicbuttonscra>(name, 31, 22);
    button->PicR(ProGrophics::dpejectbutton);
    button->picmask = skinPicture(QStringLiteral("dejectbuttonmask"));
    if (!icon.isEmpty())
        button->icon = imageModul::giff(icon, QString(), 0, QString(), false);
    return button;
}

// The large cue or play button with its lamp.
Ref<advancedbuttonra> lampButton(const QString& name, const Ref<giffext>& body, const QString& icon,
                                 std::int64_t iconLeft, double hue, std::int64_t ledLeft)
{
    auto button = madeDeckControl<advancedbuttonra>(name, 93, 59);
    button->ledinbutton = true;
    button->specialmaskx = 4;
    button->specialmasky = 12;
    button->specialmaskw = 3;
    button->specialmaskh = 4;
    button->specialcolor = platform::Color{255, 0, 0, 0};
    button->PicR(body);
    button->picmask = skinPicture(QStringLiteral("dplaybuttonmask"));
    button->icon = imageModul::giff(icon, QString(), 0, QString(), false);
    // Only the horizontal offsets vary between cue and play: the glyph moves from 32 to 38 and the
    // lamp from 20 to 26, while both tops are fixed here.
    button->iconleft = iconLeft;
    button->icontop = 22;
    button->ledhue = hue;
    button->ledleft = ledLeft;
    button->ledtop = 26;
    return button;
}

Ref<labelsc> label(const QString& name, std::int64_t width, bool deviceFont)
{
    auto text = madeDeckControl<labelsc>(name, width, 16);
    text->TextFont(QStringLiteral("Geneva"));
    text->TextSize = 11;
    text->DefaultColor = true;
    text->usesdevicefont = deviceFont;
    return text;
}

// The remaining flag also selects right alignment, so that display's digits stay against its right
// edge.
Ref<DigitDisplaySC> timeDisplay(const QString& name, std::int64_t width, bool remaining, std::int64_t mode)
{
    auto display = madeDeckControl<DigitDisplaySC>(name, width, 19);
    display->Remaining = remaining;
    display->ShowMS = 0;
    display->mMode = mode;
    display->alignright = remaining;
    return display;
}

// Uses the strip's constructor with arguments, hence not madeDeckControl. Name, size and mode are
// set before Construct runs, so it already finds them in place.
Ref<splitterViewsc> deckStrip(const QString& name, std::int64_t mode)
{
    auto strip = New<splitterViewsc>();
    strip->Constructor(0, 0, false);
    strip->s_name = name;
    strip->wid = 512;
    strip->hei = 27;
    strip->ttmode = mode;
    strip->Construct();
    return strip;
}

} // namespace

void PlayerContainer::Constructor()
{
    helpWheret = QStringLiteral("Decks");
    wid = 512;
    hei = 144;
    s_AcceptDragAndDrop = true;
    scContainer::Constructor();
}

// Creates the controls first and calls the base last, because the base's Construct leads to
// adders, which hands these members straight to adder. A control created after that call would
// still be null there.
void PlayerContainer::Construct()
{
    jog = madeDeckControl<PlayerJogWheelra>(QStringLiteral("jog"), 103, 103);
    jog->PreferredStep = 0.035;
    miniartwork = madeDeckControl<DeckArt>(QStringLiteral("miniartwork"), 98, 98);

    // Only these four buttons get rounded corners; the tempo buttons further down call smallButton
    // directly.
    const auto roundSmall = [](const QString& name, const QString& icon) {
        auto button = smallButton(name, icon);
        button->RoundRectAmount = 12;
        return button;
    };
    backbutton = roundSmall(QStringLiteral("backbutton"), QStringLiteral("dbackwardmask"));
    forwardbutton = roundSmall(QStringLiteral("forwardbutton"), QStringLiteral("dforwardmask"));
    savecuepointbutton = roundSmall(QStringLiteral("savecuepointbutton"), QStringLiteral("dsavecuepointicon"));
    repeatonebutton = roundSmall(QStringLiteral("repeatonebutton"), QStringLiteral("drepeatonemask"));

    cuebutton = lampButton(QStringLiteral("cue"), ProGrophics::dpcuebutton, QStringLiteral("dcuemask"), 32, 0.0, 20);
    playbutton =
        lampButton(QStringLiteral("play"), ProGrophics::dpplaybutton, QStringLiteral("dplaymask"), 38, 0.34, 26);

    tempocontroldisplay = madeDeckControl<TempoControlModeClasssc>(QStringLiteral("tempocontroldisplay"), 90, 21);
    temposyncbutton = smallButton(QStringLiteral("temposyncbutton"), QStringLiteral("crbeathmatchicon"));
    // The remove button wears the glyph named "add" and the add button the
    // one named "remove": the names are the skin's, not a mix-up here.
    pitchremovebutton = smallButton(QStringLiteral("pitchremovebutton"), QStringLiteral("dpitchaddmask"));
    // The pace of a held button is limited in interfacEvents as well: it steps again only after
    // more than 6 ticks for remove and more than 5 for add.
    pitchremovebutton->RepeatActionTicks = 5;
    pitchaddbutton = smallButton(QStringLiteral("pitchaddbutton"), QStringLiteral("dpitchremovemask"));
    pitchaddbutton->RepeatActionTicks = 5;
    // The empty glyph name leaves the icon unset, and the label takes its place.
    temporesetbutton = smallButton(QStringLiteral("temporesetbutton"), QString());
    temporesetbutton->label = QStringLiteral("...");
    pitchdownbutton = smallButton(QStringLiteral("pitchdownbutton"), QStringLiteral("dwavezoommaskout"));
    pitchupbutton = smallButton(QStringLiteral("pitchupbutton"), QStringLiteral("dwavezoommask"));

    // As tall as the panel: placed at 448, 0 it spans the full 144 and ends at 510 of 512.
    pitchslider = madeDeckControl<pitchslidersc>(QStringLiteral("pitchslider"), 62, 144);
    pitchslider->s_AcceptFocus = true;

    scContainer::Construct();
}

bool PlayerContainer::adders()
{
    // The jog wheel and the artwork cover nearly the same spot. Their group numbers, 1 and 2, let
    // DontAcceptGroup choose between them, so the numbers here must match that method.
    adder(1, jog, 4, 6, false);
    adder(2, miniartwork, 6, 8, false);
    // The small buttons are 31 x 22 and sit on steps of 32 across and 25 down, which leaves gaps
    // of 1 and 3 pixels.
    adder(0, backbutton, 187, 90, false);
    adder(0, forwardbutton, 219, 90, false);
    adder(0, savecuepointbutton, 219, 115, false);
    adder(0, repeatonebutton, 187, 115, false);
    adder(0, cuebutton, 258, 80, false);
    adder(0, playbutton, 351, 80, false);
    adder(0, tempocontroldisplay, 352, 7, false);
    adder(0, temposyncbutton, 352, 33, false);
    adder(0, pitchremovebutton, 384, 33, false);
    adder(0, pitchaddbutton, 416, 33, false);
    adder(0, temporesetbutton, 352, 58, false);
    adder(0, pitchdownbutton, 384, 58, false);
    adder(0, pitchupbutton, 416, 58, false);
    adder(0, pitchslider, 448, 0, false);

    // The remaining controls are created here rather than in Construct. Several are recognised in
    // interfacEvents by their name, for example "title", "elapsed" and "percent", so renaming one
    // cuts it off from its handler.
    Artist = label(QStringLiteral("art"), 186, true);
    adder(0, Artist, 125, 62, false);

    auto optionsButton = New<fourmodebuttonRA>(QStringLiteral("..."), QString(), false, 0);
    optionsButton->s_name = QStringLiteral("options");
    // The member has the base type, so the button is also kept in a local of its own type.
    options = optionsButton;
    adder(0, optionsButton, 44, 114, false);

    curp = label(QStringLiteral("curp"), 24, false);
    curp->TextAlign = 2;
    // Follows the artist label, which must be added first to have its place: 125 + 186 + 3 = 314
    // by default.
    adder(0, curp, Artist->lef + Artist->wid + 3, 60, false);

    Title = label(QStringLiteral("title"), 184, true);
    adder(0, Title, 125, 8, false);

    Elapsed = timeDisplay(QStringLiteral("elapsed"), 90, false, 1);
    adder(0, Elapsed, 125, 24, false);
    Remaining = timeDisplay(QStringLiteral("remaining"), 54, true, 2);
    // Ends at 279 + 54 = 333, level with the right end of the timeline at 125 + 208.
    adder(0, Remaining, 279, 24, false);

    Timeline = madeDeckControl<TimelineSC>(QStringLiteral("timeline"), 208, 12);
    adder(0, Timeline, 125, 47, false);
    RepeatIcon = madeDeckControl<RepeatIconSC>(QStringLiteral("rep"), 18, 13);
    adder(0, RepeatIcon, 313, 8, false);

    percent = madeDeckControl<smalltimedisplaysc>(QStringLiteral("percent"), 60, 16);
    percent->numdecimals_prefselect = 100;
    percent->numdecimals(2);
    percent->precis_default = 4.0;
    percent->shiftkey_morelessprecise = 0.0625;
    // Fits between the two times: Elapsed ends at 215, this runs from 216 to 276, and Remaining
    // starts at 279.
    adder(0, percent, 216, 25, false);

    wavefzoom = madeDeckControl<fzoomsub>(QStringLiteral("wzoom"), 69, 21);
    adder(0, wavefzoom, 112, 82, false);

    // The two deck strips are the main window's to place; the panel only
    // makes them.
    bm = deckStrip(QStringLiteral("bm"), 1);
    lpp = deckStrip(QStringLiteral("lpp"), 2);

    auto keys = New<fourmodebuttonRA>();
    keys->s_name = QStringLiteral("keyb");
    keys->visiblewithselecteddeckshortcuts = true;
    keys->picFromName(QStringLiteral("keybsel"));
    keys->picFromNamewh(4);
    keybsel = keys;
    // The default top of 220, like the 150 of the reverse button below, lies under the panel's 144
    // pixels, so neither falls inside the panel unless a placement moves it.
    adder(0, keybsel, 40, 220, false);

    reverseb = New<fourmodebuttonRA>(QStringLiteral("Rev"), QString(), false, 0);
    adder(0, reverseb, 10, 150, false);

    zoomshortcutb = New<fourmodebuttonRA>(QStringLiteral("zoom shortcut"), skinPicture(QStringLiteral("pfzoombutton")));
    // The zoom control needs its button, so it has to exist by now. In interfacEvents this button
    // is matched by object, not by name, so the member must hold the very control that is added.
    wavefzoom->shortcutbutton = zoomshortcutb;
    adder(0, zoomshortcutb, 120, 110, false);

    // Comes last so that a subclass finds every control and both strips already made; its answer
    // becomes the result of adders.
    return adderse();
}
