// The main window's action buffer: a finished dialog or window hands over a
// named command with its values; the name, letter case aside and as a
// whole, picks the command, which runs inside the call ("export list" is
// queued on the action timer instead). An unknown name does nothing.
#include "ui/main/maw.h"

#include "platform/text.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/main/menus/actionbuffersteps.h"

#include <array>

namespace {

using actionbuffer::Step;

// Used for names that are recognised but need no work. Because the table holds this function and
// not a null pointer, ActionBuffer can call the step of a matching row without testing it first.
void nothing(maw&, const ActionContainer&) {}

// One row of the table: the name a dialog posts and the function it starts. The name is read as
// Latin-1 when it is compared, so it has to stay within that character set.
struct BufferCommand {
    const char* name;
    Step run;
};

// In test order.
constexpr std::array bufferCommands{
    BufferCommand{"copy to", actionbuffer::copyTo},
    BufferCommand{"move to", actionbuffer::moveTo},
    BufferCommand{"fileconvopts", nothing},
    BufferCommand{"color apply", actionbuffer::colorApply},
    BufferCommand{"colorcodewin", actionbuffer::redrawLists},
    BufferCommand{"refresh sourcelist", actionbuffer::refreshSourceList},
    BufferCommand{"export list", actionbuffer::exportList},
    BufferCommand{"add to library", actionbuffer::addToLibrary},
    BufferCommand{"tageditwin close", actionbuffer::redrawLists},
    BufferCommand{"transitionrotation done", actionbuffer::redrawFadeSelector},
    BufferCommand{"prefssave", actionbuffer::prefsSave},
    BufferCommand{"shortcuts edited", actionbuffer::shortcutsEdited},
    BufferCommand{"removelibrary", actionbuffer::removeLibrary},
    BufferCommand{"load to samples", actionbuffer::loadToSamples},
    BufferCommand{"load to transition sampler", actionbuffer::loadToTransitionSampler},
    BufferCommand{"load to transition sampler cancel", actionbuffer::showFadeEditor},
    BufferCommand{"check for new files folder", actionbuffer::checkForNewFilesFolder},
    BufferCommand{"check for new files folder cancel", actionbuffer::checkForNewFilesFolder},
    BufferCommand{"fadeedit done", actionbuffer::fadeEditDone},
    BufferCommand{"refreshlibrary", actionbuffer::refreshLibrary},
    BufferCommand{"browsersettings apply", actionbuffer::browserSettingsApply},
    BufferCommand{"disableituneslibrary", actionbuffer::disableItunesLibrary},
    BufferCommand{"songsampler done", actionbuffer::songSamplerDone},
    BufferCommand{"tabwin apply", actionbuffer::tabWinApply},
    BufferCommand{"devicetabwin apply", actionbuffer::deviceTabWinApply},
    BufferCommand{"columnwin update", actionbuffer::columnWinUpdate},
    BufferCommand{"addsilenttrack", actionbuffer::addSilentTrack},
    BufferCommand{"deleteplaylist", actionbuffer::deletePlaylist},
    BufferCommand{"saveplaylisttoitunes", actionbuffer::savePlaylistToItunes},
    BufferCommand{"saveautolist", actionbuffer::saveAutoList},
    BufferCommand{"effect name edit", actionbuffer::effectNameEdit},
    BufferCommand{"effect container name edit", actionbuffer::effectContainerNameEdit},
    BufferCommand{"insert text", actionbuffer::insertText},
    BufferCommand{"samplename", nothing},
    BufferCommand{"renameplaylist", actionbuffer::renamePlaylist},
    BufferCommand{"newfoldernamed", actionbuffer::newFolderNamed},
    BufferCommand{"newplaylistnamed", actionbuffer::newPlaylistNamed},
};

} // namespace

// Hands a dialog's answer to the main window that is registered at that moment. When there is
// none, the answer is dropped and the dialog is told nothing.
void maw::DialogAnswer(const ActionContainer& action)
{
    // The reference is copied into a local, so the command works on this one window even if the
    // global is changed while it runs.
    if (const platform::Ref<maw> main = Globals::mainWindow)
        main->ActionBuffer(action);
}

// Walks the table from the top and runs the first row whose name matches, so a duplicate name
// further down would never be reached. Commands run nested in the caller: one that posts another
// action finishes that action before it goes on itself.
void maw::ActionBuffer(const ActionContainer& action)
{
    for (const BufferCommand& command : bufferCommands) {
        // The whole name has to match, so "load to transition sampler cancel" passes over the
        // shorter "load to transition sampler" row and reaches its own, whichever of the two
        // stands first.
        if (platform::TextEquals(action.Action, QLatin1String(command.name))) {
            // Nothing is caught here, so an exception thrown by a command passes through to
            // whoever posted the action.
            command.run(*this, action);
            // One action runs one command at most.
            return;
        }
    }
}
