// The analyzer panel's controls and what they do to the analyzer shown.
#include "ui/composition/companalyzerview.h"

#include "composition/companalyzer.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/widgets/popupscra.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

Ref<PopupscRA> analyzerPopup(const QString& name)
{
    auto popup = New<PopupscRA>();
    popup->Constructor();
    popup->wid = 200;
    popup->s_name = name;
    popup->directlistn_newer(true);
    return popup;
}

Ref<fourmodebuttonRA> analyzerButton(const QString& label)
{
    return New<fourmodebuttonRA>(label, QString(), false, 0);
}

} // namespace

// The mode pop-up gets its single row here, while the page pop-up starts empty because its rows
// depend on the analyzer, which is set later. LoadParams copes with that state and shows no grid
// until there is an analyzer.
void companalyzerview::Construct()
{
    wid = 1024;
    modepop = analyzerPopup(QStringLiteral("analyzermodepop"));
    modepop->AddRow(companalyzer::ModeStr(0), true);
    modesubpop = analyzerPopup(QStringLiteral("analyzermodesubpop"));
    copyb = analyzerButton(QStringLiteral("C"));
    pasteb = analyzerButton(QStringLiteral("P"));
    processb = analyzerButton(QStringLiteral("Process"));
    testb = analyzerButton(QStringLiteral("Test Process"));
    simplifyb = analyzerButton(QStringLiteral("Simplify"));
    params_start_height = 30;
    hei = 30;
    UIParamView::Construct();
    LoadParams();
}

// Lays the controls out from x = 4 in the order listed, leaving a gap of 5 after each: a pop-up of
// width 200 moves the next control 205 to the right.
bool companalyzerview::adders()
{
    std::int64_t left = 4;
    for (const Ref<sc> control : {Ref<sc>(processb), Ref<sc>(testb), Ref<sc>(modepop), Ref<sc>(modesubpop),
                                  Ref<sc>(copyb), Ref<sc>(pasteb), Ref<sc>(simplifyb)}) {
        adder(0, control, left, 4, false);
        left += control->wid + 5;
    }
    return false;
}

// The page rows are cleared first so that a reload cannot add to the old ones. Simplified mode is
// then applied again with its current value, before CurrentParams is read. Without an analyzer, or
// with its visible flag off, the base class gets null.
void companalyzerview::LoadParams()
{
    if (modesubpop)
        modesubpop->DeleteAllRows(true);
    if (companalyzerp)
        companalyzerp->simplified(companalyzerp->simplifiedv);
    UIParamView::LoadParams(companalyzerp && companalyzerp->visible ? companalyzerp->CurrentParams() : nullptr);
}

void companalyzerview::loadEvent() { pagesInto(*modesubpop); }

void companalyzerview::paramsUpdated()
{
    if (companalyzerp)
        companalyzerp->update();
}

// Serves both questions and actions. Buttons go by isQuery and isPress; the pop-ups go by code,
// where 3 stores the chosen row and 0 returns the current one. A case not handled gives an empty
// Variant.
Variant companalyzerview::controlEvents(const QString&, const Variant& value, std::int64_t code, std::int64_t,
                                        const Ref<sc>& control, bool isQuery, bool isPress)
{
    if (!companalyzerp || !control)
        return Variant();
    companalyzer& analyzer = *companalyzerp;
    if (control == Ref<sc>(copyb) || control == Ref<sc>(pasteb)) {
        if (!isPress)
            return Variant();
        if (const Ref<UIparamMultiList> current = analyzer.CurrentParams()) {
            // Whether the press is a right-click matters on "C" only.
            const bool paste = control == Ref<sc>(pasteb);
            copyOrPaste(*current, paste, !paste && control->RightClick());
        }
    } else if (control == Ref<sc>(processb)) {
        if (isPress)
            analyzer.process(0);
    } else if (control == Ref<sc>(testb)) {
        if (isPress)
            analyzer.process_test();
    } else if (control == Ref<sc>(simplifyb)) {
        if (isQuery)
            return Variant(analyzer.simplifiedv == 1);
        if (isPress) {
            // Flips between 0 and 1; the controls are then redrawn so that the button's query
            // picks up the new state.
            analyzer.simplified(1 - analyzer.simplifiedv);
            DrawAllControls2();
            analyzer.update();
        }
    } else if (control == Ref<sc>(modepop)) {
        if (code == 3) {
            // The mode must be stored before LoadParams, which asks the analyzer for the
            // parameters of its current mode.
            analyzer.mode = value.IntegerValue();
            LoadParams();
            analyzer.update();
        } else if (code == 0) {
            return Variant(analyzer.mode);
        }
    } else if (control == Ref<sc>(modesubpop)) {
        const Ref<UIparamMultiList> current = analyzer.CurrentParams();
        if (!current)
            return Variant(std::int64_t(0));
        // The page number lives in the parameter list itself, so it has to be set before the
        // reload. Unlike a mode change, this does not call the analyzer's update.
        if (code == 3) {
            current->listn = value.IntegerValue();
            LoadParams();
        } else if (code == 0) {
            return Variant(current->listn);
        }
    }
    return Variant();
}
