// The commands of the picture browser pane's menus, told apart by the
// menu's name and the chosen item's text (letter case ignored): the blur
// levels of any menu, the options menu "opts", the picture tools "tools",
// the picture menu "web p list" and the link menu "web p list link". The
// picture a command acts on is the one the menu carries in extra2.
#include "ui/pictures/picaltsc.h"

#include "base/globals/skincolors.h"
#include "base/settings/prefs.h"
#include "model/library/picmod.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/lists/polyg.h"
#include "model/songs/song.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/colorpicker.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picturehelpers.h"
#include "ui/pictures/wapic.h"

using platform::Ref;

namespace {

bool menuIs(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

std::int64_t menuPref(const char* key) { return Globals::Prefs->Int(QString::fromLatin1(key), 0); }

void menuSetPref(const char* key, std::int64_t value) { Globals::Prefs->SetInt(QString::fromLatin1(key), value); }

} // namespace

// Blur commands are matched by text before the menu's name is looked at, because they sit in a
// submenu named "blur m" that has no branch of its own below.
void picaltsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const QString t = menu->text();
    // This can be null, since not every menu sets extra2; each command that needs the picture
    // tests it first.
    const Ref<wapic> clicked = menu->extra2.ObjectValue<wapic>();
    static const char* const levels[] = {"Blur Off", "Blur Min", "Blur 2", "Blur 3", "Blur 4"};
    bool blurChanged = false;
    for (int k = 0; k < 5; ++k) {
        if (menuIs(t, levels[k])) {
            // The level is stored as its place in the table: "Blur 3" stores 3. ADdBlurtoMenu
            // ticks its items by the same numbering, so both tables must keep the same order.
            menuSetPref("web weblist blur", k);
            blurChanged = true;
        }
    }
    if (menuIs(t, "Partial Unblur")) {
        menuSetPref("web weblist blur partial", 1 - menuPref("web weblist blur partial"));
        blurChanged = true;
    }
    // The menu item reads "Unblur This" and matches only because case is ignored. The stored blur
    // level stays as it is; just this picture's blur and the flag in the current entry's edit data
    // are cleared, and the shown picture is rebuilt before the redraw.
    if (menuIs(t, "Unblur this") && clicked) {
        clicked->blur = 0;
        if (const Ref<::plit> current = pl(); current && current->imgDatap)
            current->imgDatap->iv[3] = 0;
        clicked->mThumb(platform::Self(this));
        Draw(nullptr, false, false);
    }
    if (blurChanged) {
        ResetBlur();
        Draw(nullptr, false, false);
    }
    if (menuIs(menu->name, "opts"))
        optionsChoice(t);
    else if (menuIs(menu->name, "tools"))
        toolsChoice(t);
    else if (menuIs(menu->name, "web p list"))
        pictureMenuChoice(t, clicked);
    else if (menuIs(menu->name, "web p list link"))
        linkMenuChoice(t, clicked);
}

void picaltsc::optionsChoice(const QString& t)
{
    if (menuIs(t, "Default Back Color...")) {
        // The picker opens on the colour now in force: the user's own default if one was set,
        // otherwise list colour 18. Cancelling leaves colour and setting untouched.
        platform::Color colour =
            menuPref("web img default color") == 1 ? picmod::defaultbkColor : MoreGlobals::ListColors[18];
        if (!platform::colorpicker::SelectColor(colour, QStringLiteral("Back Color")))
            return;
        picmod::defaultbkColor = colour;
        menuSetPref("web img default color", 1);
        Draw(nullptr, false, false);
    } else if (menuIs(t, "Thumb Blur")) {
        menuSetPref("web img thumb blur", 1 - menuPref("web img thumb blur"));
    }
}

// View and Save go through the picture window's viewer pane, which may be another pane than this
// one; the remaining commands work on this pane or on the clicked picture.
void picaltsc::pictureMenuChoice(const QString& t, const Ref<wapic>& clicked)
{
    const Ref<picaltsc> viewer = picwin::viewerPane();
    if (menuIs(t, "View")) {
        // The two-item menu of a right double-click carries no picture.
        if (!clicked)
            return;
        picwin::viewMode(4);
        if (viewer)
            viewer->SingleDlDoneImage(clicked);
    } else if (menuIs(t, "Save")) {
        if (!clicked || !viewer)
            return;
        // SaveImage takes no picture, so the viewer has to be given the clicked one first.
        viewer->SingleDlDoneImage(clicked);
        viewer->SaveImage();
    } else if (menuIs(t, "Add to 'Seen'")) {
        if (!clicked)
            return;
        // The library lists must exist before they are searched. The first library called "Seen",
        // in any letter case, is used, and one is created if there is none.
        picmod::ensureLists();
        Ref<plitli> target;
        for (const Ref<plitli>& library : picmod::imglib) {
            if (library && library->Name().compare(QLatin1String("Seen"), Qt::CaseInsensitive) == 0) {
                target = library;
                break;
            }
        }
        if (!target) {
            target = picmod::newimglib(QStringLiteral("Seen"));
            if (picwin::imglib) {
                picwin::imglib->RefreshLibs();
                if (const Ref<songListsc> list = picwin::imglib->list.Get())
                    list->LoadPlaylist(picmod::imglibv.value(qsizetype(picmod::imglibListn)), -1);
            }
        }
        // There is no test for duplicates: adding the same picture twice appends its entry twice.
        target->itemvalue.append(clicked->pl);
    } else if (menuIs(t, "Back Color...")) {
        platform::Color colour = backColor();
        if (!platform::colorpicker::SelectColor(colour, QStringLiteral("Back Color")))
            return;
        if (const Ref<::plit> current = pl(); current && current->imgDatap) {
            // The colour goes into the entry's edit data, and iv[2] set to 1 marks it as the
            // entry's own; PictureMenu ticks "Back Color..." by that flag.
            current->imgDatap->colorv = colour;
            current->imgDatap->iv[2] = 1;
        }
        Draw(nullptr, false, false);
    } else if (menuIs(t, "Fit to Screen")) {
        if (!singlemode)
            return;
        const Ref<wapic> first = picx.value(0);
        if (!first || !first->Data())
            return;
        // The order matters: the scale is reset first, then the position is bounded and the shown
        // picture rebuilt, as both of these are handed the pane and can read its new scale.
        first->Data()->iv[0] = 0;
        DefaultScale(0);
        if (clicked && clicked->Data()) {
            clicked->posltBounds(platform::Self(this));
            clicked->mThumb(platform::Self(this));
        }
        Draw(nullptr, false, false);
    } else if (menuIs(t, "Copy Address")) {
        if (clicked)
            platform::clipboard::SetText(clicked->url);
    } else if (menuIs(t, "Download")) {
        if (clicked)
            picmod::DownloadStart(clicked->link);
    } else if (menuIs(t, "Copy Link")) {
        if (clicked)
            platform::clipboard::SetText(clicked->link);
    } else {
        // Texts not known here are tried as edit commands; one that matches nothing there either
        // has no effect.
        editMenuChoice(t, clicked);
    }
}

void picaltsc::linkMenuChoice(const QString& t, const Ref<wapic>& clicked)
{
    if (!clicked)
        return;
    if (menuIs(t, "View")) {
        picwin::viewMode(0);
        picwin::loadURL(clicked->link);
    } else if (menuIs(t, "Download")) {
        picmod::DownloadStart(clicked->link);
    } else if (menuIs(t, "Copy Link")) {
        platform::clipboard::SetText(clicked->link);
    }
}

// The tool and its inversion are kept in the preferences, while the repo settings live in picmod
// and are therefore shared by all panes.
void picaltsc::toolsChoice(const QString& t)
{
    if (menuIs(t, "Polyg")) {
        menuSetPref("web img tool", 0);
    } else if (menuIs(t, "Rect")) {
        menuSetPref("web img tool", 1);
    } else if (menuIs(t, "Invert")) {
        menuSetPref("web img tool invert", 1 - menuPref("web img tool invert"));
    } else if (menuIs(t, "Recolor")) {
        // repomode has three values: 0 off, 1 Repo, 2 Recolor. Choosing Recolor again switches it
        // off; choosing it from 0 or 1 goes to 2.
        picmod::repomode = picmod::repomode == 2 ? 0 : 2;
    } else if (menuIs(t, "Repo")) {
        // Value 2 needs its own case because 1 - 2 would give -1. From Recolor this goes to Repo;
        // otherwise it flips between 0 and 1.
        picmod::repomode = picmod::repomode == 2 ? 1 : 1 - picmod::repomode;
    } else if (menuIs(t, "Repo Dupl")) {
        picmod::repoopt[0] = 1 - picmod::repoopt[0];
    } else if (menuIs(t, "Repo Same XY")) {
        picmod::repomodesame = 1 - picmod::repomodesame;
    } else if (menuIs(t, "Unrepo")) {
        if (const Ref<wapic> first = picx.value(0))
            first->unrepo(platform::Self(this));
    } else if (menuIs(t, "Repo Apply")) {
        if (const Ref<wapic> first = picx.value(0); first && first->p)
            first->repoApplyPic(platform::Self(this));
        Draw(nullptr, false, false);
    } else {
        for (int k = 0; k < 3; ++k) {
            // The number in the text is the value stored, so "Repo Blur 2" sets repoblur to 2. The
            // texts must match those ToolsMenu builds.
            if (t.compare(QStringLiteral("Repo Blur ") + QString::number(k), Qt::CaseInsensitive) == 0)
                picmod::repoblur = k;
        }
    }
}

// The commands differ in what they act on: Reset Mask takes the clicked picture, Save Edit the
// pane's first picture, and turning and mirroring the pane's current entry.
void picaltsc::editMenuChoice(const QString& t, const Ref<wapic>& clicked)
{
    const Ref<wapic> current = picx.value(0);
    if (menuIs(t, "Reset Mask")) {
        if (!clicked || !clicked->Data())
            return;
        const Ref<imgData> data = clicked->Data();
        if (data->arList[1])
            data->arList[1]->Clear();
        if (data->arList[2])
            data->arList[2]->Clear();
        clicked->mThumbMask(platform::Self(this));
        Draw(nullptr, false, false);
    } else if (menuIs(t, "Save Edit")) {
        if (!current || !current->Data())
            return;
        imgData& data = *current->Data();
        const double s = data.slide[0];
        // An edit with slide[0] below 1 is saved from a picture rebuilt at 1. With 0.4, the value
        // goes to 1, the picture is rebuilt and saved, and then 0.4 and its picture are put back.
        // Values of 1 and above are saved as they are.
        if (s < 1) {
            data.slide[0] = 1;
            current->mThumb(platform::Self(this));
        }
        if (const Ref<Pocture> shown = current->thm())
            picmod::Save(shown, current->pn, QStringLiteral("image_edit"));
        if (s < 1) {
            data.slide[0] = s;
            current->mThumb(platform::Self(this));
        }
    } else if (menuIs(t, "Print...")) {
        printer(0);
    } else if (menuIs(t, "Printon on Two (Landscape)...")) {
        printer(2);
    } else if (menuIs(t, "Print on Four...")) {
        printer(4);
    } else if (menuIs(t, "Print on Eight...")) {
        printer(8);
    } else if (menuIs(t, "Print on Sixteen...")) {
        printer(16);
    } else if (t.compare(QString::fromUtf8("Rotate 90\u00B0 Clockwise"), Qt::CaseInsensitive) == 0) {
        Rotate90t();
    } else if (t.compare(QString::fromUtf8("Rotate 90\u00B0 Counter"), Qt::CaseInsensitive) == 0) {
        const Ref<::plit> entry = pl();
        if (!entry || !entry->imgDatap)
            return;
        // rotate counts quarter turns from 0 to 3, so a counter turn goes 3, 2, 1, 0 and then back
        // to 3. Zero is handled apart because -1 % 4 is -1 in C++.
        entry->imgDatap->rotate = entry->imgDatap->rotate == 0 ? 3 : (entry->imgDatap->rotate - 1) % 4;
        reopenCurrent();
    } else {
        static const char* const mirrors[] = {"Mirror H", "Mirror V", "Mirror VT", "Mirror VB"};
        for (int k = 0; k < 4; ++k) {
            if (!menuIs(t, mirrors[k]))
                continue;
            const Ref<::plit> entry = pl();
            if (!entry || !entry->imgDatap)
                return;
            // The place in the table is the index into mods: "Mirror V" flips mods[1] between 0
            // and 1. Reordering the names would flip the wrong mirror.
            entry->imgDatap->mods[size_t(k)] = 1 - entry->imgDatap->mods[size_t(k)];
            reopenCurrent();
        }
    }
}

void picaltsc::reopenCurrent()
{
    const Ref<::plit> entry = pl();
    // A downloaded picture has no file to open again: it is turned from the
    // picture it holds.
    const Ref<wapic> first = picx.value(0);
    // The picture in memory is used when the entry is missing, has no file object, or has one with
    // an empty path. In other cases the entry is opened again, which starts from its file.
    if (first && first->pf && (!entry || !entry->oso || entry->oso->path().isEmpty())) {
        first->flipRotate();
        first->mThumb(platform::Self(this));
        Draw(nullptr, false, false);
        return;
    }
    OpenImage(entry, nullptr, 0);
}
