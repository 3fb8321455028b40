// The fixture of the effect panel tests: the generated skin on an offscreen
// canvas, the shipped parameter definitions, the engine library for the
// equaliser's curve, the program's effect panels and a current tab; panels
// are made for effect units of a type and asked through their requests.
#pragma once

#include "tests/ui/kit/buttons/buttontest.h"

#include "base/dialogs/messageboxes.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/values/tabclass.h"
#include "model/effects/effe.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/efftypes.h"
#include "platform/softlib.h"
#include "tests/support/guiapp.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/main/assembly/effectpanelsinstall.h"

namespace effectpaneltest {

inline constexpr int kLeft = 8;
inline constexpr int kTop = 8;
inline const QString kLabel = QStringLiteral("ui-effect-panels");

class Fixture : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedTab = Globals::ctab;
        Globals::ctab = platform::New<TabClass>();
        Globals::ctab->Constructor(false);
        Globals::effectdefaultstorep = platform::New<effectdefaultstore>();
        effm::effparamdefinep = platform::New<effParamDefine>();
        effm::effparamdefinep->load();
        effm::efNamesSet();
        InstallEffectPanels();
        previousWindows = SetWindows(&windows);
        makeCanvas(1040, 240);
        ProGrophics::LoadColored();
    }
    void TearDown() override
    {
        for (const platform::Ref<effe>& unit : units)
            unit->Displayp = nullptr;
        units.clear();
        SetWindows(previousWindows);
        Globals::ctab = savedTab;
        Globals::Prefs = savedPrefs;
        buttontest::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }

    // The panel of a new unit of the type, on the canvas.
    platform::Ref<effedisp> panelOf(std::int64_t type)
    {
        const platform::Ref<effe> unit = effm::NewByIndex(type);
        unit->Initialize(0, 0);
        units.push_back(unit);
        const platform::Ref<effedisp> panel = unit->Display();
        canvas->adder(0, panel, kLeft, kTop, false, false);
        return panel;
    }
    static platform::Ref<effe> unitOf(const platform::Ref<effedisp>& panel) { return panel->Effect.Get(); }
    // A request as the panel's controls send it.
    static platform::Variant ask(const platform::Ref<effedisp>& panel, const QString& name,
                                 const platform::Variant& value, std::int64_t kind,
                                 const platform::Ref<sc>& control = nullptr)
    {
        return panel->interfacEvents(name, value, kind, 0, control ? control : childNamed(panel, name),
                                     kind == 0 || kind == 1, kind == 2);
    }
    static platform::Ref<sc> childNamed(const platform::Ref<scContainer>& panel, const QString& name)
    {
        for (const platform::Ref<sc>& control : panel->Controls)
            if (control && platform::TextEquals(control->s_name, name))
                return control;
        return nullptr;
    }
    // The canvas point of a place in the panel's control.
    static QPoint at(const platform::Ref<sc>& control, int dx, int dy)
    {
        return QPoint(kLeft + int(control->lef) + dx, kTop + int(control->topp) + dy);
    }
    QImage grab(const platform::Ref<sc>& panel)
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image().copy(kLeft, kTop, int(panel->wid), int(panel->hei));
    }

    std::vector<platform::Ref<effe>> units;
    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    platform::Ref<pprefs> savedPrefs;
    platform::Ref<TabClass> savedTab;
};

} // namespace effectpaneltest
