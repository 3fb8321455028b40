#include "tools/wording/editor/wordusageedit.h"

#include "tools/wording/editor/wordusageeditsc.h"
#include "ui/kit/wording/wordusagemod.h"
#include "ui/kit/dialogs/dialogparts.h"

#include <QPointer>

#include <utility>

using platform::New;
using platform::Ref;

namespace {

QPointer<wordusageedit>& sharedWordUsageEdit()
{
    static QPointer<wordusageedit> window;
    return window;
}

} // namespace

// Frame 4: the plain box, without title bar or window buttons.
wordusageedit::wordusageedit() : windowm(4)
{
    // Not resizable: the panel's layout is made for this size.
    setFixedSize(windowWidth, windowHeight);
    setWindowTitle(QStringLiteral("Untitled"));
    pguipos();

    main = dialogparts::makeCanvas(this, windowWidth, windowHeight);
    main->canvas()->setFocusPolicy(Qt::StrongFocus);
    main->onAdders = [this] { main_adders(); };
}

wordusageedit::~wordusageedit()
{
    teardown();
    if (main)
        main->onAdders = nullptr;
    editp = nullptr;
}

wordusageedit* wordusageedit::instance()
{
    if (!sharedWordUsageEdit())
        sharedWordUsageEdit() = new wordusageedit();
    return sharedWordUsageEdit().data();
}

wordusageedit* wordusageedit::current() { return sharedWordUsageEdit().data(); }

void wordusageedit::WordUsageMenu()
{
    if (wordUsageMod::obtaining == 1)
        wordUsageMod::Obtained();
    else
        instance()->Monitorable();
}

void wordusageedit::Monitorable()
{
    // The end of an obtaining pass brings this window back.
    wordUsageMod::showEditorAgain = [] {
        if (wordusageedit* window = current())
            window->Monitorableb();
        else
            instance()->Monitorable();
    };
    // The window's panel lives until the window closes: a second opening
    // shows the open editor again instead of building it anew.
    if (editp) {
        Monitorableb();
        BringToFront();
        return;
    }
    editp = New<wordusageeditsc>();
    editp->Constructor();
    editp->wid = width();
    editp->hei = height();
    editp->Construct();
    main->Construct();
    main->LockDrawing = false;
    main->LockDrawingSecond = false;
    editp->Load();
    main->canvas()->setFocus();
    main->DrawAll(nullptr, false, 0);
    show();
}

void wordusageedit::Monitorableb()
{
    if (!editp) {
        Monitorable();
        return;
    }
    editp->Load();
    main->DrawAll(nullptr, false, 0);
    show();
}

bool wordusageedit::main_adders()
{
    main->adder(0, editp, 0, 0, false, false);
    return false;
}

void wordusageedit::closerre()
{
    teardown();
    if (sharedWordUsageEdit() == this)
        sharedWordUsageEdit() = nullptr;
    deleteLater();
}

void wordusageedit::teardown()
{
    if (std::exchange(tornDown, true))
        return;
    if (editp)
        editp->destructorc();
    if (main) {
        main->Destruct(0);
        main->focusedcontrol(nullptr);
    }
    // The panel stays until the window goes: "Done" closes the window from
    // within the panel's own event handler.
}
