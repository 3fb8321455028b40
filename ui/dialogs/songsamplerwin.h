// The song-sampler window: whether each song plays only about a chosen
// length, whether a song cut short comes back later as the playlist's last
// item, and whether songs start at a chosen time. It shows the mix module's
// settings, the length and start time kept within 10 ... 600 and 0 ... 600
// seconds; Done (or Return or Enter) writes them back and posts
// "songsampler done" to the main window. There is no cancel. One shared
// instance.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

#include <array>
#include <cstdint>

class DWindowBar;
class dialogbutton;
class hookedBox;
class hookedSlider;
class labelsc;

class SongSamplerWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 450;
    static constexpr int windowHeight = 260;

    static platform::Ref<SongSamplerWin> instance();
    static bool exists();

    SongSamplerWin();

    // Builds the canvas and sets the controls from the settings.
    void Construct();
    void Show();
    // Writes the flags, length and start time, posts "songsampler done"
    // and closes.
    void doner();
    // "45 secs", "1 mins 30 secs", "2 mins".
    static QString ValueText(std::int64_t seconds);

    bool adders() override;
    void keydown(const QString& key) override;
    // There is no cancel: a close by the platform only closes.
    void closeRequested() override { CloseWindow(); }

    platform::Ref<DWindowBar> Bar;
    // Flag 2 is made, set and read back but never placed.
    std::array<platform::Ref<hookedBox>, 4> Samplebox;
    platform::Ref<hookedSlider> SampleSlider;
    platform::Ref<labelsc> SamplerText;
    platform::Ref<hookedSlider> SamplestartSlider;
    platform::Ref<labelsc> SamplerstartText;
    platform::Ref<dialogbutton> DoneButton;
};
