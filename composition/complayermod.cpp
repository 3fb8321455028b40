// The editor module's services: recent documents, the visible editor,
// placing objects under unique names, and relinking copied layers.
#include "composition/complayermod.h"

#include "base/common/module1.h"
#include "composition/complayer.h"
#include "platform/checked.h"
#include "platform/text.h"

#include <algorithm>

using platform::Ref;

namespace complayermod {

// Entries are matched by native path, so a second reference to the same file counts as the same
// document.
void addtoRecent(const Ref<platform::FolderItem>& file)
{
    if (!file)
        return;
    // Erasing comes before the insert, so a file opened again moves to the front instead of
    // appearing twice. Empty entries match nothing and stay where they are.
    std::erase_if(comprecent, [&](const Ref<platform::FolderItem>& entry) {
        return entry && entry->NativePath() == file->NativePath();
    });
    comprecent.insert(comprecent.begin(), file);
}

Ref<compLayer> compLayerGetVisible(bool choose)
{
    struct Shown {
        compLayer* document;
        std::int64_t top;
    };
    // Filled in view order 0, 1, 2, so shown[0] is the first visible view that has a document. A
    // view that is shown without a document is left out.
    std::vector<Shown> shown;
    for (std::int64_t n = 0; n <= 2; ++n) {
        std::int64_t top = 0;
        if (compositionPanels().editorShown(n, top))
            if (compLayer* document = compositionPanels().shownDocument(n))
                shown.push_back({document, top});
    }
    if (shown.empty())
        return nullptr;
    if (!choose || shown.size() == 1)
        return platform::Self(shown[0].document);
    // Only the first two entries are compared, and the smaller top wins: tops 40 and 200 give the
    // first document, 40 and 40 the second.
    return platform::Self(shown[0].top < shown[1].top ? shown[0].document : shown[1].document);
}

void arrPasteRename(std::vector<Ref<compLayerObj>>& list, std::int64_t position, const Ref<compLayerObj>& object,
                    std::int64_t selection, compLayerPart* part, compLayer* document,
                    const Ref<addpartoptions>& options)
{
    if (!object)
        platform::throwMissingObject();
    const QString base = Module1::namenoNumRight(object->name);
    QString candidate = base;
    if (options && options->keepname) {
        candidate = options->name;
    } else {
        // With base "Kick" and entries "Kick" and "Kick 1" in the list, n = 0 and n = 1 are taken
        // and n = 2 gives "Kick 2". Each n makes a different name, so the search ends after at
        // most one try more than the list has entries. With keepname this search is skipped, and a
        // duplicate name is possible.
        for (std::int64_t n = 0;; ++n) {
            candidate = n == 0 ? base : base + QLatin1Char(' ') + QString::number(n);
            const bool taken = std::any_of(list.begin(), list.end(), [&](const Ref<compLayerObj>& entry) {
                return platform::TextEquals(entry->name, candidate);
            });
            if (!taken)
                break;
        }
    }
    object->name = candidate;
    if (selection != -1)
        object->selected = selection == 1;
    // In each branch the back pointers are set before finish() runs, so finish() already sees the
    // new owner. A layer keeps its old part when none is passed, whereas a part takes the document
    // even when it is null.
    if (platform::IsA<complayerLayer>(object)) {
        const Ref<complayerLayer> layer = platform::Cast<complayerLayer>(object);
        if (part)
            layer->cp = part;
        layer->finish();
    } else if (platform::IsA<compLayerPart>(object)) {
        const Ref<compLayerPart> placed = platform::Cast<compLayerPart>(object);
        placed->clp = document;
        for (const Ref<complayerLayer>& each : placed->layer) {
            each->cp = placed.get();
            each->finish();
        }
    } else if (platform::IsA<clFolder>(object)) {
        const Ref<clFolder> folder = platform::Cast<clFolder>(object);
        // A pass of its own: every part of the folder points to the document before the first
        // layer is finished.
        for (const Ref<compLayerPart>& each : folder->part)
            each->clp = document;
        for (const Ref<compLayerPart>& each : folder->part)
            for (const Ref<complayerLayer>& inner : each->layer) {
                inner->cp = each.get();
                inner->finish();
            }
    }
    // Valid positions run from 0 to the list's size, and the size itself appends just as -1 does.
    // The check comes after the naming and binding, so a throw leaves the list unchanged but the
    // object already renamed.
    if (position == -1) {
        list.push_back(object);
        return;
    }
    if (position < 0 || position > std::int64_t(list.size()))
        platform::throwOutOfRange(position, std::int64_t(list.size()));
    list.insert(list.begin() + position, object);
}

void arrPasteRenameL(std::vector<Ref<compLayerObj>>& list, const Ref<compLayerObj>& object, compLayerPart* part,
                     compLayer* document, const Ref<addpartoptions>& options)
{
    // Must be read before deselectArr clears the flags it depends on. With entries 1 and 3 of five
    // selected the position is 4, and the new object lands right behind entry 3.
    std::int64_t position = arrLastSel(list);
    if (options && options->append)
        position = std::int64_t(list.size());
    deselectArr(list);
    arrPasteRename(list, position, object, 1, part, document, options);
}

void selectArr(const std::vector<Ref<compLayerObj>>& list)
{
    for (const Ref<compLayerObj>& entry : list)
        entry->selected = true;
}

void deselectArr(const std::vector<Ref<compLayerObj>>& list)
{
    for (const Ref<compLayerObj>& entry : list)
        entry->selected = false;
}

std::int64_t arrLastSel(const std::vector<Ref<compLayerObj>>& list)
{
    // The result is a position to insert at, not an index: the size when nothing is selected,
    // otherwise one past the last selected entry. The loop runs to the end so that the last match
    // wins.
    std::int64_t result = std::int64_t(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->selected)
            result = std::int64_t(i) + 1;
    return result;
}

// Links 5, 5, 0, 7 become one fresh number for the first two, while the third stays 0 and the
// fourth drops to 0.
void RelinkItems(compLayer* document, const std::vector<Ref<complayerLayer>>& layers)
{
    std::vector<std::size_t> handled;
    std::vector<std::int64_t> given;
    // Handled layers must be skipped because a fresh number can equal an old one still waiting in
    // the set. With links 5, 5, 3, 3 the first pair may receive 3; without this test the second
    // pair would then be joined to it.
    const auto isHandled = [&](std::size_t i) { return std::find(handled.begin(), handled.end(), i) != handled.end(); };
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Ref<complayerLayer>& layer = layers[i];
        if (!layer)
            platform::throwMissingObject();
        if (layer->link == 0 || isHandled(i))
            continue;
        std::vector<std::size_t> group{i};
        for (std::size_t j = 0; j < layers.size(); ++j)
            if (j != i && !isHandled(j) && layer->LinkedTo(layers[j]))
                group.push_back(j);
        if (group.size() == 1) {
            layer->link = 0;
            continue;
        }
        // Without a document no number can be given, so the pass stops at the first real group.
        // Single layers met before it have already lost their link.
        if (!document)
            return;
        // Fresh in the document's folder parts and not yet given in this
        // pass: the layers relinked here need not be in the document.
        std::int64_t id = document->LinkGetUniqID();
        while (std::find(given.begin(), given.end(), id) != given.end() || document->linkInUse(id))
            ++id;
        given.push_back(id);
        for (std::size_t k : group) {
            handled.push_back(k);
            layers[k]->link = id;
        }
    }
}

} // namespace complayermod
