// Small services of the application object: the effect parameter
// definitions at start-up, the now-playing file's removal at quit, the
// double-click interval, the notes window and the named colour look-ups.
#include "app/appobject.h"

#include "app/lifecycle/interfacesteps.h"
#include "app/lifecycle/nowplayingfile.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/system/device.h"
#include "base/system/mbsrepsystem.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/efftypes.h"
#include "platform/folderitem.h"
#include "platform/text.h"

using platform::FolderItem;
using platform::Ref;

void App::ReadSetupDicts()
{
    effm::effparamdefinep = platform::New<effParamDefine>();
    effm::effparamdefinep->load();
}

void App::CleanNiceCastInfo()
{
    // A file this run did not write is not ours to remove.
    if (!Globals::NiceCastInfoWritten)
        return;
    const Ref<FolderItem> file = nowplayingfile::file();
    if (file && file->Exists())
        file->Delete();
    Globals::NiceCastInfoWritten = false;
}

void App::GetDoubleClickTime() { Globals::DoubleClickTime = mbsrep::GetDoubleClickIntervalMBSv(); }

void App::Notes()
{
    if (!notesp)
        return;
    lifecycle::run(lifecycle::interfacesteps().shownoteswindow);
}

// The template fades are made by CreateDefaultFadesIfNeeded; the step this
// would run makes none.
void App::FactorySettings() {}

std::int64_t App::FindColorIndex(const Ref<FolderItem>& item) const
{
    if (!item)
        return -1;
    const QString name = item->Name();
    for (qsizetype index = 0; index < Globals::LastColors.size(); ++index) {
        const Ref<ColorStore>& colour = Globals::LastColors[index];
        if (colour && platform::TextEquals(colour->Name, name))
            return index;
    }
    return -1;
}

void App::FindUserColor(const Ref<FolderItem>& item)
{
    const std::int64_t index = FindColorIndex(item);
    UserPickedColor = index >= 0 ? Globals::LastColors[index]->Value : platform::Color::FromInteger(0xF3F3F3);
}
