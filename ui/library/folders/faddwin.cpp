/*
 * Shows how far a folder add has come, with two counters, a bar and a stop button. The constructor
 * lays out the window, makes the controls and shows it; ConstructMe then unlocks and draws the
 * canvas. The increment calls raise the counts at once but put them on screen only as the shared
 * throttle allows. The frame asks back before closing and is refused until Closer has set closing,
 * dropped the shared reference and handed the frame over to be closed later.
 */
#include "ui/library/folders/faddwin.h"

#include "base/globals/globalsettings.h"
#include "platform/clock.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"


using platform::New;
using platform::Ref;

namespace faddwinparts {

// The frame asks the window whether it may close.
class Frame : public dialogparts::Frame {
public:
    explicit Frame(faddwin* owner) : dialogparts::Frame(2), owner_(owner) {}
    // True refuses the close. Without an owner, which the destructor below clears, the frame may
    // go.
    bool cancelClose(bool quitting) override { return owner_ && owner_->Event_cancelClose(quitting); }
    faddwin* owner_;
};

// "Stop" acts when the mouse goes down on it, not on release.
class StopButton : public dialogparts::Button {
public:
    StopButton() : dialogparts::Button(QStringLiteral("Stop"), 106, 22) {}
    void MouseDown(std::int64_t, std::int64_t) override
    {
        if (onDown)
            onDown();
    }
    std::function<void()> onDown;
};

} // namespace faddwinparts

namespace {

Ref<faddwin>& sharedFaddWin()
{
    static Ref<faddwin> window;
    return window;
}

Ref<labelsc> label(const QString& text, std::int64_t width)
{
    auto made = New<labelsc>();
    made->wid = width;
    made->hei = 20;
    made->TextValue = text;
    made->TextFontValue = QStringLiteral("System");
    made->TextSize = 12;
    made->bold2nd = true;
    made->IconColorb = true;
    return made;
}

} // namespace

std::function<bool()> faddwin::closeFileBrowser;

faddwin::faddwin()
{
    Layout();
    CreateControls();
    Show();
}

faddwin::~faddwin()
{
    if (Main)
        Main->Destruct(0);
    // The frame is destroyed after this body, when the members go, so its link back is cut first
    // and it cannot ask a window that is half gone.
    if (win)
        win->owner_ = nullptr;
}

Ref<faddwin> faddwin::instance()
{
    if (!sharedFaddWin())
        sharedFaddWin() = New<faddwin>();
    return sharedFaddWin();
}

Ref<faddwin> faddwin::openWindow() { return sharedFaddWin(); }

windowm* faddwin::window() const { return win.get(); }

void faddwin::Layout()
{
    win = std::make_unique<faddwinparts::Frame>(this);
    // The program stays usable while files are added.
    win->setWindowModality(Qt::NonModal);
    win->setFixedSize(windowWidth, windowHeight);
    win->setWindowTitle(QStringLiteral("Zembrio"));
    win->SetResizable(false);
    win->SetMenuBarVisible(true);
    win->FillWithBackColor();
}

void faddwin::CreateControls()
{
    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->onAdders = [this] { Main_adders(); };

    actionfield1 = label(QStringLiteral("Finding Files..."), 108);
    findingcount = label(QString(), 72);
    actionfield2 = label(QStringLiteral("Adding Files..."), 108);
    processingcount = label(QString(), 72);
    ProgressBar1 = New<dtProgressBarsc>();
    ProgressBar1->wid = 268;
    ProgressBar1->hei = 18;
    cancelbutton = New<faddwinparts::StopButton>();
    cancelbutton->onDown = [this] { cancelbutton_MouseDown(); };
}

void faddwin::Main_adders()
{
    Main->adder(0, actionfield1, 20, 14, false, false);
    Main->adder(0, actionfield2, 20, 78, false, false);
    Main->adder(0, findingcount, 20, 32, false, false);
    Main->adder(0, processingcount, 20, 96, false, false);
    Main->adder(0, ProgressBar1, 20, 120, false, false);
    Main->adder(0, cancelbutton, 103, 160, false, false);
}

void faddwin::ConstructMe()
{
    // Refuses closing again for the new job.
    closing = 0;
    if (!win)
        return;
    Main->LockDrawingSecond = false;
    Main->LockDrawing = false;
    // A second job in the same window keeps the controls already placed.
    if (!built) {
        built = true;
        Main->Construct();
    }
    Main->DrawAll(nullptr, false, 0);
}

void faddwin::Show()
{
    if (!win)
        return;
    visible = true;
    win->show();
    win->raise();
}

void faddwin::Closer()
{
    // Keeps this object alive after the shared reference is cleared, which may have been the last
    // one.
    const Ref<faddwin> self = platform::Self(this);
    if (sharedFaddWin().get() == this)
        sharedFaddWin() = nullptr;
    // Must be set before the frame is asked to close, or Event_cancelClose would refuse it.
    closing = 1;
    visible = false;
    if (!win)
        return;
    // Releasing leaves win null, so a later Show, ConstructMe or second Closer stops early. The
    // pointer moves into the base frame type that closeLater is given.
    std::unique_ptr<dialogparts::Frame> frame(win.release());
    dialogparts::closeLater(self, frame, Main);
}

void faddwin::DisplayFindingCount()
{
    findingcount->Text(QString::number(findingcountval));
    if (Findedall)
        actionfield1->Text(QStringLiteral("Found..."));
}

void faddwin::Displayprocessingcount()
{
    processingcount->Text(QString::number(processingcountval));
    // The bar receives the plain count, not a fraction.
    ProgressBar1->value = double(processingcountval);
    ProgressBar1->Draw(nullptr, false, false);
}

void faddwin::IncrementFindingCount(bool done)
{
    // The closing call adds no file: the count stays as it is, and it is shown whatever the
    // throttle says, without restarting the throttle.
    if (done) {
        Findedall = true;
        DisplayFindingCount();
        return;
    }
    ++findingcountval;
    // Only the display waits, so the next one shown includes the files passed over. With finds at
    // ticks 1000, 1030 and 1061, the first and third are drawn, and the third shows all three.
    if (throttlePassed())
        DisplayFindingCount();
}

void faddwin::IncrementProcessingCount()
{
    ++processingcountval;
    if (throttlePassed())
        Displayprocessingcount();
}

void faddwin::cancelbutton_MouseDown()
{
    Globals::StopFileImportThread = true;
    // Without the hook, or with no browser open, only the stop flag is set and this window stays.
    if (closeFileBrowser && closeFileBrowser())
        Closer();
}

bool faddwin::Event_cancelClose(bool) const { return closing == 0; }

bool faddwin::throttlePassed()
{
    // The gap must exceed 60: after a display at tick 1000, tick 1060 still waits and 1061 passes.
    // A display of one count holds back the other too.
    if (platform::Ticks() - fticks <= 60)
        return false;
    fticks = platform::Ticks();
    return true;
}
