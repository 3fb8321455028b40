// The image list panel's two menus: the library menu of its pop-up and the
// slideshow options menu with its fade, length and display submenus, and
// what each choice does.
#include "ui/lists/piclistsc.h"

#include "app/system/chooserservice.h"
#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/dialogs/valueask.h"
#include "base/system/screens.h"
#include "model/library/picmod.h"
#include "model/lists/imglistsetup.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/gui/colorpicker.h"
#include "platform/text.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/colorcodemodule.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/slideshow/slideshowwin.h"

#include <algorithm>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Tags the rename prompt, so that Event_actione can tell its answer from other events. Both
// compare against this one constant.
const QString renameRequest = QStringLiteral("rename lib");

// The name given here is what Event_MenuSelectionev branches on, so the two must change together.
Ref<DMenu> returningMenu(const QString& name, const Ref<sc>& panel)
{
    auto menu = New<DMenu>();
    menu->name = name;
    menu->returnto(panel);
    return menu;
}

// A position outside the menu leaves every item as it was: in the fade menu with its seven items,
// a stored -1 or 7 checks nothing.
void checkAt(DMenu& menu, std::int64_t position)
{
    if (position >= 0 && position < std::int64_t(menu.Items.size()))
        menu.Items[std::size_t(position)]->Checked = true;
}

void attachLast(DMenu& menu, const QString& text, const Ref<DMenu>& submenu)
{
    menu.AddItem(text, QString());
    menu.LastItem()->SubMenu = submenu;
}

// The value window for an "Other..." length: the old value offered at one
// decimal, the answer read as a number (no number: 0).
double askSeconds(double current)
{
    return platform::Val(prefmo::valueAsk(platform::Format(current, QStringLiteral("#.#"))));
}

// The set-up the options read and write; a playlist without one is a
// missing object.
imgListSetup& setupOf(piclistsc& panel)
{
    return platform::need(panel.Setup(), "the image playlist's slideshow set-up");
}

// The stored view at the current library's index is loaded, so imglibListn must be settled before
// this is called. Without a song list nothing happens.
void showCurrentLibrary(piclistsc& panel)
{
    if (const Ref<songListsc> main = panel.list.Get())
        main->LoadPlaylist(picmod::imglibv.value(qsizetype(picmod::imglibListn)), -1);
}

} // namespace

// Builds the menu afresh from the set-up, so the check marks show the values at the time of the
// call. In the three submenus an item's position is itself the stored value. Inserting or
// reordering items there changes what set-ups already stored mean.
Ref<DMenu> piclistsc::OptionsMenu()
{
    const Ref<sc> self = platform::Self(this);
    imgListSetup& s = setupOf(*this);
    const platform::Color back = s.backColor();

    const Ref<DMenu> menu = returningMenu(QStringLiteral("run setup"), self);
    for (const char* text : {"New", "Open", "Save", "Save As..."})
        menu->AddItem(QString::fromLatin1(text), QString());
    menu->addsep();
    menu->AddItem(QStringLiteral("Back Color..."), QString());
    menu->LastItem()->Icon = ColorCodeModule::GetColorCodeBox(32, 13, back);
    menu->AddItem(QStringLiteral("Loop"), QString());
    // LastChecked works on the item added last, so each call has to follow its own AddItem
    // directly.
    menu->LastChecked(s.intv[4] == 1);
    menu->AddItem(QStringLiteral("Show Song Info"), QString());
    menu->LastChecked(s.intv[6] == 1);
    menu->AddItem(QStringLiteral("Keep Background"), QString());
    menu->LastChecked(s.intv[1] == 1);

    const Ref<DMenu> fade = returningMenu(QStringLiteral("fadelen"), self);
    for (const char* text : {"Off", "0.5", "1 sec", "2 sec", "5 sec", "10 sec", "Other..."})
        fade->AddItem(QString::fromLatin1(text), QString());
    // intv[2] counts from "Off" as 0, so a stored 3 checks "2 sec".
    checkAt(*fade, s.intv[2]);
    attachLast(*menu, QStringLiteral("Fade"), fade);

    const Ref<DMenu> length = returningMenu(QStringLiteral("length"), self);
    // The set-up supplies the text for each k from 0 to 14, and k is also the item's position,
    // which is what intv[5] holds.
    for (std::int64_t k = 0; k < 15; ++k)
        length->AddItem(s.intvStr(5, k), QString());
    checkAt(*length, s.intv[5]);
    attachLast(*menu, QStringLiteral("Length"), length);

    const Ref<DMenu> display = returningMenu(QStringLiteral("disp"), self);
    const std::size_t screens = windowmod::Screens().size();
    for (std::size_t i = 0; i < screens; ++i) {
        display->AddItem(QStringLiteral("Display ") + QString::number(i + 1), QString());
        // Stored screens count from 0 while the labels count from 1: intv[3] == 0 checks "Display
        // 1". A stored screen beyond those present leaves the submenu without a check mark.
        display->LastItem()->Checked = std::int64_t(i) == s.intv[3];
    }
    attachLast(*menu, QStringLiteral("Display"), display);
    return menu;
}

// The position comes in relative to the panel and is shifted to the canvas: x 15 in a panel whose
// RealLeft is 200 opens at 215. A missing menu raises even when there is no canvas to show it on.
void piclistsc::Showpopupmenu(std::int64_t x, std::int64_t y, const Ref<DMenu>& menu)
{
    platform::need(menu, "the library menu");
    if (picwin::canvas)
        menu->Show(picwin::canvas, x + RealLeft(), y + RealTop());
}

// Sorts a choice by the menu's name first and by the item's text second. The texts must therefore
// match those the menus were built with; a menu of another name is ignored.
void piclistsc::Event_MenuSelectionev(const Ref<DMenu>& chosenMenu)
{
    const DMenu& menu = platform::need(chosenMenu, "the chosen menu");
    const QString item = menu.text();
    const auto is = [&item](const char* text) { return platform::TextEquals(item, QString::fromLatin1(text)); };

    if (platform::TextEquals(menu.name, QStringLiteral("libpop"))) {
        if (is("New")) {
            picmod::newimglib(QString());
            RefreshLibs();
            showCurrentLibrary(*this);
        } else if (is("Rename")) {
            // Only asks. The new name comes back later through Event_actione, which does the
            // renaming.
            Globals::AskForName(renameRequest, platform::Self(this), picmod::curImgLib()->Name(), nullptr);
        } else if (is("Delete Library")) {
            // The last library stays, so the index worked out after a removal cannot fall to -1.
            if (picmod::imglib.size() == 1)
                return;
            if (Globals::messAsker(QStringLiteral("Are you sure you want to remove this lib?"), QString(), QString(),
                                   QString(), 0) == 1) {
                const qsizetype at = qsizetype(picmod::imglibListn);
                // The libraries and their views are parallel lists and must lose the same index,
                // or later libraries would open with a neighbour's view.
                picmod::imglib.removeAt(at);
                picmod::imglibv.removeAt(at);
                // The following library moves into the freed place and becomes current. After
                // removing the last of three, index 2 is cut to 1.
                picmod::imglibListn = std::min<std::int64_t>(picmod::imglibListn, picmod::imglib.size() - 1);
                RefreshLibs();
                showCurrentLibrary(*this);
            }
        } else {
            // Any other item is taken for a library, with its menu position used directly as the
            // index. The pop-up must list the libraries first and in the order of imglib.
            picmod::imglibListn = menu.SelectedItem();
            showCurrentLibrary(*this);
        }
        platform::need(libpop, "the library pop-up").Draw(nullptr, false, false);
        return;
    }

    if (platform::TextEquals(menu.name, QStringLiteral("run setup"))) {
        if (is("New")) {
            ClearPlaylist();
        } else if (is("Open")) {
            // Stop runs before the file dialog, so it has taken effect even if the dialog is
            // cancelled.
            Stop();
            // The folder is remembered between openings; Documents serves only until a file has
            // been chosen.
            if (!picmod::picplaylistfolder)
                picmod::picplaylistfolder = Module1::SpecialFolder_Documents();
            const Ref<platform::FolderItem> file =
                FileBrowserModule::UIGetopenfolderitem(picmod::picplaylistfolder, QString(), 1, QString());
            if (!file)
                return;
            picmod::picplaylistfolder = file->Parent();
            OpenPlaylist(file);
        } else if (is("Save")) {
            SavePlaylist(0);
        } else if (is("Save As...")) {
            SavePlaylist(1);
        } else {
            imgListSetup& s = setupOf(*this);
            if (is("Loop")) {
                // Turns 1 into 0 and 0 into 1; the lower bound also brings a stored 2 to 0 instead
                // of -1.
                s.intv[4] = std::max<std::int64_t>(0, 1 - s.intv[4]);
                // An open slideshow window is told only when looping is switched on.
                if (runWin && s.intv[4] == 1)
                    runWin->UpdLoop();
            } else if (is("Show Song Info")) {
                // This flip stays within 0 and 1 only if the stored value was one of them.
                s.intv[6] = 1 - s.intv[6];
                if (runWin)
                    runWin->UpdColor();
            } else if (is("Back Color...")) {
                // The picker works on a copy, so cancelling leaves the set-up's colour alone. On
                // acceptance the colour and intv[0] are stored before the panel and window are
                // updated.
                platform::Color colour = s.colorv;
                if (platform::colorpicker::SelectColor(colour, QStringLiteral("Back Color"))) {
                    s.colorv = colour;
                    s.intv[0] = 1;
                    updateBackground();
                    if (runWin)
                        runWin->UpdColor();
                }
            } else if (is("Keep Background")) {
                s.intv[1] = 1 - s.intv[1];
                updateBackground();
            }
        }
        return;
    }

    const bool fade = platform::TextEquals(menu.name, QStringLiteral("fadelen"));
    const bool length = platform::TextEquals(menu.name, QStringLiteral("length"));
    if (fade || length) {
        imgListSetup& s = setupOf(*this);
        // A reference into the set-up: assigning to it stores the seconds, dv[1] for the fade and
        // dv[2] for the length.
        double& seconds = s.dv[fade ? 1 : 2];
        // Presets leave the seconds untouched, so an earlier custom value is offered again the
        // next time "Other..." is chosen.
        if (is("Other..."))
            seconds = askSeconds(seconds);
        // The position is stored for presets and "Other..." alike; in the fade menu "Other..."
        // stores 6.
        s.intv[fade ? 2 : 5] = menu.SelectedItem();
        return;
    }
    // The position counts from 0, so "Display 2" stores 1.
    if (platform::TextEquals(menu.name, QStringLiteral("disp")))
        setupOf(*this).intv[3] = menu.SelectedItem();
}

// Takes the answer to the rename prompt: kind 1, the request's tag in v1 and the new name in v2.
// Other events pass without effect.
void piclistsc::Event_actione(std::int64_t kind, const Variant& v1, const Variant& v2, const Variant&)
{
    if (kind != 1 || !platform::TextEquals(v1.StringValue(), renameRequest))
        return;
    picmod::curImgLib()->Name(v2.StringValue());
    // Sorting has to follow the renaming, and the refresh has to follow both, so that the panel
    // picks up the new name and order.
    picmod::sortImgLibs();
    RefreshLibs();
}
