/*
 * Runs a modal window that shows the version and credits as scrolling text. The constructor puts
 * in its own canvas and creates the viewer and its bar; Construct then loads the background and
 * the text, lifts the drawing locks and draws. The canvas passes layout, keys and unclaimed
 * presses back to the window, where adders sizes the two controls and the other two close it.
 */
#include "ui/kit/dialogs/aboutwin.h"

#include "base/common/module1.h"
#include "input/keytests.h"
#include "ui/kit/dialogs/aboutviewer.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/scrollbars/viewscrollbar.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

#include <QWidget>

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

constexpr int windowWidth = 800;
constexpr int windowHeight = 434;
constexpr std::int64_t barWidth = 18;
constexpr qint64 creditsBound = 1024 * 1024;

SharedDialog<AboutWin>& sharedAboutWin()
{
    // Created on the first call and shared by instance and exists, so both speak of the same
    // window.
    static SharedDialog<AboutWin> shared;
    return shared;
}

// The about window's canvas: besides placing the controls and passing keys
// it closes the window on a press that none of its controls takes.
class aboutcanvas : public pgui {
public:
    bool adders() override { return owner ? owner->adders() : false; }
    void keydown(const QString& key) override
    {
        if (owner)
            owner->keydown(key);
    }
    bool mousedown_nocontrolsclicked() override
    {
        if (owner)
            owner->Main_mousedown_nocontrolsclicked();
        return false;
    }
    // A plain pointer back to the window that holds this canvas in Main. It is set only after the
    // canvas is created, so the overrides test it first.
    AboutWin* owner = nullptr;
};

// The scroll bar moves the text.
} // namespace

AboutWin::AboutWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    // The skeleton's canvas gives way to one that also hears presses no
    // control takes.
    Main->canvas()->setParent(nullptr);
    auto canvas = New<aboutcanvas>();
    canvas->owner = this;
    // Both locks stay on until the end of Construct, so that the canvas isn't drawn before its
    // background and text are in place.
    canvas->LockDrawing = true;
    canvas->LockDrawingSecond = true;
    canvas->canvas()->setParent(window());
    canvas->canvas()->move(0, 0);
    Main = canvas;
    SetSize(windowWidth, windowHeight);
    const windowmod::Screen screen = windowmod::CurrentScreen();
    // Centres the window on the screen: at 1920 by 1080 with its origin at 0, the window lands at
    // 560, 323.
    window()->move(screen.left + (screen.width - windowWidth) / 2, screen.top + (screen.height - windowHeight) / 2);

    aboutviewerp = New<aboutviewer>();
    aboutviewerp->s_name = QStringLiteral("aboutviewerp");
    // Starting sizes only; adders replaces them with sizes taken from the window.
    aboutviewerp->wid = 472;
    aboutviewerp->hei = 610;
    auto bar = New<ViewScrollbar<aboutviewer>>();
    bar->s_name = QStringLiteral("FieldScrollbar");
    bar->view = aboutviewerp;
    bar->wid = barWidth;
    bar->hei = 610;
    FieldScrollbar = bar;
    bindViewScrollbar(aboutviewerp, FieldScrollbar);
}

Ref<AboutWin> AboutWin::instance() { return sharedAboutWin().instance(); }

bool AboutWin::exists() { return sharedAboutWin().exists(); }

QString AboutWin::AboutText(std::int64_t major, std::int64_t minor, std::int64_t patch, const QString& credits)
{
    QString version = QStringLiteral("Version %1.%2").arg(major).arg(minor);
    // A patch number of 0 is left out: 2, 5, 0 reads "Version 2.5" and 2, 5, 1 reads "Version
    // 2.5.1".
    if (patch != 0)
        version += QStringLiteral(".%1").arg(patch);
    return QStringLiteral("\n\nZembrio\n") + version + QStringLiteral("\n\n") + credits + QStringLiteral("\n\n");
}

QString AboutWin::Credits() { return Module1::gettextfile_text(QStringLiteral("credits_mac"), creditsBound); }

bool AboutWin::adders()
{
    // The viewer gives up the bar's width, so the two fill the window side by side: 800 wide with
    // a bar of 18 leaves 782. The bar's position below is worked out from the viewer's lef and
    // wid.
    aboutviewerp->wid = Width() - FieldScrollbar->wid;
    aboutviewerp->hei = Height();
    FieldScrollbar->hei = aboutviewerp->hei;
    FieldScrollbar->stepsize = 10;
    Main->adder(0, aboutviewerp, 0, 0, false, false);
    Main->adder(0, FieldScrollbar, aboutviewerp->lef + aboutviewerp->wid, 0, false, false);
    return false;
}

void AboutWin::Construct()
{
    const Ref<Pocture> picture = Globals::ResizePic(
        imageModul::giff(QStringLiteral("aboutbk"), QString(), 0, QString(), true), Width(), Height());
    Main->withoutresizeelement = true;
    // A canvas that is already constructed isn't built again when Construct runs a second time.
    if (!Main->Constructed)
        Main->Construct();
    aboutviewerp->bd(picture);
    aboutviewerp->trowheight = 16;
    // Has to be set before CreateRows, which measures and renders the text at this size.
    aboutviewerp->tsize = 15;
    aboutviewerp->CreateRows(
        AboutText(ZEMBRIO_VERSION_MAJOR, ZEMBRIO_VERSION_MINOR, ZEMBRIO_VERSION_PATCH, Credits()));
    aboutviewerp->ScrollPosition(0);
    Main->reducewhtoFit();
    // The locks come off only once text, scroll position and size are settled, and one DrawAll
    // then shows everything together.
    Main->LockDrawingSecond = false;
    Main->LockDrawing = false;
    Main->DrawAll(nullptr, false, 0);
}

void AboutWin::keydown(const QString& key)
{
    const int code = Globals::KeyCharCode(key);
    if (code == dialogbuttons::escapeKey || code == dialogbuttons::returnKey || code == dialogbuttons::enterKey)
        Closer();
}

// A press on the viewer or the bar that the control takes doesn't get here, so scrolling with the
// bar leaves the window open.
void AboutWin::Main_mousedown_nocontrolsclicked() { Closer(); }

void AboutWin::Closer() { CloseWindow(); }
