// A composition editor view, as far as the program has one yet: the effect
// panel of its layers, its lists of folders, parts and files, the
// composition it shows, and its deck view; its background and the deck
// view's strips come from the re-skin pass.
#pragma once

#include "composition/complayer.h"
#include "composition/complayerlist.h"
#include "model/lists/plit.h"
#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <QStringList>

#include <array>
#include <cstdint>

class compLayer;
class deckaltviewsc;
class fourmodebuttonRA;
class plit;
class valueFieldDrag;

class complayerview : public scContainer {
public:
    // What windows hand back to the editor (complayerviewreplies.cpp): the
    // file chooser's file for the background file ("bkfile select", code
    // 55), the Arrange tool's Done (991) and the quick render's saved files
    // ("quickrender"), after which an all-parts run goes on.
    void actionc(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3) override;
    void filesAvailablee(const std::vector<platform::Ref<foitem>>& files, const QString& id) override;

    // Adds a composition copy of the entry to the composition as a new
    // layer; nothing for no entry or no composition.
    void OpenFile(const platform::Ref<plit>& entry);

    // The periodic refresh of the editor: the document's polling pass, then
    // its effect points.
    void timer()
    {
        if (clp)
            clp->timer();
        timer_effectpoints();
    }
    // On every second run the effects panel's point editor follows the play
    // position.
    void timer_effectpoints()
    {
        effectpointsruns = (effectpointsruns + 1) % 2;
        if (effectpointsruns == 0 && eff)
            eff->timernoparams();
    }
    std::int64_t effectpointsruns = 0;
    platform::Ref<transEffDisp> eff;
    platform::Ref<compLayerList> foldlist = platform::New<compLayerList>();
    platform::Ref<compLayerList> partlist = platform::New<compLayerList>();
    platform::Ref<compLayerList> filelist = platform::New<compLayerList>();
    // The view's deck view; nothing until the window builds it. Held weakly:
    // the composition decks' list holds the deck view, which points back at
    // this view's document.
    platform::WeakRef<deckaltviewsc> plaview;
    // A draggable field for a part's delay; no view fills it yet.
    platform::Ref<valueFieldDrag> partdelayf;
    // The composition shown; it owns the view.
    compLayer* clp = nullptr;
    compLayer* Cp() const { return clp; }
    // 1: the view shows the next editor's composition ("Sub Main").
    std::int64_t submode = 0;
    // The height before the last change for the extra controls, and 1 for
    // their tall layout.
    std::int64_t previoushei = 0;
    std::int64_t morecontrols_debugalternative = 0;
    // What the user hid of the editor: 0 the view itself, 1 its player; 0
    // means shown.
    std::array<std::int64_t, 2> uihidden{};
    // The editor's key actions, named after the view's key name ("Editor B:
    // Hide Deck" reaches editor B as "Hide Deck"). As far as the editor has
    // them yet: "Hide Deck" hides or shows the view's deck (uihidden entry
    // 0), "Save A Copy" saves a copy of its document; every action heard is
    // kept in keysHeard.
    void keyinpute(const QString& action) override { KeyPressed(action); }
    void KeyPressed(const QString& action)
    {
        keysHeard.append(action);
        if (action.compare(QLatin1String("Hide Deck"), Qt::CaseInsensitive) == 0)
            uihidden[0] = 1 - uihidden[0];
        else if (action.compare(QLatin1String("Save A Copy"), Qt::CaseInsensitive) == 0 && clp)
            clp->menusave(2);
    }
    QStringList keysHeard;
    // "Rename...": the name window with the document's name; its answer
    // ("Name") renames the document.
    void askName();
    void asknameeventact(const QString& tag, const QString& text) override;
    // The editor's buttons by name. "Txt" shows the composition's notes
    // window, made on the composition's notes at its first use.
    void Buttons(const QString& name)
    {
        if (!clp || name.compare(QLatin1String("Txt"), Qt::CaseInsensitive) != 0)
            return;
        if (!clp->notesw) {
            clp->notesw = platform::New<edittextwin>();
            clp->notesw->cont = clp->notes;
            clp->notesw->Construct();
        }
        clp->notesw->Show();
    }
    // Editor A, B or C for the index 0, 1 or 2: the view is named after its
    // letter and gets its effects panel, built on the view's composition,
    // and the panel buttons; as wide as the editor's deck below it. Its
    // other child controls come with the editor.
    void Constructor(std::int64_t index)
    {
        scContainer::Constructor();
        wid = 1024;
        s_name = QString(QChar(u'A' + char16_t(index)));
        keyboard_name = QStringLiteral("Editor ") + s_name;
        eff = platform::New<transEffDisp>(clp);
        eff->Constructor();
        eff->Construct();
        addPanelButtons();
    }

    // ---- The vocoder and analyzer panels (complayerviewpanels.cpp) ---------
    // "Vocoder" and "Analyzer" along the view's top: each shows whether its
    // panel is shown (the current vocoder's or the analyzer's visible flag)
    // and a press shows or hides the panel below the editor, loaded anew.
    void addPanelButtons();
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subindex, const platform::Ref<sc>& control, bool isQuery,
                                     bool isPress) override;
    platform::Ref<fourmodebuttonRA> vocoderb;
    platform::Ref<fourmodebuttonRA> analyzerb;
};

inline void complayerview::askName()
{
    if (clp)
        Globals::AskForName(QStringLiteral("Name"), platform::Self(this), clp->name, nullptr);
}

inline void complayerview::asknameeventact(const QString& tag, const QString& text)
{
    if (!clp || tag.compare(QLatin1String("Name"), Qt::CaseInsensitive) != 0)
        return;
    clp->name = text;
    clp->menurenamepost();
}

inline void complayerview::OpenFile(const platform::Ref<plit>& entry)
{
    if (entry && clp)
        clp->addLayers({entry->CompDupl()});
}
