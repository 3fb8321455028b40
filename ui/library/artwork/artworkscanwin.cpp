#include "ui/library/artwork/artworkscanwin.h"

#include "pictures/artwork/artworkscan.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/widgets/smalldisplays/artscandisplay.h"

#include <QPalette>
#include <QPointer>

using platform::New;
using platform::Ref;

namespace {

Ref<labelsc> scanCaption(const QString& text)
{
    auto label = New<labelsc>();
    label->wid = 230;
    label->hei = 20;
    label->TextValue = text;
    label->TextFontValue = QStringLiteral("System");
    label->TextSize = 12;
    label->DefaultColor = true;
    return label;
}

QPointer<artworkscanwin>& shownScanWin()
{
    static QPointer<artworkscanwin> window;
    return window;
}

} // namespace

void artworkscanwin::Install()
{
    ArtworkModule::ScanHooks& hooks = ArtworkModule::scanhooks();
    hooks.openwindow = [](std::int64_t maximum) {
        if (!shownScanWin())
            shownScanWin() = new artworkscanwin();
        artworkscanwin& window = *shownScanWin();
        window.progress()->maximum = double(maximum);
        window.Construct();
        window.show();
    };
    hooks.addart = [](const Ref<Pocture>& picture) {
        if (shownScanWin())
            shownScanWin()->Arts()->AddArt(picture);
    };
    hooks.progress = [](std::int64_t value) {
        if (!shownScanWin())
            return;
        shownScanWin()->progress()->value = double(value);
        shownScanWin()->progress()->Draw(nullptr, false, false);
        shownScanWin()->repaint();
    };
    hooks.closewindow = [] {
        artworkscanwin* window = shownScanWin().data();
        if (!window)
            return;
        shownScanWin() = nullptr;
        window->Main()->Destruct(0);
        window->close();
        window->deleteLater();
    };
}

artworkscanwin* artworkscanwin::current() { return shownScanWin().data(); }

// Frame 2: the modal dialog frame, without close or resize buttons.
artworkscanwin::artworkscanwin() : windowm(2)
{
    Layout();
    CreateControls();
    show();
}

artworkscanwin::~artworkscanwin()
{
    if (main_)
        main_->Destruct(0);
}

void artworkscanwin::Layout()
{
    setFixedSize(windowWidth, windowHeight);
    setWindowTitle(QStringLiteral("Zembrio"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(24, 24, 24));
    setPalette(colours);
    setAutoFillBackground(true);
    SetMenuBarVisible(true);
    pguipos();
}

void artworkscanwin::CreateControls() { _CreateControls0(); }

void artworkscanwin::_CreateControls0()
{
    actionfield_ = scanCaption(QStringLiteral("Processing Artwork..."));

    progress_ = New<dtProgressBarsc>();
    progress_->wid = 342;
    progress_->hei = 18;

    auto canvas = dialogparts::makeCanvas(this, windowWidth, windowHeight);
    // A locked canvas draws nothing: until Construct the window shows its
    // own colour alone.
    canvas->canvas()->hide();
    canvas->onAdders = [this, raw = canvas.get()] { Main_adders(*raw); };
    main_ = canvas;

    arts_ = New<ArtScanDisplay>();
    arts_->wid = 342;
    arts_->hei = 114;

    canceltext_ = scanCaption(QStringLiteral("Hold Cmd and . to Cancel"));
}

bool artworkscanwin::Main_adders(pgui& canvas)
{
    canvas.adder(0, actionfield_, 20, 10, false, false);
    canvas.adder(0, progress_, 21, 34, false, false);
    canvas.adder(0, arts_, 21, 72, false, false);
    canvas.adder(0, canceltext_, 20, windowHeight - 28, false, false);
    return false;
}

void artworkscanwin::Construct()
{
    const Ref<Pocture> panel = ProGrophics::CreateDisplayBackground(windowWidth - 16, 56, false);
    const Ref<Pocture> background = ProGrophics::CreateDisplayBackground(windowWidth, windowHeight, true);
    background->Grophics()->DrawPicture(panel, 8, 8, panel->width(), panel->height(), 0, 0, -10000, -10000);
    main_->bd = background;
    main_->Construct();
    main_->LockDrawing = false;
    main_->LockDrawingSecond = false;
    main_->canvas()->show();
    main_->DrawAll(nullptr, false, 0);
}

void artworkscanwin::UpdateGrophics()
{
    progress_->Draw(nullptr, false, false);
    arts_->Draw(nullptr, false, false);
}
