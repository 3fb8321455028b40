// A composition's structure: its folders and the two orders of its parts
// (all parts, folder after folder; and the play order, which holds only the
// current folder's parts while folder-only playback is on), the current
// folder, part and layer, the selection and enabling of parts, and the link
// and edit-any identifiers. Nothing is stored: every answer walks the
// folders afresh.
#include "composition/complayer.h"

#include "platform/checked.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

// ---- Counts and the two orders -------------------------------------------

std::int64_t compLayer::PartCount(std::int64_t f) const { return platform::At(fold, f)->nParts(); }

Ref<compLayerPart> compLayer::partAll(std::int64_t n) const
{
    // k runs on across the folders, so an empty folder takes up no number: with folders of 3, 0
    // and 2 parts, index 3 is row 0 of the third. A negative or too large index gives null.
    std::int64_t k = 0;
    for (std::size_t i = 0; i < fold.size(); ++i)
        for (std::size_t j = 0; j < fold[i]->part.size(); ++j, ++k)
            if (k == n)
                return fold[i]->part[j];
    return nullptr;
}

std::vector<Ref<compLayerPart>> compLayer::partAllArr() const
{
    // The result is a separate list of references, so a caller can walk it while the folders
    // change.
    std::vector<Ref<compLayerPart>> all;
    for (const Ref<clFolder>& folder : fold)
        all.insert(all.end(), folder->part.begin(), folder->part.end());
    return all;
}

std::int64_t compLayer::partAllUbound() const
{
    std::int64_t count = 0;
    for (const Ref<clFolder>& folder : fold)
        count += folder->nParts();
    // An upper bound, not a count: a composition without parts gives -1.
    return count - 1;
}

Ref<compLayerPart> compLayer::partDSP(std::int64_t n) const
{
    // In folder-only playback the index is a row of the current folder and goes through the
    // checked access. In the full order partAll answers null for an index out of range.
    if (playfolderonly() == 1)
        return platform::At(CurFold()->part, n);
    return partAll(n);
}

std::vector<Ref<compLayerPart>> compLayer::partDSPArr() const
{
    return playfolderonly() == 1 ? CurFold()->part : partAllArr();
}

std::int64_t compLayer::partDSPUbound() const
{
    return playfolderonly() == 1 ? CurFold()->nParts() - 1 : partAllUbound();
}

std::int64_t compLayer::PartCountDisabledOrZero() const
{
    // Counts the parts whose DisabledOrZero() is not 1. It works on the play order, so folder-only
    // playback limits it to the current folder.
    const std::vector<Ref<compLayerPart>> parts = partDSPArr();
    return std::count_if(parts.begin(), parts.end(), [](const Ref<compLayerPart>& p) { return p->DisabledOrZero() != 1; });
}

// Turns a play-order index into a row of its folder and makes that folder current if it is not.
// With folders of 3 and 2 parts, index 4 selects the second folder and returns 1. An index that
// matches no part returns -1 and leaves the selection alone.
std::int64_t compLayer::AllPartsNTofoldPartNSet(std::int64_t n)
{
    if (playfolderonly() == 1)
        return n;
    std::int64_t k = 0;
    for (std::size_t i = 0; i < fold.size(); ++i)
        for (std::size_t j = 0; j < fold[i]->part.size(); ++j, ++k) {
            if (k != n)
                continue;
            if (std::int64_t(i) != Curfoldp()) {
                // lockchange, which FoldChange reads, is raised only while the folder list moves
                // its selection.
                lockchange = 1;
                list(4)->listn(std::int64_t(i), true);
                lockchange = 0;
            }
            return std::int64_t(j);
        }
    return -1;
}

void compLayer::partNavi(std::int64_t step)
{
    // The playing state is read before the selection moves, so that the newly selected part is
    // cued the way the old one was running.
    const bool playing = isPlayingAll();
    const double u = double(PartCount() - 1);
    const double s = double(firstSelected());
    // The lower limit is applied last, so the target is never negative: with no parts the upper
    // limit is -1 and the target still 0. From row 3 of 5, a step of 4 stops at row 4.
    const auto target = std::int64_t(std::max(0.0, std::min(u, s + double(step))));
    list(0)->listn(target, true);
    CuePart(playing, 0);
}

Ref<compLayerPart> compLayer::partOfLayers(std::int64_t n) const
{
    if (n == 1)
        return Curp();
    if (n == 3)
        return Curs();
    return nullptr;
}

// The share of the part's whole sounding time that lies before the fade tail. Repeats count only
// when fxwRepeatv is 1 and the caller does not ask to ignore them.
double compLayer::partDurationPercentMinusFadeOLD(std::int64_t ignoreRepeats) const
{
    const Ref<compLayerPart> p = Curp();
    if (!p)
        return 0;
    const bool unscaled = p->listn() == 0 && p->scaleLengthToRatev == 1;
    const bool repeats = p->fxwRepeatv == 1 && ignoreRepeats == 0;
    const double r = double(p->nrepeatsv);
    const double f3 = 3 * p->fadeout;
    double numerator = 0;
    double divisor = 0;
    if (unscaled) {
        const double len = p->lenSecs();
        numerator = repeats ? (r + 1) * len : len;
        divisor = repeats ? len * r + p->lenSecsWithFade() : p->lenSecsWithFade();
    } else {
        // The tail is taken as three fade-outs: 8 seconds with a fade-out of 1 give 8 / 11, about
        // 0.73. With one repeat that is 16 / 19, about 0.84.
        const double len = p->lenSecsScaled();
        numerator = repeats ? (r + 1) * len : len;
        divisor = repeats ? f3 + len + len * r : f3 + len;
    }
    // A part without length and without fade-out has no share.
    return divisor == 0 ? 0 : numerator / divisor;
}

// ---- Engine indices and folder rows ----------------------------------------

namespace {

// The folder and row of the engine index across all folders; -1, -1 for
// none.
std::pair<std::int64_t, std::int64_t> dspPlace(const std::vector<Ref<clFolder>>& folders, std::int64_t n)
{
    std::int64_t before = 0;
    for (std::size_t f = 0; f < folders.size(); ++f) {
        const std::int64_t count = folders[f]->nParts();
        // Each folder covers the half-open range from before to before + count, so an empty folder
        // can never match. With folders of 3, 0 and 2 parts, index 4 is folder 2, row 1.
        if (n >= before && n < before + count)
            return {std::int64_t(f), n - before};
        before += count;
    }
    return {-1, -1};
}

} // namespace

std::int64_t compLayer::PartsDSPNToCurfoldPartN(std::int64_t n) const
{
    // In folder-only playback the index already is the row and is returned unchecked; otherwise an
    // index outside all folders gives -1.
    return playfolderonly() == 1 ? n : dspPlace(fold, n).second;
}

std::int64_t compLayer::PartsDSPNTofoldn(std::int64_t n) const
{
    return playfolderonly() == 1 ? Curfoldp() : dspPlace(fold, n).first;
}

// The way back from a row of the current folder to the play order: row 1 behind a folder of 3
// parts is index 4. A single folder needs no offset.
std::int64_t compLayer::parttoPartDSP(std::int64_t row) const
{
    if (playfolderonly() == 1 || nfolds() == 1)
        return row;
    const std::int64_t current = Curfoldp();
    std::int64_t offset = 0;
    for (std::int64_t f = 0; f < nfolds(); ++f) {
        if (f == current)
            return row + offset;
        offset += fold[std::size_t(f)]->nParts();
    }
    return 0;
}

Ref<compLayerPart> compLayer::Curp_prev() const
{
    // The part before the first selected row. Row 0 has none before it, and no selection (-1) is
    // answered the same way.
    const std::int64_t k = firstSelected();
    return k <= 0 ? nullptr : platform::At(CurFold()->part, k - 1);
}

Ref<compLayerObj> compLayer::listOBJ(std::int64_t mode) const
{
    return mode >= 1 && mode <= 3 ? Ref<compLayerObj>(Curp()) : nullptr;
}

std::int64_t compLayer::lenSecs3Decimals() const
{
    return compSetting(QStringLiteral("complayer display part lengths 1000"), 0);
}

// ---- Current folder, part and layer ---------------------------------------

std::int64_t compLayer::Curfoldp() const
{
    for (std::size_t i = 0; i < fold.size(); ++i)
        if (fold[i]->selected)
            return std::int64_t(i);
    // Folder 0 stands in when none is marked selected, so CurFold() and all that builds on it need
    // at least one folder.
    return 0;
}

const Ref<clFolder>& compLayer::CurFold() const { return platform::At(fold, Curfoldp()); }

Ref<compLayerPart> compLayer::Curp() const
{
    const std::int64_t s = firstSelected();
    // firstSelected() may answer from its cache, so the row is checked against the folder's
    // present size before it is used.
    const std::vector<Ref<compLayerPart>>& parts = CurFold()->part;
    return s < 0 || s >= std::int64_t(parts.size()) ? nullptr : parts[std::size_t(s)];
}

Ref<complayerLayer> compLayer::Curl() const
{
    const Ref<compLayerPart> p = Curp();
    return p ? p->selLayer() : nullptr;
}

std::int64_t compLayer::CurLayer() const
{
    const Ref<compLayerPart> p = Curp();
    // Without a current part the answer is 0, while a part with no layer selected passes on its
    // own -1.
    return p ? p->listn() : 0;
}

void compLayer::CurLayer(std::int64_t row) { list(1)->listn(row, true); }

Ref<complayerLayer> compLayer::layer(std::int64_t n) const
{
    const Ref<compLayerPart> p = Curp();
    if (!p)
        return nullptr;
    // The two ends differ: a negative row raises the out-of-range failure, a row past the last
    // layer gives null.
    if (n < 0)
        platform::throwOutOfRange(n, p->layerCount());
    return n >= p->layerCount() ? nullptr : p->layer[std::size_t(n)];
}

std::int64_t compLayer::layerCount() const
{
    if (CurFold()->nParts() == 0)
        return 0;
    const Ref<compLayerPart> p = Curp();
    return p ? p->layerCount() : 0;
}

// ---- Selection and enabling -------------------------------------------------

std::int64_t compLayer::firstSelected() const
{
    compLayerList& parts = *lists[0];
    // The part list caches the answer: -2 means not yet worked out, -1 means no part is selected.
    // Code that changes selected flags or the current folder has to put -2 back, or the old row
    // keeps being returned.
    if (parts.listnSet_t != -2)
        return parts.listnSet_t;
    parts.listnSet_t = -1;
    const std::vector<Ref<compLayerPart>>& current = CurFold()->part;
    for (std::size_t i = 0; i < current.size(); ++i)
        if (current[i]->selected) {
            parts.listnSet_t = std::int64_t(i);
            // With several parts selected the lowest row counts as the current one.
            break;
        }
    return parts.listnSet_t;
}

std::int64_t compLayer::firstSelectedDSP() const
{
    const std::int64_t f = Curfoldp();
    std::int64_t s = 0;
    // The folders before the current one count only while playback runs through all of them:
    // behind a folder of 3 parts, row 1 becomes index 4.
    if (f > 0 && playfolderonly() == 0)
        for (std::int64_t i = 0; i < f && i < nfolds(); ++i)
            s += fold[std::size_t(i)]->nParts();
    return s + firstSelected();
}

std::int64_t compLayer::firstEnabledPart() const
{
    const std::vector<Ref<compLayerPart>> parts = partDSPArr();
    // The result is an index in the play order, fit for partDSP, and not necessarily a row of the
    // current folder.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i]->disabledv == 0)
            return std::int64_t(i);
    return -1;
}

std::int64_t compLayer::firstEnabledPartZero() const
{
    const std::vector<Ref<compLayerPart>> parts = partDSPArr();
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i]->disabledv == 0 && parts[i]->lenSecs() > 0)
            return std::int64_t(i);
    return -1;
}

namespace {

// Whether any selected part of the folder is disabled, and any is not.
std::pair<bool, bool> selectedStates(const clFolder& folder)
{
    bool disabled = false;
    bool enabled = false;
    // Only a disabledv of exactly 1 counts as disabled. With no selected part both flags stay
    // false, so allSelectedDisabled and allSelectedEnabled both answer no, as they also do for a
    // mixed selection.
    for (const Ref<compLayerPart>& p : folder.part)
        if (p->selected)
            (p->disabledv == 1 ? disabled : enabled) = true;
    return {disabled, enabled};
}

} // namespace

bool compLayer::allSelectedDisabled() const
{
    const auto [disabled, enabled] = selectedStates(*CurFold());
    return disabled && !enabled;
}

bool compLayer::allSelectedEnabled() const
{
    const auto [disabled, enabled] = selectedStates(*CurFold());
    return enabled && !disabled;
}

void compLayer::DisableSelected(std::int64_t enable)
{
    for (const Ref<compLayerPart>& p : CurFold()->part)
        if (p->selected)
            p->Disabled(1 - enable);
}

void compLayer::FoldChange()
{
    // In folder-only playback the play order is the current folder, so a change of folder changes
    // what the engine must hold. In the full order it stays the same.
    if (lockchange == 0 && playfolderonly() == 1)
        cp_updateLayers(0);
    compLayerList& parts = *list(0);
    // change_ignore covers only the refill of the list. It is lowered before row 0 is selected, so
    // that this selection is treated as a real change.
    parts.change_ignore = 1;
    parts.Update(0);
    parts.change_ignore = 0;
    parts.listn(0, true);
    // With no parts the layer list shows nothing and the player panel is
    // detached; both come with the view.
    if (parts.ListCount() == 0)
        redrawView();
}

void compLayer::setShowFolders(std::int64_t value)
{
    // A value of -1 toggles between 0 and 1; other values are stored as given.
    showFolders = value == -1 ? 1 - showFolders : value;
    redrawView();
}

void compLayer::showEff(std::int64_t value)
{
    // An unchanged value returns early and spares the main view a new layout.
    if (value == showEffv)
        return;
    showEffv = value;
    compositionPanels().relayoutMain();
}

// ---- Link and edit-any identifiers ------------------------------------------

bool compLayer::linkInUse(std::int64_t id) const
{
    // Link identifiers are shared by the whole composition, so layers in all folders are searched,
    // not just the current one.
    for (const Ref<clFolder>& folder : fold)
        for (const Ref<compLayerPart>& p : folder->part)
            for (const Ref<complayerLayer>& each : p->layer)
                if (each->link == id)
                    return true;
    return false;
}

std::int64_t compLayer::LinkGetUniqID() const
{
    // Finds the smallest free number from 1 up: with 1, 2 and 4 taken it gives 3. A number is
    // reserved only once a layer carries it, so two calls without an assignment between them
    // return the same one.
    for (std::int64_t candidate = 1;; ++candidate)
        if (!linkInUse(candidate))
            return candidate;
}

std::int64_t compLayer::newEditAnyID() const
{
    for (std::int64_t candidate = 1;; ++candidate) {
        bool taken = false;
        for (const Ref<clFolder>& folder : fold)
            for (const Ref<compLayerPart>& p : folder->part) {
                // Parts and layers draw on one range of numbers, so a candidate has to be free
                // among both.
                taken = taken || p->editAnyp == candidate;
                for (const Ref<complayerLayer>& each : p->layer)
                    taken = taken || each->editAny == candidate;
            }
        if (!taken)
            return candidate;
    }
}
