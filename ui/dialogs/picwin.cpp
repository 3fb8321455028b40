#include "ui/dialogs/picwin.h"

#include "model/songs/songfromfile.h"
#include "ui/dialogs/picwinpanels.h"
#include "ui/kit/host/pgui.h"
#include "ui/pictures/picaltsc.h"

using platform::New;
using platform::Ref;

namespace {

constexpr int picwinWidth = 800;
constexpr int picwinHeight = 700;

// The picture window's frame; closing it only hides it.
class picwinFrame : public windowm {
public:
    bool CancelClose() override
    {
        hide();
        return true;
    }
};

} // namespace

namespace picwin {

void Build()
{
    if (window && canvas && view)
        return;
    if (!window) {
        window = New<picwinFrame>();
        window->resize(picwinWidth, picwinHeight);
    }
    window->setWindowTitle(QStringLiteral("Pictures"));
    canvas = New<picwinCanvas>();
    canvas->canvas()->setParent(window.get());
    canvas->canvas()->resize(picwinWidth, picwinHeight);
    canvas->Construct();
    view = New<picaltsc>(1);
    view->s_name = QStringLiteral("view");
    view->AccepMouseWheel = true;
    view->NoBackgroundDrawing = true;
    view->wid = picwinWidth;
    view->hei = picwinHeight;
    canvas->adder(0, view, 0, 0, false, false);
    BuildPanels();
    canvas->unlock();
    // The window opens on the image library.
    viewMode(5);
}

Ref<picaltsc> viewerPane()
{
    Build();
    return view;
}

void viewMode(std::int64_t mode)
{
    if (mode != viewModev)
        lastViewModeT = viewModev;
    viewModev = mode;
    applyViewMode();
}

std::int64_t loadURL(const QString& address)
{
    loadedURL = address;
    return 0;
}

void Openimage(const Ref<platform::FolderItem>& file)
{
    ++openimageCount;
    openimageFile = file;
    Build();
    viewMode(4);
    view->OpenImage(file ? Globals::FileToplit(QString(), file, false, nullptr) : nullptr, file, 0);
}

void Show()
{
    Build();
    window->show();
    canvas->Show();
    applyViewMode();
}

} // namespace picwin
