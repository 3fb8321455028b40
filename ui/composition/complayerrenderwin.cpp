/*
 * Runs the one render dialog from a document's request to the start of its render.
 * InstallRenderWindows registers the object whose openDialog creates or reuses the dialog and
 * binds it with Construct. The controls report changes through renderNotifying to UpdDuration,
 * which applies the folder choice to the document and shows the new length. Start turns the
 * control values into settings on the document and into complayermod::renderoptions, from which
 * the next Construct fills the controls again. The dialog lives by the reference in
 * renderDialogHolder, which its whenClosed handler drops, so members that may close it hold a
 * reference to themselves while they run.
 */
#include "ui/composition/complayerrenderwin.h"

#include "app/system/folderchooser.h"
#include "base/common/timetext.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "composition/render/renderwindows.h"
#include "input/keytests.h"
#include "platform/text.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/windows/windowm.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <functional>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

Ref<compLayerRenderWin>& renderDialogHolder()
{
    static Ref<compLayerRenderWin> dialog;
    return dialog;
}

// A control of the dialog that tells the dialog of its changes. Each base
// raises one of the three events (the pop-up Changed, the check box
// ValueChanged, the field TextChanged1); the handler of the base's event
// overrides it, and the other two are never called.
template <class Base> class renderNotifying : public Base {
public:
    // None of the three is marked override: each base declares only one of them, and the keyword
    // on the other two would not compile.
    void Changed(std::int64_t) { notify(); }
    void ValueChanged(bool) { notify(); }
    void TextChanged1() { notify(); }
    std::function<void()> changed;

private:
    void notify()
    {
        if (changed)
            changed();
    }
};

// The leading number of the text, truncated toward zero; 0 without one.
std::int64_t leadingNumber(const QString& text) { return std::int64_t(std::trunc(platform::Val(text))); }

class installedRenderWindows final : public RenderWindows {
public:
    void openDialog(compLayer& document) override
    {
        // The dialog needs widgets, which exist only under a QApplication; with a plain
        // QCoreApplication, or with none, the request is ignored.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        compLayerRenderWin::instance()->Construct(platform::Self(&document));
    }
    void closeDialog() override
    {
        if (const Ref<compLayerRenderWin> dialog = compLayerRenderWin::current())
            dialog->Closer();
    }
};

template <class Control>
Ref<Control> renderControl(const QString& name, std::int64_t width, std::int64_t height)
{
    auto control = New<Control>();
    control->s_name = name;
    control->wid = width;
    control->hei = height;
    return control;
}

} // namespace

void InstallRenderWindows()
{
    static installedRenderWindows windows;
    setRenderWindows(&windows);
}

Ref<compLayerRenderWin> compLayerRenderWin::instance()
{
    Ref<compLayerRenderWin>& dialog = renderDialogHolder();
    if (!dialog) {
        dialog = New<compLayerRenderWin>();
        dialog->whenClosed = [](DrawnDialog* closed) {
            complayermod::compLayerRenderWinopen = false;
            // Only the dialog that closed is dropped, so a newer one already in the holder would
            // stay. Clearing the holder can release the last reference and destroy the dialog.
            if (renderDialogHolder().get() == closed)
                renderDialogHolder() = nullptr;
        };
    }
    return dialog;
}

Ref<compLayerRenderWin> compLayerRenderWin::current() { return renderDialogHolder(); }

compLayerRenderWin::compLayerRenderWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::PlainBox)
{
    window()->setStyleSheet(QStringLiteral("background-color: rgb(24, 24, 24);"));
    auto mode = renderControl<renderNotifying<Popupsc>>(QStringLiteral("modepop"), 200, 22);
    mode->changed = [this] { UpdDuration(); };
    modepop = mode;
    auto repeat = renderControl<renderNotifying<CheckBoxsc>>(QStringLiteral("repeatbox"), 268, 22);
    repeat->Text = QStringLiteral("Repeat (2 means repeat once)");
    repeat->changed = [this] { UpdDuration(); };
    repeatbox = repeat;
    auto count = renderControl<renderNotifying<editfieldsc>>(QStringLiteral("repeatcountfield"), 120, 20);
    count->TextSize = 12;
    count->changed = [this] { UpdDuration(); };
    repeatcountfield = count;
    durlabel = renderControl<labelsc>(QStringLiteral("durlabel"), 268, 22);
    durlabel->TextSize = 10;
    durlabel->UseSystemFont = true;
    durlabel->IconColorb = true;
    auto folders = renderControl<renderNotifying<CheckBoxsc>>(QStringLiteral("foldsbox"), 268, 22);
    folders->Text = QStringLiteral("All Folders");
    folders->changed = [this] { UpdDuration(); };
    foldsbox = folders;
    auto tracks = renderControl<renderNotifying<CheckBoxsc>>(QStringLiteral("tracksbox"), 268, 22);
    tracks->Text = QStringLiteral("Each Track as Separate Normalized File");
    tracks->changed = [this] { UpdDuration(); };
    tracksbox = tracks;
}

bool compLayerRenderWin::adders()
{
    // Stacked in list order, 26 apart from 32: the six controls land at 32, 58, 84, 110, 136 and
    // 162, and top ends at 188, the height asked of the canvas.
    std::int64_t top = 32;
    for (const Ref<sc>& control : std::initializer_list<Ref<sc>>{modepop, repeatbox, repeatcountfield, durlabel,
                                                                  foldsbox, tracksbox}) {
        Main->adder(0, control, 16, top, false, false);
        top += 26;
    }
    const std::int64_t height = Main->SetHeight(top);
    SetSize(Width(), int(height));
    return false;
}

void compLayerRenderWin::Construct(const Ref<compLayer>& document)
{
    clp = document;
    // With the flag up, UpdDuration ignores change events from the fills below, which would
    // otherwise measure the document with some controls still holding their previous values.
    filling_ = true;
    if (!Main->Constructed) {
        // The canvas is built with its drawing locked and drawn once below,
        // on the dark grey its captions' icon colour reads on, tall enough
        // for the height the controls give the window.
        Main->bd = Globals::DNewFilledPocture(windowWidth, 2 * windowHeight, platform::Color{24, 24, 24});
        Main->Construct();
        modepop->directlistn = true;
        modepop->DeleteAllRows(false);
        for (const char* item : {"All Parts Single File", "Current Part", "All Parts Separate Files"})
            modepop->AddRow(QString::fromLatin1(item), false);
        Main->AddTwoButtons(QStringLiteral("Render"), QStringLiteral("Cancel"));
        Main->AddWindBar();
    }
    // The box is the inverse of playfolderonly: 1 gives 1 - 1 = 0, unticked, and 0 gives 1,
    // ticked.
    foldsbox->Value(clp && 1 - clp->playfolderonly() != 0);
    const std::array<std::int64_t, 4>& kept = complayermod::renderoptions;
    // The kept options are, in order, the list index, the repeat flag, the repeat count and the
    // separate tracks flag, as Start writes them. The index is clamped to the list's three rows.
    modepop->listn(std::clamp<std::int64_t>(kept[0], 0, 2));
    repeatbox->Value(kept[1] != 0);
    repeatcountfield->Enabled(true);
    repeatcountfield->Text(QString::number(std::max<std::int64_t>(1, kept[2])));
    tracksbox->Value(kept[3] != 0);
    filling_ = false;
    UpdDuration();
    ConstructCanvas();
    ShowModeless();
    complayermod::compLayerRenderWinopen = true;
}

std::int64_t compLayerRenderWin::repeatCount() const
{
    if (!repeatbox->Value())
        return 1;
    // Text such as 0, -3 or no number at all still gives one play; 2 gives two plays, the repeat
    // once of the caption.
    return std::max<std::int64_t>(1, leadingNumber(repeatcountfield->Text()));
}

std::int64_t compLayerRenderWin::RenderMode() const
{
    const std::int64_t mode = modepop->listn();
    return mode == 2 ? 0 : mode;
}

void compLayerRenderWin::UpdDuration()
{
    if (filling_ || !clp)
        return;
    const std::int64_t plays = repeatCount();
    // The folder choice is applied first, because the length is asked of the document and must
    // reflect it.
    Updfolds();
    durlabel->Text(Globals::FormTimeH3(clp->renderDurationSecs(RenderMode(), plays), 2));
}

void compLayerRenderWin::Updfolds()
{
    if (!clp || clp->nfolds() <= 1)
        return;
    const std::int64_t all = foldsbox->Value() ? 1 : 0;
    // Leaves before cp_updateLayers when the document already agrees: a ticked box wants
    // playfolderonly 0 and showFolders 1. Unticking does not clear showFolders; only
    // PlayFolderOnlyt changes.
    if (1 - clp->playfolderonly() == all && clp->showFolders == all)
        return;
    if (all == 1)
        clp->setShowFolders(1);
    clp->PlayFolderOnlyt = 1 - all;
    clp->cp_updateLayers(0);
}

bool compLayerRenderWin::Start()
{
    if (!clp)
        return false;
    // Held here because Closer clears clp, and the dialog may be closed while the folder chooser
    // is up.
    const Ref<compLayer> document = clp;
    const std::int64_t mode = modepop->listn();
    if (mode == 2 || tracksbox->Value()) {
        auto chooser = New<UISelectFolderDialog>();
        const Ref<compLayerPart> part = document->Curp();
        chooser->prompttext = mode == 2 ? QStringLiteral("Folder to contain the parts")
                                        : QStringLiteral("Folder to contain the layers");
        // Separate parts take precedence when both options are on, so the document's name is
        // suggested; otherwise it is the current part's name, or an empty one without a part.
        chooser->suggestedname = mode == 2 ? document->name : part ? part->name : QString();
        chooser->initialdirectory = document->defaultexportdir;
        chooser->windowm = window();
        const Ref<FolderItem> chosen = chooser->showmodal();
        if (!chosen)
            return false;
        const Ref<FolderItem> parent = chosen->Parent();
        const Ref<FolderItem> destination = parent ? libpaths::ChildMultiple(parent, chosen->Name(), 0, 0) : nullptr;
        if (destination)
            Globals::CreateAsFolderM(destination);
        if (!destination || !destination->Exists() || !destination->IsFolder()) {
            // Nothing is stored and nothing starts into a folder that is
            // not there.
            Globals::MessD(QStringLiteral("Unable to create folder ") +
                               (destination ? destination->NativePath() : chosen->NativePath()),
                           0);
            return false;
        }
        document->rendersaveLocation = destination;
    }
    Updfolds();
    // Stored only now, after the folder is settled, so a cancelled chooser leaves the earlier
    // options in place. The count is kept as typed: 0 is stored as 0, and Construct shows it as 1.
    complayermod::renderoptions = {mode, repeatbox->Value() ? 1 : 0, leadingNumber(repeatcountfield->Text()),
                                   tracksbox->Value() ? 1 : 0};
    const std::int64_t plays = repeatCount();
    // Set before renderStart, whose arguments carry only the mode and the plays. The mode is the
    // raw list index, with 2 kept apart from 0, unlike RenderMode.
    document->renderSeparateTracks = tracksbox->Value() ? 1 : 0;
    document->renderStart(mode, plays);
    return true;
}

void compLayerRenderWin::buttonpressede(const QString& label)
{
    const Ref<compLayerRenderWin> keep = platform::Self(this);
    if (label == QLatin1String("Render"))
        Start();
    else if (label == QLatin1String("Cancel"))
        Closer();
}

void compLayerRenderWin::keydown(const QString& key)
{
    const Ref<compLayerRenderWin> keep = platform::Self(this);
    if (Globals::IsEsc(key)) {
        Closer();
    } else if (Globals::IsEnterOrReturn(key)) {
        if (Start())
            Closer();
    }
}

void compLayerRenderWin::Closer()
{
    const Ref<compLayerRenderWin> keep = platform::Self(this);
    // Cleared before the window closes, so a change event raised on the way ends in UpdDuration's
    // null test.
    clp = nullptr;
    complayermod::compLayerRenderWinopen = false;
    CloseWindow();
}
