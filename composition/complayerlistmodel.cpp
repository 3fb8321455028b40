// The model behind the editor's five lists (0 parts of the current folder,
// 1 layers of the current part, 2 storage parts, 3 storage layers, 4
// folders): their entries, rows, texts, underlines and icons; the reaction
// to a change of their selection, above all of the current part; and rows
// moved, or with Option held copied, within a list.
#include "composition/complayer.h"

#include "base/common/texthelpers.h"
#include "base/settings/prefs.h"
#include "composition/complayermod.h"
#include "base/system/keyboardstate.h"
#include "platform/checked.h"

using platform::Ref;

namespace {

// The result is a new array holding the same objects. Adding or removing elements leaves the
// source list alone, but a change to an object, such as its selected flag, shows in both.
template <class T> std::vector<Ref<compLayerObj>> asObjects(const std::vector<Ref<T>>& entries)
{
    return std::vector<Ref<compLayerObj>>(entries.begin(), entries.end());
}

// The array of list n itself, which a move changes in place: the folder's,
// the part's, the storage's or the folders' own list.
template <class F> void withEntries(compLayer& c, std::int64_t n, F change)
{
    // The change works on a copy, and the real array is refilled after it returns. If the change
    // throws, the array is still as it was. The copy's references also keep the entries alive
    // while the array is empty.
    const auto apply = [&](auto& entries) {
        std::vector<Ref<compLayerObj>> list = asObjects(entries);
        change(list);
        using Entry = std::remove_pointer_t<decltype(entries.front().get())>;
        entries.clear();
        for (const Ref<compLayerObj>& each : list)
            entries.push_back(platform::Cast<Entry>(each));
    };
    // List 3 has no array, and list 1 has none without a current part; in both cases the change is
    // not called at all.
    if (n == 0)
        apply(c.CurFold()->part);
    else if (n == 1) {
        if (const Ref<compLayerPart> p = c.Curp())
            apply(p->layer);
    } else if (n == 2)
        apply(c.storage);
    else if (n == 4)
        apply(c.fold);
}

bool quickNames() { return compSetting(QStringLiteral("complayerquicknames"), 1) == 1; }

QString partText(const compLayerPart& p)
{
    const QString& name = p.name;
    if (!p.subcompname.isEmpty())
        return QStringLiteral("| ") + name;
    if (!quickNames())
        return name;
    // Only an empty name, "part", or a name beginning with "part " counts as a default, in upper
    // or lower case. "Party" has no space after the fourth letter and is shown as it stands.
    const bool defaultName = name.isEmpty() || name.compare(QLatin1String("part"), Qt::CaseInsensitive) == 0 ||
                             MoreGlobals::leftIs(name.toLower(), QStringLiteral("part "));
    if (!defaultName)
        return name;
    // Has to come before the first layer is read, since front() on an empty array is undefined.
    if (p.layer.empty())
        return QStringLiteral("Empty");
    // Puts the first layer's name, cut to 19 characters, in place of the word "part" and keeps
    // what follows it. "Part 12" with a first layer "Drums" reads "Drums 12"; an empty name adds
    // nothing.
    return p.layer.front()->name.left(19) + name.mid(4);
}

} // namespace

// The change gets a copy of the list that replaces the real array when it returns. It must edit
// the array it is given: entries it adds to the document's own array meanwhile would be
// overwritten.
void compLayer::listEdit(std::int64_t n, const std::function<void(std::vector<Ref<compLayerObj>>&)>& change)
{
    withEntries(*this, n, change);
}

Ref<compLayerList> compLayer::list(std::int64_t n) const
{
    return n >= 0 && n < std::int64_t(lists.size()) ? lists[std::size_t(n)] : nullptr;
}

std::vector<Ref<compLayerObj>> compLayer::listArr(std::int64_t n) const
{
    switch (n) {
    case 0:
        return asObjects(CurFold()->part);
    case 1:
        if (const Ref<compLayerPart> p = Curp())
            return asObjects(p->layer);
        return {};
    case 2:
        return asObjects(storage);
    case 4:
        return asObjects(fold);
    default:
        return {};
    }
}

// Counts by building the whole array, so a loop does better to ask once. List 3 gives 0.
std::int64_t compLayer::listc(std::int64_t n) const { return std::int64_t(listArr(n).size()); }

bool compLayer::selected(std::int64_t n, std::int64_t row)
{
    switch (n) {
    case 1: {
        const Ref<compLayerPart> p = Curp();
        return p && p->selectedL(row);
    }
    case 4:
        // The folder list always shows a current folder: asking for its
        // first row while folder 0 is current (selected first, or no folder
        // selected) selects folder 0, which stays selected until cleared.
        if (row == 0 && Curfoldp() == 0) {
            platform::At(fold, 0)->selected = true;
            return true;
        }
        [[fallthrough]];
    case 0:
    case 2: {
        const std::vector<Ref<compLayerObj>> entries = listArr(n);
        // The two ends differ: with 4 entries, row 4 reads as not selected, while row -1 throws.
        if (row < 0)
            platform::throwOutOfRange(row, std::int64_t(entries.size()));
        return row < std::int64_t(entries.size()) && entries[std::size_t(row)]->selected;
    }
    default:
        // The storage track list has no rows: there is no current storage
        // part.
        return false;
    }
}

void compLayer::selected(std::int64_t n, std::int64_t row, bool value)
{
    if (n == 1) {
        if (const Ref<compLayerPart> p = Curp())
            p->selectedL(row, value);
    } else if (n == 0 || n == 2 || n == 4) {
        // The array is a temporary, but its elements are the document's own objects, so the flag
        // set below stays. The row must exist, which the list control checks against listc before
        // it calls.
        const std::vector<Ref<compLayerObj>> entries = listArr(n);
        platform::At(entries, row)->selected = value;
    }
}

QString compLayer::listCell(std::int64_t n, std::int64_t row, std::int64_t) const
{
    const std::vector<Ref<compLayerObj>> entries = listArr(n);
    if (row < 0 || row >= std::int64_t(entries.size()))
        return {};
    if (n == 0)
        return partText(*platform::Cast<compLayerPart>(entries[std::size_t(row)]));
    return entries[std::size_t(row)]->name;
}

std::int64_t compLayer::listCellAdd(std::int64_t n, std::int64_t row, std::int64_t) const
{
    const Ref<compLayerPart> current = Curp();
    if (!current || row < 0)
        return 0;
    // A layer row passes on its own editAny. A part row, below, gets 1 only when the part matches
    // the current one layer by layer.
    if (n == 1)
        return row < current->layerCount() ? current->layer[std::size_t(row)]->editAny : 0;
    if (n != 0 || row >= PartCount())
        return 0;
    const Ref<compLayerPart>& p = CurFold()->part[std::size_t(row)];
    // The equal layer counts let the loop below index both parts with one counter. The current
    // part itself is never marked.
    if (p == current || p->editAnyp == 0 || p->editAnyp != current->editAnyp || p->layerCount() != current->layerCount())
        return 0;
    // One layer with a 0 or a differing value is enough to refuse the mark. Against a current part
    // with 5 and 7, a part with 5 and 7 gives 1, and one with 5 and 0 gives 0.
    for (std::size_t i = 0; i < p->layer.size(); ++i)
        if (p->layer[i]->editAny == 0 || p->layer[i]->editAny != current->layer[i]->editAny)
            return 0;
    return 1;
}

QStringList compLayer::listIcons(std::int64_t n, std::int64_t row) const
{
    if (n == 0) {
        if (row < 0 || row >= PartCount())
            return {};
        return CurFold()->part[std::size_t(row)]->disabledv == 1 ? QStringList{QStringLiteral("D")} : QStringList{};
    }
    if (n != 1)
        return {};
    const Ref<compLayerPart> current = Curp();
    if (!current || row < 0 || row >= current->layerCount())
        return {};
    const Ref<complayerLayer>& each = current->layer[std::size_t(row)];
    QStringList icons;
    if (each->LinkedTo(current->selLayer()))
        icons.append(QStringLiteral("L"));
    // Just one of these three shows, disabled before solo before mute. The link mark is
    // independent, so a linked layer that is both disabled and soloed shows L and D.
    if (each->disabledv == 1)
        icons.append(QStringLiteral("D"));
    else if (each->solo)
        icons.append(QStringLiteral("S"));
    else if (each->mute)
        icons.append(QStringLiteral("M"));
    return icons;
}

// The list control's ChangeMethod ends up here, and each list number goes to the reaction of what
// it shows. List 3 has none.
void compLayer::listChange(std::int64_t n)
{
    switch (n) {
    case 0:
        Change();
        break;
    case 1:
        if (const Ref<compLayerPart> p = Curp())
            p->Change();
        break;
    case 2:
        ChangeS();
        break;
    case 4:
        FoldChange();
        break;
    default:
        break;
    }
}

void compLayer::listN(std::int64_t row) { list(0)->listn(row, true); }

void compLayer::updateLists()
{
    // Folders come first and parts before layers, because the rows of each depend on what is
    // current in the one before. Update(1) raises no change event, so no listChange runs in
    // between.
    for (std::int64_t n : {4, 0, 1, 2, 3})
        list(n)->Update(1);
}

void compLayer::Change()
{
    if (clextp->UI_partchangemode == 1 && lockchange == 1)
        return;
    const Ref<compLayerPart> current = Curp();
    if (lockchange == 0) {
        // The part being left brings its edit marks up to date before lastCurp moves on. Choosing
        // the same part again skips this, and at the first change there is no part to leave.
        if (current != lastCurp) {
            if (lastCurp)
                lastCurp->editAnyUpdate();
            lastCurp = current;
        }
        if (stopAllOnPartChange == 1)
            stopAll();
    }
    // The engine's current part (codes 1 and 13 with firstSelectedDSP) comes
    // with the engine composition.
    list(1)->Update(0);
    // Follows the layer list's refill, so the rows are already those of the new part. A lastsel of
    // -1 means no remembered layer, and layer 0 is taken.
    CurLayer(current && current->lastsel != -1 ? current->lastsel : 0);
    if (lockchange == 0 && stopAllOnPartChange == 1)
        CuePart(false, 0);
    compositionPanels().vocoderPanelPartChanged(clextp->compvocviewp);
    redrawView();
}

void compLayer::listMove(std::int64_t n, std::int64_t row)
{
    undoStore(QStringLiteral("list move"), 0);
    // Read once, so letting go of the key during the move can't turn a copy into a move halfway.
    const bool copying = Keyboard::AsyncOptionKey();
    if (n == 3 || (n == 1 && !Curp()))
        return;
    if (n < 0 || n > 4)
        return;
    const Ref<compLayerList> control = list(n);
    if (n == 0)
        control->busy = true;
    std::int64_t target = row;
    std::vector<Ref<compLayerObj>> taken;
    withEntries(*this, n, [&](std::vector<Ref<compLayerObj>>& entries) {
        // Runs from the end so that erasing a row doesn't shift those still to be visited. The
        // taken entries are therefore in reverse order.
        for (std::int64_t i = std::int64_t(entries.size()) - 1; i >= 0; --i) {
            if (!entries[std::size_t(i)]->selected)
                continue;
            taken.push_back(entries[std::size_t(i)]);
            if (!copying) {
                entries.erase(entries.begin() + i);
                // Each row removed above the drop point moves that point up by one. With A B C D
                // E, A and C selected and a drop at row 4, target ends at 2.
                if (i < row)
                    --target;
            }
        }
    });
    if (!copying) {
        // The taken entries are out of the array at this point, so the document's flags are
        // cleared only on those that stayed.
        control->ClearSelection();
        withEntries(*this, n, [&](std::vector<Ref<compLayerObj>>& entries) {
            // Inserting each entry at the same index turns the reversed order round again. In the
            // example C goes in at 2, then A at 2 in front of it, giving B D A C E.
            for (const Ref<compLayerObj>& each : taken)
                entries.insert(entries.begin() + target, each);
        });
    } else {
        compLayerPart* owner = partOfLayers(n).get();
        withEntries(*this, n, [&](std::vector<Ref<compLayerObj>>& entries) {
            complayermod::deselectArr(entries);
            for (std::size_t j = 0; j < taken.size(); ++j) {
                Ref<compLayerObj> copy;
                if (n == 0 || n == 2)
                    copy = platform::Cast<compLayerPart>(taken[j])->Duplicate(0);
                else if (n == 1)
                    copy = platform::Cast<complayerLayer>(taken[j])->Duplicate();
                // Reached only with a copy; folders make none here, so list 4 gets nothing pasted.
                if (copy)
                    complayermod::arrPasteRename(entries, target + std::int64_t(j), copy, 1, owner, this, nullptr);
            }
        });
    }
    if (n == 0 || n == 1)
        cp_updateLayers(0);
    // The control still has its old row count, and listn refuses rows beyond it. Two copies
    // dropped at the end of 5 rows start at row 5, which exists only after this refill.
    if (copying)
        control->Update(1);
    if (n == 0) {
        listN(target);
        const std::vector<Ref<compLayerPart>>& parts = CurFold()->part;
        // listN leaves target as the one selected row, so the rest of the moved block is selected
        // again here. With target 2 and three entries, these are rows 3 and 4.
        for (std::int64_t r = target + 1; r <= target + std::int64_t(taken.size()) - 1; ++r)
            if (r >= 0 && r < std::int64_t(parts.size()))
                parts[std::size_t(r)]->selected = true;
    } else if (n == 1) {
        Curp()->listNL(target);
    } else {
        listChange(n);
    }
    if (n == 0)
        control->busy = false;
}
