/*
 * Builds a dialog whose controls write straight into the stored playback options. The constructor
 * makes the controls and ties each to its callback by an index, Construct has them placed by
 * adders, and load then fills them. A slider's move goes through slid_ValueChanged to its value
 * text and playbackOptions::param, a switch through boxer_ValueChanged to its sliders and
 * playbackOptions::parambool. The index therefore has to mean the same thing in the control
 * arrays, the option arrays, groups and ValueText.
 */
#include "ui/dialogs/playbackoptionswin.h"

#include "base/settings/prefs.h"
#include "input/keytests.h"
#include "model/bridge/amo.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/format.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windows/dwindowbar.h"

#include <utility>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<playbackoptionswin>& sharedPlaybackOptionsWin()
{
    // Made at the first call and kept until the program ends, so that instance and exists ask the
    // same holder.
    static SharedDialog<playbackoptionswin> holder;
    return holder;
}

const QString monoAutogain = QStringLiteral("mono autogain");

// The sliders each switch enables.
constexpr std::array<std::array<int, 3>, 4> groups{{{0, 1, -1}, {2, 3, 9}, {4, 5, 8}, {6, 7, -1}}};

Ref<labelsc> optionLabel(const QString& name, const QString& text, std::int64_t width, bool bold)
{
    auto made = New<labelsc>();
    made->s_name = name;
    made->TextValue = text;
    made->wid = width;
    made->hei = 20;
    made->TextSize = 11;
    made->UseSystemFont = true;
    made->bold2nd = bold;
    made->IconColorb = true;
    return made;
}

Ref<hookedBox> optionBox(const QString& name, const QString& caption, std::int64_t width)
{
    auto made = New<hookedBox>();
    made->s_name = name;
    made->Text = caption;
    made->wid = width;
    made->hei = 20;
    return made;
}

} // namespace

Ref<playbackoptionswin> playbackoptionswin::instance() { return sharedPlaybackOptionsWin().instance(); }

bool playbackoptionswin::exists() { return sharedPlaybackOptionsWin().exists(); }

playbackoptionswin::playbackoptionswin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    Main->accepttabs = true;
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    static const char* const boxCaptions[4] = {"Normalize Gain", "Trim Start", "Trim End",
                                               "Better Transition Point Search"};
    static constexpr std::int64_t boxWidths[4] = {122, 170, 170, 240};
    for (int i = 0; i < 4; ++i) {
        boxer[std::size_t(i)] = optionBox(QStringLiteral("boxer"), QLatin1String(boxCaptions[i]), boxWidths[i]);
        boxer[std::size_t(i)]->index = i;
        // i is captured by value because the loop variable is gone by the time the box changes.
        boxer[std::size_t(i)]->changed = [this, i](bool value) { boxer_ValueChanged(i, value); };
    }
    monobox = optionBox(QStringLiteral("monobox"), QStringLiteral("Mono Normalize"), 170);
    // This switch has no place in parambool and governs no slider, so it writes its setting
    // directly as 1 or 0.
    monobox->changed = [](bool value) { Globals::Prefs->SetInt(monoAutogain, value ? 1 : 0); };
    static const char* const captions[10] = {"Peak/Average",
                                             "File/Normalized",
                                             "Num Samples",
                                             "Threshold",
                                             "Num Samples",
                                             "Threshold",
                                             "Size",
                                             "Range",
                                             "Transition With Gap End Threshold",
                                             "Transition With Gap Start Threshold"};
    static constexpr std::int64_t captionWidths[10] = {107, 107, 100, 100, 100, 100, 100, 100, 220, 203};
    for (int i = 0; i < 10; ++i) {
        const auto at = std::size_t(i);
        // The captions are numbered apart from the sliders: in two of the groups adders sets
        // caption 3 beside slider 2 and caption 2 beside slider 3, for example. Only the value
        // text always belongs to the slider of the same index.
        slidcapt[at] = optionLabel(QStringLiteral("slidcapt"), QLatin1String(captions[i]), captionWidths[i], false);
        auto slider = New<hookedSlider>();
        slider->s_name = QStringLiteral("slid");
        slider->index = i;
        slider->wid = 230;
        slider->hei = 16;
        slider->MinValue = 0;
        // The range of 1000 steps must agree with the division in slid_ValueChanged and the
        // multiplication in load.
        slider->MaxValue = 1000;
        slider->changed = [this, i](std::int64_t value) { slid_ValueChanged(i, value); };
        slid[at] = slider;
        slidtext[at] = optionLabel(QStringLiteral("slidtext"), QString(), 100, true);
    }
    applyb = New<dialogbutton>(QStringLiteral("Apply"));
    applyb->s_name = QStringLiteral("applyb");
    applyb->wid = 113;
    applyb->hei = 20;
    OnClick(applyb, [] { amo::refreshloadedsongs(); });
    doneb = New<dialogbutton>(QStringLiteral("Done"));
    doneb->s_name = QStringLiteral("doneb");
    doneb->wid = 109;
    doneb->hei = 20;
    OnClick(doneb, [this] { CloseWindow(); });
}

// Turns the fraction into the unit of its option: slider 0 runs from 1 to 10000 samples, 3 and 5
// from 80 to 5000 samples, 6 and 7 from 0.1 to 5 seconds. Slider 3 at 0.25 gives 80 + 1230 = 1310
// samples. The rest show the fraction as a percentage.
QString playbackoptionswin::ValueText(int i, double w)
{
    switch (i) {
    case 0:
        return platform::Format(1 + 9999 * w, QStringLiteral("#")) + QStringLiteral(" samples");
    case 3:
    case 5:
        return platform::Format(80 + 4920 * w, QStringLiteral("#")) + QStringLiteral(" samples");
    case 6:
    case 7:
        return platform::Format(0.1 + 4.9 * w, QStringLiteral("#.#")) + QStringLiteral(" sec");
    default:
        return platform::Format(w, QStringLiteral("#.#%"));
    }
}

void playbackoptionswin::slid_ValueChanged(int i, std::int64_t value)
{
    // A slider position of 250 is stored as 0.25; the unit exists only in the text.
    const double w = double(value) / 1000;
    slidtext[std::size_t(i)]->Text(ValueText(i, w));
    playbackOptions::param[std::size_t(i)] = w;
}

void playbackoptionswin::boxer_ValueChanged(int i, bool value)
{
    // A group with two sliders is filled up with -1, which must not be used as an index. Switch 1
    // governs sliders 2, 3 and 9, the last of which stands in the right column.
    for (const int slider : groups[std::size_t(i)])
        if (slider >= 0)
            slid[std::size_t(slider)]->scdisabled(!value);
    playbackOptions::parambool[std::size_t(i)] = value;
    if (i == 0)
        Globals::SetIsNormalize(false, value);
}

void playbackoptionswin::Construct()
{
    // The bar takes the window's width before the canvas is built, because adders places it as it
    // is.
    Bar->wid = Width();
    ConstructCanvas();
    load();
}

void playbackoptionswin::Show() { ShowModeless(); }

void playbackoptionswin::load()
{
    for (std::size_t i = 0; i < slid.size(); ++i)
        slid[i]->Value(std::int64_t(playbackOptions::param[i] * 1000));
    for (std::size_t i = 0; i < boxer.size(); ++i)
        boxer[i]->Value(playbackOptions::parambool[i]);
    // Only a stored 1 ticks the box; a missing setting or another number leaves it off.
    monobox->Value(Globals::Prefs->Int(monoAutogain, 0) == 1);
    boxer[0]->Value(Globals::IsNormalize());
}

// Returns the bottom edge of the row, from which the caller works out the next one. Caption and
// slider come as separate indices because their numbering differs.
std::int64_t playbackoptionswin::addRow(int caption, int slider, std::int64_t left, std::int64_t top)
{
    Main->adder(0, slidcapt[std::size_t(caption)], left, top, false, false);
    // adder_lastwid describes the control added last, so each left edge has to be worked out
    // before the next adder call. With left 10 and a caption 107 wide, the slider starts at 122
    // and its text at 122 + 230 + 5 = 357.
    const std::int64_t sliderLeft = left + Main->adder_lastwid + 5;
    Main->adder(0, slid[std::size_t(slider)], sliderLeft, top, false, false);
    Main->adder(0, slidtext[std::size_t(slider)], sliderLeft + Main->adder_lastwid + 5, top, false, false);
    return top + Main->adder_lasthei;
}

bool playbackoptionswin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    // The bar is 16 high, so the first switch stands at 26, with monobox beside it at 10 + 122 + 2
    // = 134.
    std::int64_t top = Main->adder_lasthei + 10;
    Main->adder(0, boxer[0], 10, top, false, false);
    Main->adder(0, monobox, 10 + boxer[0]->wid + 2, top, false, false);
    std::int64_t bottom = top + Main->adder_lasthei;
    // Each switch with the rows it governs; a switch stands 15 below the
    // row before it, a row 5 below.
    constexpr std::array<std::array<int, 4>, 4> rows{{{0, 0, 1, 1}, {3, 2, 2, 3}, {5, 4, 4, 5}, {7, 6, 6, 7}}};
    // Keeps the top of each switch for the right column, which is laid out only after the loop has
    // found them all.
    std::array<std::int64_t, 4> boxTops{top, 0, 0, 0};
    for (std::size_t group = 0; group < rows.size(); ++group) {
        // The first switch is already placed, together with monobox. The second follows two rows
        // of 20: they end at 71 and 96, so it stands at 96 + 15 = 111.
        if (group > 0) {
            top = bottom + 15;
            boxTops[group] = top;
            Main->adder(0, boxer[group], 10, top, false, false);
            bottom = top + Main->adder_lasthei;
        }
        for (std::size_t row = 0; row < 2; ++row) {
            top = bottom + 5;
            // Each entry of rows holds two pairs of caption and slider: {3, 2, 2, 3} puts caption
            // 3 with slider 2, then caption 2 with slider 3.
            bottom = addRow(rows[group][2 * row], rows[group][2 * row + 1], 10, top);
        }
    }
    // The gap thresholds stand in a right column beside their switches.
    for (const auto& [caption, boxTop] : {std::pair{9, boxTops[1]}, std::pair{8, boxTops[2]}}) {
        // The widest rows at the left end at 357 + 100 = 457, so this column has only 3 to spare.
        // Caption 9 stands at 111 beside switch 1, and its slider at 111 + 20 + 5 = 136.
        Main->adder(0, slidcapt[std::size_t(caption)], 460, boxTop, false, false);
        const std::int64_t sliderTop = boxTop + Main->adder_lasthei + 5;
        Main->adder(0, slid[std::size_t(caption)], 460, sliderTop, false, false);
        Main->adder(0, slidtext[std::size_t(caption)], 460 + Main->adder_lastwid + 5, sliderTop, false, false);
    }
    // Both buttons are placed from the bottom edge, at 440 - 20 - 10 = 410, well below the last
    // row, which ends at 351.
    Main->adder(0, doneb, Width() - doneb->wid - 10, Height() - doneb->hei - 10, false, false);
    Main->adder(0, applyb, 10, Height() - applyb->hei - 10, false, false);
    return false;
}

void playbackoptionswin::keydown(const QString& key)
{
    if (Globals::IsEnterOrReturn(key))
        CloseWindow();
}
