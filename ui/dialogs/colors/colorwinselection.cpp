// The image-set and colour pop-ups of the interface colour editor and the
// link between the colour setter and the working copy.
#include "ui/dialogs/colors/colorwin.h"

#include "base/dialogs/messageboxes.h"
#include "base/files/foitem.h"
#include "platform/text.h"
#include "ui/dialogs/colors/colorparts.h"
#include "ui/dialogs/colors/skincolorsetter.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/colorcodemodule.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/skinmanager/skinsources.h"

using platform::Ref;

// Serves both as the row text in popper and as the value of pGiffName that marks the user set as
// current; loadpop, Colorize and Savecolortext compare against it.
const QString colorwin::colorizedSet = QStringLiteral("Colorized");

// The one test for what counts as an image set. loadpop and colorwinImageSetName both walk the
// source folder with it in the same order, so the set at place n is also row n of popper.
bool colorwin::IsImageSet(const Ref<foitem>& entry)
{
    return entry && entry->exists && entry->directory && !platform::TextEquals(entry->name, QStringLiteral("masks")) &&
           !platform::TextEquals(entry->name, QStringLiteral("abframes_"));
}

void colorwin::loadpop()
{
    popper->DeleteAllRows(true);
    const Ref<foitem> source = imageModul::giffFolderT();
    // Keeps popper_Changed from asking about default colours, or applying anything, while the rows
    // and the selection are set by code. Each way out clears it again.
    nomessflag1 = true;
    if (!source) {
        popper->AddRow(QStringLiteral("non"), true);
        popper->listn(0);
        nomessflag1 = false;
        return;
    }
    // The first row is selected when no entry matches the current set's name.
    std::int64_t selection = 0;
    for (qsizetype i = 1; i <= source->Count(); ++i) {
        const Ref<foitem>& entry = source->item.at(i);
        if (!IsImageSet(entry))
            continue;
        popper->AddRow(entry->name, true);
        if (platform::TextEquals(entry->name, imageModul::pGiffName))
            selection = popper->Count() - 1;
    }
    const Ref<platform::FolderItem> colorized = imageModul::colorizefolder(0);
    // The user set is listed only once its folder exists, and after the sets of the source folder.
    if (colorized && colorized->Exists()) {
        popper->AddRow(colorizedSet, true);
        if (platform::TextEquals(imageModul::pGiffName, colorizedSet))
            selection = popper->Count() - 1;
    }
    popper->listn(selection);
    nomessflag1 = false;
}

void colorwin::popper_Changed(std::int64_t)
{
    bool restoring = false;
    if (!nomessflag1)
        restoring = Globals::messAsker(QStringLiteral("Restore default colors for this image set?"),
                                       QStringLiteral("No"), QStringLiteral("Yes"), QString(), 0) == 1;
    // Set by invert, which wants the defaults restored without a question.
    if (restoreflag1 == 1)
        restoring = true;
    // The new name has to be in place before restore and Apply, so that both work on the chosen
    // set and not on the one before.
    imageModul::pGiffName = popper->Text();
    if (restoring)
        restore(0);
    if (!nomessflag1)
        Apply();
}

void colorwin::popper_ShowMenu(Popupsc& popup, std::int64_t x, std::int64_t y, const Ref<DMenu>& menu)
{
    menu->name = QStringLiteral("popper");
    // The pop-up reports x and y relative to itself; adding its real position gives the place in
    // Main.
    Main->ShowMenu(menu, x + popup.RealLeft(), y + popup.RealTop());
}

void colorwin::colorpopper_ShowMenu(Popupsc& popup, std::int64_t x, std::int64_t y, const Ref<DMenu>& menu)
{
    // The icons show the working copy, edits not yet applied included. The menu and valued may
    // differ in length, so the shorter one ends the loop.
    for (std::size_t i = 0; i < menu->Items.size() && i < valued.size(); ++i)
        menu->Items[i]->Icon = ColorCodeModule::GetColorCodeBox(32, 13, valued[i]);
    menu->name = QStringLiteral("colorpopper");
    Main->ShowMenu(menu, x + popup.RealLeft(), y + popup.RealTop());
}

// SetColor raises ValueChanged, so the colour comes back through ColorSetter_ValueChanged into the
// entry selected in colorpopper. The range test covers a pop-up with no valid selection.
void colorwin::colorpopper_Changed(std::int64_t index)
{
    if (index >= 0 && index < entryCount)
        ColorSetter->SetColor(valued[std::size_t(index)]);
}

void colorwin::ColorSetter_ValueChanged(platform::Color colour)
{
    const std::int64_t index = colorpopper->listn();
    if (index >= 0 && index < entryCount)
        valued[std::size_t(index)] = colour;
}

void colorwin::ColorSetter_Copy() { copycolor = ColorSetter->GetColor(); }

// The pasted colour reaches the selected entry by way of ValueChanged, so nothing needs storing
// here.
void colorwin::ColorSetter_Paste() { ColorSetter->SetColor(copycolor); }

void colorwin::Redrawcolorwin()
{
    // The colours are loaded again first, so that the redraw already uses them.
    Colormods::LoadColors();
    redrawCanvas();
}

void colorwin::redrawCanvas()
{
    // Apply and restore can get here before the container is constructed; there is nothing to
    // redraw then.
    if (!Main->Constructed)
        return;
    Main->ReOpen();
    Main->DirtAll();
    Main->DrawAll(nullptr, false, 0);
}

void colorwin::showSelected()
{
    const std::int64_t index = colorpopper->listn();
    if (index >= 0 && index < entryCount)
        ColorSetter->SetColor(valued[std::size_t(index)]);
}
