/*
 * Collects files that could not be opened and shows them one at a time, with the reason and the
 * path. Failures arrive through the hook set by Install and go to Add, which appends to two
 * parallel lists, err and paths, and has load display the new entry. The buttons step through the
 * lists or close the window. Both ways of closing empty the shared reference, so the next failure
 * starts a new window with a new list, and both put off the release of the old one.
 */
#include "ui/kit/dialogs/openfailedwin.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/lists/openfailed.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dwindowbar.h"

using platform::New;
using platform::Ref;

namespace {

// Owns the current window. It is returned by reference so that the closing code can empty it.
Ref<openfailedwin>& sharedOpenFailedWin()
{
    static Ref<openfailedwin> window;
    return window;
}

// Looks at the first character only; an empty key gives -1, which matches none of the codes
// tested.
int keyCode(const QString& key) { return key.isEmpty() ? -1 : key.at(0).unicode(); }

} // namespace

openfailedwin::openfailedwin() { layout(); }

openfailedwin::~openfailedwin()
{
    // The canvas is torn down before the window because its widget is a child of win, and Qt
    // deletes children with their parent.
    if (Main)
        Main->Destruct(0);
    win.reset();
}

Ref<openfailedwin> openfailedwin::instance()
{
    if (!sharedOpenFailedWin())
        sharedOpenFailedWin() = New<openfailedwin>();
    return sharedOpenFailedWin();
}

bool openfailedwin::exists() { return bool(sharedOpenFailedWin()); }

void openfailedwin::Install()
{
    // The instance is looked up on each call, so installing the hook creates no window; the first
    // failure does.
    prefmo::openFailedwinShow = [](bool notFound, const QString& path, std::int64_t code, std::int64_t mode) {
        instance()->Add(notFound, path, code, mode);
    };
}

windowm* openfailedwin::window() const { return win.get(); }

void openfailedwin::layout()
{
    win = std::make_unique<dialogparts::Frame>(4);
    win->setFixedSize(windowWidth, windowHeight);
    win->setWindowTitle(QStringLiteral("Zembrio"));
    win->pguipos();
    // Closed by the platform: the entries go as with OK.
    win->onClosing = [this] {
        constructed = false;
        Main->Destruct(0);
        // Emptying the shared reference may drop the last owner in the middle of this handler, so
        // a reference is taken first and handed on for the later release.
        const Ref<openfailedwin> self = platform::Self(this);
        // The shared place is emptied only if it still holds this window, so that a newer one is
        // not dropped.
        if (sharedOpenFailedWin().get() == this)
            sharedOpenFailedWin() = nullptr;
        dialogparts::releaseLater(self, win);
    };
    if (Globals::hideOSB)
        win->SetMenuBarVisible(false);

    Main = New<dialogparts::Canvas>();
    Main->canvas()->setParent(win.get());
    Main->canvas()->setGeometry(0, 0, windowWidth, windowHeight);
    Main->onAdders = [this] { Main_adders(); };
    Main->onKey = [this](const QString& key) { Main_keydown(key); };
    Main->onFreePress = [this] { Closewin(); };

    pathtext = New<labelscMultiLine>();
    pathtext->wid = 467;
    pathtext->hei = 100;
    pathtext->TextFontValue = QStringLiteral("System");
    pathtext->TextSize = 10;
    pathtext->TextValue = QStringLiteral("Path");

    Bar = New<DWindowBar>();
    Bar->hei = 16;

    const std::array<QString, 3> captions{QStringLiteral("OK"), QStringLiteral("Prev"), QStringLiteral("Next")};
    for (int i = 0; i < 3; ++i) {
        bb[i] = New<dialogparts::Button>(captions[i], i == 0 ? 142 : 57, 22);
        // The index is captured by value and decides the action: 0 closes, 1 steps back, 2 steps
        // forward.
        bb[i]->onUp = [this, i] { bb_UpActionValid(i); };
    }

    errorcaption = New<labelsc>();
    errorcaption->wid = 467;
    errorcaption->hei = 20;
    errorcaption->UseSystemFont = true;
    errorcaption->TextSize = 12;
    errorcaption->TextValue = QStringLiteral("Unable to Open Audio File");

    errortext = New<labelsc>();
    errortext->wid = 467;
    errortext->hei = 20;
    errortext->UseSystemFont = true;
    errortext->TextSize = 10;

    win->show();
}

void openfailedwin::Main_adders()
{
    const std::int64_t W = windowWidth;
    const std::int64_t H = windowHeight;
    const std::int64_t buttonsTop = H - bb[0]->hei - 10;
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, bb[0], W - bb[0]->wid - 10, buttonsTop, false, false);
    Main->adder(0, bb[1], 10, buttonsTop, false, false);
    // Prev runs from 10 to 67, so with its width of 57 Next starts at 76, a gap of 9.
    Main->adder(0, bb[2], bb[1]->wid + 19, buttonsTop, false, false);
    Main->adder(0, errorcaption, 10, 30, false, false);
    Main->adder(0, errortext, 10, 57, false, false);
    Main->adder(0, pathtext, 10, 130, false, false);
}

void openfailedwin::Main_keydown(const QString& key)
{
    const int c = keyCode(key);
    // Return (13), Escape (27) and code 3 all act like OK.
    if (c == 13 || c == 27 || c == 3)
        Closewin();
}

void openfailedwin::Add(bool notFound, const QString& path, std::int64_t code, std::int64_t newMode)
{
    if (!win)
        return;
    // The repeat test applies only while the list has one entry: A then A stays at one, while A,
    // B, A makes three.
    if (err.size() == 1 && paths[0] == path)
        return;
    mode = newMode;
    QString reason;
    // The order matters: -3 takes precedence over notFound, and notFound over the rest. A code of
    // -77 without notFound leaves the reason empty, as that entry only shows a location.
    if (code == -3)
        reason = QStringLiteral("QuickTime not installed");
    else if (notFound)
        reason = QStringLiteral("File Not Found");
    else if (code != -77)
        reason = QStringLiteral("File is Unsupported");
    err.append(reason);
    paths.append(path);

    Construct();
    // Jumps to the entry just added, even if the user was looking at an earlier one.
    load(err.size() - 1);
    windowmod::SetWindowCloseToCursor(*win);
    // Has to follow load, which sets the failure caption itself.
    if (code == -77)
        errorcaption->Text(QStringLiteral("File Location"));
    win->show();
    win->BringToFront();
    Main->DrawAll(nullptr, false, 0);
}

void openfailedwin::load(std::int64_t index)
{
    if (!win)
        return;
    const std::int64_t count = err.size();
    // Clamps the index, so Prev and Next stop at the ends: with 3 entries, 3 becomes 2 and -1
    // becomes 0. An empty list also gives 0, which is why the count is tested before the lists are
    // read.
    ind = std::max<std::int64_t>(std::min<std::int64_t>(index, count - 1), 0);
    bb[1]->s_visible(false, count >= 2);
    bb[2]->s_visible(false, count >= 2);
    // The mode belongs to the window, not to the entry: the value from the latest Add decides the
    // suffix for whichever entry is loaded.
    const QString suffix = mode == 1 ? QStringLiteral(" (too many, Automix has been turned off)") : QString();
    QString caption = QStringLiteral("Unable to Open Audio File");
    if (count > 1)
        caption += QStringLiteral(" %1 / %2").arg(ind + 1).arg(count);
    // For the second of three entries the caption ends in " 2 / 3"; a single entry has no counter.
    errorcaption->Text(caption);
    if (count > 0) {
        errortext->Text(err[ind] + suffix);
        pathtext->Text(paths[ind]);
    }
    Main->DrawAll(nullptr, false, 0);
}

// The window draws in its own colour, skin colour 17 (windowm::BackColor).
void openfailedwin::Construct()
{
    // Add calls this for each failure, but the canvas is built only once; later calls just redraw
    // it.
    if (!constructed) {
        Bar->wid = windowWidth;
        Main->bd = nullptr;
        Main->Construct();
        Main->LockDrawing = false;
        Main->LockDrawingSecond = false;
        Main->DrawAll(nullptr, false, 0);
        constructed = true;
    } else {
        Main->DrawAll(nullptr, false, 0);
    }
}

void openfailedwin::Closewin()
{
    if (!win)
        return;
    constructed = false;
    const Ref<openfailedwin> self = platform::Self(this);
    if (sharedOpenFailedWin().get() == this)
        sharedOpenFailedWin() = nullptr;
    // Closewin is called from the canvas's own key, press and button handlers, so the window and
    // canvas are handed over for closing later instead of being destroyed beneath them.
    dialogparts::closeLater(self, win, Main);
}

void openfailedwin::bb_UpActionValid(int index)
{
    // The neighbouring index is passed unchecked because load clamps it.
    if (index == 1)
        load(ind - 1);
    else if (index == 2)
        load(ind + 1);
    else
        Closewin();
}
