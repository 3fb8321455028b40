// The sampler editor panel's construction, layout and control events.
#include "ui/sampler/samplereditorsc.h"

#include "platform/exceptions.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/controls/genbutra.h"
#include "ui/controls/joinedrow.h"
#include "ui/sampler/samplereditorviews.h"

#include <QPoint>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Builds the sampler editor panel, lays it out and turns control events into calls on the source
// view. Construct makes the player, the two views and the buttons, then runs the container's
// Construct, which leads to adders for the knobs and the positions. The buttons must exist by
// then, because adders reads their widths. interfacEvents recognises knobs by name and buttons by
// identity; fades, loop and play mode are read from and written to the source view, with no copy
// kept here.
Ref<knob28RA> makeKnob(const char* name)
{
    auto knob = New<knob28RA>();
    knob->Constructor();
    knob->s_name = QString::fromLatin1(name);
    knob->wid = 28;
    knob->hei = 28;
    return knob;
}

} // namespace

void samplereditorsc::Construct()
{
    AcceptRepeatMouseDrag = true;
    wid = 1024;
    hei = 154;
    s_AcceptDragAndDrop = true;

    auto player = New<samplerpreviewplayerppla>();
    samplerpreviewplayer = player;
    player->indd = 4;
    player->Construct(QString(), 0);

    // The local keeps the concrete editor type while the member holds the base type.
    auto source = New<samplersourceviewmaw>();
    source->Constructor();
    source->s_name = QStringLiteral("samplersourceview");
    source->wid = 1024;
    source->hei = 80;
    samplersource = source;

    auto timeline = New<samplertimelinemaw>();
    timeline->Constructor();
    timeline->wid = 1014;
    timeline->hei = 27;
    timeline->s_name = QStringLiteral("samplertimeline");
    samplertimeline = timeline;
    // The views refer to each other, so they can be linked only once both exist.
    source->samplertimeline = timeline;
    timeline->samplersource = source;

    // The third field is the width. The first two flags follow the groups formed in adders: true,
    // false for the leftmost button, false, false for a middle one, false, true for the rightmost,
    // and true, true for a button standing alone. Moving a button into or out of a group means
    // changing its flags and those of its neighbours.
    samplerzoominbutton = joinedrow::segment({"samplerzoominbutton", "dzoominicon", 31, true, false, false, 0, 0});
    samplerzoomoutbutton = joinedrow::segment({"samplerzoomoutbutton", "dzoomouticon", 31, false, true, false, 0, 0});
    samplerxbutton = joinedrow::segment({"samplerxbutton", "dsamplerxicon", 44, true, false, false, 0, 0});
    samplerfilebutton = joinedrow::segment({"samplerfilebutton", "dsamplerfoldericon", 44, false, false, false, 0, 0});
    samplermicbutton = joinedrow::segment({"samplermicbutton", "dsamplermicicon", 44, false, true, false, 0, 0});
    samplerloopbutton = joinedrow::segment({"samplerloopbutton", "sampler_loopicon", 44, true, true, true, 0.33, 0});
    samplerfileplaybutton = joinedrow::segment({"samplerfileplaybutton", "sampler_fileicon", 60, true, false, true, 0.33, 0});
    samplerplaybutton = joinedrow::segment({"samplerplaybutton", "dsamplerheadphoneplayicon", 44, false, true, true, 0.33, 0});
    samplerejectbutton = joinedrow::segment({"samplerejectbutton", "sampler_ejecticon", 60, true, true, false, 0, 0});
    samplerpastebutton = joinedrow::segment({"samplerpastebutton", "sampler_pasteicon", 60, true, true, false, 0, 0});
    samplercopybutton = joinedrow::segment({"samplercopybutton", "sampler_copyicon", 60, true, true, false, 0, 0});

    // Must stay last: adders dereferences the source view and several buttons made above.
    scContainer::Construct();
}

bool samplereditorsc::adders()
{
    // The knobs are created here and not in Construct, so their members stay null until adders has
    // run. The names are the keys interfacEvents looks up.
    fadein = makeKnob("fade in");
    fadeout = makeKnob("fade out");
    loopfade = makeKnob("loop fade");
    // The play button starts where the file play button ends: with a width of 60 it runs from 440
    // to 484, and eject follows at 500.
    const std::int64_t fileplayWidth = samplerfileplaybutton->wid;
    // Aligns the right edge of the paste button with that of the source view. Copy is placed to
    // its left with a gap of 5, so at a width of 60 it starts 65 before paste.
    const std::int64_t pasteLeft = 5 + samplersource->wid - samplerpastebutton->wid;
    // Buttons of a joined group touch: zoom out stands at 5 + 31 = 36, the file button at 83 + 44
    // = 127 and the microphone at 127 + 44 = 171. A width changed in Construct has to be carried
    // over to these fixed positions.
    const std::pair<Ref<sc>, QPoint> placed[] = {
        {fadein, {639, 121}},
        {fadeout, {733, 121}},
        {loopfade, {342, 121}},
        {samplersource, {5, 3}},
        {samplertimeline, {5, 87}},
        {samplerzoominbutton, {5, 125}},
        {samplerzoomoutbutton, {36, 125}},
        {samplerxbutton, {83, 125}},
        {samplerfilebutton, {127, 125}},
        {samplermicbutton, {171, 125}},
        {samplerloopbutton, {227, 125}},
        {samplerfileplaybutton, {380, 125}},
        {samplerplaybutton, {int(380 + fileplayWidth), 125}},
        {samplerejectbutton, {int(440 + fileplayWidth), 125}},
        {samplerpastebutton, {int(pasteLeft), 125}},
        {samplercopybutton, {int(pasteLeft - samplercopybutton->wid - 5), 125}},
    };
    for (const auto& [control, at] : placed)
        adder(0, control, at.x(), at.y(), false);
    // The lists name the buttons from left to right, in the order they are placed.
    originals_buttongroups.push_back(joinedrow::row({samplerzoominbutton, samplerzoomoutbutton}));
    originals_buttongroups.push_back(joinedrow::row({samplerxbutton, samplerfilebutton, samplermicbutton}));
    originals_buttongroups.push_back(joinedrow::row({samplerfileplaybutton, samplerplaybutton}));
    return false;
}

Variant samplereditorsc::interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                                        const Ref<sc>& control, bool, bool)
{
    SamplerSourceView& source = platform::need(samplersource, "samplersource");
    // The knobs, by name: the clip's fades and loop fade, 0 to 1.
    struct KnobBinding {
        const char* name;
        // Getter and setter share one name; the pointer types here select the right overload for
        // each column of the table.
        double (SamplerSourceView::*get)() const;
        void (SamplerSourceView::*set)(double);
    };
    static const KnobBinding knobs[] = {
        {"fade in", &SamplerSourceView::FadeIn, &SamplerSourceView::FadeIn},
        {"fade out", &SamplerSourceView::FadeOut, &SamplerSourceView::FadeOut},
        {"loop fade", &SamplerSourceView::LoopFade, &SamplerSourceView::LoopFade},
    };
    for (const KnobBinding& knob : knobs) {
        // A knob whose name is missing from the table falls through to the button tests, matches
        // none and has no effect.
        if (name.compare(QLatin1String(knob.name), Qt::CaseInsensitive) != 0)
            continue;
        if (code == 0)
            return Variant((source.*knob.get)());
        if (code == 2)
            (source.*knob.set)(value.DoubleValue());
        return {};
    }

    const sc* from = control.get();
    if (!from)
        return {};
    // Handled ahead of the other buttons because it responds to both codes: a right click opens
    // the source menu on 8, any other click opens the chooser on 6.
    if (from == samplerfilebutton.get()) {
        // While the source is busy the answer is 0 for any code, not an empty Variant, and neither
        // the menu nor the chooser opens.
        if (source.IsBusy())
            return Variant(std::int64_t(0));
        const bool right = control->RightClick();
        if (code == 8 && right)
            showSourceMenu();
        else if (code == 6 && !right)
            chooseFile();
        return {};
    }
    if (code == 8) {
        if (from == samplerzoominbutton.get()) {
            source.ZoomIn();
        } else if (from == samplerzoomoutbutton.get()) {
            source.ZoomOut();
        } else if (from == samplerloopbutton.get()) {
            source.IsLoop(!source.IsLoop());
            // The button takes its state from the source view after the change, so the two agree
            // even if the view did not accept it.
            samplerloopbutton->Toggle(source.IsLoop());
        } else if (from == samplerfileplaybutton.get()) {
            // Switches the mode that play reads on its next press; nothing is started or stopped
            // by this call itself.
            source.FilePlay(!source.FilePlay());
        } else if (from == samplerplaybutton.get()) {
            play(control->RightClick());
        }
    } else if (code == 6) {
        if (from == samplerxbutton.get()) {
            source.ClearSample(false, true, QString());
            source.UpdateTimeline();
        } else if (from == samplermicbutton.get()) {
            if (source.IsBusy())
                source.StopRecording();
            else
                source.StartRecording();
        } else if (from == samplerejectbutton.get()) {
            source.Eject();
        } else if (from == samplerpastebutton.get()) {
            source.Paste();
        } else if (from == samplercopybutton.get()) {
            source.Copy();
        }
    }
    return {};
}
