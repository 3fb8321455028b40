// The vocoder panel's controls and what they do to the vocoder shown.
#include "ui/composition/compvocview.h"

#include "composition/clext.h"
#include "composition/complayer.h"
#include "composition/complayerpart.h"
#include "composition/compvoc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/widgets/popupscra.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t vocoderPopupWidth = 200;

Ref<PopupscRA> vocoderPopup(const QString& name)
{
    auto popup = New<PopupscRA>();
    popup->Constructor();
    popup->wid = vocoderPopupWidth;
    popup->s_name = name;
    popup->directlistn_newer(true);
    return popup;
}

} // namespace

void compVocview::Construct()
{
    wid = 1024;
    modepop = vocoderPopup(QStringLiteral("vocodermodepop"));
    // Rows go in by mode number, because controlEvents uses the popup's value as the vocoder's
    // mode directly: row 0 is mode 0, row 1 is mode 1.
    modepop->AddRow(compvoc::ModeStr(0), true);
    modepop->AddRow(compvoc::ModeStr(1), true);
    modesubpop = vocoderPopup(QStringLiteral("vocodermodesubpop"));
    copyb = New<fourmodebuttonRA>(QStringLiteral("C"), QString(), false, 0);
    pasteb = New<fourmodebuttonRA>(QStringLiteral("P"), QString(), false, 0);
    enableb = New<fourmodebuttonRA>(QStringLiteral("On"), QStringLiteral("enableb"), true, 0);
    params_start_height = 30;
    hei = 30;
    // adders reads each control's wid, so all five have to exist before the base builds the panel.
    UIParamView::Construct();
    LoadParams(-1);
}

bool compVocview::adders()
{
    std::int64_t left = 4;
    for (const Ref<sc> control : {Ref<sc>(enableb), Ref<sc>(modepop), Ref<sc>(modesubpop), Ref<sc>(copyb),
                                  Ref<sc>(pasteb)}) {
        adder(0, control, left, 4, false);
        // Each control starts 5 past the right edge of the one before: with modepop 200 wide,
        // modesubpop begins 205 after it.
        left += control->wid + 5;
    }
    return false;
}

Ref<compvoc> compVocview::Compvocp() const
{
    // A vocoder held in vocvarp wins; otherwise the document's current one is looked up at every
    // call, so no stale one is kept. Callers must handle null.
    if (const Ref<compvoc> fixed = vocvarp.Get())
        return fixed;
    if (clp && clp->clextp)
        return clp->clextp->Currentcompvoc();
    return nullptr;
}

Ref<compLayerPart> compVocview::Curp() const { return clp ? clp->Curp() : nullptr; }

void compVocview::LoadParams(std::int64_t how)
{
    // Counting and emptying come before the visibility test, so a hidden panel's load still counts
    // and leaves the page popup without rows. modesubpop is null until Construct has made it.
    ++paramLoads;
    if (modesubpop)
        modesubpop->DeleteAllRows(true);
    // A hidden panel ignores the load: the vocoder is not even looked up
    // (the panel is built while its document is still being made).
    if (!s_Visibleget())
        return;
    // Only 1 raises the flag, for the length of the base load; -1 and other values load without
    // it.
    if (how == 1)
        prevent_maw_updateUI = true;
    const Ref<compvoc> shown = Compvocp();
    UIParamView::LoadParams(shown ? shown->CurrentParams() : nullptr);
    prevent_maw_updateUI = false;
}

void compVocview::LoadPart()
{
    // Cleared separately, because LoadParams returns early on a hidden panel and would leave the
    // former parameters in place.
    ClearParams();
    LoadParams(-1);
}

void compVocview::loadEvent() { pagesInto(*modesubpop); }

void compVocview::paramsUpdated()
{
    if (const Ref<compvoc> shown = Compvocp())
        shown->update(nullptr);
}

Variant compVocview::controlEvents(const QString&, const Variant& value, std::int64_t code, std::int64_t,
                                   const Ref<sc>& control, bool, bool isPress)
{
    if (!control)
        return Variant();
    if (control == Ref<sc>(enableb)) {
        if (isPress) {
            // A press with no vocoder makes one on the current part first, then looks it up again.
            // The new one is toggled as well; if there is still none, the press answers 0.
            if (!Compvocp())
                if (const Ref<compLayerPart> part = Curp()) {
                    part->Compvoc_create();
                    LoadParams(-1);
                }
            const Ref<compvoc> shown = Compvocp();
            if (!shown)
                return Variant(std::int64_t(0));
            shown->enabled = !shown->enabled;
            shown->update(Curp().get());
            return Variant();
        }
        const Ref<compvoc> shown = Compvocp();
        // Code 30 asks for the caption, other codes for the state; no vocoder reads as off.
        if (code == 30)
            return Variant(shown && shown->enabled ? QStringLiteral("On") : QStringLiteral("Off"));
        return Variant(shown && shown->enabled);
    }
    if (control == Ref<sc>(copyb) || control == Ref<sc>(pasteb)) {
        const Ref<compvoc> shown = Compvocp();
        const Ref<UIparamMultiList> current = shown ? shown->CurrentParams() : nullptr;
        if (!isPress || !current)
            return Variant();
        const bool paste = control == Ref<sc>(pasteb);
        // Whether the press is a right-click matters on "C" only.
        copyOrPaste(*current, paste, !paste && control->RightClick());
        return Variant();
    }
    if (control == Ref<sc>(modepop) || control == Ref<sc>(modesubpop)) {
        const Ref<compvoc> shown = Compvocp();
        if (!shown)
            return Variant(std::int64_t(0));
        if (control == Ref<sc>(modepop)) {
            if (code == 3) {
                // The mode is stored before the load, which reads CurrentParams anew, and update
                // comes last.
                shown->mode = value.IntegerValue();
                LoadParams(-1);
                shown->update(nullptr);
            } else if (code == 0) {
                return Variant(shown->mode);
            }
            return Variant();
        }
        const Ref<UIparamMultiList> current = shown->CurrentParams();
        if (!current)
            return Variant(std::int64_t(0));
        if (code == 3) {
            // LoadParams empties the page popup, so the chosen page is stored first, in the
            // parameter list itself.
            current->listn = value.IntegerValue();
            LoadParams(-1);
        } else if (code == 0) {
            return Variant(current->listn);
        }
    }
    return Variant();
}
