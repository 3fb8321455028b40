/*
 * Holds the one record window in a static slot and turns outside calls, key presses and shortcut
 * names into calls on its panel. Calls arriving through the access object look the window up with
 * current() and are dropped when there is none; Construct alone may create one. Construct must
 * succeed before keys or shortcuts have any effect, because view stays empty until then. Closer
 * unhooks the panel, clears the flag and the slot, and closes the window last.
 */
#include "ui/recording/micrec/micrecwin.h"

#include "base/globals/globalobjects.h"
#include "input/keytests.h"
#include "model/decks/ppla.h"
#include "model/lists/views/browserkeys.h"
#include "recording/micrecwin.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/recording/micrec/micrecview.h"

using platform::New;
using platform::Ref;

namespace {

Ref<micrecwin>& openMicrecWindow()
{
    static Ref<micrecwin> window;
    return window;
}

// The opener's and the composition's calls, on the drawn window.
class MicrecWindowAccess : public micrecwinAccess {
public:
    std::int64_t Construct() override { return micrecwin::instance()->Construct(); }
    void Show() override
    {
        if (const Ref<micrecwin> window = micrecwin::current())
            window->ShowModeless();
    }
    void Shortcut(const QString& actionName) override
    {
        if (const Ref<micrecwin> window = micrecwin::current())
            window->Shortcut(actionName);
    }
    void Recorded(const Ref<platform::FolderItem>& file) override
    {
        if (const Ref<micrecwin> window = micrecwin::current())
            window->Recorded(file);
    }
    void Close() override
    {
        if (const Ref<micrecwin> window = micrecwin::current())
            window->Closer();
    }
};

} // namespace

void InstallMicrecWindow()
{
    // The access object is static because install keeps working through its address after this
    // function returns.
    static MicrecWindowAccess access;
    micrecwinAccess::install(&access);
}

Ref<micrecwin> micrecwin::instance()
{
    Ref<micrecwin>& window = openMicrecWindow();
    // A window closed without going through Closer can still sit in the slot, so a closed one is
    // replaced as if there were none.
    if (!window || window->IsClosed())
        window = New<micrecwin>();
    return window;
}

Ref<micrecwin> micrecwin::current()
{
    const Ref<micrecwin>& window = openMicrecWindow();
    // A refused Construct leaves an unbuilt window in the slot; the flag is what hides that one
    // here.
    return window && !window->IsClosed() && prefmo::micrecwinopen ? window : nullptr;
}

micrecwin::micrecwin()
    : PanelWindow(DialogFrame::PlainBox, 500, 300, 35, [this] {
          if (view)
              view->timer();
      })
{
}

std::int64_t micrecwin::Construct()
{
    // The refusal comes before any state changes, so a result of 1 leaves the flag and view as
    // they were.
    if (micrecwinAccess::refusedWhileEditorRecords())
        return 1;
    prefmo::micrecwinopen = true;
    view = New<micrecview>();
    // The window owns the panel through view; wind is weak, so the two don't keep each other
    // alive.
    view->wind = platform::Self(this);
    view->Construct();
    view->clp = Globals::complayerp[0];
    placePanel(view);
    return 0;
}

void micrecwin::Recorded(const Ref<platform::FolderItem>& file)
{
    if (view)
        view->Recorded(file);
}

void micrecwin::keydown(const QString& key)
{
    if (!view)
        return;
    const Ref<micrecview> panel = view;
    if (prefmo::menukey()) {
        const QString letter = key.toLower();
        if (letter == QLatin1String("r"))
            panel->Recstartstop();
        else if (letter == QLatin1String("p"))
            panel->prelisten();
        else if (letter == QLatin1String("c") && panel->pla)
            panel->pla->Cue(false, 0, 0);
        // With the menu key held, nothing below is reached, and other letters are dropped.
        return;
    }
    if (Globals::IsEsc(key)) {
        // Only a running take separates the two keys: Escape cancels it and Return stops it.
        // Otherwise both close the panel.
        if (panel->isrecording() == 1)
            panel->RecCancel();
        else
            panel->Closer();
    } else if (Globals::IsReturn(key)) {
        if (panel->isrecording() == 1)
            panel->Recstartstop();
        else
            panel->Closer();
    }
}

void micrecwin::Shortcut(const QString& actionName)
{
    if (!view)
        return;
    const Ref<micrecview> panel = view;
    const auto is = [&](const char* name) { return actionName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Record to New File: Record / Save")) {
        panel->Recstartstop();
    } else if (is("Record to New File: Edit Name")) {
        if (panel->ef) {
            Main->SetFocusedControl(panel->ef);
            panel->ef->Selstartlength();
        }
    } else if (is("Record to New File: Cancel")) {
        panel->RecCancel();
    } else if (is("Record to New File: Delete")) {
        panel->Delete();
        panel->DrawAllControls2();
    } else if (is("Record to New File: Play/Pause")) {
        panel->prelisten();
    } else if (is("Record to New File: File Start")) {
        panel->filestart();
    } else if (is("Record to New File: Close")) {
        panel->Closer();
    }
}

void micrecwin::Closer()
{
    if (IsClosed())
        return;
    // Emptying the slot may release the last other reference; without this one the close below
    // would run on a destroyed window.
    const Ref<micrecwin> keep = platform::Self(this);
    if (const Ref<micrecview> panel = view) {
        panel->wind = nullptr;
        if (panel->wave)
            panel->wave->plass(nullptr);
        if (panel->pla) {
            panel->pla->TheItem = nullptr;
        }
        panel->wave = nullptr;
    }
    prefmo::micrecwinopen = false;
    // The slot is emptied only if it still holds this window, so a newer one is kept.
    if (openMicrecWindow().get() == this)
        openMicrecWindow() = nullptr;
    closePanelWindow();
}
