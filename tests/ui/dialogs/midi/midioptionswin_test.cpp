// The MIDI options window on a real offscreen window, driven by QTest keys
// and clicks: what it shows and stores back on opening, what each keystroke
// stores, and that Done and Return write the learn window's selected
// set-up while Enter does nothing.
#include "ui/dialogs/midi/midioptionswin.h"

#include "tests/ui/dialogs/midi/midisetuptest.h"

#include "ui/dialogs/hookedcontrols.h"
#include "ui/dialogs/midi/midisetupfiles.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/labels/labelsc.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

using MidiOptions = midisetuptest::WindowFixture;

// Tests that only look at values in memory pass nothing, so the window gets an empty function. The
// test of Done and Return passes the call that writes the set-up file.
Ref<midioptionswin> opened(std::function<void()> write = {})
{
    return midioptionswin::open(std::move(write));
}

TEST_F(MidiOptions, OpeningShowsEachValueAsTwoDecimalsAndStoresItBackAsShown)
{
    // The jog values are whole milliseconds, the two delays are seconds. On opening, 400 becomes
    // .4 and returns as 400, while 25 is 0.025 s, shows as .03 and returns as 30. Nothing is typed
    // before the checks, so merely opening the window rounds a stored value to two decimals, as
    // 1.256 to 1.26 shows.
    Globals::MIDIJogWheelAdjustmentPlaying = 400;
    Globals::MIDIJogWheelAdjustmentPaused = 25;
    midiMod::resumeaftersecs = 0.3;
    midiMod::resumeaftersecspaused = 1.256;
    const Ref<midioptionswin> window = opened();
    exposed(*window);
    EXPECT_EQ(window->window()->width(), 455);
    EXPECT_EQ(window->window()->height(), 222);
    EXPECT_EQ(window->playingfield->Text(), QStringLiteral(".4"));
    EXPECT_EQ(window->pausedfield->Text(), QStringLiteral(".03"));
    EXPECT_EQ(window->fie[0]->Text(), QStringLiteral(".3"));
    EXPECT_EQ(window->fie[1]->Text(), QStringLiteral("1.26"));
    EXPECT_EQ(Globals::MIDIJogWheelAdjustmentPlaying, 400);
    EXPECT_EQ(Globals::MIDIJogWheelAdjustmentPaused, 30) << "25 ms reads back as .03 s";
    EXPECT_DOUBLE_EQ(midiMod::resumeaftersecspaused, 1.26);

    // The rows 8 pixels apart, labels at 16 and fields at 216; Done in the
    // bottom-right corner 16 from the edges.
    const struct {
        // The value rows step by 28, from 58 to 86, 114 and 142, which is a 20 pixel row plus the
        // gap of 8. Done at 333, 184 in a window of 455 by 222 leaves 122 by 38 up to the corner:
        // a button of 106 by 22 and the margin of 16.
        Ref<sc> control;
        std::int64_t left, top;
    } places[] = {{window->captiontext, 16, 26}, {window->playingtext, 16, 58}, {window->playingfield, 216, 58},
                  {window->pausedtext, 16, 86},  {window->pausedfield, 216, 86}, {window->fiet[0], 16, 114},
                  {window->fie[0], 216, 114},    {window->fiet[1], 16, 142},     {window->fie[1], 216, 142},
                  {window->DoneButton, 333, 184}};
    for (const auto& p : places) {
        EXPECT_EQ(p.control->lef, p.left) << p.control->s_name.toStdString();
        EXPECT_EQ(p.control->topp, p.top) << p.control->s_name.toStdString();
    }
    EXPECT_EQ(window->captiontext->TextValue, QStringLiteral("Jog Wheel Adjustment"));
    EXPECT_EQ(window->fiet[1]->TextValue, QStringLiteral("Mute After (paused) (0=Off)"));

    // Both sample points have x 270, right of the fields' left edge at 216. Height 68 falls in the
    // playing row, which starts at 58, and 54 lies just above it.
    const QImage image = grab(*window, QStringLiteral("options"));
    // The fields are drawn: the playing field's box differs from the bare
    // window between the rows.
    EXPECT_NE(image.pixelColor(270, 68), image.pixelColor(270, 54));
    window->CloseWindow();
}

TEST_F(MidiOptions, EachKeystrokeStoresTheJogInMillisecondsWithinLimitsAndTheDelaysUnchanged)
{
    // Typed seconds are stored times 1000 and kept between 10 and 29000. So 0.005 gives 5 and is
    // raised to 10, 1.2345 gives 1234 without the half millisecond, and 29 is the upper limit
    // itself. Text that is no number ends at the lower limit, like a negative one.
    const struct {
        const char* typed;
        std::int64_t jog;
    } jogs[] = {{"40", 29000}, {"45", 29000}, {"0.001", 10}, {"0.005", 10}, {"1.2345", 1234},
                {"-3", 10},    {"abc", 10},   {".25", 250},  {"29", 29000}};
    const Ref<midioptionswin> window = opened();
    exposed(*window);
    for (const auto& c : jogs) {
        SCOPED_TRACE(c.typed);
        typeInto(*window, window->playingfield, QLatin1String(c.typed));
        // The limits apply to the stored number only. Rewriting the text while someone types would
        // get in the way of the next key.
        EXPECT_EQ(window->playingfield->Text(), QLatin1String(c.typed)) << "the field keeps what was typed";
        EXPECT_EQ(Globals::MIDIJogWheelAdjustmentPlaying, c.jog);
    }
    // The last case above left the playing value at 29000, so a paused field that stored into the
    // wrong variable would show here.
    typeInto(*window, window->pausedfield, QStringLiteral("2"));
    EXPECT_EQ(Globals::MIDIJogWheelAdjustmentPaused, 2000);
    EXPECT_EQ(Globals::MIDIJogWheelAdjustmentPlaying, 29000) << "the other field is left alone";

    // The delays are stored in seconds with no factor and no limits, so -1 stays -1. Empty text
    // and text that is no number both give 0. Field 0 belongs to resumeaftersecs, field 1 to
    // resumeaftersecspaused.
    const struct {
        int field;
        const char* typed;
        double seconds;
    } delays[] = {{0, "", 0}, {0, "1.5", 1.5}, {1, "2.5", 2.5}, {1, "-1", -1}, {1, "x", 0}};
    for (const auto& d : delays) {
        SCOPED_TRACE(d.typed);
        typeInto(*window, window->fie[std::size_t(d.field)], QLatin1String(d.typed));
        EXPECT_DOUBLE_EQ(d.field == 0 ? midiMod::resumeaftersecs : midiMod::resumeaftersecspaused, d.seconds);
    }
    window->CloseWindow();
}

TEST_F(MidiOptions, DoneAndReturnWriteTheSelectedSetupEnterDoesNotAndNoSelectionWritesNothing)
{
    // The bytes "old" are no set-up, so a stream read from this file later proves that it was
    // written.
    const Ref<FolderItem> setup = make(user, QStringLiteral("Mixer.zhc"), "old");
    for (const bool byReturn : {false, true}) {
        SCOPED_TRACE(byReturn ? "Return" : "Done");
        // The typed name equals the file's own name, so the write renames nothing and both passes
        // work on the same file.
        const Ref<midioptionswin> window =
            opened([&] { midisetupfiles::writeSelected({setup}, 0, QStringLiteral("Mixer")); });
        exposed(*window);
        // The two passes type different values, 2 and then 3. The second pass finds the file of
        // the first, and only 3000 in it shows that Return wrote it again.
        typeInto(*window, window->playingfield, byReturn ? QStringLiteral("3") : QStringLiteral("2"));
        // Taken after the typing, so the comparison below covers the Enter key alone.
        const QByteArray before = fileBytes(setup->NativePath());
        // Qt reports the keypad's key as Key_Enter and the main one as Key_Return.
        QTest::keyClick(window->Main->canvas(), Qt::Key_Enter);
        ASSERT_TRUE(midioptionswin::exists()) << "Enter does not close";
        EXPECT_EQ(fileBytes(setup->NativePath()), before) << "nor write";
        if (byReturn)
            QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
        else
            click(*window, window->DoneButton);
        EXPECT_FALSE(midioptionswin::exists());
        const auto stream = written(setup);
        ASSERT_TRUE(stream);
        EXPECT_EQ((*stream)->gin(QStringLiteral("midijogwheeladjustmentplaying")), byReturn ? 3000 : 2000);
    }

    // No set-up selected: the edits stay in memory, no file is written.
    const QByteArray before = fileBytes(setup->NativePath());
    // Row -1 stands for no selection. Done still closes the window and the typed 5 is in memory as
    // 5000, but the file keeps the bytes of the Return pass.
    const Ref<midioptionswin> window =
        opened([&] { midisetupfiles::writeSelected({setup}, -1, QStringLiteral("Mixer")); });
    exposed(*window);
    typeInto(*window, window->playingfield, QStringLiteral("5"));
    click(*window, window->DoneButton);
    EXPECT_FALSE(midioptionswin::exists());
    EXPECT_EQ(Globals::MIDIJogWheelAdjustmentPlaying, 5000);
    EXPECT_EQ(fileBytes(setup->NativePath()), before);
    EXPECT_EQ(names(user), QSet<QString>{"Mixer.zhc"});
}

} // namespace
