#include "ui/library/singlefilebrowserwin.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/timer.h"
#include "ui/kit/controls/sc.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/library/filebrowsermodule.h"

using platform::FolderItem;
using platform::Ref;

namespace {

Ref<SingleFileBrowserWin>& sharedSingleFileBrowserWin()
{
    static Ref<SingleFileBrowserWin> chooser;
    return chooser;
}

} // namespace

Ref<SingleFileBrowserWin> SingleFileBrowserWin::instance()
{
    if (!sharedSingleFileBrowserWin())
        sharedSingleFileBrowserWin() = platform::New<SingleFileBrowserWin>();
    return sharedSingleFileBrowserWin();
}

bool SingleFileBrowserWin::exists() { return bool(sharedSingleFileBrowserWin()); }

SingleFileBrowserWin::SingleFileBrowserWin() : opener(platform::New<platform::Timer>())
{
    opener->SetPeriod(0);
    opener->SetActionHandler([this](platform::Timer&) { run(); });
}

SingleFileBrowserWin::~SingleFileBrowserWin() { opener->SetMode(platform::TimerMode::Off); }

void SingleFileBrowserWin::Construct(std::int64_t chosenForm)
{
    form = chosenForm;
    confirmCaption = form == 2 ? QStringLiteral("Save") : QStringLiteral("Select");
}

void SingleFileBrowserWin::Construct(const QString& namedMode, const Ref<sc>& receiver, const QString& tag)
{
    Construct(1);
    mode = namedMode;
    returnto_id = namedMode;
    returnTo = receiver;
    action = tag;
}

void SingleFileBrowserWin::Show() { opener->SetMode(platform::TimerMode::Single); }

void SingleFileBrowserWin::run()
{
    const Ref<SingleFileBrowserWin> self = platform::Self(this);
    const Ref<FolderItem> chosen = FileBrowserModule::UIselectFolder(
        FileBrowserModule::LastSingleLocation, confirmCaption, form == 2 ? 2 : 1, QString(),
        mode == QLatin1String("openfile") ? 1 : 0, nullptr);
    if (sharedSingleFileBrowserWin() == self)
        sharedSingleFileBrowserWin() = nullptr;
    Confirm(chosen);
}

void SingleFileBrowserWin::Confirm(const Ref<FolderItem>& chosen)
{
    if (!chosen || action.isEmpty())
        return;
    FileBrowserModule::LastSingleLocation = form == 2 ? chosen->Parent() : chosen;
    if (action == QLatin1String("returnto")) {
        if (const Ref<sc> receiver = returnTo)
            receiver->action(55, platform::Variant(chosen), platform::Variant(returnto_id), platform::Variant(QString()),
                             platform::Variant(std::int64_t(0)));
        return;
    }
    FileBrowserModule::SingleLocation = chosen;
    Windows().PostAction(ActionContainer(action, platform::Variant(platform::Self(this))));
}
