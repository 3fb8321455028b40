// The player view options strip on an offscreen canvas with the generated
// skin: the key-select button moving the shortcut deck, the display options
// menu of a right click kept in the current tab, the forwarding of other
// events and the timer's redraws; grabs of the strip.
#include "tests/support/deckslots.h"
#include "panelstest.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/giffext.h"
#include "input/keys/keybmod.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/panels/pplaconts.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

using namespace panelstest;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// The strip as the wave-deck strip builds it: the key-select button at 79, 8
// and a button of its own; it writes down the events forwarded to it.
class Strip : public pplaconts {
public:
    void adderse() override
    {
        adder(0, keybsel, 79, 8, false);
        other = New<fourmodebuttonRA>(QStringLiteral("Sync"), QString(), false, 0);
        adder(0, other, 120, 8, false);
    }
    Variant interfacEventse(const QString& name, const Variant&, std::int64_t kind, std::int64_t, const Ref<sc>&,
                            bool, bool) override
    {
        forwarded.push_back(name + ":" + QString::number(kind));
        return Variant(std::int64_t(7));
    }
    Ref<fourmodebuttonRA> other;
    QStringList forwarded;
};

// The strip under a main deck, bare: only its key-select button.
class WaveStrip : public wavedeckbottomsc {
public:
    void adderse() override { adder(0, keybsel, 79, 8, false); }
};

// A key-select button that counts its redraw requests.
class CountedButton : public fourmodebuttonRA {
public:
    void Draw(const Ref<GrophicsCustom>& context, bool a, bool b) override
    {
        if (!context)
            ++redraws;
        fourmodebuttonRA::Draw(context, a, b);
    }
    int redraws = 0;
};

constexpr int OptionsStripTop = 10;

class ViewOptions : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedTab = Globals::ctab;
        Globals::ctab = tab = New<TabClass>();
        savedWindow = Globals::mainWindow;
        Globals::mainWindow = New<maw>();
        savedKeys = mawra::SwitchDeckKeysv;
        mawra::SwitchDeckKeysv = 0;
        savedSelect = keybmod::deckselectkeybactive;
        keybmod::deckselectkeybactive = 1;
        maw::UpdUICount = 0;
    }
    void TearDown() override
    {
        Globals::ctab = savedTab;
        Globals::mainWindow = savedWindow;
        mawra::SwitchDeckKeysv = savedKeys;
        keybmod::deckselectkeybactive = savedSelect;
        buttontest::Fixture::TearDown();
    }
    // On a canvas high enough for the menu below the strip.
    Ref<Strip> strip(std::int64_t deck, int canvasHeight = 60)
    {
        makeCanvas(420, canvasHeight);
        Globals::mainWindow->interf = canvas;
        auto s = New<Strip>();
        s->wid = 400;
        s->hei = 40;
        s->pla = New<ppla>();
        s->pla->indd = deck;
        s->Construct();
        canvas->adder(0, s, 0, OptionsStripTop, false, false);
        return s;
    }
    void click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas->canvas(), button, {}, at + QPoint(0, OptionsStripTop));
    }
    QStringList menuRows() const
    {
        QStringList rows;
        if (canvas->CurrentMenu)
            for (const Ref<DMenuitem>& item : canvas->CurrentMenu->Items)
                rows << item->text + (item->Checked ? "*" : "");
        return rows;
    }

    Ref<TabClass> tab, savedTab;
    Ref<maw> savedWindow;
    std::int64_t savedKeys = 0, savedSelect = 0;
};

} // namespace

TEST_F(ViewOptions, KeybMovesTheShortcutDeckBetweenTheMainDecks)
{
    const Ref<Strip> s = strip(0);
    const Ref<fourmodebuttonRA> keyb = s->keybsel;
    ASSERT_TRUE(keyb);
    EXPECT_EQ(keyb->s_name, "keyb");
    EXPECT_TRUE(keyb->visiblewithselecteddeckshortcuts);
    // The "keybsel" strip holds four faces: a quarter of its height.
    EXPECT_EQ(keyb->wid, keyb->pic->width());
    EXPECT_EQ(keyb->hei, keyb->pic->height() / 4);
    EXPECT_EQ(keyb->lef, 79);
    const QPoint on(int(keyb->lef + 3), int(keyb->topp + 3));

    EXPECT_TRUE(keyb->Value()) << "the shortcuts address this deck";
    canvas->DrawAll(nullptr, false, 0);
    const QImage lit = grab(canvas, 0, OptionsStripTop, 400, 40);
    EXPECT_TRUE(save(QStringLiteral("view-options-keyb-on"), lit));
    click(on);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 1);
    EXPECT_FALSE(keyb->Value());
    canvas->DrawAll(nullptr, false, 0);
    const QImage unlit = grab(canvas, 0, OptionsStripTop, 400, 40);
    EXPECT_TRUE(save(QStringLiteral("view-options-keyb-off"), unlit));
    EXPECT_NE(lit.copy(79, 8, int(keyb->wid), int(keyb->hei)), unlit.copy(79, 8, int(keyb->wid), int(keyb->hei)));
    click(on);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 0);

    // From a prelisten player or deck C the press makes this deck the one.
    for (std::int64_t elsewhere : {3, 5}) {
        mawra::SwitchDeckKeysv = elsewhere;
        click(on);
        EXPECT_EQ(mawra::SwitchDeckKeysv, 0) << elsewhere;
    }
    // The presses went on to the subclass; the on-state questions did not.
    EXPECT_TRUE(s->forwarded.contains("keyb:2"));
    EXPECT_FALSE(s->forwarded.contains("keyb:0"));

    // Out of the deck-select mode the button draws nothing.
    keybmod::deckselectkeybactive = 0;
    keyb->setDirt();
    canvas->DrawAll(nullptr, false, 0);
    const QImage hidden = grab(canvas, 0, OptionsStripTop, 400, 40);
    EXPECT_NE(hidden.copy(79, 8, int(keyb->wid), int(keyb->hei)), lit.copy(79, 8, int(keyb->wid), int(keyb->hei)));
}

TEST_F(ViewOptions, TheRightDecksStripAndAStripWithoutADeck)
{
    const Ref<Strip> s = strip(1);
    const QPoint on(int(s->keybsel->lef + 3), int(s->keybsel->topp + 3));
    click(on);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 1);
    click(on);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 0);
    // Without a deck nothing moves and nothing is forwarded.
    s->pla = nullptr;
    s->forwarded.clear();
    click(on);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 0);
    EXPECT_TRUE(s->forwarded.isEmpty());
    // Other controls' events go to the subclass, with its answer.
    click(QPoint(int(s->other->lef + 3), 12));
    EXPECT_TRUE(s->forwarded.contains("Sync:2"));
    EXPECT_EQ(s->interfacEvents("Sync", Variant(), 0, 0, nullptr, true, false).IntegerValue(), 7);
}

TEST_F(ViewOptions, KeybAddressesTheOnScreenDeckWhenThePlayersAreSwapped)
{
    // The automatic modes may show player 1 on the left: the keys' target is
    // the on-screen deck, so the left strip's button must name slot 0.
    const guitest::SwappedDecks swapped;
    const Ref<Strip> left = strip(1);
    const QPoint on(int(left->keybsel->lef + 3), int(left->keybsel->topp + 3));
    struct Case {
        std::int64_t before;
        bool lit;
        std::int64_t after;
    };
    const Case cases[] = {
        {0, true, 1},  // addressed: the keys move to the right deck
        {1, false, 0}, // the right deck: they come to the left one
        {3, false, 0}, // a prelisten player
        {5, false, 0}, // deck C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        mawra::SwitchDeckKeysv = c.before;
        EXPECT_EQ(left->keybsel->Value(), c.lit);
        click(on);
        EXPECT_EQ(mawra::SwitchDeckKeysv, c.after);
    }
    // A player on neither on-screen deck leaves the target alone.
    left->pla->indd = 5;
    mawra::SwitchDeckKeysv = 3;
    EXPECT_FALSE(left->keybsel->Value());
    click(on);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 3);
}

TEST_F(ViewOptions, ARightClickOpensTheSixOptionsOfTheTab)
{
    const Ref<Strip> s = strip(0, 200);
    click(QPoint(300, 20));
    EXPECT_FALSE(canvas->CurrentMenu) << "a left click opens nothing";

    tab->boolv[3] = true;  // looping
    tab->boolv[11] = true; // the waveform hidden
    click(QPoint(300, 20), Qt::RightButton);
    ASSERT_TRUE(canvas->CurrentMenu);
    EXPECT_EQ(menuRows(), QStringList({"Larger", "Looping*", "Looping Memory", "Bookmarks", "Waveform",
                                       "Entire Wave (2)"}));
    EXPECT_EQ(canvas->CurrentMenu->returnto(), s);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(save(QStringLiteral("view-options-menu"), canvas->canvas()->grab().toImage()));

    // A choice inverts its entry and runs the layout pass.
    struct Case {
        const char* text;
        std::size_t entry;
    };
    for (const Case& c : {Case{"Waveform", 11}, Case{"Larger", 5}, Case{"Entire Wave (2)", 8}}) {
        SCOPED_TRACE(c.text);
        const bool before = tab->boolv[c.entry];
        const std::int64_t passes = maw::UpdUICount;
        auto menu = New<DMenu>();
        menu->AddItem(QString::fromLatin1(c.text), QString());
        menu->SelectedItem(0);
        s->MenuSelectionev(menu);
        EXPECT_EQ(tab->boolv[c.entry], !before);
        EXPECT_EQ(maw::UpdUICount, passes + 1);
    }
    // The waveform shown again: the next menu checks "Waveform".
    canvas->StopMenu(false, true);
    click(QPoint(300, 20), Qt::RightButton);
    EXPECT_EQ(menuRows(), QStringList({"Larger", "Looping*", "Looping Memory", "Bookmarks", "Waveform*",
                                       "Entire Wave (2)*"}));

    // A text of none of the six still lays out, and changes no option.
    const auto options = tab->boolv;
    auto other = New<DMenu>();
    other->AddItem(QStringLiteral("Something"), QString());
    other->SelectedItem(0);
    const std::int64_t passes = maw::UpdUICount;
    s->MenuSelectionev(other);
    EXPECT_EQ(maw::UpdUICount, passes + 1);
    EXPECT_EQ(tab->boolv, options);
}

TEST_F(ViewOptions, TheTimerRedrawsTheButtonOncePerChange)
{
    auto s = New<Strip>();
    auto counted = New<CountedButton>();
    s->keybsel = counted;
    s->timer();
    EXPECT_EQ(counted->redraws, 0);
    mawra::SwitchDeckKeysv = 5;
    s->timer();
    s->timer();
    EXPECT_EQ(counted->redraws, 1);
    EXPECT_EQ(s->l11, 5);
    // The slow pass's every-fourth-pass group pumps the strip under deck 0.
    auto strip = New<WaveStrip>();
    strip->keybsel = counted;
    const auto savedStrips = mawra::wavedeckbottom;
    mawra::wavedeckbottom = {strip, nullptr};
    mawra::SwitchDeckKeysv = 1;
    for (int pass = 1; pass <= 3; ++pass)
        Globals::mainWindow->SlowTimer_Action();
    EXPECT_EQ(counted->redraws, 1) << "only the fourth pass pumps the strips";
    Globals::mainWindow->SlowTimer_Action();
    mawra::wavedeckbottom = savedStrips;
    EXPECT_EQ(counted->redraws, 2);
}
