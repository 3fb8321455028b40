/*
 * Resolves a picture name to one shared object, from the cache when possible and otherwise through
 * the root, the set folder and the fallbacks. giff and giffAsIcone both go through giffe, which
 * calls itself for a mask and for a second try in the mask folder. Lookups share the variables
 * below and may change them: a search can move pGiffName to another set, and maskfolder is kept
 * once it has been found. A cached object whose picture is none is searched again and refilled, so
 * holders keep the same object.
 */
#include "ui/kit/skinmanager/skinlookup.h"

#include "base/files/foitem.h"
#include "platform/text.h"
#include "ui/kit/skin/overlayfilters.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "base/files/fomodule.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/initprefs.h"
#include "ui/kit/skinmanager/skinsources.h"

using platform::Ref;
using platform::TextEquals;

namespace imageModul {

Ref<platform::Dictionary> giffedict = platform::New<platform::Dictionary>();
Ref<foitem> maskfolder;
QString pGiffName;
bool noColorize = false;
std::int64_t lockedm1 = 0;
Ref<platform::Dictionary> HuedPocturesDict;
bool saveimages1 = false;
Ref<platform::Object> saveimages1f;
std::int64_t artimprcanc = 0;
QString lastMissingPicture;

namespace {

QString fileName(const QString& name) { return name + QStringLiteral(".png"); }

Ref<giffext> cached(const QString& name)
{
    // A missing dictionary raises instead of counting as a miss; a name it does not hold gives
    // none.
    if (!giffedict)
        platform::throwMissingObject();
    return giffedict->Lookup(name, nullptr).ObjectValue<giffext>();
}

// The first child of the folder that is a folder itself, or none.
Ref<foitem> firstFolder(const foitem& folder)
{
    // Items are counted from 1, so the last index is Count() itself.
    for (qsizetype i = 1; i <= folder.Count(); ++i)
        if (const Ref<foitem>& child = folder.item.at(i); child && child->directory)
            return child;
    return nullptr;
}

// The set folder of a lookup (step 6): may change the current set.
Ref<foitem> setFolder(const foitem& root, std::int64_t option, const QString& setName)
{
    Ref<foitem> folder;
    if (option == 1 || option == 11) {
        // The mask options ignore the set name altogether.
        folder = maskfolder;
    } else if (TextEquals(setName, QStringLiteral("Colorized"))) {
        folder = fomodule::newfoitem(colorizefolder(0));
    } else if (!setName.isEmpty()) {
        folder = root.Child(setName);
        if (!folder->exists && TextEquals(setName, QStringLiteral("Grey"))) {
            // The current set itself is renamed here, so later lookups with an empty set name ask
            // for "1_grey" directly.
            pGiffName = QStringLiteral("1_grey");
            folder = root.Child(pGiffName);
        }
    }
    // An empty pGiffName replaces even a folder that was just found, which gives the current set a
    // name. In a root without sub-folders the folder stays as it was, perhaps none or not
    // existing, so giffe tests for both.
    if (pGiffName.isEmpty() || !folder || !folder->exists) {
        if (const Ref<foitem> first = firstFolder(root)) {
            folder = first;
            pGiffName = first->name;
        }
    }
    return folder;
}

// The fallbacks (step 8): the mask folder, then root / D / E / file in the
// root's order; the last item tried when nothing exists.
Ref<foitem> foundElsewhere(const foitem& root, const QString& file)
{
    Ref<foitem> tried = maskfolder->Child(file);
    if (tried->exists)
        return tried;
    // Just the second level is searched: root / D / E / name.png is found, while a file lying
    // directly in D is not.
    for (qsizetype d = 1; d <= root.Count(); ++d) {
        const Ref<foitem>& set = root.item.at(d);
        if (!set || !set->directory)
            continue;
        for (qsizetype e = 1; e <= set->Count(); ++e) {
            const Ref<foitem>& inner = set->item.at(e);
            if (!inner || !inner->directory)
                continue;
            tried = inner->Child(file);
            if (tried->exists)
                return tried;
        }
    }
    return tried;
}

} // namespace

Ref<giffext> giffe(const QString& name, const QString& maskName, std::int64_t option, const QString& setName,
                   bool oneOff)
{
    // The mask name is built from the name as passed, so "?knob" with "+mask" gives "?knobmask",
    // which giffnamefull below turns into "full_knobmask".
    QString mask = TextEquals(maskName, QStringLiteral("+mask")) ? name + QStringLiteral("mask") : maskName;
    // The cache is asked with the name as passed, before the "?" rule: a
    // "?" name never hits and is read anew at every request.
    Ref<giffext> object = cached(name);
    if (!object || !object->pv()) {
        QString converted = name;
        giffnamefull(converted);
        giffnamefull(mask);
        const QString set = setName.isEmpty() ? pGiffName : setName;
        const Ref<foitem> root = giffFolderT();
        if (!root)
            return nullptr;
        if (!maskfolder)
            maskfolder = root->Child(QStringLiteral("masks"))->Child(QStringLiteral("masks"));
        const Ref<foitem> folder = setFolder(*root, option, set);
        if (!folder || !folder->exists)
            return nullptr;
        // Masks lie directly in their folder, whereas a set keeps its pictures one level deeper.
        const Ref<foitem> pictures =
            option == 1 || option == 11 ? folder : folder->Child(QStringLiteral("images"));
        Ref<foitem> file = pictures->Child(fileName(converted));
        if (!file->exists)
            file = foundElsewhere(*root, fileName(converted));
        const Ref<foitem> parent = file->parent();
        // The folder name decides, not the option, so an ordinary lookup that fell back to the
        // mask folder counts as well.
        const bool fromMasks = parent && parent->exists && TextEquals(parent->name, QStringLiteral("masks"));
        Ref<Pocture> picture = file->exists ? file->openasPocture() : nullptr;
        // Covers both a file found nowhere and one that did not open as a picture. The repeat uses
        // option 11, which fails this test, so it happens once at most; the names are already
        // converted and pass through unchanged.
        if (!picture && option == 0)
            return giffe(converted, mask, 11, QString(), false);
        const std::int64_t level = imageoptions[0];
        // Darkening is skipped for an object that already has a mask, and for pictures from a
        // "masks" folder unless the level is exactly 10.
        if (level > 0 && (!object || !object->maskv) && (!fromMasks || level == 10))
            picture = overlayMod::darkeni(picture, level);
        if (!object) {
            object = platform::New<giffext>();
            // The key is the converted name: a request for "?knob" is stored under "full_knob".
            if (!oneOff)
                giffedict->SetValue(converted, object);
        }
        // An object that was cached without a picture is filled here rather than replaced.
        object->pv(picture);
        object->name = converted;
        if (!picture)
            lastMissingPicture = converted;
    }
    if (!mask.isEmpty()) {
        // Runs on cache hits too, so a later call can attach or exchange the mask of a shared
        // object. The empty mask name ends the recursion after one level.
        object->maskv = giffe(mask, QString(), 1, QString(), false);
        object->maskname = mask;
    }
    // The zoom may have changed since the object was cached, so hits are compared as well.
    if (object->scale != ProGrophics::guizoom2)
        object->reset();
    return object;
}

Ref<Pocture> giff(const QString& name, const QString& maskName, std::int64_t option, const QString& setName,
                  bool oneOff)
{
    const Ref<giffext> object = giffe(name, maskName, option, setName, oneOff);
    return object ? object->p() : nullptr;
}

void giffnamefull(QString& name)
{
    if (name.startsWith(QLatin1Char('?')))
        name = QStringLiteral("full_") + name.mid(1);
}

QString picname(const QString& name) { return name; }

Ref<platform::Object> who() { return nullptr; }

Ref<giffext> giffAsIcone(const QString& name, platform::Color colour)
{
    const Ref<giffext> object = giffe(name);
    if (!object)
        return nullptr;
    // Has to be set before p() is asked for the composed picture, which is then the one filled
    // with the colour.
    object->asmask = true;
    if (const Ref<Pocture> composed = object->p()) {
        composed->Grophics()->ForeColor(colour);
        Globals::FillEntire(composed);
    }
    return object;
}

Ref<Pocture> giffAsIcon(const QString& name, platform::Color colour)
{
    const Ref<giffext> object = giffAsIcone(name, colour);
    return object ? object->p() : nullptr;
}

} // namespace imageModul
