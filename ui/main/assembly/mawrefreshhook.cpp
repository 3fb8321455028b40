// The main window's answer to the interface refresh requests of the global
// setters: each kind goes to the panel or pass that shows it.
#include "ui/main/maw.h"

#include "base/globals/interfacerefresh.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/sourcescontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/tlisttimeadd.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

using Globals::InterfaceRefresh;
using platform::Ref;

void maw::InstallRefreshHook()
{
    // The hook is global: it holds the window weakly, so an installed hook
    // never keeps a closed window alive and does nothing once it is gone.
    const platform::WeakRef<maw> weak = platform::Self(this);
    Globals::setInterfaceRefreshHook([weak](InterfaceRefresh what) {
        const Ref<maw> window = weak.Get();
        if (!window)
            return;
        switch (what) {
        case InterfaceRefresh::Layout:
            maw::UpdUI(false, 0, 0);
            break;
        case InterfaceRefresh::SourceList:
            sourcespanel::SourceListChanged();
            break;
        case InterfaceRefresh::LibraryAlbumArt:
            mawra::LibraryAlbumArtChanged();
            break;
        case InterfaceRefresh::ListTimes:
            if (mawra::sublist && mawra::sublist->listTimeAdd)
                mawra::sublist->listTimeAdd->refresh(what);
            break;
        case InterfaceRefresh::LimiterControls:
            LimiterControls();
            break;
        case InterfaceRefresh::MixMode:
            window->MixModeSwitch();
            break;
        case InterfaceRefresh::SyncEQs:
            window->SyncEQsInitial();
            break;
        case InterfaceRefresh::RealtimeAutolist:
            window->UpdateRealtimeAutolist();
            break;
        }
    });
}

void maw::RemoveRefreshHook() { Globals::setInterfaceRefreshHook({}); }
