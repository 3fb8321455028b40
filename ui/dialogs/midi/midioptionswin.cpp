/*
 * Edits two jog wheel times and two further delays, storing a value as soon as its field's text
 * changes. The constructor ties the fields to their settings; Construct then fills them from those
 * settings and so runs the same handlers once. The jog values pass through jogMilliseconds, as
 * they are kept in milliseconds but shown in seconds, while the delays in midiMod are stored as
 * typed. Done and Return meet in closeWithSave, which calls the callback given to open and then
 * closes the window.
 */
#include "ui/dialogs/midi/midioptionswin.h"

#include "base/globals/globalsettings.h"
#include "input/keytests.h"
#include "input/midi/midimod.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windows/dwindowbar.h"

#include <algorithm>
#include <cmath>
#include <utility>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<midioptionswin>& sharedMidiOptionsWin()
{
    // Constructed on the first call, so the holder does not depend on the initialisation order of
    // other files' globals.
    static SharedDialog<midioptionswin> holder;
    return holder;
}

Ref<labelsc> optionsLabel(const QString& name, const QString& text, std::int64_t width)
{
    auto made = New<labelsc>();
    made->s_name = name;
    made->TextValue = text;
    made->wid = width;
    made->hei = 20;
    made->UseSystemFont = true;
    made->TextSize = 11;
    made->IconColorb = true;
    return made;
}

// The handler is attached after the field is built, and the constructor sets no text, so no
// setting is written before Construct runs.
Ref<hookedField> optionsField(const QString& name, int index, std::function<void()> changed)
{
    auto made = New<hookedField>(110, 20);
    made->s_name = name;
    made->index = index;
    made->changed = std::move(changed);
    return made;
}

// Two decimals at most. A stored 1234 ms is 1.234 seconds, appears as 1.23 and, through the
// field's handler, is stored again as 1230.
QString shown(double value) { return platform::Format(value, QStringLiteral("#.##")); }

} // namespace

Ref<midioptionswin> midioptionswin::instance() { return sharedMidiOptionsWin().instance(); }

bool midioptionswin::exists() { return sharedMidiOptionsWin().exists(); }

Ref<midioptionswin> midioptionswin::open(std::function<void()> writeSetup)
{
    const Ref<midioptionswin> window = instance();
    // Construct comes before showing, so the window appears with the current values and with its
    // callback in place.
    window->Construct(std::move(writeSetup));
    window->ShowModeless();
    return window;
}

midioptionswin::midioptionswin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    Main->accepttabs = true;
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    captiontext = optionsLabel(QStringLiteral("captiontext"), QStringLiteral("Jog Wheel Adjustment"), 200);
    playingtext = optionsLabel(QStringLiteral("playingtext"), QStringLiteral("While Playing (seconds)"), 177);
    pausedtext = optionsLabel(QStringLiteral("pausedtext"), QStringLiteral("While Paused (seconds)"), 177);
    playingfield = optionsField(QStringLiteral("playingfield"), 0, [this] {
        Globals::MIDIJogWheelAdjustmentPlaying = jogMilliseconds(playingfield->Text());
    });
    pausedfield = optionsField(QStringLiteral("pausedfield"), 0, [this] {
        Globals::MIDIJogWheelAdjustmentPaused = jogMilliseconds(pausedfield->Text());
    });
    fiet[0] = optionsLabel(QStringLiteral("fiet"), QStringLiteral("Resume after (playing) (0=Off)"), 195);
    fiet[1] = optionsLabel(QStringLiteral("fiet"), QStringLiteral("Mute After (paused) (0=Off)"), 195);
    // These two take the number as it is, in seconds and without limits, unlike the jog fields
    // above.
    fie[0] = optionsField(QStringLiteral("fie"), 0,
                          [this] { midiMod::resumeaftersecs = platform::Val(fie[0]->Text()); });
    fie[1] = optionsField(QStringLiteral("fie"), 1,
                          [this] { midiMod::resumeaftersecspaused = platform::Val(fie[1]->Text()); });
    DoneButton = New<dialogbutton>(QStringLiteral("Done"));
    DoneButton->s_name = QStringLiteral("DoneButton");
    OnClick(DoneButton, [this] { closeWithSave(); });
    // The focused field's caret blinks.
    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(200);
    // The timer's handler holds weak references and no pointer to the window, so a tick neither
    // keeps a field alive nor touches one that is gone.
    const std::array<platform::WeakRef<hookedField>, 4> fields{playingfield, pausedfield, fie[0], fie[1]};
    Timer1->SetActionHandler([fields](platform::Timer&) {
        for (const platform::WeakRef<hookedField>& weak : fields)
            if (const Ref<hookedField> field = weak.Get())
                field->Update();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

// The timer repeats until it is switched off, so it is stopped before the members are destroyed.
midioptionswin::~midioptionswin() { Timer1->SetMode(platform::TimerMode::Off); }

std::int64_t midioptionswin::jogMilliseconds(const QString& text)
{
    // Seconds become milliseconds held between 10 and 29000: "0.5" gives 500, "0" is raised to 10
    // and "60" is cut from 60000 to 29000.
    const double v = std::min(std::max(10.0, platform::Val(text) * 1000), 29000.0);
    return std::int64_t(std::trunc(v));
}

void midioptionswin::Construct(std::function<void()> writeSetup)
{
    writeSetup_ = std::move(writeSetup);
    Bar->wid = Width();
    ConstructCanvas();
    // Each text runs its field's handler, storing the value as shown.
    playingfield->Text(shown(double(Globals::MIDIJogWheelAdjustmentPlaying) / 1000));
    // Converting to double before dividing keeps the fraction: 500 ms becomes 0.5, where an
    // integer division would give 0.
    pausedfield->Text(shown(double(Globals::MIDIJogWheelAdjustmentPaused) / 1000));
    fie[0]->Text(shown(midiMod::resumeaftersecs));
    fie[1]->Text(shown(midiMod::resumeaftersecspaused));
}

bool midioptionswin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, captiontext, 16, 26, false, false);
    Main->adder(0, playingtext, 16, 58, false, false);
    Main->adder(0, playingfield, 216, 58, false, false);
    // Each later row 8 below the one before: the field at 216, its label at 16.
    std::int64_t top = 58 + playingfield->hei + 8;
    Main->adder(0, pausedfield, 216, top, false, false);
    Main->adder(0, pausedtext, 16, top, false, false);
    for (std::size_t i = 0; i < 2; ++i) {
        // The pitch is the field height plus the gap, 20 + 8, so the four rows start at 58, 86,
        // 114 and 142.
        top += pausedfield->hei + 8;
        Main->adder(0, fiet[i], 16, top, false, false);
        Main->adder(0, fie[i], 216, top, false, false);
    }
    // Measured from the right and bottom edges, leaving 16 pixels to each, so the button follows a
    // change of the window size but not of the rows.
    Main->adder(0, DoneButton, Width() - DoneButton->wid - 16, Height() - DoneButton->hei - 16, false, false);
    return false;
}

void midioptionswin::keydown(const QString& key)
{
    // Return closes; Enter does not.
    if (Globals::IsReturn(key))
        closeWithSave();
}

void midioptionswin::closeWithSave()
{
    // Stops a repeated click or Return from writing the set-up twice.
    if (IsClosed())
        return;
    const Ref<midioptionswin> keep = platform::Self(this);
    // The fields' handlers have already stored the values, so the callback finds them up to date.
    // It runs from a local copy, which stays valid if writeSetup_ is replaced meanwhile, and an
    // empty one is skipped; keep holds the window until CloseWindow has returned.
    if (const std::function<void()> write = writeSetup_)
        write();
    CloseWindow();
}
