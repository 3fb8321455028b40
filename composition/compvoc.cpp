// A vocoder's settings and its two engine vocoders. Every engine export is
// bound by name at the call; a missing one raises the function-not-found
// failure to the caller.
#include "composition/compvoc.h"

#include "composition/complayer.h"
#include "composition/complayerpart.h"
#include "platform/softlib.h"

using platform::New;
using platform::Ref;

namespace {

// Holds the composition's engine lock for one scope.
class CompositionEngineLock {
public:
    // A null composition is accepted and makes the guard do nothing, so callers can pass a part's
    // composition unchecked.
    explicit CompositionEngineLock(compLayer* composition) : composition_(composition)
    {
        if (composition_)
            composition_->Cp_mut();
    }
    ~CompositionEngineLock()
    {
        if (composition_)
            composition_->Cp_mutun();
    }
    // A copy would release the lock a second time when it goes out of scope.
    CompositionEngineLock(const CompositionEngineLock&) = delete;
    CompositionEngineLock& operator=(const CompositionEngineLock&) = delete;

private:
    compLayer* composition_;
};

// One default setting of a page. The value is a double for both kinds of row: type 1 stores it as
// the entry's integer, any other type as its float. The flag ends up in the entry's
// rightclickalter; only the "Solo" rows set it.
struct VocoderRow {
    const char* label;
    std::int64_t type;
    double value;
    bool exclusive = false;
};

// Builds a page whose entries keep the order of the rows. That order matters, since update()
// addresses the engine's parameters by an entry's position in its page.
Ref<UIParamList> vocoderPage(const QString& label, const QString& group, std::initializer_list<VocoderRow> rows)
{
    auto page = New<UIParamList>();
    page->label = label;
    page->id_add = group;
    for (const VocoderRow& row : rows) {
        auto entry = New<UIParamItem>();
        entry->type = row.type;
        entry->label = QString::fromUtf8(row.label);
        // Only the field that belongs to the type is filled here, so "Mono" gets vali 1 and "Gain
        // 10x" gets valf 0.2.
        if (row.type == 1)
            entry->vali = std::int64_t(row.value);
        else
            entry->valf = row.value;
        entry->rightclickalter = row.exclusive;
        page->add(entry);
    }
    return page;
}

} // namespace

// The settings come first and need no engine, so they exist even when creating an engine vocoder
// raises a failure.
compvoc::compvoc()
{
    mode = 0;
    CreateParams();
    // Without the engine library (documents built for tests of the file and
    // the structure) the vocoder keeps its settings and sends nothing.
    if (platform::engineLibraryFound())
        for (compVocoder*& handle : cpp)
            handle = VORTA(compVocoder_create)();
}

// Takes the vocoders out of the engine parts first and deletes them afterwards.
compvoc::~compvoc()
{
    // An engine part still holding a vocoder would play freed memory.
    if (attachedIn && (cpp_set[0] || cpp_set[1])) {
        // A destructor must not let an exception out, or the program ends; a missing export is
        // therefore swallowed here and at the deletion.
        try {
            CompositionEngineLock lock(attachedIn);
            for (std::size_t i = 0; i < 2; ++i)
                if (cpp_set[i] && attachedTo[i])
                    VORTA(clPart_setcompVocoder)(attachedTo[i], nullptr);
        } catch (...) {
        }
    }
    for (compVocoder* handle : cpp)
        if (handle) {
            // Each handle has its own try, so a failure on the first still lets the second be
            // deleted.
            try {
                VORTA(compVocoder_delete)(handle);
            } catch (...) {
            }
        }
}

// Modes other than 0 and 1 give a null string, which becomes the label of the third list that
// CreateParams() makes.
QString compvoc::ModeStr(std::int64_t m)
{
    if (m == 0)
        return QStringLiteral("MBEnvelope");
    if (m == 1)
        return QStringLiteral("Multiply");
    return {};
}

// The mode is the index into the lists. With the three lists of CreateParams(), mode 2 gives a
// list without pages, while -1 or 3 gives nothing.
Ref<UIparamMultiList> compvoc::CurrentParams() const
{
    if (mode < 0 || mode >= std::int64_t(paramsLists.size()))
        return nullptr;
    return paramsLists[std::size_t(mode)];
}

Ref<UIParamList> compvoc::CurrentParamsSub() const
{
    const Ref<UIparamMultiList> current = CurrentParams();
    return current ? current->CurrentSubParams() : nullptr;
}

// Copies settings only. The copy makes engine vocoders of its own in its constructor and takes
// over no attachment, so it reaches an engine part only through its own update() with a part.
Ref<compvoc> compvoc::Duplicate() const
{
    auto copy = New<compvoc>();
    copy->enabled = enabled;
    copy->mode = mode;
    duplicateMultiLists(paramsLists, copy->paramsLists);
    copy->visible = visible;
    return copy;
}

// Sends all settings to both engine vocoders, attaching each to its half of the part when that is
// still to be done. Without a part the settings are still sent, and nothing is attached.
void compvoc::update(compLayerPart* part)
{
    for (std::size_t i = 0; i < 2; ++i) {
        compVocoder* v = cpp[i];
        if (!v)
            continue;
        // A half is attached once: while cpp_set is filled, passing another part does not move the
        // vocoder. If the part has no engine half yet, a later call tries again.
        if (part && !cpp_set[i] && part->xh[i]) {
            CompositionEngineLock lock(part->clp);
            VORTA(clPart_setcompVocoder)(part->xh[i], v);
            // Recorded only after the engine call returned, so a missing export leaves the half
            // marked as unattached. The engine half and composition are remembered because the
            // destructor has no part to ask.
            cpp_set[i] = v;
            attachedTo[i] = part->xh[i];
            attachedIn = part->clp;
        }
        VORTA(compVocoder_setMode)(v, int(mode));
        // With a mode outside the lists no parameters are sent, only the mode and the enabled
        // state.
        if (const Ref<UIparamMultiList> current = CurrentParams())
            for (std::size_t j = 0; j < current->list.size(); ++j) {
                const Ref<UIParamList>& page = current->list[j];
                if (!page)
                    continue;
                for (std::size_t k = 0; k < page->item.size(); ++k) {
                    const Ref<UIParamItem>& entry = page->item[k];
                    if (!entry)
                        continue;
                    // Page and entry positions are the engine's address of a parameter: in mode 0,
                    // "Solo" of "Freq2" is page 2, entry 3. Skipped null entries still count, so
                    // later positions don't shift. Both values go out for each entry, whatever its
                    // type.
                    VORTA(compVocoder_setParamF)(v, int(j), int(k), float(entry->valf));
                    VORTA(compVocoder_setParamI)(v, int(j), int(k), static_cast<int>(static_cast<std::int32_t>(entry->vali)));
                }
            }
        VORTA(compVocoder_setEnabled)(v, enabled ? 1 : 0);
    }
}

// Clears the engine halves recorded at attachment, under the lock of the composition they were
// attached in; the given part only fills in where no record exists.
void compvoc::detach(compLayerPart& part)
{
    if (!cpp_set[0] && !cpp_set[1])
        return;
    CompositionEngineLock lock(attachedIn ? attachedIn : part.clp);
    for (std::size_t i = 0; i < 2; ++i) {
        clPart* half = attachedTo[i] ? attachedTo[i] : part.xh[i];
        if (cpp_set[i] && half)
            VORTA(clPart_setcompVocoder)(half, nullptr);
    }
    // Reached only when the engine calls succeeded; a missing export leaves the records as they
    // were.
    forgetAttachments();
}

// Builds the default settings, one list per mode. Reordering or removing pages or rows changes
// which engine parameter each setting drives.
void compvoc::CreateParams()
{
    for (std::int64_t m = 0; m < 3; ++m) {
        auto multi = New<UIparamMultiList>();
        multi->label = ModeStr(m);
        if (m == 0) {
            // The dashed rows hold positions 4 and 5, which keeps "Gain 10x" at 6.
            multi->add(vocoderPage(QStringLiteral("Main"), {},
                                   {{"Dry A", 0, 0.0},
                                    {"Dry B", 0, 0.0},
                                    {"Wet A", 0, 1.0},
                                    {"Wet B", 0, 0.0},
                                    {"---", 0, 0.0},
                                    {"-----", 0, 0.0},
                                    {"Gain 10x", 0, 0.2},
                                    {"Pitch Shifting", 1, 1},
                                    {"Mono", 1, 1}}));
            // "Main" is page 0, so the page number equals the band here: "Freq1" to "Freq4" are
            // pages 1 to 4.
            for (int band = 1; band <= 4; ++band)
                multi->add(vocoderPage(QStringLiteral("Freq%1").arg(band), QStringLiteral("freq"),
                                       {{"Frequency", 0, 0.25},
                                        {"Gain Carrier", 0, 0.5},
                                        {"Gain Mod", 0, 0.5},
                                        {"Solo", 1, 0, true},
                                        {"Atta", 0, 0.1},
                                        {"Rele", 0, 0.2},
                                        {"A/R Slight", 0, 0.1},
                                        {"Atta Slight", 0, 0.1},
                                        {"Rele Slight", 0, 0.2},
                                        {"NorLen Ca", 0, 0.5},
                                        {"Norm Car", 0, 1.0},
                                        {"NoLen Mod", 0, 0.5},
                                        {"Norm Mod", 0, 1.0}}));
            // These follow as pages 5 to 8, so "Pitch Shift 3" is page 7.
            for (int band = 1; band <= 4; ++band)
                multi->add(vocoderPage(QStringLiteral("Pitch Shift %1").arg(band), QStringLiteral("ps"),
                                       {{"Amount", 0, 1.0},
                                        {"Center Rate", 0, 0.5},
                                        {"Ampli Center", 0, 0.2},
                                        {"Ampli Below", 0, 0.5},
                                        {"Ampli Above", 0, 0.5},
                                        {"Min Rate", 0, 0.0},
                                        {"Max Rate", 0, 0.4},
                                        {"Portamento", 0, 0.5},
                                        {"Block Size", 0, 0.3},
                                        {"Block Size Equal", 0, 0.0},
                                        {"Fade In", 0, 0.15},
                                        {"Fade Out", 0, 0.5},
                                        {"Dry / Wet", 0, 1.0},
                                        {"Dry A", 0, 0.0},
                                        {"Dry B", 0, 0.0},
                                        {"Co Cutoff <> Fixed", 0, 0.0},
                                        {"Co Find F Below", 0, 0.5},
                                        {"Co Find F Above", 0, 0.5},
                                        {"Co Step", 0, 0.2},
                                        {"Co SampStep", 0, 0.0},
                                        {"Co Find Cycles", 0, 0.1},
                                        {"Co Amnt CM", 0, 0.0},
                                        {"Co Amnt Mod", 0, 0.0},
                                        {"Co Amnt Mod Mid", 0, 0.1},
                                        {"Co Porta", 0, 0.1},
                                        {"Co gain thresh", 0, 0.1},
                                        {"Co key rele", 0, 0.1},
                                        {"Co key gain rele", 0, 0.1},
                                        {"Swa Amplit", 0, 0.4},
                                        {"Swa Min Rate", 0, 0.4},
                                        {"Swa Max Rate", 0, 0.4}}));
        } else if (m == 1) {
            multi->add(vocoderPage(QStringLiteral("--"), {}, {{"Dry A", 0, 0.0}, {"Dry B", 0, 0.0}, {"Wet", 0, 0.0}}));
        }
        // Added in mode order, also for mode 2 without pages, since CurrentParams() looks a list
        // up by its mode.
        paramsLists.push_back(multi);
    }
}

