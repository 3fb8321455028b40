// The picture window's frame, canvas and buttons: the window made hidden at
// 600 x 400, its controls registered, the canvas's controls added (the
// button row in index order, only "X", "BW" and "Fulls" without the web
// part), and the taking apart when the window closes.
#include "ui/dialogs/picwin/picwinparts.h"

#include "app/appobject.h"
#include "base/settings/prefs.h"
#include "input/zembriokeycodeclass.h"
#include "model/library/picmod.h"
#include "platform/timer.h"
#include "ui/decks/prelisten/ppreviewviewmp.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/windowmod.h"
#include "ui/library/video/movp.h"
#include "ui/lists/piclistsc.h"
#include "ui/pictures/picaltcont.h"
#include "platform/gui/cursor.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/wapic.h"
#include "ui/pictures/web/htmlviewera.h"
#include "ui/pictures/web/urlloader.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>

using platform::New;
using platform::Ref;

namespace {

constexpr int buttonCount = 11;
constexpr std::int64_t buttonTop = 4;
constexpr std::int64_t buttonGap = 4;

const std::array<const char*, buttonCount> captions{"X",   "Web", "Hist", "Bm",     "HtImg", "BW",
                                                    "DL",  "<",   "PicLib", "Save", "Fulls"};
// The order in which the window makes its buttons.
const std::array<int, buttonCount> creationOrder{2, 3, 4, 1, 0, 5, 6, 7, 8, 9, 10};

// makeButtons fills every slot and Closed empties them all. adders reads the captions through
// these references without a null test, so the buttons have to exist before the canvas adds its
// controls.
std::array<Ref<picwinbtn>, buttonCount> buttons;

// The buttons a window without its web part shows.
bool keptWithoutWeb(const QString& caption)
{
    // These texts are compared with Labeli, which comes from captions. A caption changed there has
    // to be changed here too, or the button drops out of the row shown without the web part.
    return caption == QLatin1String("X") || caption == QLatin1String("BW") || caption == QLatin1String("Fulls");
}

// Everything the closed window held, let go once the close has returned.
struct ClosedWindow {
    Ref<windowm> window;
    Ref<pgui> canvas;
    Ref<picaltcont> viewer;
    Ref<picaltcont> webalt;
    Ref<platform::Timer> timer;
};

} // namespace

picwinFrame::picwinFrame() : windowm(0)
{
    setWindowTitle(QStringLiteral("Zembrio"));
    resize(600, 400);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    FillWithBackColor();
}

void picwinFrame::activate()
{
    // The platform has no system presentation mode to set again: full screen
    // is the window's own geometry, which stays.
}

bool picwinFrame::cancelClose(bool)
{
    // Never refuses; takes the window's links apart before it goes.
    if (picwin::mp)
        picwin::mp->Reset();
    if (picwin::view)
        picwin::view->mp = nullptr;
    if (picwin::viewer && picwin::viewer->timeline)
        picwin::viewer->timeline->mp = nullptr;
    // constructed is still true at this point, so a tick would get past the first test in
    // Timer1_Action. The timer is therefore stopped before the canvas is destructed.
    if (picwin::Timer1)
        picwin::Timer1->SetMode(platform::TimerMode::Off);
    if (picwin::canvas)
        picwin::canvas->Destruct(0);
    windowmod::updatescreen();
    return false;
}

void picwinFrame::Moved()
{
    // A move made by the window's own placement, or one in full screen, must not overwrite the
    // normal place stored below.
    if (!picwin::constructed || picwin::placing || Globals::Prefs->Int(QStringLiteral("web fullscreen"), 0) != 0)
        return;
    // The inner area's place, which the normal placement restores.
    Globals::Prefs->SetInt(QStringLiteral("web l1"), geometry().x());
    Globals::Prefs->SetInt(QStringLiteral("web t1"), geometry().y());
}

void picwinFrame::Resized()
{
    if (!picwin::constructed)
        return;
    // Only a size the user gave the normal window is stored. ModeChanged below still runs for
    // every resize of a constructed window, in full screen and during placement as well.
    if (!picwin::placing && Globals::Prefs->Int(QStringLiteral("web fullscreen"), 0) == 0) {
        Globals::Prefs->SetInt(QStringLiteral("web w1"), width());
        Globals::Prefs->SetInt(QStringLiteral("web h1"), height());
    }
    picwin::ModeChanged();
}

void picwinFrame::Closed()
{
    picmod::picwinopen = false;
    app().timedEvent(QStringLiteral("wref_list"), 500);
    // The next use makes a new window; this one goes after the close.
    auto closed = std::make_shared<ClosedWindow>(
        ClosedWindow{picwin::window, picwin::canvas, picwin::viewer, picwin::webalt, picwin::Timer1});
    // The references may go only now that closed holds copies. This method runs inside the frame,
    // and letting go of its last reference here could destroy the object while its code is still
    // running.
    picwin::window = nullptr;
    picwin::canvas = nullptr;
    picwin::view = nullptr;
    picwin::viewer = nullptr;
    picwin::webalt = nullptr;
    picwin::urlfield = nullptr;
    // BuildWeb linked the loader with the panes and the web view. The links are cut while the two
    // globals still name these objects; once the globals are null, nothing here could reach them.
    if (picwin::URLLoaderp) {
        picwin::URLLoaderp->html = nullptr;
        picwin::URLLoaderp->alt = nullptr;
        picwin::URLLoaderp->imagviewer = nullptr;
    }
    if (picwin::web)
        picwin::web->loader = nullptr;
    picwin::URLLoaderp = nullptr;
    picwin::web = nullptr;
    picwin::keyinput = nullptr;
    picwin::Timer1 = nullptr;
    picwin::mp = nullptr;
    picwin::mpVisible = false;
    picwin::imglib = nullptr;
    picwin::history = nullptr;
    picwin::bookmarks = nullptr;
    for (Ref<picwinbtn>& button : buttons)
        button = nullptr;
    // From here Moved, Resized and Timer1_Action return at once, until a new window is built and
    // sets the flag again.
    picwin::constructed = false;
    picwin::kpic2 = false;
    picwin::kww = 0;
    picwin::quickopen = 0;
    picwin::viewModev = 0;
    picwin::lastViewModeT = 0;
    // The empty function has one task, to hold closed. It runs on a later pass of the event loop
    // and is then destroyed, which releases the window and its parts after the close has returned.
    QTimer::singleShot(0, qApp, [closed] {});
}

bool picwinCanvas::adders()
{
    for (const Ref<sc>& control : std::initializer_list<Ref<sc>>{picwin::history, picwin::bookmarks, picwin::webalt,
                                                                  picwin::viewer, picwin::imglib})
        adder(0, control, 0, 0, false, false);
    // left moves on only for a button that is added, so skipped ones leave no gap. At a width of
    // 42, "X", "BW" and "Fulls" stand at 8, 54 and 100; with all eleven buttons the address field
    // starts at 8 + 11 * 46 = 514.
    std::int64_t left = 8;
    for (int i = 0; i < buttonCount; ++i) {
        const Ref<picwinbtn>& button = buttons[std::size_t(i)];
        if (!picwin::kpic2 && !keptWithoutWeb(button->Labeli))
            continue;
        adder(0, button, left, buttonTop, false, false);
        left += button->wid + buttonGap;
    }
    if (picwin::kpic2) {
        // urlfield is used without a test, so it must have been made whenever kpic2 is true.
        picwin::urlfield->s_AcceptFocus = true;
        picwin::urlfield->defaultv = QStringLiteral("Address");
        adder(0, picwin::urlfield, left, buttonTop, false, false);
    }
    return false;
}

void picwinCanvas::keydown(const QString& key) { picwin::main_keydown(key); }

picwinbtn::picwinbtn(std::int64_t index) : Index(index)
{
    wid = 42;
    hei = 21;
    // An index outside the table takes the nearest caption, -1 giving "X" and 20 giving "Fulls",
    // while Index and SubIndex keep the number as passed.
    Labeli = QString::fromLatin1(captions[std::size_t(std::clamp<std::int64_t>(index, 0, buttonCount - 1))]);
    dpvis = 1;
    s_name = QStringLiteral("btn");
    SubIndex = index;
}

void picwinbtn::MouseDown(std::int64_t x, std::int64_t y) { picwin::btn_MouseDown(platform::Self(this), x, y); }

bool picwinbtn::doubleClick(std::int64_t x, std::int64_t y)
{
    return picwin::btn_doubleClick(platform::Self(this), x, y);
}

void picwinbtn::MenuSelectionev(const Ref<DMenu>& menu) { picwin::btn_MenuSelectionev(platform::Self(this), menu); }

void picwinbtn::delaydonee(const QString& name, std::int64_t value)
{
    picwin::btn_delaydonee(platform::Self(this), name, value);
}

namespace picwin {

void makeButtons()
{
    // Each button goes into the slot of its own index, so the order of making does not change the
    // order of the row: "Hist" is made first but stays in slot 2. A second call replaces all the
    // buttons.
    for (const int index : creationOrder)
        buttons[std::size_t(index)] = New<picwinbtn>(index);
}

Ref<picwinbtn> btn(std::int64_t index)
{
    // Null is the answer for an index out of range, and also for a valid one before makeButtons
    // has run or after the window has closed.
    if (index < 0 || index >= buttonCount)
        return nullptr;
    return buttons[std::size_t(index)];
}

void Timer1_Action()
{
    if (!constructed)
        return;
    if (keyinput)
        keyinput->Update();
    if (canvas)
        canvas->fieldTimer();
    if (webalt)
        webalt->timer();
    if (imglib)
        imglib->timer();
    if (viewer)
        viewer->timer();
    if (!canvas || !window)
        return;
    const QPoint mouse = QCursor::pos();
    // sx and sy hold the mouse position of the previous tick, so "still" means not moved since
    // then.
    bool still = mouse.x() == sx && mouse.y() == sy;
    // A picture dragged for repositioning counts as still: the cursor stays
    // hidden while it moves.
    if (!still && picmod::repomode > 0 && view && viewModev == 4 && view->cursorin == 1)
        if (const Ref<wapic> first = view->picx.value(0); first && first->repoclick == 1)
            still = true;
    QWidget* surface = canvas->canvas();
    // The canvas's own cursor is set only while "root" owns the mouse cursor, so that a cursor
    // chosen by another owner is left alone.
    const auto canvasCursor = [&] {
        if (canvas->MouseCursorOwner == QLatin1String("root") && canvas->uimousecurs)
            platform::cursor::Set(*surface, *canvas->uimousecurs);
    };
    if (still) {
        // Ticks one to four without movement keep the cursor visible and the fifth blanks it. An
        // open menu keeps it visible however long the mouse rests, and any counted movement starts
        // again from 0.
        ++sxc;
        if (sxc >= 5 && !canvas->CurrentMenu)
            platform::cursor::Set(*surface, platform::cursor::Shape::Blank);
        else
            canvasCursor();
    } else {
        sxc = 0;
        canvasCursor();
    }
    // The position is stored even when a drag was counted as still, so the next tick compares with
    // the latest place and not with the start of the drag.
    sx = mouse.x();
    sy = mouse.y();
}

} // namespace picwin
