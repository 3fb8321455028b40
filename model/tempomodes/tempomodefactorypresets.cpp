/*
 * Keeps the factory presets in one list per type, indexed by type number, and finds them by
 * display name. readAll fills the lists from a folder per type name under the application's
 * resources; write saves a definition to a folder of the same layout on the desktop and then calls
 * readAll again. A type without a list yields nothing from listOf, so its result has to be
 * checked.
 */
#include "model/tempomodes/tempomodefactorypresets.h"

#include "base/dialogs/valueask.h"
#include "base/files/fileops.h"
#include "base/files/foitem.h"
#include "base/files/folders.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodefactorypreset.h"
#include "platform/folderitem.h"
#include "platform/text.h"

using platform::FolderItem;
using platform::Ref;

namespace prefmo {
Ref<tempomodefactorypresets> tempomodefactorypresetsp;
} // namespace prefmo

namespace {

const QString kFolderName = QStringLiteral("tempomode_fpresets");

// The child folder of that name, made when missing; nothing when it cannot
// be had.
Ref<FolderItem> folderIn(const Ref<FolderItem>& parent, const QString& name)
{
    // A missing parent passes through as nothing, so calls can be nested.
    const Ref<FolderItem> folder = parent ? parent->Child(name) : nullptr;
    if (!folder)
        return nullptr;
    if (!folder->Exists())
        Globals::CreateAsFolderM(folder);
    // Asked after the attempt to create it, which also rules out a plain file of that name.
    return folder->IsFolder() ? folder : nullptr;
}

} // namespace

void tempomodefactorypresets::readAll()
{
    const Ref<foitem> root = presetsrootf();
    if (!root)
        return;
    const tempoModeDefine types;
    for (std::int64_t type = 0; type < types.numtypes(); ++type) {
        const Ref<foitem> folder = root->Child(types.typeStr(type));
        if (!folder || !folder->exists)
            continue;
        // If bytype is empty and type 3 is the first with a folder, this appends four empty
        // entries, and entry 3 is filled below.
        while (bytype.size() <= type)
            bytype.append(nullptr);
        // A new list on each run, so reading again adds no duplicates.
        auto list = platform::New<tempomodefactorypresetsbytype>();
        bytype[type] = list;
        for (qsizetype n = 1; n <= folder->Count(); ++n) {
            if (!folder->item[n])
                continue;
            auto preset = platform::New<tempomodefactorypreset>();
            preset->f = folder->item[n];
            // An unknown type name reads as type 0, so in another type's folder such a file is
            // dropped here.
            if (preset->read() && preset->td->type() == type)
                list->add(preset);
        }
    }
}

Ref<tempomodefactorypresetsbytype> tempomodefactorypresets::listOf(std::int64_t type) const
{
    if (type < 0 || type >= bytype.size())
        return nullptr;
    return bytype[type];
}

Ref<tempomodefactorypreset> tempomodefactorypresets::presetbytypeandname(std::int64_t type,
                                                                          const QString& name) const
{
    if (const Ref<tempomodefactorypresetsbytype> list = listOf(type)) {
        // The first match wins when display names coincide, as those of "01_Tight" and "02_Tight"
        // do.
        for (const Ref<tempomodefactorypreset>& preset : list->item) {
            if (platform::TextEquals(preset->displayname, name))
                return preset;
        }
    }
    return nullptr;
}

void tempomodefactorypresets::write(const Ref<tempoModeDefine>& define)
{
    const QString name = prefmo::valueAsk(QStringLiteral("suntitled"));
    const Ref<FolderItem> folder =
        folderIn(folderIn(platform::SpecialFolder::Desktop(), kFolderName), define->typeStr(-1));
    if (!folder)
        return;
    auto preset = platform::New<tempomodefactorypreset>();
    preset->file = folder->Child(name);
    if (!preset->file)
        return;
    // Shared, not copied; writefile only reads from it.
    preset->td = define;
    preset->writefile();
    readAll();
}

Ref<foitem> tempomodefactorypresets::presetsrootf()
{
    return Globals::inResources(kFolderName);
}
