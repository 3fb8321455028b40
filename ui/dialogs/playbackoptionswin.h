// The playback options window: gain normalisation (and its mono variant),
// the trimming of a track's start and end, the thresholds for transitions
// with a gap and the finer search of the transition point. Every change is
// stored at once in playbackOptions::param and ::parambool, the
// normalisation flag or the setting "mono autogain"; "Apply" reloads the
// main decks' tracks so that they take the options too, "Done" (or Return,
// Enter) closes. One shared instance; each opening reads the options anew.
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

class playbackoptionswin : public DrawnDialog {
public:
    static constexpr int windowWidth = 750;
    static constexpr int windowHeight = 440;

    static platform::Ref<playbackoptionswin> instance();
    static bool exists();

    playbackoptionswin();

    // Builds the canvas and loads the stored options into the controls.
    void Construct();
    void Show();
    // Sets every control from the stored options; each setting stores its
    // value back, so the fractions are cut to whole thousandths.
    void load();
    // The value text of option i at the fraction w.
    static QString ValueText(int i, double w);

    bool adders() override;
    void keydown(const QString& key) override;
    void closeRequested() override { CloseWindow(); }

    platform::Ref<DWindowBar> Bar;
    std::array<platform::Ref<hookedBox>, 4> boxer;
    platform::Ref<hookedBox> monobox;
    std::array<platform::Ref<labelsc>, 10> slidcapt;
    std::array<platform::Ref<hookedSlider>, 10> slid;
    std::array<platform::Ref<labelsc>, 10> slidtext;
    platform::Ref<dialogbutton> applyb;
    platform::Ref<dialogbutton> doneb;

private:
    void boxer_ValueChanged(int i, bool value);
    void slid_ValueChanged(int i, std::int64_t value);
    // A slider row from the left edge: caption, slider, value text.
    std::int64_t addRow(int caption, int slider, std::int64_t left, std::int64_t top);
};
