// Applying the interface colour editor's colours, restoring an image set's
// colours and recolouring its pictures into the user image set.
#include "ui/dialogs/colors/colorwin.h"

#include "base/dialogs/actioncontainer.h"
#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/files/foitem.h"
#include "base/globals/skincolors.h"
#include "platform/gui/colorhsv.h"
#include "platform/text.h"
#include "ui/dialogs/colors/colorparts.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/colorize.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/skinmanager/skinsources.h"

using platform::FolderItem;
using platform::Ref;

namespace {

// PNG, as the picture's Save takes it.
constexpr std::int64_t colorwinPngFormat = 150;
// The colour of the recoloured pictures.
constexpr std::size_t colorwinColorizeEntry = 22;

// The child of that name, letter case aside; none without one.
Ref<foitem> colorwinChildNamed(const Ref<foitem>& folder, const QString& name)
{
    for (qsizetype i = 1; i <= folder->Count(); ++i) {
        const Ref<foitem>& entry = folder->item.at(i);
        if (entry && entry->exists && platform::TextEquals(entry->name, name))
            return entry;
    }
    return nullptr;
}

// The name of the picture source's image set of that place, counted from
// 0; empty when there is none.
QString colorwinImageSetName(int place)
{
    const Ref<foitem> source = imageModul::giffFolderT();
    if (!source)
        return QString();
    for (qsizetype i = 1; i <= source->Count(); ++i) {
        const Ref<foitem>& entry = source->item.at(i);
        if (colorwin::IsImageSet(entry) && place-- == 0)
            return entry->name;
    }
    return QString();
}

} // namespace

void colorwin::Apply()
{
    const Ref<colorwin> keep = platform::Self(this);
    ApplyInfo();
    // After the live list holds the applied colours, so that the user set's
    // file keeps what is shown and its defaults bring it back.
    Savecolortext(0);
    Windows().PostAction(ActionContainer(QStringLiteral("color apply")));
    redrawCanvas();
}

void colorwin::ApplyInfo()
{
    for (int i = 0; i < entryCount; ++i)
        MoreGlobals::ListColors[std::size_t(i)] = valued[std::size_t(i)];
}

void colorwin::restore(std::int64_t mode)
{
    imageModul::defaultColors(mode);
    Opened();
    colorpopper->listn(colorpopper->listn());
    Redrawcolorwin();
}

void colorwin::Colorize()
{
    const Ref<colorwin> keep = platform::Self(this);
    Ref<foitem> set = imageModul::giffFolder();
    ApplyInfo();
    if (!set)
        return;
    if (platform::TextEquals(set->name, colorizedSet)) {
        imageModul::pGiffName = colorwinImageSetName(sourceSetForColorized);
        set = imageModul::giffFolder();
        if (!set)
            return;
    }
    const Ref<foitem> pictures = colorwinChildNamed(set, QStringLiteral("Images"));
    if (!pictures)
        return;

    const Ref<FolderItem> target = imageModul::colorizefolder(0);
    if (target && target->Exists())
        for (int i = target->Count(); i >= 1; --i)
            if (const Ref<FolderItem> entry = target->Item(i))
                entry->Delete();
    Globals::existsC(target);
    if (!target || !target->Exists()) {
        Globals::MessD(QStringLiteral("Unable to create images folder!"), 0);
        return;
    }
    const Ref<FolderItem> written = target->Child(QStringLiteral("images"));
    Globals::existsC(written);

    const platform::Color tint = MoreGlobals::ListColors[colorwinColorizeEntry];
    const double hue = platform::Hue(tint);
    const double saturation = platform::Saturation(tint);
    const double value = platform::Value(tint);
    for (qsizetype n = pictures->Count(); n >= 1; --n) {
        const Ref<foitem>& entry = pictures->item.at(n);
        if (!entry || !entry->exists || entry->directory)
            continue;
        const Ref<Pocture> picture = entry->openasPocture();
        if (!picture)
            continue;
        if (const Ref<Pocture> recoloured = Globals::ColorizeAndDarken(picture, hue, saturation, 1 - value, 0))
            recoloured->Save(written->Child(entry->name), colorwinPngFormat, -1);
    }
    imageModul::pGiffName = colorizedSet;
    Savecolortext(0);
    loadpop();
    Apply();
}
