// The fade editor's controls: the kit's list, fields, pop-ups, knobs,
// buttons, source view and timeline, each handing its events to the window
// that made it (FadeWin's handlers), so that the window alone decides what
// an edit does.
#pragma once

#include "platform/ref.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/knobs/knob28sc.h"
#include "ui/sampler/remixertimeline.h"
#include "ui/sampler/samplersourceview.h"
#include "ui/transitions/fadeeditor/fadedisplay.h"

#include <QString>

#include <cstdint>
#include <functional>

class FadeWin;

namespace fadeeditorparts {

// The template list: one row per template, the name read from the list at
// every paint.
class List : public plister {
public:
    void Change() override;
    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t n) override;
    bool KeyDown(const QString&) override { return false; }
    platform::WeakRef<FadeWin> window;
};

// An edit field that reports its text changes.
class Field : public editfieldsc {
public:
    Field(std::int64_t width, std::int64_t height)
    {
        wid = width;
        hei = height;
    }
    void TextChanged1() override
    {
        if (changed)
            changed(*this);
    }
    std::function<void(Field&)> changed;
};

// A curve-type pop-up ("Volume", "Lowpass Filter", "Highpass Filter"); its
// menu is shown by the window on the host canvas.
class TypePopup : public Popupsc {
public:
    explicit TypePopup(QString menuName) : menu(std::move(menuName))
    {
        wid = 147;
        hei = 22;
    }
    void ShowMenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& m) override;
    const QString menu;
    platform::WeakRef<FadeWin> window;
};

// A 28-pixel knob: its turns, programmed changes and reset value go to the
// window's handlers.
class Knob : public knob28sc {
public:
    Knob()
    {
        wid = 28;
        hei = 28;
        PreferredStep = 0.01;
    }
    void PhysicalChange(double x) override
    {
        if (physical)
            physical(x);
    }
    void Action(double x) override
    {
        if (action)
            action(x);
    }
    double ResetValue() override { return resetTo; }
    std::function<void(double)> physical;
    std::function<void(double)> action;
    double resetTo = 0;
};

// A member of the intermediate-point knob sets: index 0 edits the fade-out
// curve, 1 the fade-in curve.
class PointKnob : public Knob {
public:
    explicit PointKnob(std::int64_t member) : index(member) {}
    const std::int64_t index;
};

// A button of the sample section: it acts on the press or on a completed
// click, and the record and play buttons carry an LED of their hue.
class SampleButton : public genbutsc {
public:
    SampleButton(const QString& icon, std::int64_t width, bool left, bool right)
    {
        ikoni = icon;
        wid = width;
        hei = 22;
        LeftSide = left;
        RightSide = right;
    }
    void MouseDown(std::int64_t, std::int64_t) override
    {
        if (down)
            down();
    }
    void UpActionValid() override
    {
        if (up)
            up();
    }
    void Open() override
    {
        if (ledHue >= 0)
            overlw = 9;
    }
    void DrawOver(const platform::Ref<GrophicsCustom>& g, std::int64_t x, std::int64_t y, bool on) override;
    std::function<void()> down;
    std::function<void()> up;
    // -1: no LED.
    double ledHue = -1;
};

// The fade curve display, reporting a dragged sample offset.
class Curve : public FadeDisplay {
public:
    void OffsetUpdated(double offset) override;
    platform::WeakRef<FadeWin> window;
};

// The sample's source view: samples are stored as "transitionsample" + N,
// and its changes reach the window's marks and record button.
class SourceView : public SamplerSourceView {
public:
    QString getname(std::int64_t) override;
    void ReplayPreview(bool restart) override;
    void SetTimelineWaveform() override;
    void StartedRecording() override;
    void StoppedRecording() override;
    void UpdateTimelinee() override;
    platform::WeakRef<FadeWin> window;
};

// The timeline under the source view, scrolling it.
class Timeline : public RemixerTimeline {
public:
    double StartPosition() override;
    void DisplayPositionChange(double seconds) override;
    void Positionchanged(double seconds) override { DisplayPositionChange(seconds); }
};

} // namespace fadeeditorparts
