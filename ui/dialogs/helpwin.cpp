#include "ui/dialogs/helpwin.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/prefvalue.h"
#include "platform/timer.h"
#include "ui/dialogs/helpviewersc.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/host/pguiposition.h"
#include "ui/kit/lists/plistersuper.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/windowmod.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <QPalette>
#include <QPointer>
#include <QRect>

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

QPointer<helpWin> sharedHelpWin;

// The window's stored area on the screen, without its frame.
QRect storedPlacement(const windowmod::Screen& screen)
{
    return QRect(int(screen.left + Globals::PrefInt("help l", 80)), int(screen.top + Globals::PrefInt("help t", 120)),
                 int(Globals::PrefInt("help w", 700)), int(Globals::PrefInt("help h", 670)));
}

// The scroll bar scrolls the view to its new value.
class helpScrollbar : public ZembrioScrollbarsc {
public:
    void ValueChanged(std::int64_t value) override
    {
        if (const Ref<helpviewersc> shown = target.Get())
            shown->ScrollSet(0, value);
    }
    // Weak: the view holds its scroll bar.
    platform::WeakRef<helpviewersc> target;
};

void writeLabel(const Ref<sc>& panel, const QString& label)
{
    if (panel)
        panel->helpWheret = label;
}

} // namespace

helpWin::helpWin() : windowm(3)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Zembrio"));
    resize(522, 660);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    auto canvas = New<dialogparts::Canvas>();
    canvas->canvas()->setParent(this);
    canvas->canvas()->setGeometry(0, 0, 522, 660);
    canvas->canvas()->setFocusPolicy(Qt::StrongFocus);
    canvas->canvas()->setMouseTracking(true);
    canvas->LockDrawing = true;
    canvas->LockDrawingSecond = true;
    canvas->onAdders = [this] { Main_adders(); };
    Main = canvas;

    auto bar = New<helpScrollbar>();
    bar->s_name = QStringLiteral("FieldScrollbar");
    bar->wid = 18;
    bar->hei = 592;
    bar->Maximum(8);
    bar->stepsize = 1;
    FieldScrollbar = bar;

    view = New<helpviewersc>();
    view->s_name = QStringLiteral("view");
    bar->target = view;

    for (std::size_t i = 0; i < popup.size(); ++i) {
        popup[i] = New<Popupsc>();
        popup[i]->s_name = QStringLiteral("popup");
        popup[i]->wid = 200;
        popup[i]->hei = 20;
    }
    fpop = New<Popupsc>();
    fpop->s_name = QStringLiteral("fpop");
    fpop->wid = 200;
    fpop->hei = 20;
    spop = New<Popupsc>();
    spop->s_name = QStringLiteral("spop");
    spop->wid = 100;
    spop->hei = 20;

    auto collapse = New<dialogparts::Button>(QStringLiteral("Minimize"), 80, 20);
    collapse->s_name = QStringLiteral("minim");
    collapse->onUp = [this] { minim_UpActionValid(); };
    minim = collapse;
    auto where = New<dialogparts::Button>(QStringLiteral("where?"), 62, 20);
    where->s_name = QStringLiteral("whereb");
    where->onUp = [this] { whereb_UpActionValid(); };
    whereb = where;

    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(40);
    Timer1->SetActionHandler([this](platform::Timer&) {
        if (view)
            view->timer();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

helpWin::~helpWin()
{
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
    if (sharedHelpWin == this)
        sharedHelpWin = nullptr;
}

helpWin* helpWin::instance()
{
    if (!sharedHelpWin)
        sharedHelpWin = new helpWin;
    return sharedHelpWin;
}

bool helpWin::exists() { return bool(sharedHelpWin); }

QStringList helpWin::fonts() { return QStringLiteral("Geneva,Verdana,Lucida Grande,Helvetica,Arial").split(QLatin1Char(',')); }

QStringList helpWin::sizes()
{
    return {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("15"),
            QStringLiteral("18"), QStringLiteral("24"), QStringLiteral("36")};
}

void helpWin::placeFromSettings()
{
    // The stored placement is the window's area without its frame.
    const windowmod::Screen screen = windowmod::CurrentScreen();
    setGeometry(storedPlacement(screen));
    windowmod::windBounds(*this, 0, 50);
    laidOut_ = geometry();
}

void helpWin::Construct()
{
    auto document = New<helpgen>();
    view->hg = document;
    view->scroll = FieldScrollbar;
    document->view = view;

    placeFromSettings();

    for (const Ref<Popupsc>& p : {fpop, spop, popup[0], popup[1]})
        p->directlistn = true;
    for (const QString& size : sizes())
        spop->AddRow(size, false);
    for (const QString& font : fonts())
        fpop->AddRow(font, false);
    // A stored text that is not offered selects the first row.
    fpop->SetlistnByText(Globals::PrefStr("help font", QStringLiteral("Verdana")));
    spop->SetlistnByText(Globals::PrefStr("help size", QStringLiteral("12")));

    Main->Construct();

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    Minimizer(false);
    if (prefmo::setpguiPosIs(0)) {
        setGeometry(int(prefmo::interfaceltwh[0]), int(prefmo::interfaceltwh[1]), int(prefmo::interfaceltwh[2]),
                    int(prefmo::interfaceltwh[3]));
        laidOut_ = geometry();
    }
    prefmo::setpguipos(*Main, nullptr, 0);
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
    windowmod::helpwinVisible = true;
}

void helpWin::Main_adders()
{
    Main->adder(0, view, 16, 50, false, false);
    Main->adder(0, FieldScrollbar, view->wid + 16, 50, false, false);
    for (const Ref<sc> control : {Ref<sc>(popup[0]), Ref<sc>(popup[1]), Ref<sc>(fpop), Ref<sc>(spop),
                                  Ref<sc>(minim), Ref<sc>(whereb)})
        Main->adder(0, control, 0, 0, false, false);
}

void helpWin::Minimizer(bool value)
{
    minimized = value;
    Main->LockDrawing = true;
    const windowmod::Screen screen = windowmod::CurrentScreen();
    if (value) {
        for (const Ref<sc>& control : Main->Controls)
            control->s_visible(false, false);
        minim->Labeli = QStringLiteral("Show");
        minim->s_visible(false, true);
        minim->lef = 4;
        minim->topp = 4;
        minim->wid = 128;
        minim->hei = 74;
        minim->Createb();
        setGeometry(screen.availableLeft + screen.availableWidth - 136,
                    screen.availableTop + screen.availableHeight - 82, 136, 82);
        laidOut_ = geometry();
    } else {
        minimtemp1 = true;
        for (const Ref<sc>& control : Main->Controls)
            control->s_visible(false, true);
        minim->Labeli = QStringLiteral("Minimize");
        minim->lef = 4;
        minim->topp = 4;
        minim->wid = 80;
        minim->hei = 20;
        minim->Createb();
        // Two rows, 3 pixels between neighbours.
        whereb->lef = minim->lef + minim->wid + 3;
        fpop->lef = whereb->lef + whereb->wid + 3;
        spop->lef = fpop->lef + fpop->wid + 3;
        for (const Ref<sc> control : {Ref<sc>(whereb), Ref<sc>(fpop), Ref<sc>(spop)})
            control->topp = 4;
        popup[0]->lef = 4;
        popup[0]->topp = 28;
        popup[1]->lef = popup[0]->lef + popup[0]->wid + 3;
        popup[1]->topp = 28;
        setGeometry(storedPlacement(screen));
        view->lef = 4;
        view->topp = popup[1]->topp + popup[1]->hei + 4;
        view->wid = width() - FieldScrollbar->wid - 8;
        view->hei = height() - (popup[1]->topp + popup[1]->hei) - 8;
        FieldScrollbar->lef = view->lef + view->wid;
        FieldScrollbar->hei = view->hei;
        windowmod::windBounds(*this, 0, 50);
        laidOut_ = geometry();
        minimtemp1 = false;
    }
    // The canvas covers the window in both modes.
    prefmo::setpguipos(*Main, nullptr, 0);
    Main->LockDrawing = false;
    Main->DrawAll(nullptr, false, 0);
}

void helpWin::minim_UpActionValid() { Minimizer(!minimized); }

void helpWin::whereb_UpActionValid()
{
    Globals::helpWhereMode = 1 - Globals::helpWhereMode;
    UpdateHelpLabels();
    if (const Ref<pgui> canvas = panelhost::Host().Canvas()) {
        canvas->DirtAll();
        canvas->DrawAll(nullptr, false, 0);
    }
}

void helpWin::UpdateHelpLabels()
{
    static const char* const browsers[] = {"Browser 1", "Browser 2", "Browser 3"};
    for (std::size_t i = 0; i < mawra::browser.size(); ++i)
        writeLabel(mawra::browser[i], QString::fromLatin1(browsers[i]));
    writeLabel(mawra::tlistview, QStringLiteral("Library"));
    if (const Ref<plistertsyd> host = mawra::sublistview) {
        const bool mainList = host->Item && host->Item == mawra::sublist;
        host->helpWheret = mainList ? QStringLiteral("Main Playlist / Autolist") : QStringLiteral("Requests");
    }
    if (const Ref<PlaylistContainer> area = mawra::playlistarea)
        writeLabel(area->splitteri, QStringLiteral("Main Playlist Cue/Split"));
    writeLabel(mawra::playlistmenucview, QStringLiteral("Sources"));
    const Ref<LibraryContainer> library = mawra::libraryarea;
    if (library)
        writeLabel(library->ArtworkBrowser, QStringLiteral("Art Browser"));
    PanelHost& host = panelhost::Host();
    writeLabel(host.MainTabPanel(), QStringLiteral("Change Tab"));
    if (library)
        writeLabel(library->DrawerListviewp, QStringLiteral("Side Editor"));
    writeLabel(host.DeviceTabPanel(0), QStringLiteral("Change Sub-Tab A"));
    writeLabel(host.DeviceTabPanel(1), QStringLiteral("Change Sub-Tab B"));
}

void helpWin::Moved()
{
    if (minimized || minimtemp1 || !Globals::Prefs || geometry().topLeft() == laidOut_.topLeft())
        return;
    const windowmod::Screen screen = windowmod::CurrentScreen();
    laidOut_.moveTopLeft(geometry().topLeft());
    Globals::Prefs->SetInt(QStringLiteral("help l"), std::max(0, geometry().x() - screen.left));
    Globals::Prefs->SetInt(QStringLiteral("help t"), std::max(0, geometry().y() - screen.top));
}

void helpWin::Resized()
{
    if (minimized || minimtemp1 || !Globals::Prefs || !view->hg || size() == laidOut_.size())
        return;
    Globals::Prefs->SetInt(QStringLiteral("help w"), width());
    Globals::Prefs->SetInt(QStringLiteral("help h"), height());
    Minimizer(false);
}

void helpWin::Closer()
{
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
    if (view->hg)
        view->hg->view = nullptr;
    view->hg = nullptr;
    Main->Destruct(0);
    if (Globals::Prefs) {
        Globals::Prefs->SetStr(QStringLiteral("help font"), fpop->Text());
        Globals::Prefs->SetStr(QStringLiteral("help size"), spop->Text());
    }
}

bool helpWin::cancelClose(bool)
{
    Closer();
    return false;
}

void helpWin::Closed() { windowmod::helpwinVisible = false; }
