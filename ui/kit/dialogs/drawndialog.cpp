#include "ui/kit/dialogs/drawndialog.h"

#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/windows/windowm.h"

#include <QEventLoop>
#include <QHideEvent>

using platform::Ref;

namespace {

int frameOf(DialogFrame frame)
{
    switch (frame) {
    case DialogFrame::PlainBox:
        return 4;
    case DialogFrame::Floating:
        return 3;
    case DialogFrame::Modal:
        break;
    }
    return 2;
}

} // namespace

// The canvas of a dialog: hands its adders, key, button, menu and outside-drop
// events to the dialog, which is kept alive while it handles them.
class dialogcanvas : public pgui {
public:
    bool adders() override
    {
        if (!owner)
            return false;
        const Ref<DrawnDialog> keep = platform::Self(owner);
        return owner->adders();
    }
    void keydown(const QString& key) override
    {
        if (!owner)
            return;
        const Ref<DrawnDialog> keep = platform::Self(owner);
        owner->keydown(key);
    }
    bool mousedownps(std::int64_t x, std::int64_t y) override
    {
        if (!owner)
            return false;
        const Ref<DrawnDialog> keep = platform::Self(owner);
        return owner->mousedownps(x, y);
    }
    void buttonpressede(const QString& label) override
    {
        if (!owner)
            return;
        const Ref<DrawnDialog> keep = platform::Self(owner);
        owner->buttonpressede(label);
    }
    void MenuSelection(const Ref<DMenu>& menu, const Ref<DMenu>& parent) override
    {
        if (!owner)
            return;
        const Ref<DrawnDialog> keep = platform::Self(owner);
        owner->MenuSelection(menu, parent);
    }
    void Event_DropsObj(const Ref<platform::DragItem>& item, std::int64_t action) override
    {
        pgui::Event_DropsObj(item, action);
        if (!owner || !item)
            return;
        const Ref<DrawnDialog> keep = platform::Self(owner);
        owner->DropObject(item);
    }
    DrawnDialog* owner = nullptr;
};

// The window of a dialog: tells the dialog when it is hidden and when the
// platform asks it to close.
class dialogframe : public windowm {
public:
    explicit dialogframe(int frame) : windowm(frame) {}
    // The dialog's close clears owner and may let go of the dialog's last
    // holder: the answer is read from the dialog kept here.
    bool cancelClose(bool) override
    {
        if (!owner || owner->closed_)
            return false;
        const Ref<DrawnDialog> keep = platform::Self(owner);
        closing = true;
        keep->closeRequested();
        closing = false;
        return !keep->closed_;
    }
    void activate() override
    {
        if (!owner || owner->closed_)
            return;
        const Ref<DrawnDialog> keep = platform::Self(owner);
        keep->activated();
    }
    void deactivate() override
    {
        if (!owner || owner->closed_)
            return;
        const Ref<DrawnDialog> keep = platform::Self(owner);
        keep->deactivated();
    }
    DrawnDialog* owner = nullptr;
    bool closing = false;

protected:
    // A dialog hidden or closed on purpose is not brought back.
    void bringBack() override
    {
        if (owner && !owner->closed_ && owner->shown_)
            windowm::bringBack();
    }
    void hideEvent(QHideEvent* event) override
    {
        windowm::hideEvent(event);
        if (owner && !event->spontaneous())
            owner->windowHidden();
    }
};

DrawnDialog::DrawnDialog(int width, int height, DialogFrame frame)
{
    auto* window = new dialogframe(frameOf(frame));
    window->owner = this;
    window->setWindowTitle(QStringLiteral("Zembrio"));
    if (frame == DialogFrame::Modal)
        window->setWindowModality(Qt::ApplicationModal);
    win_ = window;
    auto canvas = platform::New<dialogcanvas>();
    canvas->owner = this;
    Main = canvas;
    Main->LockDrawing = true;
    Main->LockDrawingSecond = true;
    Main->canvas()->setParent(win_);
    Main->canvas()->move(0, 0);
    SetSize(width, height);
}

DrawnDialog::~DrawnDialog()
{
    if (auto* canvas = dynamic_cast<dialogcanvas*>(Main.get()))
        canvas->owner = nullptr;
    if (!closed_ && Main)
        Main->Destruct(0);
    if (auto* window = static_cast<dialogframe*>(win_)) {
        window->owner = nullptr;
        delete window;
    }
}

int DrawnDialog::Width() const { return win_ ? win_->width() : 0; }

int DrawnDialog::Height() const { return win_ ? win_->height() : 0; }

void DrawnDialog::SetSize(int width, int height)
{
    if (!win_)
        return;
    win_->setFixedSize(width, height);
    Main->canvas()->resize(width, height);
}

windowm* DrawnDialog::window() const { return win_; }

void DrawnDialog::ConstructCanvas()
{
    Main->bd = ProGrophics::CreateDisplayBackground(Width(), Height(), true);
    // A dialog taken over by a new request keeps the canvas it has built.
    if (!Main->Constructed)
        Main->Construct();
    // A layout that grew the window would leave a bare strip below the
    // picture: the picture grows with it.
    if (Main->bd->width() < Width() || Main->bd->height() < Height()) {
        Main->bd = ProGrophics::CreateDisplayBackground(Width(), Height(), true);
        Main->backgroundPocture = Main->bd;
    }
    Main->canvas()->setFocus();
    Main->unlock();
    Main->DrawAll(nullptr, false, 0);
}

void DrawnDialog::Caption(const Ref<genbutsc>& button, const QString& caption) const
{
    if (Main->Constructed) {
        button->ReLabel(caption);
        // The new pictures show at once.
        button->iconchanged = true;
        button->Draw(nullptr, false, false);
    } else
        button->Labeli = caption;
}

void DrawnDialog::OnClick(const Ref<dialogbutton>& button, std::function<void()> handler)
{
    button->clicked = [this, handler = std::move(handler)](dialogbutton&) {
        const Ref<DrawnDialog> keep = platform::Self(this);
        handler();
    };
}

void DrawnDialog::RunModal()
{
    if (!win_ || closed_)
        return;
    const Ref<DrawnDialog> keep = platform::Self(this);
    shown_ = true;
    win_->show();
    win_->BringToFront();
    if (!win_->isVisible() || closed_)
        return;
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void DrawnDialog::ShowModeless()
{
    if (!win_ || closed_)
        return;
    shown_ = true;
    win_->show();
    win_->BringToFront();
}

void DrawnDialog::Hide()
{
    shown_ = false;
    if (win_)
        win_->hide();
}

bool DrawnDialog::IsVisible() const { return win_ && !closed_ && win_->isVisible(); }

void DrawnDialog::windowHidden()
{
    if (modalLoop_)
        modalLoop_->quit();
}

void DrawnDialog::CloseWindow()
{
    if (closed_)
        return;
    const Ref<DrawnDialog> keep = platform::Self(this);
    closed_ = true;
    shown_ = false;
    Main->Destruct(0);
    auto* window = static_cast<dialogframe*>(win_);
    if (!window->closing)
        window->close();
    window->hide();
    windowHidden();
    window->owner = nullptr;
    win_ = nullptr;
    // The close may come from inside one of the canvas's own events: the
    // canvas lives on until its window goes, after the event.
    QObject::connect(window, &QObject::destroyed, [canvas = Main] {});
    window->deleteLater();
    if (whenClosed)
        std::exchange(whenClosed, nullptr)(this);
}
