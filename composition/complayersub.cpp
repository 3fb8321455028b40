// The editor preferences taken over by a document, and sub documents: every
// part of a main document may own a document of its own, kept in the folder
// "Sub Documents" beside the main document's file under the part's name.
// The next editor's document shows the sub document of the main document's
// current part.
#include "composition/complayer.h"

#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "composition/complayermod.h"
#include "composition/render/compositionnames.h"

using platform::FolderItem;
using platform::Ref;

void compLayer::prefstoDocument(std::int64_t)
{
    // The settings of the last analyzer run, also over those the file
    // brought.
    if (complayermod::complayerprefsp)
        clextp->companalyzerp->valuesFrom(complayermod::complayerprefsp->companalyzerp);
    if (!clextp->metronomesoundfile && complayermod::complayerprefsp)
        clextp->setMetronomeSoundFile(complayermod::complayerprefsp->metronomesoundfile);
}

namespace {

// The part's sub document in the folder: the file as last saved (the saved
// extension), else as first made (the document extension); nothing when
// neither exists.
Ref<FolderItem> existingSubDocument(const Ref<FolderItem>& folder, const QString& name)
{
    for (const QString& file : {name + QLatin1Char('.') + complayermod::compExtT(), name + complayermod::compExt()})
        if (const Ref<FolderItem> child = folder->Child(file); child && child->Exists())
            return child;
    return nullptr;
}

// A new sub document's file: the first of "<base>", "<base>_2", "<base>_3"
// ... that no sub document bears under either extension, since saving
// gives the file the saved extension and would otherwise meet another
// part's sub document there.
Ref<FolderItem> newSubDocument(const Ref<FolderItem>& folder, const QString& base)
{
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? base : base + QStringLiteral("_") + QString::number(n);
        if (!existingSubDocument(folder, name))
            return folder->Child(name + complayermod::compExt());
    }
    return libpaths::ChildMultiple(folder, base + complayermod::compExt(), 0, 0);
}

} // namespace

void compLayer::testLoadSub(std::int64_t mode)
{
    const Ref<compLayer> main = mainclp.Get();
    if (!main)
        return;
    const Ref<compLayerPart> part = main->Curp();
    if (part == subpartofmain)
        return;
    if (savefile)
        menusave(0);
    if (!part)
        return;
    if (!main->savefile || !main->savefile->Parent()) {
        Globals::MessD(QStringLiteral("Main document needs to be saved before creating sub documents"), 0);
        return;
    }
    subpartofmain = part;
    const Ref<FolderItem> folder = main->savefile->Parent()->Child(QStringLiteral("Sub Documents"));
    Globals::existsC(folder);
    if (!folder)
        return;
    Ref<FolderItem> file;
    if (part->subcompname.isEmpty() || mode == 1) {
        if (mode == 1 && !part->subcompname.isEmpty())
            if (const Ref<FolderItem> old = existingSubDocument(folder, part->subcompname))
                old->Delete();
        // The part's name as one file name: a name from a document file
        // cannot reach outside the folder.
        const QString base = part->name.isEmpty()
                                 ? QStringLiteral("untitled")
                                 : compositionnames::safeName(part->name, compositionnames::Kind::Part);
        file = newSubDocument(folder, base);
        if (!file)
            return;
        menunew();
        savefile = file;
        menusave(0);
        // The name the file was saved under.
        if (savefile)
            file = savefile;
    } else {
        file = existingSubDocument(folder, part->subcompname);
        if (!file)
            file = folder->Child(part->subcompname + complayermod::compExt());
        menuopen(file);
    }
    if (file)
        part->subcompname = Module1::namex(file->Name());
}
