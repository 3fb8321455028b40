/*
 * Passes what the fade editor's controls report on to their window, and keeps the sample's view
 * and timeline in step. A forwarding override takes a strong reference from its weak one, which
 * holds the window for the length of the call, and does nothing when the window is gone. The view
 * counts in samples and the timeline in seconds: UpdateTimelinee pushes length and position into
 * the timeline, and DisplayPositionChange sends a changed position back to the view.
 */
#include "ui/transitions/fadeeditor/fadewinparts.h"

#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinleds.h"
#include "ui/transitions/fadeeditor/fadewin.h"

#include <algorithm>

using platform::Ref;

namespace fadeeditorparts {

// ---- The template list ----------------------------------------------------------

void List::Change()
{
    if (const Ref<FadeWin> w = window.Get(); w && !w->closed())
        w->fadelist_Change();
}

bool List::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool, std::int64_t x,
                               std::int64_t y, std::int64_t width, std::int64_t height)
{
    rowbackground::Paint(g, row == listn(), imageModul::ListColor_Back(), x, y, width, height);
    return true;
}

bool List::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t textX,
                         std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t, std::int64_t)
{
    g->ForeColor(row == listn() ? Colormods::selectedtextcolor : Colormods::gettextcolor);
    // The row is checked against the templates, not the control's rows, because the two can differ
    // for a moment: RemoveSelected takes out the template before its row.
    if ((column == 0 || column == 1) && row >= 0 && row < MoreGlobals::fadTemListCount())
        g->DrawStrTC(MoreGlobals::fadtemlist[row]->name, 0, x + textX, y + textY);
    return true;
}

// ---- Pop-ups, buttons, the curve ---------------------------------------------------

void TypePopup::ShowMenu(std::int64_t x, std::int64_t y, const Ref<DMenu>& m)
{
    if (const Ref<FadeWin> w = window.Get(); w && !w->closed())
        w->typepopup_ShowMenu(*this, x, y, m);
}

void SampleButton::DrawOver(const Ref<GrophicsCustom>& g, std::int64_t x, std::int64_t y, bool on)
{
    if (ledHue >= 0)
        imageModul::DrawLed(g, x, y, on, ledHue, true);
}

void Curve::OffsetUpdated(double offset)
{
    if (const Ref<FadeWin> w = window.Get(); w && !w->closed())
        w->FadeCanvas_OffsetUpdated(offset);
}

// ---- The source view and its timeline ------------------------------------------------

QString SourceView::getname(std::int64_t) { return FadeWin::FreeSampleName(); }

void SourceView::ReplayPreview(bool restart)
{
    if (const Ref<FadeWin> w = window.Get())
        w->samplersource_ReplayPreview(restart);
}

void SourceView::SetTimelineWaveform()
{
    const Ref<FadeWin> w = window.Get();
    if (!w)
        return;
    if (w->samplertimeline)
        w->samplertimeline->SetWaveform(SourceWaveformData);
    // Set even without a timeline: the next Timer2_Action then redraws this view, stores the
    // controls and rebuilds the working copy.
    w->tempoupdated = true;
}

void SourceView::StartedRecording()
{
    // The view's report sets the record button, not the click, so the button follows the recording
    // itself.
    if (const Ref<FadeWin> w = window.Get(); w && w->samplermicbutton)
        w->samplermicbutton->Toggle(true);
}

void SourceView::StoppedRecording()
{
    if (const Ref<FadeWin> w = window.Get(); w && w->samplermicbutton)
        w->samplermicbutton->Toggle(false);
}

void SourceView::UpdateTimelinee()
{
    const Ref<FadeWin> w = window.Get();
    const auto rate = double(SampleRate());
    // Without a sample there is no time scale: the timeline keeps its values.
    if (!w || !w->samplertimeline || rate <= 0)
        return;
    RemixerTimeline& timeline = *w->samplertimeline;
    timeline.WindowLength = double(WavePositionToSamplePosition(wid)) / rate;
    // Never shorter than the window: a view showing 88200 samples at 44100 per second is 2 seconds
    // wide, so a 1 second sample still gets a duration of 2.
    timeline.Duration = std::max(timeline.WindowLength, double(SourceLength()) / rate);
    timeline.Position = double(ScrollPosition()) / rate;
    timeline.Draw(nullptr, false, false);
}

double Timeline::StartPosition()
{
    const Ref<SamplerSourceView> view = samplersource.Get();
    return view && view->SampleRate() > 0 ? double(view->ScrollPosition()) / double(view->SampleRate()) : 0;
}

void Timeline::DisplayPositionChange(double seconds)
{
    const Ref<SamplerSourceView> view = samplersource.Get();
    if (!view)
        return;
    // The inverse of StartPosition: 1.5 seconds at 44100 samples per second scrolls to sample
    // 66150.
    view->ScrollPosition(seconds * double(view->SampleRate()));
    view->Draw(nullptr, false, false);
}

} // namespace fadeeditorparts
