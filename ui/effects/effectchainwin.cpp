/*
 * Edits work on two parallel vectors, ChainRowpriv and ChainRowBpriv, whose equal indices pair an
 * effect with its companion twin, while the ChainList control holds just as many rows. Construct()
 * fills them from the chains, the add, remove and drop handlers change them in step, and Done()
 * writes them back before it notifies the views. Whichever way the window closes, it drops the
 * shared reference and detaches its controls before the frame is released. Construct() has to run
 * before Show(), since it builds the canvas and loads the rows.
 */
#include "ui/effects/effectchainwin.h"

#include "input/keytests.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/efftypes.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/tabs/devicetablists.h"
#include "ui/library/tabs/tabeditorparts.h"
#include "ui/registry/panelhost.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transeffdisp.h"

using platform::New;
using platform::Ref;

namespace {

// This reference keeps the open window alive between calls. Both closing paths clear it, but just
// when it still points to the closing window, so a newer window is not dropped by mistake.
Ref<EffectChainWin>& sharedChainWin()
{
    static Ref<EffectChainWin> window;
    return window;
}

Ref<plistertsyd> chainListHost(const QString& name)
{
    auto view = New<plistertsyd>();
    tabeditorparts::setUpHost(*view, name);
    view->wid = 212;
    view->hei = 340;
    return view;
}

// The buttons refuse focus, so the keyboard stays with the list or canvas that had it when one is
// clicked.
Ref<dialogparts::Button> chainWinButton(const QString& caption, const QString& icon, std::int64_t width)
{
    auto button = New<dialogparts::Button>(caption, width, 22);
    button->ikoni = icon;
    button->s_AcceptFocus = false;
    return button;
}

} // namespace

EffectChainWin::EffectChainWin()
{
    win = std::make_unique<dialogparts::Frame>(2);
    // Shown with the ordinary show: the rest of the program stays usable.
    win->setWindowModality(Qt::NonModal);
    win->setWindowTitle(QStringLiteral("Untitled"));
    win->setFixedSize(windowWidth, windowHeight);
    win->SetMenuBarVisible(true);
    win->onKey = [this](const QString& key) {
        if (Globals::IsEsc(key))
            Cancel();
    };
    win->onClosing = [this] {
        // Clearing the shared reference can drop the last one while this handler is still running,
        // so self holds the object until releaseLater() takes over.
        const Ref<EffectChainWin> self = platform::Self(this);
        teardown();
        if (sharedChainWin().get() == this)
            sharedChainWin() = nullptr;
        dialogparts::releaseLater(self, win);
    };

    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->acceptfocus = true;
    Main->onAdders = [this] { Main_adders(); };
    // Escape is handled here as well as on the frame, because the canvas takes the focus in
    // Construct().
    Main->onKey = [this](const QString& key) {
        if (Globals::IsEsc(key))
            Cancel();
    };

    donebutton = chainWinButton(QStringLiteral("Done"), QString(), 106);
    donebutton->s_name = QStringLiteral("donebutton");
    donebutton->onUp = [this] { Done(); };
    cancelbutton = chainWinButton(QStringLiteral("Cancel"), QString(), 106);
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    cancelbutton->onUp = [this] { Cancel(); };
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    AvailableList = New<devicetabs::NameList>();
    AvailableListView = chainListHost(QStringLiteral("AvailableListView"));
    AvailableCaption = tabeditorparts::caption(QStringLiteral("Available"), 65);
    ChainList = New<devicetabs::NameList>();
    ChainListView = chainListHost(QStringLiteral("ChainListView"));
    ChainCaption = tabeditorparts::caption(QStringLiteral("Chain"), 65);
    plusbutton = chainWinButton(QString(), QStringLiteral("db_right"), 52);
    plusbutton->s_name = QStringLiteral("plusbutton");
    plusbutton->onUp = [this] { AddToChain(-1, -1); };
    minusbutton = chainWinButton(QString(), QStringLiteral("db_left"), 52);
    minusbutton->s_name = QStringLiteral("minusbutton");
    minusbutton->onUp = [this] { RemoveFromChain(-1); };
    bindLists();
}

// A window let go without being closed still has its frame. Its controls are detached first,
// because the canvas was made for that frame.
EffectChainWin::~EffectChainWin()
{
    if (win)
        teardown();
    win.reset();
}

Ref<EffectChainWin> EffectChainWin::instance()
{
    if (!sharedChainWin())
        sharedChainWin() = New<EffectChainWin>();
    return sharedChainWin();
}

windowm* EffectChainWin::window() const { return win.get(); }

// Runs as the canvas's onAdders handler and fixes the whole layout. PlaceBars() comes before the
// scroll bar is added, because the bar's own position is read right after it.
void EffectChainWin::Main_adders()
{
    const auto addList = [this](plistertsyd& view, std::int64_t left, std::int64_t top) {
        Main->adder(0, platform::Self(&view), left, top, false, false);
        view.PlaceBars();
        view.ActualWidth(view.wid);
        view.ActualHeight(view.hei);
        view.ActualTop(top);
        if (view.ScrollBar)
            Main->adder(0, view.ScrollBar, view.ScrollBar->lef, view.ScrollBar->topp, false, false);
    };
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, AvailableCaption, 12, 26, false, false);
    addList(*AvailableListView, 12, 46);
    Main->adder(0, ChainCaption, 254, 26, false, false);
    addList(*ChainListView, 254, 46);
    Main->adder(0, plusbutton, 242 - plusbutton->wid, 392, false, false);
    Main->adder(0, minusbutton, 254, 392, false, false);
    // With the 106 by 22 buttons in the 496 by 468 window, Done lands at 496 - 106 - 12 = 378
    // across and 468 - 22 - 12 = 434 down, and Cancel at 378 - 106 - 10 = 262.
    const std::int64_t doneLeft = windowWidth - donebutton->wid - 12;
    const std::int64_t buttonTop = windowHeight - donebutton->hei - 12;
    Main->adder(0, donebutton, doneLeft, buttonTop, false, false);
    Main->adder(0, cancelbutton, doneLeft - cancelbutton->wid - 10, buttonTop, false, false);
}

// May be called again on an open window: the canvas is built once, but both lists are reloaded,
// which discards pending edits. A null chain gives an empty chain list.
void EffectChainWin::Construct(const Ref<effChain>& chain, const Ref<effChain>& companion)
{
    Effects = chain;
    effectsb = companion;
    if (!win)
        return;
    if (Main->Controls.empty()) {
        // The dark grey the captions' icon colour reads on.
        Main->bd = Globals::DNewPocture(windowWidth, windowHeight);
        Main->bd->Grophics()->ForeColor(platform::Color{24, 24, 24});
        Main->bd->Grophics()->FillRect(0, 0, windowWidth, windowHeight);
        Main->Construct();
        tabeditorparts::setUpList(*AvailableListView, *AvailableList, 16, 10);
        tabeditorparts::setUpList(*ChainListView, *ChainList, 16, 10);
        Bar->wid = windowWidth;
    }
    LoadAvailable();
    LoadChain();
    Main->canvas()->setFocus();
    // A window driven unseen (an effect added or the chain emptied at once)
    // draws nothing; one that shows draws when it is shown, or at once.
    if (visible)
        drawAll();
}

void EffectChainWin::drawAll()
{
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

std::int64_t EffectChainWin::NumAvailable() const
{
    // The names are set up before count is read; LoadAvailable() then uses the same numbering for
    // its rows and for AvailableName().
    effm::efNamesSet();
    return effm::count;
}

void EffectChainWin::LoadAvailable()
{
    AvailableList->DeleteAllRows(true);
    AvailableRow.clear();
    const std::int64_t n = NumAvailable();
    AvailableList->AddRows(n);
    for (std::int64_t i = 0; i < n; ++i)
        AvailableRow.append(effm::AvailableName(i));
    AvailableList->Draw(-1);
}

// Builds the index pairing that the edits rely on. With two effects in the chain and three in the
// companion, two are paired and the third goes to companionSurplus; with one in the companion, row
// 1 gets a null partner.
void EffectChainWin::LoadChain()
{
    const std::int64_t n = Effects ? Effects->Count() : 0;
    ChainRowpriv.clear();
    ChainRowBpriv.clear();
    companionSurplus.clear();
    ChainList->DeleteAllRows(true);
    ChainList->AddRows(n);
    for (std::int64_t i = 0; i < n; ++i) {
        ChainRowpriv.push_back(Effects->Eff[std::size_t(i)]);
        // A shorter companion pairs nothing with the rows past its end.
        if (effectsb)
            ChainRowBpriv.push_back(i < effectsb->Count() ? effectsb->Eff[std::size_t(i)] : nullptr);
    }
    if (effectsb)
        for (std::int64_t i = n; i < effectsb->Count(); ++i)
            companionSurplus.push_back(effectsb->Eff[std::size_t(i)]);
    ChainList->Draw(-1);
}

// Nothing changes when no row is selected or the type yields no effect. The pending lists are
// filled before the control gets its row, so rowText finds the name when the row is drawn.
void EffectChainWin::AddToChain(std::int64_t availableRow, std::int64_t position)
{
    if (availableRow == -1)
        availableRow = AvailableList->listn();
    if (availableRow < 0 || availableRow >= AvailableRow.size())
        return;
    const QString name = AvailableRow[availableRow];
    const Ref<effe> effect = effm::NewByName(name);
    if (!effect)
        return;
    // Numbered before insertion, so the list it is compared with does not yet contain the effect
    // itself.
    effect->nameNumber(ChainRowpriv);
    const std::int64_t at =
        position < 0 || position > std::int64_t(ChainRowpriv.size()) ? std::int64_t(ChainRowpriv.size()) : position;
    ChainRowpriv.insert(ChainRowpriv.begin() + at, effect);
    if (effectsb) {
        const Ref<effe> twin = effm::NewByName(name);
        // The twin is numbered against the companion's own list, so its number can differ from
        // that of the effect it pairs with.
        twin->nameNumber(ChainRowBpriv);
        ChainRowBpriv.insert(ChainRowBpriv.begin() + at, twin);
    }
    ChainList->AddRow(false);
    ChainList->Draw(-1);
}

// Changes the two vectors and leaves the list control alone; RemoveFromChain() takes the visible
// row out afterwards.
void EffectChainWin::ChainRowRemove(std::int64_t row)
{
    if (row >= 0 && row < std::int64_t(ChainRowpriv.size()))
        ChainRowpriv.erase(ChainRowpriv.begin() + row);
    if (effectsb && row >= 0 && row < std::int64_t(ChainRowBpriv.size()))
        ChainRowBpriv.erase(ChainRowBpriv.begin() + row);
}

bool EffectChainWin::RemoveFromChain(std::int64_t row)
{
    if (row == -1)
        row = ChainList->listn();
    if (row < 0 || row >= std::int64_t(ChainRowpriv.size()))
        return false;
    ChainRowRemove(row);
    ChainList->RemoveRow(row, false);
    // The selection stays at the same index, or moves up when the last row went. Removing row 2 of
    // three selects min(1, 2) = 1; removing the sole row gives -1, no selection.
    ChainList->listn(true, std::min(std::int64_t(ChainRowpriv.size()) - 1, row));
    ChainList->Draw(-1);
    return true;
}

void EffectChainWin::Clear(std::int64_t row)
{
    if (row != -1) {
        RemoveFromChain(row);
        return;
    }
    // Each pass removes the first row, and the loop ends when RemoveFromChain() finds the list
    // empty and returns false.
    while (RemoveFromChain(0)) {
    }
}

// The chains are updated before the views are told and the main window is refreshed, so both find
// the new effects. Closing comes last. A null chain, companion or view is skipped.
void EffectChainWin::Done()
{
    if (Effects) {
        Effects->UpdateEffects(ChainRowpriv);
        Effects->modified(1);
    }
    if (effectsb) {
        std::vector<Ref<effe>> companion;
        // Null placeholders for rows without a partner are left out. The surplus follows: a chain
        // of one effect with companion X Y Z pairs X, and Y Z are put back after it.
        for (const Ref<effe>& effect : ChainRowBpriv)
            if (effect)
                companion.push_back(effect);
        companion.insert(companion.end(), companionSurplus.begin(), companionSurplus.end());
        effectsb->UpdateEffects(companion);
        effectsb->modified(1);
    }
    if (transeff)
        transeff->EditChainDone(transeff_flag, 1);
    if (smpPlayViewp1)
        smpPlayViewp1->EditChainDone(0);
    panelhost::Host().UpdUI(true, 0, 0);
    Closewin();
}

void EffectChainWin::Cancel() { Closewin(); }

// The closed flag makes a second call harmless and keeps Show() from reviving the window. Pending
// edits are dropped here unless Done() has already written them.
void EffectChainWin::Closewin()
{
    visible = false;
    if (!win || closed)
        return;
    closed = true;
    // Held because the shared reference may be the last one, and teardown() and closeLater() still
    // need the object. Clearing that reference lets instance() make a new window at once.
    const Ref<EffectChainWin> self = platform::Self(this);
    if (sharedChainWin().get() == this)
        sharedChainWin() = nullptr;
    teardown();
    dialogparts::closeLater(self, win, nullptr);
}

void EffectChainWin::Show()
{
    if (!win || closed)
        return;
    visible = true;
    // Construct() skips drawing while the window is unseen, so everything is painted here before
    // the frame appears.
    drawAll();
    win->show();
    win->raise();
}

bool EffectChainWin::IsVisible() const { return visible && !closed; }

// Cuts the links from the lists to their hosts and from the canvas to its focused control. Both
// closing paths and the destructor use it, hence the null checks.
void EffectChainWin::teardown()
{
    for (const Ref<devicetabs::NameList>& list : {AvailableList, ChainList})
        if (list)
            list->owner = nullptr;
    if (Main) {
        Main->Destruct(0);
        Main->focusedcontrol(nullptr);
    }
}
