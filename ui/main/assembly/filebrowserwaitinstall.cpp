/*
 * Shows one shared modeless window while a folder listing runs, driven by the model through the
 * FileBrowserWait interface: opening builds it, progress rewrites its label, and closing does
 * nothing if no window exists.
 */
#include "ui/main/assembly/filebrowserwaitinstall.h"

#include "model/library/filebrowserwait.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/kit/host/pgui.h"

namespace {

class ListingWait final : public FileBrowserWait {
public:
    void open(const QString& text) override
    {
        const platform::Ref<waitWin> wait = waitWin::instance();
        wait->Construct(text, 1);
        wait->ShowModeless();
    }
    void progress(const QString& text) override
    {
        const platform::Ref<waitWin> wait = waitWin::instance();
        if (wait->labelit)
            wait->labelit->Text(text);
        // The listing does not return to the event loop: paint at once.
        if (wait->Main)
            wait->Main->RefreshAll();
    }
    void close() override
    {
        if (waitWin::exists())
            waitWin::instance()->Closer(0);
    }
};

} // namespace

void InstallFileBrowserWait()
{
    // Static because setFileBrowserWait receives a bare address, so the object has to outlive this
    // call.
    static ListingWait wait;
    setFileBrowserWait(&wait);
}
