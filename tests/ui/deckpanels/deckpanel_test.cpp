// The deck player panel: a new panel's defaults, its controls in order with
// their places, groups and settings, the refresh from its deck, the time
// display mode cycle and the periodic refresh of the key-select indicator;
// then the panel on an offscreen canvas with the generated skin and a deck
// of the real engine holding a 10 s WAV: the grab, a QTest click on the play
// button that plays the deck, and a timeline release that moves the deck.
#include "tests/support/deckslots.h"
#include "deckpaneltest.h"

#include "../deckwidgets/engineburst.h"
#include "../deckwidgets/wavetest.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/playerjogwheelra.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skin/sharedpictures.h"
#include "base/values/devplacement.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/displays/timelinesc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/basicbuttonscra.h"
#include "ui/decks/panel/repeaticonsc.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

using platform::New;
using platform::Ref;

namespace {

using Panel = deckpaneltest::Fixture;

// The artist and title are set through the entry, after it has been wrapped around a fresh Song.
// No file or deck is involved, so the result serves the label tests, which need something to show
// but nothing to play.
Ref<plit> entry(const QString& artist, const QString& title)
{
    auto e = New<plit>(New<Song>());
    e->Artist(artist);
    e->SetTitle(title);
    return e;
}

// A button that counts its redraws.
class CountingButton : public fourmodebuttonRA {
public:
    // Stands in for the panel's key-select button in the timer test. Each call is counted and then
    // passed on to the real drawing, so the button still behaves as a fourmodebuttonRA.
    void Draw(const Ref<GrophicsCustom>& g, bool a, bool b) override
    {
        ++draws;
        fourmodebuttonRA::Draw(g, a, b);
    }
    // A running total since the button was made. Nothing resets it, so expected values in the
    // tests have to be totals too.
    int draws = 0;
};

// The number of pixels that differ between two equally sized images inside
// the rectangle.
int differing(const QImage& a, const QImage& b, const QRect& r)
{
    // QRect's bottom() and right() name the last row and column inside the rectangle, hence the <=
    // in both loops. For QRect(0, 0, 18, 13) they are 12 and 17, which gives 13 * 18 = 234 pixels
    // compared. The rectangle must lie within both images. Each comparison yields 0 or 1 and is
    // added to the count, so any change of colour, however slight, counts as one pixel.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST_F(Panel, ANewPanelHasItsSizeDropsAndHelpBeforeAnyControl)
{
    // Made by hand instead of through the fixture's panel(), because panel() also runs Construct,
    // which adds the controls. Here the state after Constructor alone is wanted.
    auto p = New<PlayerContainer>();
    p->Constructor();
    EXPECT_EQ(p->wid, 512);
    EXPECT_EQ(p->hei, 144);
    EXPECT_TRUE(p->s_AcceptDragAndDrop);
    EXPECT_EQ(p->helpWheret, "Decks");
    EXPECT_TRUE(p->Controls.empty());
    // The deck is bound from outside later on, so a new panel starts without one.
    EXPECT_FALSE(p->pla);
    // The timer test below depends on this start value: its first step passes 0 and expects no
    // redraw.
    EXPECT_EQ(p->l11, 0);
    EXPECT_EQ(p->mtab, 0);
    EXPECT_EQ(p->jogtempvalue, 0);
}

// The table is compared with Controls index by index, so it fixes the order as well as the
// geometry. Inserting a control in the middle shifts the rows after it and makes them fail too.
TEST_F(Panel, ItHoldsTheSixteenThenTheThirteenControlsInOrderWithTheirPlaces)
{
    const Ref<PlayerContainer> p = panel();
    const Ref<giffext> keys = imageModul::giffe(QStringLiteral("keybsel"));
    const Ref<giffext> zoom = imageModul::giffe(QStringLiteral("pfzoombutton"));
    // Two rows below take their expected size from these pictures. With a missing picture both
    // sides could be 0 and the rows would agree without checking anything, so the test stops here
    // instead.
    ASSERT_GT(keys->width(), 0) << "the generated skin has the key-select picture";
    ASSERT_GT(zoom->width(), 0) << "the generated skin has the zoom shortcut picture";
    struct Row {
        // A raw pointer is enough, since the panel p owns the controls and outlives the table.
        sc* property;
        const char* name;
        std::int64_t w, h, x, y, group; // w -1: sized by its caption
    };
    // The first sixteen rows end with pitchslider, the following thirteen begin with Artist. Two
    // controls start below the panel's 144 pixels: keybsel at 220 and Rev at 150. The two buttons
    // sized by a picture take its full width and a quarter of its height.
    const Row rows[] = {
        {p->jog.get(), "jog", 103, 103, 4, 6, 1},
        {p->miniartwork.get(), "miniartwork", 98, 98, 6, 8, 2},
        {p->backbutton.get(), "backbutton", 31, 22, 187, 90, 0},
        {p->forwardbutton.get(), "forwardbutton", 31, 22, 219, 90, 0},
        {p->savecuepointbutton.get(), "savecuepointbutton", 31, 22, 219, 115, 0},
        {p->repeatonebutton.get(), "repeatonebutton", 31, 22, 187, 115, 0},
        {p->cuebutton.get(), "cue", 93, 59, 258, 80, 0},
        {p->playbutton.get(), "play", 93, 59, 351, 80, 0},
        {p->tempocontroldisplay.get(), "tempocontroldisplay", 90, 21, 352, 7, 0},
        {p->temposyncbutton.get(), "temposyncbutton", 31, 22, 352, 33, 0},
        {p->pitchremovebutton.get(), "pitchremovebutton", 31, 22, 384, 33, 0},
        {p->pitchaddbutton.get(), "pitchaddbutton", 31, 22, 416, 33, 0},
        {p->temporesetbutton.get(), "temporesetbutton", 31, 22, 352, 58, 0},
        {p->pitchdownbutton.get(), "pitchdownbutton", 31, 22, 384, 58, 0},
        {p->pitchupbutton.get(), "pitchupbutton", 31, 22, 416, 58, 0},
        {p->pitchslider.get(), "pitchslider", 62, 144, 448, 0, 0},
        {p->Artist.get(), "art", 186, 16, 125, 62, 0},
        {p->options.get(), "options", -1, 21, 44, 114, 0},
        {p->curp.get(), "curp", 24, 16, 314, 60, 0},
        {p->Title.get(), "title", 184, 16, 125, 8, 0},
        {p->Elapsed.get(), "elapsed", 90, 19, 125, 24, 0},
        {p->Remaining.get(), "remaining", 54, 19, 279, 24, 0},
        {p->Timeline.get(), "timeline", 208, 12, 125, 47, 0},
        {p->RepeatIcon.get(), "rep", 18, 13, 313, 8, 0},
        {p->percent.get(), "percent", 60, 16, 216, 25, 0},
        {p->wavefzoom.get(), "wzoom", 69, 21, 112, 82, 0},
        {p->keybsel.get(), "keyb", keys->width(), keys->height() / 4, 40, 220, 0},
        {p->reverseb.get(), "Rev", -1, 21, 10, 150, 0},
        {p->zoomshortcutb.get(), "zoom shortcut", zoom->width(), zoom->height() / 4, 120, 110, 0},
    };
    // Stops the test on a wrong count, because the loop indexes Controls by the table's row
    // number.
    ASSERT_EQ(p->Controls.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.name);
        // Fatal because the lines after it dereference the pointer.
        ASSERT_TRUE(r.property) << "the property holds its control";
        // The property and the list entry have to be the same object, not merely two controls with
        // equal settings.
        EXPECT_EQ(p->Controls[i].get(), r.property) << "at place " << i;
        EXPECT_EQ(r.property->s_name, r.name);
        // For the two rows with -1, options and Rev, the width depends on the caption's text, so
        // it is merely required to be positive. The height is still checked exactly.
        if (r.w >= 0)
            EXPECT_EQ(r.property->wid, r.w);
        else
            EXPECT_GT(r.property->wid, 0);
        EXPECT_EQ(r.property->hei, r.h);
        EXPECT_EQ(r.property->lef, r.x);
        EXPECT_EQ(r.property->topp, r.y);
        EXPECT_EQ(r.property->group, r.group);
    }
    // With the table's numbers this is 125 + 186 + 3 = 314. It states the rule behind the number:
    // curp follows the right edge of Artist with a gap of 3, so the two have to be moved together.
    EXPECT_EQ(p->curp->lef, p->Artist->lef + p->Artist->wid + 3);

    // The strips are made, but the main window places them.
    for (const auto& [strip, name, mode] : {std::tuple{p->bm, "bm", 1}, std::tuple{p->lpp, "lpp", 2}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->s_name, name);
        EXPECT_EQ(strip->ttmode, mode);
        EXPECT_EQ(strip->wid, 512);
        EXPECT_EQ(strip->hei, 27);
        EXPECT_EQ(strip->added1, 1) << "its own Construct ran";
        // The strips must not be children of the panel. Each one is converted to Ref<sc> so that
        // it can be compared with the list's element type.
        for (const Ref<sc>& c : p->Controls)
            EXPECT_NE(c, Ref<sc>(strip));
    }
    // The panel's property is a second reference to the button that wavefzoom holds, not a button
    // of its own.
    EXPECT_EQ(p->zoomshortcutb, p->wavefzoom->shortcutbutton);
}

// Shows that the skin's record is applied after Construct has given the controls their built-in
// places; otherwise the built-in numbers would overwrite the skin's.
TEST_F(Panel, TheSkinsPlacementsForThePanelClassMoveItsControlsAfterTheyAreAdded)
{
    // The fixture's list of saved values does not include the placements, so this test keeps and
    // restores them itself.
    const QList<Ref<devPlacement>> saved = imageModul::devPlacementp;
    auto record = New<devPlacement>();
    // The record is matched by the panel's class name, and its items by the s_name of each
    // control, such as "Rev" or "play".
    record->className = QStringLiteral("PlayerContainer");
    const auto item = [&](const char* name, std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h) {
        auto i = New<devPlacementItem>();
        i->sn = QString::fromLatin1(name);
        i->l = l;
        i->t = t;
        i->w = w;
        i->h = h;
        i->vis = 1;
        record->item.push_back(i);
    };
    // Rev moves from its built-in top of 150 to 120. Its item gives 0 for width and height, and
    // the checks below look at its position alone.
    item("Rev", 10, 120, 0, 0);   // into the panel from below its edge
    item("play", 300, 70, 100, 60); // moved and resized
    imageModul::devPlacementp = {record};
    // The panel has to be built while the record is installed, because the placements are applied
    // during construction. The old list is put back right after that, before the checks.
    const Ref<PlayerContainer> p = panel();
    imageModul::devPlacementp = saved;
    EXPECT_EQ(std::tuple(p->reverseb->lef, p->reverseb->topp), std::tuple(10, 120));
    // All four numbers differ from the built-in 351, 80, 93, 59, so each one proves that the item
    // was used.
    EXPECT_EQ(std::tuple(p->playbutton->lef, p->playbutton->topp, p->playbutton->wid, p->playbutton->hei),
              std::tuple(300, 70, 100, 60));
    EXPECT_EQ(std::tuple(p->cuebutton->lef, p->cuebutton->topp), std::tuple(258, 80)) << "an unnamed control stays";
}

TEST_F(Panel, ItsControlsCarryTheSettingsAndPicturesOfTheLayout)
{
    const Ref<PlayerContainer> p = panel();
    // The icons are looked up with giff, while the button bodies and masks below use giffe. The
    // two return different types, Ref<giffext> being the type of the bodies.
    const auto glyph = [](const char* name) { return imageModul::giff(QString::fromLatin1(name)); };
    struct Icon {
        Ref<basicbuttonscra> button;
        const char* icon;
    };
    // The remove button wears "dpitchaddmask" and the add button
    // "dpitchremovemask": the skin's names, kept as they are.
    const Icon icons[] = {{p->backbutton, "dbackwardmask"},        {p->forwardbutton, "dforwardmask"},
                          {p->savecuepointbutton, "dsavecuepointicon"}, {p->repeatonebutton, "drepeatonemask"},
                          {p->temposyncbutton, "crbeathmatchicon"},  {p->pitchremovebutton, "dpitchaddmask"},
                          {p->pitchaddbutton, "dpitchremovemask"},   {p->pitchdownbutton, "dwavezoommaskout"},
                          {p->pitchupbutton, "dwavezoommask"}};
    for (const Icon& c : icons) {
        SCOPED_TRACE(c.button->s_name.toStdString());
        // Without this, a missing icon would compare equal to a missing lookup result and the next
        // line would pass on two nulls.
        ASSERT_TRUE(c.button->icon);
        EXPECT_EQ(c.button->icon, glyph(c.icon));
        EXPECT_EQ(c.button->pic, ProGrophics::dpejectbutton);
        EXPECT_EQ(c.button->picmask, imageModul::giffe(QStringLiteral("dejectbuttonmask")));
    }
    // The tempo reset button is the exception among the small buttons: it shows a text and
    // therefore has no icon.
    EXPECT_FALSE(p->temporesetbutton->icon);
    EXPECT_EQ(p->temporesetbutton->label, "...");
    // Holding the mouse repeats the action on the two pitch bend buttons. The back button stands
    // for those that act without repeating, where the value is 0.
    EXPECT_EQ(p->pitchremovebutton->RepeatActionTicks, 5);
    EXPECT_EQ(p->pitchaddbutton->RepeatActionTicks, 5);
    EXPECT_EQ(p->backbutton->RepeatActionTicks, 0);

    // The two large buttons share one set of checks. Only the columns of this struct differ
    // between them; the tops, the mask rectangle and the special colour are common.
    struct Lamp {
        Ref<advancedbuttonra> button;
        Ref<giffext> body;
        const char* icon;
        std::int64_t iconLeft, ledLeft;
        double hue;
    };
    // In both rows the LED stands 12 to the left of the icon: 32 - 20 for cue and 38 - 26 for
    // play. Moving one without the other changes that gap.
    for (const Lamp& c : {Lamp{p->cuebutton, ProGrophics::dpcuebutton, "dcuemask", 32, 20, 0.0},
                          Lamp{p->playbutton, ProGrophics::dpplaybutton, "dplaymask", 38, 26, 0.34}}) {
        SCOPED_TRACE(c.button->s_name.toStdString());
        EXPECT_EQ(c.button->pic, c.body);
        EXPECT_EQ(c.button->icon, glyph(c.icon));
        EXPECT_EQ(c.button->iconleft, c.iconLeft);
        EXPECT_EQ(c.button->icontop, 22);
        EXPECT_EQ(c.button->ledleft, c.ledLeft);
        EXPECT_EQ(c.button->ledtop, 26);
        EXPECT_DOUBLE_EQ(c.button->ledhue, c.hue);
        EXPECT_TRUE(c.button->ledinbutton);
        EXPECT_EQ(std::tuple(c.button->specialmaskx, c.button->specialmasky, c.button->specialmaskw,
                             c.button->specialmaskh),
                  std::tuple(4, 12, 3, 4));
        EXPECT_EQ(c.button->specialcolor.red, 255);
        EXPECT_EQ(c.button->specialcolor.green, 0);
    }

    EXPECT_DOUBLE_EQ(p->jog->PreferredStep, 0.035);
    EXPECT_TRUE(p->pitchslider->s_AcceptFocus);
    EXPECT_EQ(p->percent->numdecimals_prefselect, 100);
    EXPECT_EQ(p->percent->numdecimalsv, 2);
    EXPECT_DOUBLE_EQ(p->percent->precis_default, 4.0);
    EXPECT_DOUBLE_EQ(p->percent->shiftkey_morelessprecise, 0.0625);
    // The two time displays mirror each other: Elapsed has mode 1 and is left aligned, Remaining
    // has mode 2 and is right aligned. The canvas test below passes the same 1 and 2 to their Time
    // calls.
    EXPECT_FALSE(p->Elapsed->Remaining);
    EXPECT_EQ(p->Elapsed->mMode, 1);
    EXPECT_FALSE(p->Elapsed->alignright);
    EXPECT_TRUE(p->Remaining->Remaining);
    EXPECT_EQ(p->Remaining->mMode, 2);
    EXPECT_TRUE(p->Remaining->alignright);
    EXPECT_EQ(p->Elapsed->ShowMS, 0);
    EXPECT_EQ(p->Remaining->ShowMS, 0);
    // The three labels are checked before a deck is bound, so their text has to be empty. The name
    // is added to each message because all three share the same lines.
    for (const Ref<labelsc>& l : {p->Artist, p->curp, p->Title}) {
        EXPECT_EQ(l->TextSize, 11) << l->s_name.toStdString();
        EXPECT_TRUE(l->DefaultColor) << l->s_name.toStdString();
        EXPECT_TRUE(l->TextValue.isEmpty()) << l->s_name.toStdString();
    }
    EXPECT_TRUE(p->Artist->usesdevicefont);
    EXPECT_TRUE(p->Title->usesdevicefont);
    EXPECT_EQ(p->curp->TextAlign, 2);
    EXPECT_TRUE(p->keybsel->visiblewithselecteddeckshortcuts);
    // The property's static type does not offer the label, so the button is cast to its concrete
    // class. The assertion keeps a failed cast from being dereferenced.
    const auto* options = dynamic_cast<fourmodebuttonRA*>(p->options.get());
    ASSERT_TRUE(options);
    EXPECT_EQ(options->label, "...");
    EXPECT_EQ(p->reverseb->label, "Rev");
    EXPECT_FALSE(p->reverseb->labelChanges);
    EXPECT_EQ(p->zoomshortcutb->pic, imageModul::giffe(QStringLiteral("pfzoombutton")));
}

TEST_F(Panel, UpdatePlayerShowsTheDecksEntryAndEmptiesTheLabelsWithoutOne)
{
    // Chosen to differ from the 1 that Elapsed is given below. A result of 2 then proves that the
    // refresh copied the setting, and a 1 that it left the display alone.
    Globals::isLongTimeval = 2;
    const Ref<plit> song = entry(QStringLiteral("The Artist"), QStringLiteral("The Title"));
    // Neither deck opens a file. TheItem is the one thing that separates the loaded deck from the
    // empty one here.
    auto loaded = New<ppla>();
    loaded->TheItem = song;
    auto empty = New<ppla>();
    struct Case {
        const char* what;
        Ref<ppla> deck;
        QString artist, title;
        Ref<plit> drags;
        std::int64_t showMS; // Elapsed starts at 1
    };
    // No deck and an empty deck give the same result: both labels and the drag entry are cleared,
    // and Elapsed keeps its 1. The time mode is taken over for the loaded deck alone.
    const Case cases[] = {
        {"no deck", nullptr, "", "", nullptr, 1},
        {"an empty deck", empty, "", "", nullptr, 1},
        {"a loaded deck", loaded, "The Artist", "The Title", song, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh panel for each case, so that no case can pass on what the one before it left in
        // the controls.
        const Ref<PlayerContainer> p = panel();
        // What an earlier deck left behind.
        p->Artist->Text(QStringLiteral("old"));
        p->Title->Text(QStringLiteral("old"));
        p->Title->dragPlitItem = entry(QString(), QStringLiteral("old"));
        p->Elapsed->ShowMS = 1;
        bind(p, c.deck);
        EXPECT_EQ(p->Artist->TextValue, c.artist);
        EXPECT_EQ(p->Title->TextValue, c.title);
        // Dragging the title drags the deck's entry. A leftover from an earlier deck would let the
        // user drag a song that is no longer there, so it must be cleared with the text.
        EXPECT_EQ(p->Title->dragPlitItem, c.drags);
        EXPECT_EQ(p->Elapsed->ShowMS, c.showMS);
        // Remaining does not follow the time mode: it stays at 0 even for the loaded deck, where
        // the setting is 2.
        EXPECT_EQ(p->Remaining->ShowMS, 0);
        // The refresh passes the deck on to the controls that read it themselves. The first case
        // expects null here, so unbinding has to reach them too.
        EXPECT_EQ(p->Elapsed->pla, c.deck);
        EXPECT_EQ(p->Remaining->pla, c.deck);
        EXPECT_EQ(p->Timeline->pla, c.deck);
        EXPECT_EQ(p->RepeatIcon->pla, c.deck);
    }
}

TEST_F(Panel, ToggleElapsedCyclesTheTimeModeAndTheOtherPanelFollowsAtItsRefresh)
{
    struct Case {
        std::int64_t start;
        std::vector<std::int64_t> modes;
    };
    // Each press adds one and wraps after 2. From -1 the sequence is 0, 1, 2 and then 0 again, so
    // an unset mode enters the cycle at its beginning.
    const Case cases[] = {{-1, {0, 1, 2, 0}}, {0, {1, 2, 0}}, {1, {2, 0, 1}}, {2, {0, 1, 2}}};
    // The deck needs an entry: as the test above shows, a refresh with an empty deck leaves
    // Elapsed's mode as it was, and the right panel would not follow.
    auto deck = New<ppla>();
    deck->TheItem = entry(QStringLiteral("A"), QStringLiteral("T"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Globals::isLongTimeval = c.start;
        const Ref<PlayerContainer> left = panel(0);
        const Ref<PlayerContainer> right = panel(1);
        bind(left, deck);
        bind(right, deck);
        // Read after bind, whose refresh may already have changed the display. The comparison
        // further down then shows the effect of the presses on the left panel alone.
        const std::int64_t rightBefore = right->Elapsed->ShowMS;
        for (const std::int64_t mode : c.modes) {
            left->toggleElapsed();
            EXPECT_EQ(Globals::isLongTimeval, mode);
            EXPECT_EQ(left->Elapsed->ShowMS, mode) << "this panel's display at once";
            EXPECT_EQ(left->Remaining->ShowMS, 0);
        }
        EXPECT_EQ(right->Elapsed->ShowMS, rightBefore) << "the other panel until its refresh";
        // Nothing pushes the mode to the other panel. It reads the global at its own refresh and
        // lands on the last mode directly, without passing through the ones between.
        right->UpdatePlayer();
        EXPECT_EQ(right->Elapsed->ShowMS, c.modes.back());
    }
}

TEST_F(Panel, TimerRedrawsTheKeySelectIndicatorOnlyWhenTheKeysTargetChanged)
{
    auto deck = New<ppla>();
    deck->Construct(QStringLiteral("main"), 0);
    struct Step {
        std::int64_t keys;
        // The total expected so far, not the redraws of this step, since CountingButton adds up.
        int redraws;
    };
    // In the first case the opening 0 equals the new panel's l11, so nothing is drawn; 1 draws
    // once, its repeat does not, and going back to 0 makes the total 2. In the second case the
    // first call already differs from 0 and draws at once.
    const struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"from 0", {{0, 0}, {1, 1}, {1, 1}, {0, 2}, {0, 2}}},
        {"first call with another target", {{4, 1}, {4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<PlayerContainer> p = panel();
        auto counting = New<CountingButton>();
        // Replaces the property and not the entry in Controls, so the count covers redraws that
        // reach the button through keybsel. It must be set before the first timer call.
        p->keybsel = counting;
        bind(p, deck);
        for (const Step& s : c.steps) {
            mawra::SwitchDeckKeysv = s.keys;
            p->timer();
            EXPECT_EQ(counting->draws, s.redraws) << "keys " << s.keys;
            // The panel remembers the target it last drew for. If it did not store the new value,
            // the repeated steps above would draw again.
            EXPECT_EQ(p->l11, s.keys);
        }
    }
}

TEST_F(Panel, UpdateRepeatShowsTheRepeatMarkWhileTheDeckRepeatsItsEntry)
{
    makeCanvas(512, 144);
    // The mark is the skin's shared repeat-one picture, made by the re-skin
    // pass.
    Globals::CreateGrophics();
    // Without the picture there would be nothing to draw, and the pixel comparison would fail for
    // a reason that has nothing to do with the panel.
    ASSERT_TRUE(Globals::dprepeatoneicon);
    const Ref<PlayerContainer> p = panel();
    p->BD(imageModul::giffe(QStringLiteral("?nvdeck")));
    canvas->adder(0, p, 0, 0, false, false);
    auto deck = New<ppla>();
    bind(p, deck);
    // Redraws the canvas first, because the image would otherwise still show the earlier state.
    // The rectangle is the place of RepeatIcon in the layout table: 313, 8, 18, 13.
    const auto mark = [&] {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image().copy(313, 8, 18, 13);
    };
    const QImage off = mark();
    // The deck and the panel are told separately: the flag is set on the deck, and UpdateRepeat
    // makes the panel read it.
    deck->IsRepeatOne(true);
    p->UpdateRepeat();
    const QImage on = mark();
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("deck_repeat_mark"), on.scaled(72, 52));
    // The area has 18 * 13 = 234 pixels. More than 20 of them must change, which leaves the exact
    // shape of the mark to the skin.
    EXPECT_GT(differing(off, on, QRect(0, 0, 18, 13)), 20) << "the mark is drawn";
    deck->IsRepeatOne(false);
    p->UpdateRepeat();
    // No tolerance here: after the flag is cleared, the area must match the first grab pixel for
    // pixel, with no remains of the mark.
    EXPECT_EQ(differing(off, mark(), QRect(0, 0, 18, 13)), 0) << "and taken away";
    // Unbinds through a refresh, because clearing pla alone would leave the deck with the controls
    // that were handed it.
    p->pla = nullptr;
    p->UpdatePlayer();
}

namespace {

// Frames per second of the test file. It sets both the length, 10 * 44100 = 441000 frames, and the
// time step of the tone.
constexpr int kRate = 44100;

// The panel on a canvas over a deck of the real engine that holds a 10 s
// WAV of a quiet tone.
class PanelWithDeck : public deckpaneltest::Fixture {
protected:
    void SetUp() override
    {
        deckpaneltest::Fixture::SetUp();
        // An assertion that fails inside start returns from start alone. The wrapper makes SetUp
        // stop as well instead of going on without an engine.
        ASSERT_NO_FATAL_FAILURE(engine.start("deckpaneltest"));
        // The file goes into the home directory, so HOME must be set for this test.
        const std::string path = std::string(std::getenv("HOME")) + "/deckpanel10s.wav";
        writeWave16(path, 10 * kRate, kRate, [](std::uint32_t i) {
            // A 330 Hz sine with a peak of 3000, about 9 percent of the 16-bit range. One period
            // is 44100 / 330, or about 134 frames. The same sample is returned for both members of
            // the pair.
            const auto s = std::int16_t(3000 * std::sin(2 * M_PI * 330 * i / double(kRate)));
            return std::pair{s, s};
        });
        auto song = New<Song>();
        song->LibraryUniqueID = 1;
        const auto file = New<platform::FolderItem>(QString::fromStdString(path));
        song->path(file->URLPath());
        item = New<plit>(song);
        item->Artist(QStringLiteral("Quiet Artist"));
        item->SetTitle(QStringLiteral("Ten Seconds"));
        deck = New<wavetest::Deck>();
        deck->mainpla = 1;
        deck->Construct(QStringLiteral("main"), 0);
        deck->OpenFile(file, item, nullptr);
        // Fatal because the wait below reads through inspconv.
        ASSERT_TRUE(deck->inspconv) << "the file opened";
        // Decoding goes on after OpenFile has returned. The tests jump to positions up to 6.5 s,
        // so SetUp waits for the end of it before it checks the duration.
        ASSERT_TRUE(guitest::waitUntil([&] { return deck->inspconv->dispbuf_curwrite(0) == -1; }, 10000))
            << "the file was decoded";
        ASSERT_NEAR(deck->Duration(), 10.0, 1e-3);
        mawra::pla = {deck};
        guitest::showDecks(0, 1);

        // The skin's shared pictures, the time digits among them.
        imageModul::UpdateSkin();
        makeCanvas(512, 144);
        p = panel(0);
        p->BD(imageModul::giffe(QStringLiteral("?nvdeck")));
        canvas->adder(0, p, 0, 0, false, false);
        mawra::plaview[0] = p;
    }
    // The order matters: the panel lets go of the deck, the registry lets go of panel, waves and
    // deck, the canvas is taken down, then the engine stops. The base class comes last, as it puts
    // the saved registry back.
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp has failed, so the panel, and likewise the
        // canvas further down, may not exist yet.
        if (p) {
            // The panel's controls hold the deck; let them go first.
            p->pla = nullptr;
            p->UpdatePlayer();
        }
        p = nullptr;
        mawra::plaview = {};
        mawra::horizontalwave = {};
        mawra::pla.clear();
        if (canvas)
            canvas->Destruct(0);
        canvas = nullptr;
        engine.stop(deck.get());
        deck = nullptr;
        deckpaneltest::Fixture::TearDown();
    }
    // Draws the current state and returns a copy of the panel's area. QImage::copy makes an
    // independent image, so a grab taken earlier keeps its pixels when the canvas is drawn again.
    QImage shown()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image().copy(0, 0, 512, 144);
    }

    wavetest::EngineBurst engine;
    Ref<wavetest::Deck> deck;
    Ref<plit> item;
    Ref<PlayerContainer> p;
};

} // namespace

TEST_F(PanelWithDeck, TheGrabShowsTheControlsWithTitleAndArtistAndAClickOnPlayPlaysTheDeck)
{
    // The baseline without a deck. The checks below count what binding adds to it, in the
    // rectangles that the layout table gives for each control.
    const QImage unbound = shown();
    bind(p, deck);
    // The main window's fast pass hands the panel's time displays the
    // deck's position.
    p->Elapsed->Time(1, deck->Position(0));
    p->Remaining->Time(2, deck->Position(0));
    const QImage bound = shown();
    ASSERT_EQ(bound.size(), QSize(512, 144));
    EXPECT_GT(differing(unbound, bound, QRect(125, 24, 90, 19)), 20) << "the elapsed time is drawn";
    EXPECT_GT(differing(unbound, bound, QRect(279, 24, 54, 19)), 20) << "the remaining time is drawn";
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("deck"), bound);
    EXPECT_GT(differing(unbound, bound, QRect(125, 8, 184, 16)), 20) << "the title is drawn";
    EXPECT_GT(differing(unbound, bound, QRect(125, 62, 186, 16)), 20) << "the artist is drawn";
    // The rectangle lies just inside the play button, whose full area is 351, 80, 93, 59. Binding
    // a stopped deck must not light or press it.
    EXPECT_EQ(differing(unbound, bound, QRect(352, 80, 90, 59)), 0) << "the play button is as it was";

    // About the middle of the play button: 351 + 46 = 397 and 80 + 29 = 109. The panel stands at
    // 0, 0 on the canvas, so its coordinates need no offset.
    const QPoint play(351 + 46, 80 + 29);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, play);
    // Grabbed between press and release, while the button is held down.
    const QImage pressed = shown();
    guitest::saveScreen(QStringLiteral("ui-deck-panels"), QStringLiteral("deck_play_pressed"), pressed);
    EXPECT_GT(differing(bound, pressed, QRect(351, 80, 93, 59)), 100) << "the pressed frame of the play button";
    // The cue button ends at 258 + 93 = 351, exactly where the play button begins, so this also
    // catches drawing that spills over the edge.
    EXPECT_EQ(differing(bound, pressed, QRect(258, 80, 93, 59)), 0) << "the cue button stays";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, play);
    EXPECT_TRUE(deck->IsPlaying()) << "the press played the deck";
    // (A stop is not checked here: with no device stream the engine never
    // renders the fade-out that ends a stop.)
    deck->Stop();
}

TEST_F(PanelWithDeck, ChangetimeMovesTheWaveViewAndTheDeckTellingItWhetherItIsStopped)
{
    // A bare wave view, placed in slot 0 to match the panel's index. Changetime has to find it
    // through the registry, since the panel is given no other link to it.
    auto wave = New<wavec>();
    wave->pla = deck;
    mawra::horizontalwave[0] = wave;
    bind(p, deck);
    // Asked from the entry rather than written as a number, because being cued depends on hitting
    // the entry's own start.
    const double start = item->StartTime(0, false);
    // A stopped deck moved to its entry's start is cued there; a playing
    // one is not: the deck hears whether it is stopped.
    struct Case {
        const char* what;
        bool playing;
        double seconds;
        bool cued;
    };
    // The stopped cases come first. The deck is started for the third and keeps playing into the
    // fourth, so the order of the rows matters.
    for (const Case& c : {Case{"stopped, to 3 s", false, 3.0, false}, Case{"stopped, to the start", false, start, true},
                          Case{"playing, to 6.5 s", true, 6.5, false}, Case{"playing, to the start", true, start, false}}) {
        SCOPED_TRACE(c.what);
        if (c.playing && !deck->IsPlaying())
            deck->Play();
        // Confirms the starting state, without which the checks on cueing would say nothing about
        // the case they name.
        ASSERT_EQ(deck->IsPlaying(), c.playing);
        p->Changetime(c.seconds);
        EXPECT_EQ(deck->IsPlaying(), c.playing) << "a stopped deck stays stopped, a playing one plays on";
        EXPECT_EQ(deck->IsCued, c.cued);
        // The deck's position is allowed 0.1 s of difference, while the view must take over the
        // requested time practically unchanged, to 1e-9.
        EXPECT_NEAR(deck->Position(0), c.seconds, 0.1);
        EXPECT_NEAR(wave->positionval, c.seconds, 1e-9);
    }
    deck->Stop();
    // The view holds a reference to the deck and stays registered until TearDown, so it lets go of
    // the deck here.
    wave->pla = nullptr;
}
