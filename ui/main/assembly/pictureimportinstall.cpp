#include "ui/main/assembly/pictureimportinstall.h"

#include "model/library/picmod.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/main/maw.h"
#include "ui/main/window/mainreskin.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"

namespace {

class PictureImportHost final : public picmod::ImportHost {
public:
    void openWait() override
    {
        const platform::Ref<waitWin> wait = waitWin::instance();
        wait->Construct(QString(), 1);
        wait->ShowModeless();
        // The import does not return to the event loop: paint at once.
        if (wait->Main)
            wait->Main->RefreshAll();
    }
    void closeWait() override
    {
        if (waitWin::exists())
            waitWin::instance()->Closer(0);
    }
    // The picture window shows the library once it has built its panel;
    // before that there is nothing to reload.
    void reloadImageLibraryList() override
    {
        if (!picwin::imglib)
            return;
        if (const platform::Ref<songListsc> list = picwin::imglib->list.Get())
            list->Load(-1);
    }
};

// The main window's part of the picture window's skin set switch: its
// canvas held while the skin and its panels change, then laid out anew.
void reskinMainForPictureWindow()
{
    const platform::Ref<maw> main = Globals::mainWindow;
    const platform::Ref<pgui> canvas = main ? main->interf : nullptr;
    if (canvas)
        canvas->LockDrawingSecond = true;
    imageModul::giffClear(1);
    imageModul::UpdateSkin();
    imageModul::Updatemaw();
    if (canvas) {
        canvas->DirtAll();
        canvas->LockDrawingSecond = false;
    }
    if (main)
        maw::UpdUI(true, 0, 0);
    imageModul::giffClear(0);
}

} // namespace

void InstallPictureImport()
{
    static PictureImportHost host;
    picmod::setImportHost(&host);
    picwin::reskinMainWindow = reskinMainForPictureWindow;
}
