/*
 * Calls the installers one after another in a single function. They take no arguments and hand
 * nothing back, so the caller gets no sign of what was installed. An exception leaving one of them
 * would skip those after it and go on to the caller. InstallFileBrowserWait shows how such an
 * answer can work: an object that lives for the whole run is handed to a setter in the model.
 */
#include "ui/main/assembly/interfaceanswers.h"

#include "app/prefmo/updatevalues.h"
#include "media/audiofilereadersinstall.h"
#include "model/effects/effectpresetreaderinstall.h"
#include "tools/wording/wordinginstall.h"
#include "ui/kit/gfx/pictureoperationsinstall.h"
#include "ui/kit/platform/filechoosers.h"
#include "ui/library/filechooser/builtinchooser.h"
#include "ui/kit/skin/textwidthsinstall.h"
#include "ui/main/assembly/appobjectsinstall.h"
#include "ui/composition/complayerrenderwin.h"
#include "ui/main/assembly/compositionpanelsinstall.h"
#include "ui/main/assembly/deckviewinstall.h"
#include "ui/main/assembly/effectpanelsinstall.h"
#include "ui/main/assembly/filebrowserwaitinstall.h"
#include "ui/main/assembly/pictureimportinstall.h"
#include "ui/main/assembly/midiledsinstall.h"
#include "ui/main/assembly/midiwininstall.h"
#include "ui/main/assembly/mawpanelhost.h"
#include "ui/main/assembly/playlistdocumentinstall.h"
#include "ui/main/assembly/sleepsteps.h"
#include "ui/main/assembly/songlistsinstall.h"
#include "ui/main/assembly/soundrestartsteps.h"
#include "ui/main/assembly/threadsuiperform.h"
#include "ui/mixer/mixerdisplayinstall.h"
#include "ui/sampler/samplerconnectionsinstall.h"
#include "ui/settings/settingsinstall.h"

void InstallInterfaceAnswers()
{
    // The application's settings pass, which the layers below call.
    prefmo::InstallUpdateValues();
    // What the panels ask of the main window, before any panel is built.
    mawpanelhost::Install();
    installInterfaceWording();
    InstallEffectPresetReader();
    InstallSongListsView();
    InstallPlaylistDocumentView();
    // Stores only a pointer to a static object. The wait window itself is fetched when a listing
    // opens it, so none has to exist yet.
    InstallFileBrowserWait();
    InstallPictureImport();
    InstallEffectPanels();
    InstallTextWidths();
    InstallDeckView();
    InstallMixerDisplay();
    InstallMidiLedSources();
    InstallMidiWinMainWindow();
    InstallPictureOperations();
    InstallThreadsUIPerformer();
    InstallFileDialogs();
    InstallBuiltInChooser();
    installSleepSteps();
    installSoundRestartSteps();
    InstallAudioFileReaders();
    InstallSamplerConnections();
    InstallCompositionPanels();
    InstallRenderWindows();
    InstallSettingsInterface();
    InstallAppInterfaceObjects();
}
