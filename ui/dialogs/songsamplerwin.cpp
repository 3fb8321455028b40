/*
 * Builds its check boxes, sliders and labels in the constructor, loads them from static fields of
 * amixModule in Construct and stores them back there in doner. Until doner runs, the module keeps
 * its old settings, since moving a control changes only the window. Callbacks set in the
 * constructor keep each label in step with its slider and switch the length slider on and off with
 * the first box. Both static accessors go through one holder, so callers share the same window.
 */
#include "ui/dialogs/songsamplerwin.h"

#include "base/dialogs/actioncontainer.h"
#include "base/dialogs/dialogwindows.h"
#include "input/keytests.h"
#include "model/transitions/amixmodule.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<SongSamplerWin>& sharedSongSamplerWin()
{
    static SharedDialog<SongSamplerWin> holder;
    return holder;
}

// Lower bound of the length slider only; the start-time slider begins at 0, and both end at
// longestTime.
constexpr std::int64_t shortestLength = 10;
constexpr std::int64_t longestTime = 600;

Ref<labelsc> samplerValueText(const QString& name)
{
    auto made = New<labelsc>();
    made->s_name = name;
    made->TextValue = QStringLiteral("20 secs");
    made->wid = 268;
    made->hei = 22;
    made->TextSize = 10;
    made->UseSystemFont = true;
    made->bold2nd = true;
    made->IconColorb = true;
    return made;
}

} // namespace

Ref<SongSamplerWin> SongSamplerWin::instance() { return sharedSongSamplerWin().instance(); }

bool SongSamplerWin::exists() { return sharedSongSamplerWin().exists(); }

SongSamplerWin::SongSamplerWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("Song Sampler"));
    // The position in this list ties a caption to its width, to Samplebox[i] and, in Construct and
    // doner, to amixModule::sSampleMode[i]. Reordering it alone would put a caption on another
    // setting.
    static const char* const captions[4] = {
        "Limit Song Playing Times to About",
        "Continue Later From The Fade Position (Add As Last Item to Playlist)",
        "Use next text track as end of list instead",
        "Set Song Starting Times To",
    };
    static constexpr std::int64_t widths[4] = {268, 440, 370, 268};
    for (int i = 0; i < 4; ++i) {
        auto box = New<hookedBox>();
        box->s_name = QStringLiteral("Samplebox");
        box->index = i;
        box->Text = QLatin1String(captions[i]);
        box->wid = widths[i];
        box->hei = 22;
        box->AcceptMouseActionsWhileOnMenu = true;
        Samplebox[std::size_t(i)] = box;
    }
    // Only the first box governs other controls: the length slider and its
    // text are usable while it is checked.
    Samplebox[0]->changed = [this](bool on) {
        // The slider and label are made further down; this works because the callback looks the
        // fields up when it runs, so no box may change before the constructor has filled them.
        SampleSlider->s_disabled(!on);
        SamplerText->s_disabled(!on);
        // The enabled states change in any case, but a redraw is asked for only once the canvas is
        // constructed.
        if (Main->Constructed)
            Main->DrawAll(nullptr, false, 0);
    };
    const auto slider = [](const QString& name, std::int64_t minimum) {
        auto made = New<hookedSlider>();
        made->s_name = name;
        made->wid = 350;
        made->hei = 20;
        made->MinValue = minimum;
        made->MaxValue = longestTime;
        return made;
    };
    SampleSlider = slider(QStringLiteral("SampleSlider"), shortestLength);
    SamplerText = samplerValueText(QStringLiteral("SamplerText"));
    SampleSlider->changed = [this](std::int64_t v) { SamplerText->Text(ValueText(v)); };
    SamplestartSlider = slider(QStringLiteral("SamplestartSlider"), 0);
    SamplerstartText = samplerValueText(QStringLiteral("SamplerstartText"));
    SamplestartSlider->changed = [this](std::int64_t v) { SamplerstartText->Text(ValueText(v)); };
    DoneButton = New<dialogbutton>(QStringLiteral("Done"));
    DoneButton->s_name = QStringLiteral("DoneButton");
    DoneButton->wid = 110;
    OnClick(DoneButton, [this] { doner(); });
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
}

// Testing m first makes 0 read "0 secs" rather than "0 mins". For 135, m is 2 and s is 135 - 120 =
// 15, giving "2 mins 15 secs"; 600 leaves s at 0 and gives "10 mins".
QString SongSamplerWin::ValueText(std::int64_t seconds)
{
    const std::int64_t m = seconds / 60;
    const std::int64_t s = seconds - 60 * m;
    if (m == 0)
        return QStringLiteral("%1 secs").arg(s);
    if (s == 0)
        return QStringLiteral("%1 mins").arg(m);
    return QStringLiteral("%1 mins %2 secs").arg(m).arg(s);
}

void SongSamplerWin::Construct()
{
    Bar->wid = Width();
    ConstructCanvas();
    // Values stored out of range show, and are written back, clamped.
    SampleSlider->Value(std::clamp<std::int64_t>(amixModule::SongSamplerLength, shortestLength, longestTime));
    // The module keeps a double, the slider whole seconds: after clamping, the fraction is cut
    // off, so 12.7 becomes 12.
    SamplestartSlider->Value(
        std::int64_t(std::clamp(amixModule::SongSamplerstarttime, 0.0, double(longestTime))));
    // Only a stored 1 checks a box. Another number shows as unchecked and becomes 0 when doner
    // writes the flags.
    for (std::size_t i = 0; i < Samplebox.size(); ++i)
        Samplebox[i]->Value(amixModule::sSampleMode[i] == 1);
    Main->DrawAll(nullptr, false, 0);
}

void SongSamplerWin::Show() { ShowModeless(); }

bool SongSamplerWin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, Samplebox[0], 16, 32, false, false);
    Main->adder(0, SampleSlider, 16, 60, false, false);
    Main->adder(0, SamplerText, 16, 84, false, false);
    Main->adder(0, Samplebox[1], 16, 108, false, false);
    // From here each top builds on the height left by the adder call just before, so adder_lasthei
    // must be read before the next control is placed. A height of 22 gives 108 + 22 + 12 = 142 for
    // this box.
    std::int64_t top = 108 + Main->adder_lasthei + 12;
    Main->adder(0, Samplebox[3], 16, top, false, false);
    top += Main->adder_lasthei + 7;
    Main->adder(0, SamplestartSlider, 16, top, false, false);
    top += Main->adder_lasthei + 7;
    Main->adder(0, SamplerstartText, 16, top, false, false);
    Main->adder(0, DoneButton, Width() - DoneButton->wid - 16, Height() - DoneButton->hei - 16, false, false);
    return false;
}

void SongSamplerWin::keydown(const QString& key)
{
    if (Globals::IsEnterOrReturn(key))
        doner();
}

void SongSamplerWin::doner()
{
    // The button and the keyboard both lead here; a call after closing must not write the settings
    // and post the action a second time.
    if (IsClosed())
        return;
    // Holds a reference until the method returns, because closing may release the last other one.
    const Ref<SongSamplerWin> keep = platform::Self(this);
    for (std::size_t i = 0; i < Samplebox.size(); ++i)
        amixModule::sSampleMode[i] = Samplebox[i]->Value() ? 1 : 0;
    // Length and start time are stored whether or not their boxes are checked, so a switched-off
    // setting keeps its value.
    amixModule::SongSamplerLength = SampleSlider->Value();
    amixModule::SongSamplerstarttime = double(SamplestartSlider->Value());
    // Posted after the settings are written, so whoever handles the action finds the new values.
    Windows().PostAction(ActionContainer(QStringLiteral("songsampler done")));
    CloseWindow();
}
