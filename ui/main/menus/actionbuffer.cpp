// The main window's action buffer: a finished dialog or window hands over a
// named command with its values; the name, letter case aside and as a
// whole, picks the command, which runs inside the call ("export list" is
// queued on the action timer instead). An unknown name does nothing.
#include "ui/main/maw.h"

#include "platform/text.h"
#include "ui/kit/actioncontainer.h"
#include "ui/main/menus/actionbuffersteps.h"

#include <array>

namespace {

using actionbuffer::Step;

void nothing(maw&, const ActionContainer&) {}

struct Command {
    const char* name;
    Step run;
};

// In test order.
constexpr std::array commands{
    Command{"copy to", actionbuffer::copyTo},
    Command{"move to", actionbuffer::moveTo},
    Command{"fileconvopts", nothing},
    Command{"color apply", actionbuffer::colorApply},
    Command{"colorcodewin", actionbuffer::redrawLists},
    Command{"refresh sourcelist", actionbuffer::refreshSourceList},
    Command{"export list", actionbuffer::exportList},
    Command{"add to library", actionbuffer::addToLibrary},
    Command{"tageditwin close", actionbuffer::redrawLists},
    Command{"transitionrotation done", actionbuffer::redrawFadeSelector},
    Command{"prefssave", actionbuffer::prefsSave},
    Command{"shortcuts edited", actionbuffer::shortcutsEdited},
    Command{"removelibrary", actionbuffer::removeLibrary},
    Command{"load to samples", actionbuffer::loadToSamples},
    // The transition template editor, which these two would show again
    // with its sampler loaded, is not part of the program yet.
    Command{"load to transition sampler", nothing},
    Command{"load to transition sampler cancel", nothing},
    Command{"check for new files folder", actionbuffer::checkForNewFilesFolder},
    Command{"check for new files folder cancel", actionbuffer::checkForNewFilesFolder},
    Command{"fadeedit done", actionbuffer::fadeEditDone},
    Command{"refreshlibrary", actionbuffer::refreshLibrary},
    Command{"browsersettings apply", actionbuffer::browserSettingsApply},
    Command{"disableituneslibrary", actionbuffer::disableItunesLibrary},
    Command{"songsampler done", actionbuffer::songSamplerDone},
    Command{"tabwin apply", actionbuffer::tabWinApply},
    Command{"devicetabwin apply", actionbuffer::deviceTabWinApply},
    Command{"columnwin update", actionbuffer::columnWinUpdate},
    Command{"addsilenttrack", actionbuffer::addSilentTrack},
    Command{"deleteplaylist", actionbuffer::deletePlaylist},
    Command{"saveplaylisttoitunes", actionbuffer::savePlaylistToItunes},
    Command{"saveautolist", actionbuffer::saveAutoList},
    Command{"effect name edit", actionbuffer::effectNameEdit},
    Command{"effect container name edit", actionbuffer::effectContainerNameEdit},
    Command{"insert text", actionbuffer::insertText},
    Command{"samplename", nothing},
    Command{"renameplaylist", actionbuffer::renamePlaylist},
    Command{"newfoldernamed", actionbuffer::newFolderNamed},
    Command{"newplaylistnamed", actionbuffer::newPlaylistNamed},
};

} // namespace

void maw::DialogAnswer(const ActionContainer& action)
{
    if (const platform::Ref<maw> main = Globals::mainWindow)
        main->ActionBuffer(action);
}

void maw::ActionBuffer(const ActionContainer& action)
{
    for (const Command& command : commands) {
        if (platform::TextEquals(action.Action, QLatin1String(command.name))) {
            command.run(*this, action);
            return;
        }
    }
}
