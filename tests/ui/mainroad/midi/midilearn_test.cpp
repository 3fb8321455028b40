// The MIDI learn window in the started program, driven by synthetic clicks
// on its real window: opened from the menu bar, a new set-up made with
// "New", deck A's play/pause selected and learned from a scripted note of
// the pad on slot A; activating the main window writes the set-up and hands
// MIDI back, whose dispatcher holds off for 30 ticks before the note plays
// deck A on the JACK server. Grabs to build/screens/ui-midi-learn/.
#include "tests/ui/mainroad/road/loadedtone.h"
#include "tests/support/jackserver.h"

#include "base/files/folders.h"
#include "base/globals/globalobjects.h"
#include "base/values/midiproperty.h"
#include "input/keys/keybmod.h"
#include "input/midi/midisetupwriter.h"
#include "input/zembriomidi.h"
#include "model/bridge/pmidimodule.h"
#include "model/decks/ppla.h"
#include "platform/dictionary.h"
#include "ui/dialogs/midi/midiwin.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/dialogs/dialogbuttons.h"

namespace {

const QString grabs = QStringLiteral("ui-midi-learn");
const QString pad = QStringLiteral("Test Pad");
const QString playPause = QStringLiteral("Deck Left: play/pause");

class LearnInTheProgram : public roadtest::ToneProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::ToneProgram::SetUp();
        restartOnJack();
        pMidiModule::SelectedInputDeviceName[0] = pad;
    }
    static QImage grabWindow(QWidget* window, const QString& name)
    {
        QTest::qWait(150);
        const QImage image = window->grab().toImage();
        guitest::saveScreen(grabs, name, image);
        return image;
    }
    static void clickOn(const platform::Ref<MidiWin>& window, QPoint at)
    {
        QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, at);
        QTest::qWait(100);
    }
    // A note of the pad (note 59: control index 60), on then off.
    static void tapNote()
    {
        pMidiModule::Take(0, 144, 59, 100);
        QTest::qWait(100);
        pMidiModule::Take(0, 128, 59, 0);
    }
};

TEST_F(LearnInTheProgram, ANoteLearnedInTheWindowPlaysDeckAOnceTheMainWindowHoldsMidiAgain)
{
    const platform::Ref<ppla> deckA = loadToneOnDeck(0, QStringLiteral("midilearn"));
    ASSERT_TRUE(deckA) << "deck A loaded";
    ASSERT_FALSE(deckA->IsPlaying());
    mainWindowToFront();

    const platform::Ref<DMenu> menu = openBarMenu(QStringLiteral("Edit"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Hardware Controller...")));
    ASSERT_TRUE(guitest::waitUntil([] { return bool(MidiWin::current()); }, 5000)) << "the window opens";
    const platform::Ref<MidiWin> window = MidiWin::current();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    EXPECT_TRUE(keybmod::midiwinopen);
    EXPECT_EQ(pMidiModule::SendToIndex, 2);
    EXPECT_EQ(window->window()->size(), QSize(735, 660));
    // The MIDI layer was restarted: the pad's slot is marked open again, as
    // a device would be.
    pMidiModule::MidiInputOpened[0] = true;
    ASSERT_TRUE(guitest::waitUntil([&] { return Globals::fwindow(0) == window->window(); }, 3000))
        << "the learn window is in front";

    // "New": the first free name in the user folder, selected and open.
    clickOn(window, QPoint(int(window->NewSetupButton->lef + 20), int(window->NewSetupButton->topp + 11)));
    const platform::Ref<platform::FolderItem> file = Globals::GetControllerFolderItemUser(QStringLiteral("New Setup"));
    ASSERT_TRUE(guitest::waitUntil([&] { return file->Exists(); }, 3000)) << "New Setup.zhc is made";
    EXPECT_EQ(window->SetupPopup->Text(), QStringLiteral("New Setup"));
    EXPECT_EQ(window->SetupNameField->Text(), QStringLiteral("New Setup"));

    // The row of deck A's play/pause, clicked.
    const auto rowOf = [&] {
        for (std::int64_t r = 0; r < window->List->ListCount(); ++r)
            if (window->ProgrammerRow[r][3] == playPause)
                return r;
        return std::int64_t(-1);
    };
    const std::int64_t row = rowOf();
    ASSERT_GE(row, 0);
    window->List->ScrollPosition(true, row);
    const std::int64_t height = window->List->DefaultRowHeight();
    clickOn(window, QPoint(int(window->ListView->lef + 60),
                           int(window->ListView->topp + (row - window->List->ScrollPosition()) * height + height / 2)));
    ASSERT_EQ(window->List->listn(), row);

    // The note reaches the window, not the deck, and is learned.
    tapNote();
    ASSERT_TRUE(guitest::waitUntil([&] { return window->ProgrammerRow[row][1] == QStringLiteral("60"); }, 3000))
        << window->ProgrammerRow[row][1].toStdString();
    EXPECT_TRUE(window->ProgrammerRow[row][2].startsWith(QStringLiteral("Toggle Button")));
    EXPECT_FALSE(window->samplemessages.isEmpty());
    EXPECT_FALSE(deckA->IsPlaying()) << "the window's MIDI runs no function";
    grabWindow(window->window(), QStringLiteral("learn"));

    // The main window active again: the set-up written, MIDI handed back.
    mainWindowToFront();
    ASSERT_TRUE(guitest::waitUntil([] { return pMidiModule::SendToIndex == 1; }, 3000)) << "MIDI handed back";
    const std::int64_t handedBack = platform::Ticks();
    EXPECT_EQ(window->hidden1, 1);
    // Within 30 ticks the main window's dispatcher drops the note.
    tapNote();
    ASSERT_LT(platform::Ticks() - handedBack, 30) << "the first note came in time";
    QTest::qWait(300);
    EXPECT_FALSE(deckA->IsPlaying()) << "dropped within 30 ticks";
    guitest::waitUntil([&] { return platform::Ticks() - handedBack > 31; }, 2000);
    tapNote();
    EXPECT_TRUE(guitest::waitUntil([&] { return deckA->IsPlaying(); }, 5000)) << "the learned note plays deck A";
    grabWindow(main()->window.get(), QStringLiteral("after"));

    const platform::Ref<platform::Dictionary> live = Globals::MIDIDict;
    Globals::MIDIDict = platform::New<platform::Dictionary>();
    platform::New<MidiSetupWriter>()->Read(file);
    const auto stored = Globals::MIDIDict->Value(platform::Variant(playPause)).ObjectValue<MidiProperty>();
    Globals::MIDIDict = live;
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ControlIndex(), 60) << "the file holds the mapping";
    EXPECT_EQ(stored->devicestr, pad);

    window->closewindow();
    EXPECT_FALSE(keybmod::midiwinopen);
}

} // namespace
