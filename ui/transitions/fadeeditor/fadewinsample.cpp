// The fade editor's transition sample section (the names of stored
// samples, recording, loading a file through the single-file chooser,
// clearing, the preview through the engine) and the editor pass that
// serves every mark of the window.
#include "ui/transitions/fadeeditor/fadewin.h"

#include "model/bridge/amo.h"
#include "model/bridge/samplerclipclass.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "platform/clock.h"
#include "platform/folderitem.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/library/singlefilebrowserwin.h"
#include "ui/sampler/samplerdatafile.h"
#include "ui/transitions/fadeeditor/fadewinparts.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

using platform::Ref;

namespace {

// The longest wait for the engine to end a paused preview; an engine that
// never reports the end (no stream running) keeps the preview to itself.
constexpr qint64 kPauseWaitMs = 2000;

} // namespace

QString FadeWin::FreeSampleName()
{
    const Ref<platform::FolderItem> folder = sampmo::dataFolder();
    for (std::int64_t n = 0;; ++n) {
        const QString name = QStringLiteral("transitionsample") + QString::number(n) + QStringLiteral(".zirw");
        const Ref<platform::FolderItem> file = folder ? folder->Child(name) : nullptr;
        if (!file || !file->Exists())
            return name;
    }
}

bool FadeWin::previewPlaying() const { return amo::isPlayingTransitionSamplePreview(); }

void FadeWin::samplersource_ReplayPreview(bool restart)
{
    tempoupdated = true;
    if (!previewPlaying())
        return;
    if (restart) {
        replaypreview = true;
        return;
    }
    amo::StopPlayingTransitionSamplePreview(true);
    QElapsedTimer waited;
    waited.start();
    while (previewPlaying() && waited.elapsed() < kPauseWaitMs) {
        platform::YieldToNextThread();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    samplerplaybutton->Toggle(false);
}

void FadeWin::samplerplaybutton_MouseDown()
{
    if (previewPlaying()) {
        amo::StopPlayingTransitionSamplePreview(false);
        return;
    }
    const Ref<SamplerClipClass> clip = samplersource->GetClip();
    if (!clip)
        return;
    const Ref<platform::MemoryBlock> data = amo::UpdateTransitionSampleData(clip->data, 1.0, 0, 0, true);
    if (!data || data->Size() == 0)
        return;
    // A new start lets the engine go of every earlier block.
    samplepreviewdata = data;
    previewreplaced.clear();
    amo::StartPlayingTransitionSamplePreview(samplepreviewdata, gainknob->value(), clip, 1.0, 1.0);
    samplerplaybutton->Toggle(true);
}

void FadeWin::samplerfilebutton_UpActionValid()
{
    if (samplersource->IsRecording)
        return;
    const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
    chooser->action = QStringLiteral("load to transition sampler");
    chooser->Construct(0);
    Hide();
    chooser->Show();
}

void FadeWin::samplermicbutton_UpActionValid()
{
    if (samplersource->IsRecording)
        samplersource->StopRecording();
    else
        samplersource->StartRecording();
}

void FadeWin::samplerxbutton_UpActionValid()
{
    // A duplicate names the same stored file as its source: the file stays
    // while another template names it.
    const QString name = samplersource->filename;
    const Ref<fadtem> edited = EditFade >= 0 && EditFade < MoreGlobals::fadTemListCount()
                                   ? MoreGlobals::fadtemlist[EditFade]
                                   : nullptr;
    const bool shared = !name.isEmpty() &&
                        std::any_of(MoreGlobals::fadtemlist.cbegin(), MoreGlobals::fadtemlist.cend(),
                                    [&](const Ref<fadtem>& t) {
                                        return t != edited && platform::TextEquals(t->SampleName, name);
                                    });
    samplersource->ClearSample(false, !shared, QString());
    tempoupdated = true;
}

void FadeWin::Timer2_Action()
{
    if (closed())
        return;
    if (samplersource->IsRecording)
        samplersource->PollRec();
    const bool playing = previewPlaying();
    samplerplaybutton->Toggle(playing);
    samplersource->PlaybackPosition(playing ? amo::TransitionSamplePreviewPosition() : -1, false, false);
    if (!playing)
        previewreplaced.clear();
    const std::int64_t now = platform::Ticks();
    if (valuetimer != 0 && now - valuetimer > 180) {
        valuetimer = 0;
        valuefield->Text(QString());
    }
    if (replaypreview) {
        replaypreview = false;
        if (previewPlaying()) {
            const Ref<SamplerClipClass> clip = samplersource->GetClip();
            if (!clip)
                return;
            const Ref<platform::MemoryBlock> data = amo::UpdateTransitionSampleData(clip->data, 1.0, 0, 0, true);
            if (data && amo::UpdateTransitionSamplePreview(data, clip->samplerate)) {
                // The engine may still be reading the block it was playing.
                previewreplaced.push_back(samplepreviewdata);
                samplepreviewdata = data;
                samplerplaybutton->Toggle(true);
            }
        }
    }
    if (updatefadeview != 0 || tempoupdated) {
        if (tempoupdated) {
            samplersource->Draw(nullptr, false, false);
            tempoupdated = false;
        }
        updatefadeview = 0;
        SaveFade(true);
        LoadFadeEdit();
    }
    if (namechanged != 0 && now - namechanged > 60) {
        namechanged = 0;
        SaveFade(true);
        LoadFadeEdit();
    }
}
