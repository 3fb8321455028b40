#include "ui/main/assembly/pictureimportinstall.h"

#include "model/library/picmod.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/kit/host/pgui.h"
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

} // namespace

void InstallPictureImport()
{
    static PictureImportHost host;
    picmod::setImportHost(&host);
}
