#include "ui/library/copier/filecopierwin.h"

#include "base/files/blankthread.h"
#include "model/files/filelookup.h"
#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "platform/clock.h"
#include "platform/thread.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "app/system/threadsuiclass.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/copier/copierfiles.h"
#include "model/library/tabmodule.h"

#include <QList>
#include <QTimer>

#include <stdexcept>


using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The tick count of the last progress update, shared by every copier.
std::atomic<std::int64_t> ttt{0};

// The windows whose worker was started and that have not yet both closed
// and seen their worker end. Only the main thread changes the list, so a
// window is never destroyed on its own worker thread.
QList<Ref<filecopierwin>>& runningWindows()
{
    // Never destroyed: a window still listed when the program ends must not
    // be torn down after the application object has gone.
    static auto* windows = new QList<Ref<filecopierwin>>();
    return *windows;
}

void sweep()
{
    QList<Ref<filecopierwin>>& windows = runningWindows();
    for (qsizetype i = windows.size() - 1; i >= 0; --i) {
        if (windows[i]->closed && !windows[i]->running())
            windows.removeAt(i);
    }
    // A window that closed while its worker was still winding down goes
    // once the worker has ended.
    bool waiting = false;
    for (const Ref<filecopierwin>& window : windows)
        waiting = waiting || window->closed;
    if (waiting)
        QTimer::singleShot(20, [] { sweep(); });
}

Ref<labelsc> copierCaption(std::int64_t size)
{
    auto label = New<labelsc>();
    label->wid = 317;
    label->hei = 22;
    label->TextFontValue = QStringLiteral("System");
    label->TextSize = size;
    label->bold2nd = true;
    label->IconColorb = true;
    return label;
}

void post(std::int64_t kind, const QString& text, const Ref<platform::Object>& window)
{
    if (Globals::threadsuip)
        Globals::threadsuip->add(kind, false, 0, text, window, {});
}

} // namespace

filecopierwin::filecopierwin()
{
    Layout();
    CreateControls();
}

filecopierwin::~filecopierwin()
{
    if (Main)
        Main->Destruct(0);
}

windowm* filecopierwin::window() const { return win.get(); }

bool filecopierwin::running() const { return threaded && threaded->IsRunning; }

void filecopierwin::Layout()
{
    win = std::make_unique<dialogparts::Frame>(2);
    // Several copies may run at once and the program stays usable meanwhile.
    win->setWindowModality(Qt::NonModal);
    win->setWindowTitle(QStringLiteral("Untitled"));
    win->setMinimumSize(64, 64);
    win->setMaximumSize(32000, 32000);
    win->resize(windowWidth, windowHeight);
    win->SetResizable(true);
    win->SetMenuBarVisible(true);
    win->FillWithBackColor();
    // Closed by the platform (the program quitting, say): the worker stops
    // after its current entry and its later requests find the window closed.
    win->onClosing = [this] {
        gancelled = true;
        if (closed)
            return;
        closed = true;
        progressBar = nullptr;
        Main->Destruct(0);
        dialogparts::releaseLater(platform::Self(this), win);
        sweep();
    };
}

void filecopierwin::CreateControls()
{
    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->onAdders = [this] { Main_adders(); };

    Bar = New<DWindowBar>();
    Bar->wid = windowWidth;
    Bar->hei = 16;
    text = copierCaption(12);
    progressBar = New<dtProgressBarsc>();
    progressBar->wid = 317;
    progressBar->hei = 20;
    text2 = copierCaption(10);
    cancelb = New<dialogparts::Button>(QStringLiteral("Cancel"), 82, 22);
    cancelb->onUp = [this] { cancelb_UpActionValid(); };

    threaded = New<blankthread>();
    threaded->SetPriority(platform::Thread::NormalPriority);
    threaded->RunHandler = [this](blankthread&) { threaded_Run(); };
}

void filecopierwin::Main_adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, text, 10, 25, false, false);
    Main->adder(0, progressBar, 10, 50, false, false);
    Main->adder(0, text2, 10, 79, false, false);
    Main->adder(0, cancelb, windowWidth - cancelb->wid - 8, windowHeight - cancelb->hei - 8, false, false);
}

void filecopierwin::Construct()
{
    constructed = true;
    if (closed)
        return;
    Main->bd = imageModul::CreateDialogTilePocture(windowWidth, windowHeight);
    Main->Construct();
    Bar->wid = Main->canvas()->width();
    if (mode == 1)
        text->Text(QStringLiteral("Creating aliases..."));
    else if (mode == 2)
        text->Text(QStringLiteral("Copying files..."));
    progressBar->maximum = 1;
    progressBar->value = 0;
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

void filecopierwin::Show()
{
    shown = true;
    if (win)
        win->show();
}

void filecopierwin::Start()
{
    if (started || closed)
        return;
    started = true;
    runningWindows().append(platform::Self(this));
    threaded->StartRun();
}

void filecopierwin::Update(const QString& value)
{
    if (text2)
        text2->Text(value);
}

void filecopierwin::CloseWin()
{
    if (closed)
        return;
    closed = true;
    progressBar = nullptr;
    dialogparts::closeLater(platform::Self(this), win, Main);
    sweep();
}

void filecopierwin::threaded_Run()
{
    const Ref<filecopierwin> self = platform::Self(this);
    try {
        Dothis(pli, dest);
    } catch (const std::exception&) {
        // A playlist or library that changed under the run: it ends here
        // like a failed folder, with whatever was made so far.
        gancelled = true;
    }
    if (!gancelled && msgg)
        post(12, missingstrang, nullptr);
    post(14, QString(), self);
}

void filecopierwin::Dothis(const Ref<plitli>& playlist, const Ref<FolderItem>& folder)
{
    if (!playlist || !folder)
        return;
    // The entries as they are now: the user may change the playlist while
    // the run goes on.
    const QList<Ref<plit>> entries = playlist->Items();
    const std::int64_t count = entries.size();
    maxer += count;

    QList<Ref<FolderItem>> files;
    QStringList names;
    for (std::int64_t k = 0; k < count; ++k) {
        const Ref<plit>& entry = entries[k];
        const Ref<FolderItem> file = entry ? FileLookupModule::ResolvePath(entry, QString(), false, 0) : nullptr;
        if (!file || !file->Exists()) {
            if (missingstrang.isEmpty())
                missingstrang = QStringLiteral("File Not Found:\n");
            missingstrang += (entry ? entry->Title() : QString()) + QLatin1Char('\n');
            msgg = true;
            continue;
        }
        files.append(file);
        names.append(copierfiles::entryName(k + 1, count, entry->Artist(), entry->Title(), file->Name()));
        if (gancelled)
            return;
    }
    if (files.isEmpty())
        return;

    if (playlist->Name().isEmpty())
        playlist->Name(QStringLiteral("Untitled"));
    const Ref<FolderItem> own = copierfiles::makeFolder(folder, copierfiles::cleanName(playlist->Name()));
    if (!own) {
        post(7, QStringLiteral("errcref"), nullptr);
        gancelled = true;
        return;
    }

    bool children = false;
    for (std::int64_t j = 0; j <= tabmodule::uboundPlaylist(); ++j) {
        const Ref<plitli> child = tabmodule::playlist(j);
        // Id 0 is the top level: a playlist without an id holds nothing.
        if (child && child != playlist && playlist->UniqueID != 0 && child->ParentFolderID == playlist->UniqueID) {
            Dothis(child, own);
            children = true;
        }
        if (gancelled)
            return;
    }
    if (children)
        return;

    const auto pause = [] { platform::YieldToNextThread(); };
    for (qsizetype i = 0; i < files.size(); ++i) {
        const auto make = [&](const QString& name) -> Ref<FolderItem> {
            if (mode == 1)
                return copierfiles::makeLink(files[i], own, name);
            if (mode == 2)
                return copierfiles::makeCopy(files[i], own, name, pause);
            return nullptr;
        };
        if (mode == 1 || mode == 2) {
            // A name the file system refuses gets one more try with only
            // letters, digits, blanks and points; then the entry is skipped.
            if (!make(names[i])) {
                const QString reduced = copierfiles::reducedName(names[i]);
                if (!reduced.isEmpty() && reduced != names[i])
                    make(reduced);
            }
        }
        if (gancelled)
            return;
        incpos();
    }
}

void filecopierwin::incpos()
{
    ++poser;
    if (platform::Ticks() - ttt.load() <= 60)
        return;
    if (const Ref<dtProgressBarsc> bar = progressBar) {
        bar->maximum = double(maxer);
        bar->value = double(poser);
    }
    post(13, QString(), platform::Self(this));
    ttt.store(platform::Ticks());
}
