// The program started with a controller set-up of the user's selected in
// the settings: the set-up is read at the start, its note plays and pauses
// deck A on the JACK server from a scripted controller (no device is opened), and the
// action display window, opened from the Edit menu, shows the note's action
// instead of running it and closes on a click. Grabs to build/screens/ui-midi/.
#include "tests/ui/mainroad/road/loadedtone.h"
#include "tests/support/jackserver.h"

#include "base/files/folders.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/preffile.h"
#include "base/settings/preffile54.h"
#include "base/values/midiproperty.h"
#include "input/keys/keybmod.h"
#include "input/midi/mappingindex.h"
#include "input/zembriomidi.h"
#include "model/bridge/pmidimodule.h"
#include "model/decks/ppla.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/dialogs/forgotwin.h"
#include "ui/kit/controls/tempknobs.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/registry/mawra.h"

#include <QLabel>

namespace {

const QString screens = QStringLiteral("ui-midi");
const QString setupName = QStringLiteral("Road Pad");
const QString pad = QStringLiteral("Test Pad");
const QString playPause = QStringLiteral("Deck Left: play/pause");

class ControllerSetup : public roadtest::ToneProgram {
protected:
    // Before the start: the user's set-up maps note 60 on the pad to deck
    // A's play/pause, and the settings select it.
    static void SetUpTestSuite()
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        auto setup = platform::New<pprefFile54>();
        auto note = platform::New<MidiProperty>(platform::New<MidiMessage>(61, 0, 0, 0), 5);
        note->devicestr = pad;
        setup->PutMidiProperty(note, playPause);
        written = setup->WritePref(QString(), Globals::GetControllerFolderItemUser(setupName));
        auto settings = platform::New<pprefFile>();
        settings->PutString(setupName, QStringLiteral("selectedcontrollername"));
        written = settings->WritePref(QStringLiteral("ppreffs")) && written;
        StartedProgram::SetUpTestSuite();
    }

    void SetUp() override
    {
        ASSERT_TRUE(written) << "the set-up and the settings were written before the start";
        ZEMBRIO_REQUIRE_JACK();
        ToneProgram::SetUp();
        restartOnJack();
        pMidiModule::SelectedInputDeviceName[0] = pad;
        pMidiModule::MidiInputOpened[0] = true;
    }

    // A note of the pad, on and off, as the poll decodes it; the main
    // window's MIDI timer dispatches it.
    static void tapNote(std::int64_t note)
    {
        pMidiModule::Take(0, 144, note, 100);
        QTest::qWait(120);
        pMidiModule::Take(0, 128, note, 0);
        QTest::qWait(200);
    }

    inline static bool written = false;
};

TEST_F(ControllerSetup, TheSetupDrivesDeckAAndTheDisplayWindowShowsTheActionInstead)
{
    EXPECT_EQ(Globals::SelectedControllerName, setupName);
    ASSERT_TRUE(midiMod::mididict_user);
    ASSERT_TRUE(midiMod::mididict_user->HasKey(platform::Variant(playPause))) << "the set-up was read at the start";

    // The note plays the tone on deck A, once for the press (the release of
    // a toggle button runs nothing more), and a second note pauses it.
    const platform::Ref<ppla> deckA = loadToneOnDeck(0, QStringLiteral("controllersetup"));
    ASSERT_TRUE(deckA) << "deck A loaded";
    mainWindowToFront();
    ASSERT_FALSE(deckA->IsPlaying());
    tapNote(60);
    ASSERT_TRUE(guitest::waitUntil([&] { return deckA->IsPlaying(); }, 5000)) << "the note plays deck A";
    QTest::qWait(300);
    EXPECT_TRUE(deckA->IsPlaying()) << "the release runs nothing";
    tapNote(60);
    ASSERT_TRUE(guitest::waitUntil([&] { return !deckA->IsPlaying(); }, 5000)) << "a second note pauses deck A";

    // "Controller/Keys Forgot" from the Edit menu by clicks.
    const platform::Ref<DMenu> edit = openBarMenu(QStringLiteral("Edit"));
    ASSERT_TRUE(edit) << "the Edit menu opens";
    ASSERT_TRUE(clickMenuEntry(edit, QStringLiteral("Controller/Keys Forgot")));
    ASSERT_TRUE(guitest::waitUntil([] { return forgotwin::exists() && keybmod::forgotwinopen; }, 3000))
        << "the display window opens";
    forgotwin* display = forgotwin::instance();
    ASSERT_TRUE(guitest::waitUntil([&] { return Globals::fwindow(0) == display->window(); }, 3000))
        << "the display window is in front";
    EXPECT_EQ(display->size(), QSize(457, 111));

    // The note now only shows its action.
    pMidiModule::Take(0, 144, 60, 100);
    ASSERT_TRUE(guitest::waitUntil([&] { return display->Label1->text() == playPause; }, 3000))
        << qPrintable(display->Label1->text());
    QTest::qWait(300);
    EXPECT_FALSE(deckA->IsPlaying()) << "the note runs nothing while the window shows it";
    const QImage shown = display->grab().toImage();
    guitest::saveScreen(screens, QStringLiteral("display"), shown);
    const QColor back = shown.pixelColor(440, 100);
    const platform::Color skin = imageModul::window_backcolor();
    EXPECT_EQ(back, QColor(skin.red, skin.green, skin.blue)) << "the skin's window colour";
    int text = 0;
    for (int y = 15; y < 40; ++y)
        for (int x = 16; x < 240; ++x)
            text += shown.pixelColor(x, y) != back ? 1 : 0;
    EXPECT_GT(text, 100) << "the label's text is drawn";

    // An unmapped control empties the display.
    pMidiModule::Take(0, 176, 7, 64);
    EXPECT_TRUE(guitest::waitUntil([&] { return display->Label1->text().isEmpty(); }, 3000))
        << qPrintable(display->Label1->text());
    pMidiModule::Take(0, 128, 60, 0);

    // A click into it closes it.
    QTest::mouseClick(display, Qt::LeftButton, {}, QPoint(200, 60));
    EXPECT_TRUE(guitest::waitUntil([] { return !keybmod::forgotwinopen && !forgotwin::exists(); }, 3000))
        << "the click closes the display window";
    tapNote(60);
    EXPECT_TRUE(guitest::waitUntil([&] { return deckA->IsPlaying(); }, 3000)) << "the note acts again";
}

// Shift and a secondary click on deck A's volume slider open the slot menu;
// its fourth item binds slot 3, which the mapping "temp knob/slider
// (shift-click) 4" then drives.
TEST_F(ControllerSetup, AShiftClickedSliderIsDrivenByTheTempKnobOfTheChosenSlot)
{
    const platform::Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    ASSERT_TRUE(mixer);
    const platform::Ref<volumesliderra> slider = mixer->volumeslider[0];
    ASSERT_TRUE(slider && slider->s_Visibleget()) << "deck A's volume slider is shown";
    midiMod::tempKnobList.fill(nullptr);
    slider->valuet(0.9);

    QTest::qWait(700);
    const QPoint at = roadtest::onCanvas(slider).center();
    QTest::keyPress(view(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::mouseClick(view(), Qt::RightButton, Qt::ShiftModifier, at);
    QTest::keyRelease(view(), Qt::Key_Shift, {});
    ASSERT_TRUE(guitest::waitUntil([&] {
        return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == QStringLiteral("tempknobAssign");
    })) << "the slot menu opens";
    const platform::Ref<DMenu> menu = main()->interf->CurrentMenu;
    ASSERT_EQ(menu->Items.size(), 30u);
    QTest::qWait(100);
    const QImage image = main()->interf->dbpv->pv->image();
    guitest::saveScreen(screens, QStringLiteral("tempknob"), image);
    EXPECT_DOUBLE_EQ(slider->valuet(), 0.9) << "the click did not move the slider";

    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("--Temp Knob 4")));
    ASSERT_TRUE(guitest::waitUntil([&] { return midiMod::tempKnobList[3] == slider; }, 3000))
        << "the fourth item binds slot 3";

    // The slot's mapping learned on the pad; controller value 64.
    const QString name = QStringLiteral("temp knob/slider (shift-click) 4");
    const platform::Ref<MidiProperty> knob = Globals::MIDIDict->Value(platform::Variant(name)).ObjectValue<MidiProperty>();
    ASSERT_TRUE(knob) << "the vocabulary has the slot's mapping";
    knob->Message = platform::New<MidiMessage>(21, 176, 0, 0);
    knob->devicestr = pad;
    midiMod::removeunsetuser();
    pMidiModule::Take(0, 176, 20, 64);
    EXPECT_TRUE(guitest::waitUntil([&] { return std::abs(slider->valuet() - 64.0 / 127) < 1e-9; }, 3000))
        << slider->valuet();
    EXPECT_NEAR(slider->valuet(), 0.504, 0.001);
    knob->Message = nullptr;
    midiMod::removeunsetuser();
    midiMod::tempKnobList.fill(nullptr);
}

// The crossfader LEDs follow the main mixer's crossfader: lit at its ends
// only, each sent once when it changes.
TEST_F(ControllerSetup, TheCrossfaderLedsFollowTheMixersCrossfader)
{
    const platform::Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
    ASSERT_TRUE(mixer && mixer->crossfaderslider);
    QList<QList<std::int64_t>> sent;
    pMidiModule::OutputRecorder = [&](std::int64_t slot, std::int64_t status, std::int64_t d1, std::int64_t d2) {
        sent.append({slot, status, d1, d2});
    };
    pMidiModule::MidiOutputOpened[0] = true;
    QList<platform::Ref<MidiProperty>> leds;
    for (const auto& [name, control] : {std::pair{"Led: Crossfader Left", 41}, {"Led: Crossfader Right", 42}}) {
        const platform::Ref<MidiProperty> led =
            Globals::MIDIDict->Value(platform::Variant(QString::fromLatin1(name))).ObjectValue<MidiProperty>();
        ASSERT_TRUE(led) << name;
        led->Message = platform::New<MidiMessage>(control, 176, 0, 0);
        led->devicestr = pad;
        leds.append(led);
    }
    midiMod::removeunsetuser();
    main()->MidiInput->ledTimerSet.clear();

    const double left = Globals::NowPlaying == 1 ? 1.0 : 0.0;
    const struct {
        double position;
        QList<std::int64_t> expected;
    } cases[] = {{left, {0, 176, 41, 127}}, {0.5, {0, 176, 41, 0}}, {1 - left, {0, 176, 42, 127}}};
    for (const auto& c : cases) {
        sent.clear();
        mixer->crossfaderslider->valuet(c.position);
        EXPECT_TRUE(guitest::waitUntil([&] { return sent.contains(c.expected); }, 3000)) << c.position;
        QTest::qWait(300);
        EXPECT_EQ(sent.count(c.expected), 1) << "sent once while steady";
    }
    for (const platform::Ref<MidiProperty>& led : leds)
        led->Message = nullptr;
    midiMod::removeunsetuser();
    pMidiModule::MidiOutputOpened[0] = false;
    pMidiModule::OutputRecorder = nullptr;
    mixer->crossfaderslider->valuet(0.5);
}

} // namespace
