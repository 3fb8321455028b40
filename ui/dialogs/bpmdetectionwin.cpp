/*
 * Runs a batch tempo analysis behind a small progress window and writes the results into the
 * queued songs. The constructor builds everything, Construct links the child objects back to the
 * window and opens the canvas for drawing, Additem fills the queue and Start hands it to the
 * engine. From then on a timer polls for finished results until the queue is done or Cancel drops
 * the batch. A null handlex means no batch is running, and result numbers are positions in items,
 * so the queue must not be reordered after Start.
 */
#include "ui/dialogs/bpmdetectionwin.h"

#include "app/appobject.h"
#include "base/common/numbertext.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "platform/clock.h"
#include "platform/guard.h"
#include "platform/softlib.h"
#include "platform/timer.h"
#include "model/tempomodes/bpmlib.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/windows/windowm.h"
#include "app/library/import/itunesscripts/dtthread.h"
#include "app/library/import/itunesscripts/itunesbpmscript.h"
#include "model/library/searches.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"
#include "vorta.h"

using platform::New;
using platform::Ref;

namespace {

constexpr int windowWidth = 302;
constexpr int windowHeight = 201;
constexpr int pollPeriod = 1400; // ms
// A result count past this has the song database saved.
constexpr std::int64_t resultsPerSave = 49;

// The window frame: its close request goes to the window object.
class bpmFrame : public windowm {
public:
    bool cancelClose(bool quitting) override
    {
        if (const Ref<BPMDetectionWin> window = owner.Get())
            return window->Event_cancelClose(quitting);
        // With the window object gone there is nothing left to stop, so the close is not refused.
        return false;
    }
    // Weak, since the window owns this frame; a strong link back would keep both alive for good.
    platform::WeakRef<BPMDetectionWin> owner;
};

// The canvas: its controls come from the window's Main_adders.
class bpmCanvas : public pgui {
public:
    bool adders() override
    {
        if (const Ref<BPMDetectionWin> window = owner.Get())
            return window->Main_adders();
        return false;
    }
    platform::WeakRef<BPMDetectionWin> owner;
};

class cancelButton : public genbutsc {
public:
    void UpActionValid() override
    {
        if (const Ref<BPMDetectionWin> window = owner.Get())
            window->cancelbutton_UpActionValid();
    }
    platform::WeakRef<BPMDetectionWin> owner;
};

Ref<labelsc> label(const QString& name, const QString& text)
{
    auto l = New<labelsc>();
    l->s_name = name;
    l->wid = 268;
    l->hei = 20;
    l->TextSize = 12;
    l->UseSystemFont = true;
    l->DefaultColor = true;
    l->TextValue = text;
    return l;
}

} // namespace

BPMDetectionWin::BPMDetectionWin()
{
    auto frame = std::make_unique<bpmFrame>();
    frame->setWindowTitle(QStringLiteral("Zembrio"));
    frame->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    frame->setFixedSize(windowWidth, windowHeight);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(0x18, 0x18, 0x18));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    win = std::move(frame);

    auto canvas = New<bpmCanvas>();
    Main = canvas;
    // Both locks hold until Construct, because the canvas can't place its controls before its
    // owner is set.
    Main->LockDrawing = true;
    Main->LockDrawingSecond = true;
    Main->canvas()->setParent(win.get());
    Main->canvas()->move(0, 0);
    Main->canvas()->resize(windowWidth, windowHeight);
    // The canvas shows the window's background colour behind the controls.
    const Ref<Pocture> back = Globals::DNewPocture(windowWidth, windowHeight);
    back->Grophics()->ForeColor(platform::Color{0x18, 0x18, 0x18});
    back->Grophics()->FillRect(0, 0, windowWidth, windowHeight);
    Main->bd = back;
    Main->backgroundPocture = back;

    songtext1 = label(QStringLiteral("songtext1"), QStringLiteral("Detecting BPMs..."));
    songtext = label(QStringLiteral("songtext"), QString());
    resulttext = label(QStringLiteral("resulttext"), QString());
    ProgressBar1 = New<dtProgressBarsc>();
    ProgressBar1->s_name = QStringLiteral("ProgressBar1");
    ProgressBar1->wid = 268;
    ProgressBar1->hei = 18;
    auto button = New<cancelButton>();
    button->s_name = QStringLiteral("cancelbutton");
    button->Labeli = QStringLiteral("Cancel");
    button->wid = 106;
    button->hei = 22;
    cancelbutton = button;

    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(pollPeriod);
    // The handler captures a bare pointer to the window, so the timer must be off before the
    // window is torn down. Polls before Start return at once on the null handlex.
    Timer1->SetActionHandler([this](platform::Timer&) { Timer1_Action(); });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

BPMDetectionWin::~BPMDetectionWin()
{
    // The timer stops first so that no poll can run on a window half destroyed.
    Timer1->SetMode(platform::TimerMode::Off);
    Cancel();
    // Cancel returns early when no batch runs, so the canvas is released here as well; a second
    // release does nothing.
    releaseCanvas();
    // Readers never handed to a batch (closed before Start) are still the
    // window's: it frees them.
    platform::Guard([&] {
        for (convs* reader : pconv)
            if (reader != nullptr)
                VORTA(conv_delete)(reader);
    });
    // The canvas widget is a child of the frame, and Qt deletes children with their parent. Main
    // therefore lets go before the frame is destroyed.
    Main = nullptr;
    win.reset();
}

void BPMDetectionWin::Construct()
{
    // The owners must be set before Main->Construct(): without one, bpmCanvas::adders returns
    // false and places no controls.
    static_cast<bpmCanvas*>(Main.get())->owner = platform::Self(this);
    static_cast<bpmFrame*>(win.get())->owner = platform::Self(this);
    static_cast<cancelButton*>(cancelbutton.get())->owner = platform::Self(this);
    Main->LockDrawingSecond = false;
    Main->LockDrawing = false;
    Main->Construct();
    Main->DrawAll(nullptr, false, 0);
}

void BPMDetectionWin::Show()
{
    win->show();
    win->raise();
}

bool BPMDetectionWin::IsOpen() const { return win && win->isVisible(); }

bool BPMDetectionWin::Main_adders()
{
    Main->adder(0, songtext1, 17, 14, false, false);
    Main->adder(0, songtext, 17, 46, false, false);
    Main->adder(0, ProgressBar1, 17, 128, false, false);
    Main->adder(0, cancelbutton, 105, 164, false, false);
    Main->adder(0, resulttext, 17, 78, false, false);
    return false;
}

void BPMDetectionWin::Additem(const Ref<plit>& entry)
{
    if (!entry)
        return;
    if (entry->BPM() != 0 && Globals::UseExistingBPM)
        return;
    convs* reader = filemod::GetpconvN(entry, nullptr);
    if (reader == nullptr)
        return;
    // Both lists grow together, and only for a reader that opened. Result i of the batch therefore
    // belongs to items[i].
    items.append(entry);
    pconv.push_back(reader);
}

void BPMDetectionWin::Start()
{
    handlex = VORTA(bbat_new)(int(pconv.size()));
    VORTA(bbat_bpmsettings)(handlex, int(BpmLib::BPMGAPMin), int(BpmLib::BPMGapMax));
    lastp = 0;
    for (convs* reader : pconv)
        VORTA(bbat_additem)(handlex, reader);
    // The batch owns them now.
    pconv.assign(pconv.size(), nullptr);
    ProgressBar1->maximum = double(items.size());
    VORTA(bbat_start)(handlex);
}

void BPMDetectionWin::Timer1_Action()
{
    if (handlex == nullptr)
        return;
    const std::int64_t end = VORTA(bbat_posit)(handlex);
    // Handles the results from lastp up to, but not including, end. With lastp 3 and end 6,
    // results 3, 4 and 5 are applied, only 5 is shown, and lastp becomes 6, so none is applied
    // twice.
    if (end > 0 && end > lastp) {
        for (std::int64_t i = lastp; i < end; ++i) {
            const double bpm = VORTA(bbat_bpm)(handlex, int(i));
            if (i == end - 1) {
                resulttext->Text(bpm == 0 ? QStringLiteral("No BPM Found") : Globals::FormatBPM(bpm, 0));
                if (i < items.size() && items[i])
                    songtext->Text(items[i]->Title());
            }
            ProcessResult(i, bpm);
            // The counter passes 49 on the fiftieth result, which saves and starts the count
            // again. Results without a BPM count too.
            if (++delaysavedb > resultsPerSave) {
                delaysavedb = 0;
                app().SaveDB(0);
            }
        }
        lastp = end;
    }
    // Redraws the bar only when the count has moved since the last poll.
    if (ProgressBar1->value != double(end)) {
        ProgressBar1->value = double(end);
        ProgressBar1->Draw(nullptr, false, false);
    }
    if (end != items.size())
        return;
    // Zero means the end has not been seen yet. The first poll to see it only stamps the time,
    // leaving the last result on show; a later poll closes the window once 60 ticks have passed.
    if (closeticks == 0) {
        closeticks = platform::Ticks();
        return;
    }
    if (platform::Ticks() - closeticks >= 60) {
        releaseCanvas();
        win->close();
    }
}

void BPMDetectionWin::ProcessResult(std::int64_t index, double bpm)
{
    if (index < 0 || index >= items.size() || !items[index])
        return;
    const Ref<plit>& entry = items[index];
    // Zero means no BPM was found, so the song keeps the value it had; the steps below still run
    // for it.
    if (bpm != 0)
        entry->BPM(bpm);
    Globals::MarkSongAsChanged(*entry);
    if (Globals::SendBPMToiTunes && panelhost::Host().HasMainWindow())
        if (auto* scripts = dynamic_cast<dtThread*>(panelhost::Host().iTunesScripts().get()))
            scripts->AddToQueue(New<iTunesBPMScript>(entry));
    // Both decks are refreshed without checking whether they hold this song; an empty deck is
    // skipped.
    for (std::int64_t deck : {0, 1})
        if (const Ref<ppla> player = mawra::deckPlayer(deck))
            player->UpdateBPM();
    for (const Ref<songListsc>& list : {mawra::tlist, mawra::sublist})
        if (list)
            list->UpdateAll();
}

void BPMDetectionWin::Cancel()
{
    if (handlex == nullptr)
        return;
    VORTA(bbat_cancel)(handlex);
    // Clearing the handle makes later polls and a repeated Cancel return at once. The Cancel
    // button relies on this, since the close that follows asks for Cancel again.
    handlex = nullptr;
    releaseCanvas();
}

void BPMDetectionWin::cancelbutton_UpActionValid()
{
    Cancel();
    win->close();
}

bool BPMDetectionWin::Event_cancelClose(bool)
{
    Cancel();
    return false;
}

void BPMDetectionWin::releaseCanvas()
{
    // Several paths end here, among them the finished poll, Cancel and the destructor, but
    // Destruct must run only once.
    if (canvasReleased || !Main)
        return;
    canvasReleased = true;
    Main->Destruct(0);
}
