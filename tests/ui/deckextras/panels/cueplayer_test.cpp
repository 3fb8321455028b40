// The main playlist panel's cue player strip on an offscreen canvas with the
// generated skin: the editor wave, its zoom strip and the key-target button
// at their places for the width and "list wave height", the button drawn
// only in the selected-deck key mode, QTest presses on it switching the key
// target to the playlist prelisten player, the timer following a change
// made elsewhere, and a window without its editor wave.
#include "panelstest.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "input/shortcuts/shortcutgroups.h"
#include "platform/exceptions.h"
#include "ui/decks/panel/editorcontainer.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

using platform::New;
using platform::Ref;

namespace {

// The strip needs the main window's editor wave, the settings and two static key values, so the
// fixture swaps in its own of each before a test calls make(), and puts the settings and statics
// back afterwards. Tests then read the layout from the child controls, or compare rendered frames
// of the button's area.
class CuePlayer : public panelstest::Fixture {
protected:
    void SetUp() override
    {
        panelstest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        // Fresh settings leave "list wave height" unset, which the first layout row depends on.
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedKeys = mawra::SwitchDeckKeysv;
        savedMode = keybmod::deckselectkeybactive;
        Globals::mainWindow = New<maw>();
        // The wave belongs to the window and must exist before make(): the strip adopts it instead
        // of creating one, and throws when it is absent.
        Globals::mainWindow->EditorWave = New<wavec>();
        Globals::mainWindow->EditorWave->Constructor();
    }
    void TearDown() override
    {
        // The strip goes first, while the window and the wave it points to still exist. The window
        // is checked for null because the missing-object test ends without one.
        cue = nullptr;
        if (Globals::mainWindow)
            Globals::mainWindow->EditorWave = nullptr;
        Globals::mainWindow = nullptr;
        mawra::SwitchDeckKeysv = savedKeys;
        keybmod::deckselectkeybactive = savedMode;
        Globals::Prefs = savedPrefs;
        panelstest::Fixture::TearDown();
    }
    // The strip as the playlist panel makes it.
    Ref<editorcontainer> make()
    {
        // Each call replaces the previous strip but hands the same editor wave to the new one.
        // Size is set before Construct, which lays out the children from the width; the height of
        // 87 does not survive, since Construct takes it from the setting (71 when unset).
        cue = New<editorcontainer>();
        cue->Constructor();
        cue->wid = 333;
        cue->hei = 87;
        cue->AcceptRepeatMouseDrag = true;
        cue->s_name = QStringLiteral("cueplayer");
        cue->Construct();
        return cue;
    }
    // Offsets count from the button's own corner, and the defaults land near the middle of its 20
    // x 18 area. The result is a canvas point only while the strip stands at the canvas's top-left
    // corner.
    QPoint button(int dx = 10, int dy = 8) const
    {
        return QPoint(int(cue->keybsel->lef + dx), int(cue->keybsel->topp + dy));
    }

    Ref<editorcontainer> cue;
    Ref<pprefs> savedPrefs;
    std::int64_t savedKeys = 0;
    std::int64_t savedMode = 0;
};

TEST_F(CuePlayer, TheWaveStripAndButtonStandAtTheirPlacesForTheListWaveHeight)
{
    struct Case {
        std::int64_t setting;  // -1: not set
        std::int64_t height, stripHeight, stripTop;
    };
    // The zoom strip is two pixels shorter than the wave, at most 69, and centred: 40 gives 38 at
    // (40 - 38) / 2 = 1, while 100 gives 69 at (100 - 69) / 2 = 15. The unset row must stay first,
    // because later rows write the setting and nothing clears it again.
    const Case cases[] = {{-1, 71, 69, 1}, {40, 40, 38, 1}, {71, 71, 69, 1}, {100, 100, 69, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        if (c.setting >= 0)
            Globals::Prefs->SetInt(QStringLiteral("list wave height"), c.setting);
        make();
        EXPECT_EQ(cue->waver, Globals::mainWindow->EditorWave);
        EXPECT_EQ(cue->hei, c.height);
        // Across the width of 333: a margin of 2, the wave's 286, a gap of 2, the zoom strip's 21
        // at 290, a gap of 2 and the button's 20 at 313.
        EXPECT_EQ(std::vector<std::int64_t>({cue->waver->lef, cue->waver->topp, cue->waver->wid, cue->waver->hei}),
                  std::vector<std::int64_t>({2, 0, 286, c.height}));
        EXPECT_EQ(std::vector<std::int64_t>({cue->zoomer->lef, cue->zoomer->topp, cue->zoomer->wid, cue->zoomer->hei}),
                  std::vector<std::int64_t>({290, c.stripTop, 21, c.stripHeight}));
        EXPECT_EQ(std::vector<std::int64_t>({cue->keybsel->lef, cue->keybsel->topp, cue->keybsel->wid, cue->keybsel->hei}),
                  std::vector<std::int64_t>({313, 1, 20, 18}));
    }

    // The wave, the strip and the button are bound and named.
    EXPECT_EQ(cue->Controls, (std::vector<Ref<sc>>{cue->zoomer, cue->waver, cue->keybsel}));
    EXPECT_EQ(cue->zoomer->s_name, QStringLiteral("zoom"));
    EXPECT_EQ(cue->keybsel->s_name, QStringLiteral("keyb"));
    // Wave and zoom strip refer to each other, so both directions are checked.
    EXPECT_EQ(cue->zoomer->wave, cue->waver);
    EXPECT_EQ(cue->waver->zoomcontv.Get(), cue->zoomer);
    EXPECT_EQ(cue->waver->pla, mawra::editorplayer);
    EXPECT_EQ(cue->waver->sBookmarks, 0);
    EXPECT_EQ(cue->waver->sSplits, 1);
    EXPECT_TRUE(cue->keybsel->visiblewithselecteddeckshortcuts);

    // A new width lays the strip out again when it is next drawn.
    place(cue, 500, 120);
    // Setting the bounds does not move the children, so a frame has to be drawn before they are
    // read. At 480 the wave gets 433, the zoom strip starts at 437 and the button at 460.
    cue->bounder(0, 0, 480, cue->hei);
    frame();
    EXPECT_EQ(cue->waver->wid, 480 - 2 - 21 - 20 - 4);
    EXPECT_EQ(cue->zoomer->lef, 2 + cue->waver->wid + 2);
    EXPECT_EQ(cue->keybsel->lef + cue->keybsel->wid, 480) << "the button ends at the right edge";
}

TEST_F(CuePlayer, TheButtonShowsOnlyInTheKeyModeAndItsPressTargetsThePrelistenPlayer)
{
    Globals::Prefs->SetInt(QStringLiteral("list wave height"), 40);
    make();
    place(cue, 333, 40);
    // A target other than the prelisten player, so the first visible button is drawn unpressed.
    mawra::SwitchDeckKeysv = 1;
    const QRect area(313, 1, 20, 18);
    keybmod::deckselectkeybactive = 0;
    const QImage hidden = frame(area);
    keybmod::deckselectkeybactive = 1;
    // The mode is a bare static value, so the button is told to draw itself again before the next
    // frame is compared.
    cue->keybsel->DrawDirt();
    const QImage off = frame(area);
    EXPECT_NE(hidden, off) << "drawn only in the selected-deck key mode";

    click(button());
    EXPECT_EQ(mawra::SwitchDeckKeysv, editorcontainer::prelistenKeyTarget);
    const QImage on = frame(area);
    EXPECT_NE(on, off) << "shown pressed while the prelisten player is the target";
    // The button selects a target and is no toggle: pressing it again must neither release it nor
    // alter its picture.
    click(button());
    EXPECT_EQ(mawra::SwitchDeckKeysv, editorcontainer::prelistenKeyTarget) << "a second press changes nothing";
    EXPECT_EQ(frame(area), on);
    EXPECT_TRUE(save(QStringLiteral("cueplayer"), frame(QRect(0, 0, 333, 40))));

    // Names match in any case; other names and codes answer nothing.
    EXPECT_TRUE(cue->interfacEvents(QStringLiteral("KEYB"), platform::Variant(), 0, 0, nullptr, true, false).BooleanValue());
    EXPECT_TRUE(cue->interfacEvents(QStringLiteral("zoom"), platform::Variant(), 0, 0, nullptr, true, false).IsNull());
    mawra::SwitchDeckKeysv = 0;
    EXPECT_FALSE(cue->interfacEvents(QStringLiteral("keyb"), platform::Variant(), 0, 0, nullptr, true, false).BooleanValue());
    EXPECT_TRUE(cue->interfacEvents(QStringLiteral("keyb"), platform::Variant(), 6, 0, nullptr, false, false).IsNull());
    EXPECT_EQ(mawra::SwitchDeckKeysv, 0);
}

TEST_F(CuePlayer, TheTimerFollowsAKeyTargetChangedElsewhere)
{
    make();
    place(cue, 333, 71);
    keybmod::deckselectkeybactive = 1;
    mawra::SwitchDeckKeysv = 0;
    // The first call brings the strip in line with target 0, so the difference seen later comes
    // from the second call alone.
    cue->timer();
    const QRect area(313, 1, 20, 18);
    const QImage off = frame(area);
    // Written directly, without a press, as another part of the program would do it. The timer
    // compares the target with the one remembered in l11, and has to both store the new value and
    // repaint the button.
    mawra::SwitchDeckKeysv = editorcontainer::prelistenKeyTarget;
    cue->timer();
    EXPECT_EQ(cue->l11, editorcontainer::prelistenKeyTarget);
    EXPECT_NE(frame(area), off);
}

TEST_F(CuePlayer, AWindowWithoutItsEditorWaveIsAMissingObject)
{
    // Two separate causes, a window that lacks the wave and no window at all, must end in the same
    // exception and not in a null access.
    Globals::mainWindow->EditorWave = nullptr;
    EXPECT_THROW(make(), platform::MissingObjectException);
    Globals::mainWindow = nullptr;
    EXPECT_THROW(make(), platform::MissingObjectException);
}

} // namespace
