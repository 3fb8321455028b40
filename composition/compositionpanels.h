// What a composition needs of the panels that show it: a new, empty panel of
// its vocoder and of its analyzer as a document's extras are made, the main
// system's vocoder panel, built, as the start-up makes it, the editor view
// of a new document, its multiband stage with its panel, the limiter panel's
// settings as a preset and its meters, the document each editor view shows,
// whether the view is shown, the relocate window, the name window and the
// closing of its notes window. The interface puts its answer here at the
// program's start; until then there are no panels, each request gives
// nothing, a document's stage has no panel and a limiter's settings as a
// preset are the defaults.
#pragma once

#include "base/common/installedanswer.h"
#include "composition/complayerlist.h"
#include "model/effects/effepres.h"
#include "model/effects/mbandlimobj.h"
#include "platform/ref.h"

#include <QStringList>

#include <array>
#include <vector>
#include <cstdint>

class compLayer;
class complayerLayer;
class deckaltviewsc;
class plit;
class sc;
class secondrearrange;
class secondrearrangesc;
class companalyzerview;
class ppla;
class complayerview;
class clext;
class compvoc;
class compVocview;
class mbandlimsc;

class CompositionPanels {
public:
    virtual ~CompositionPanels() = default;

    virtual platform::Ref<compVocview> newVocoderPanel() { return nullptr; }
    virtual platform::Ref<companalyzerview> newAnalyzerPanel() { return nullptr; }
    // Puts a new vocoder panel in place, then builds it there, showing the
    // vocoder always.
    virtual void buildVocoderPanel(platform::Ref<compVocview>&, const platform::Ref<compvoc>&) {}
    // Builds the document's vocoder and analyzer panels on the document
    // and gives the analyzer panel the extras' analyzer.
    virtual void buildDocumentPanels(clext&) {}
    // Loads the analyzer panel's parameters again when it is shown.
    virtual void reloadShownPanel(const platform::Ref<companalyzerview>&) {}
    // The document changed: its vocoder panel is reset, to show the vocoder
    // of the part then current at its next load.
    virtual void vocoderPanelPartChanged(const platform::Ref<compVocview>&) {}
    // The editor view of a new document, showing it.
    virtual platform::Ref<complayerview> newEditorView(compLayer&) { return nullptr; }
    // Sets up a new document's multiband stage on the engine limiter (null:
    // none yet): binds it, builds its panel, which edits the stage on behalf
    // of the document, and gives the stage its defaults and band chains. A
    // missing engine export raises FunctionNotFoundException, with what was
    // set up before it kept.
    virtual void newLimiter(compLayer&, mbandlimobj& stage, void* handle)
    {
        stage.setptr(0, handle);
        stage.init();
        stage.Createeff();
    }
    // The limiter panel's periodic pass: its meters.
    virtual void limiterTimer(const platform::Ref<mbandlimsc>&) {}
    // The limiter panel's settings as a new preset; the panel takes a
    // preset's settings (nothing leaves them as they are).
    virtual platform::Ref<effepres> limiterPreset(const platform::Ref<mbandlimsc>&)
    {
        return platform::New<effepres>(effepres::kindMultiband);
    }
    virtual void limiterFromPreset(const platform::Ref<mbandlimsc>&, const platform::Ref<effepres>&) {}
    // The document composition editor n (0 to 2)'s view shows; nothing
    // while the editor or its view is not there.
    virtual compLayer* shownDocument(std::int64_t) { return nullptr; }
    // Whether editor view n (0 to 2) is shown, with its top as laid out;
    // false while the editor or its view is not there.
    virtual bool editorShown(std::int64_t, std::int64_t&) { return false; }
    // Opens the relocate window on the document's missing paths; false
    // when there is none to open.
    virtual bool relocate(const QStringList&, compLayer&) { return false; }
    // Opens the name window for the document's name; the view receives
    // the answer ("Name") and calls the document's menurenamepost.
    virtual void askName(compLayer&) {}
    // Has the main window lay out its panels again.
    virtual void relayoutMain() {}
    // The document's editor view: whether it takes the tall layout of its
    // extra controls; its height set, answering the height it had.
    virtual bool editorExtraControlsTall(compLayer&) { return false; }
    virtual std::int64_t editorHeight(compLayer&, std::int64_t height) { return height; }
    // The document's effect points moved: its editor's effect panel and
    // point editor show them again, and the editor redraws.
    virtual void effectPointsMoved(compLayer&) {}
    // The editor's deck view shows the layer's players (nothing: none).
    virtual void showLayerPlayers(compLayer&, const platform::Ref<complayerLayer>&, const platform::Ref<ppla>&) {}
    // Closes the document's notes window, when it has one; the document
    // lets go of it afterwards.
    virtual void closeNotesWindow(compLayer&) {}

    // ---- The document's extras ---------------------------------------------
    // Opens the entry in the player through its deck view; false when there
    // is no view to do it, and the player opens it itself.
    virtual bool openInDeck(const platform::Ref<deckaltviewsc>&, const platform::Ref<plit>&) { return false; }
    // The deck view resets and redraws its controls; its periodic pass.
    virtual void resetDeck(const platform::Ref<deckaltviewsc>&) {}
    virtual void deckTimer(const platform::Ref<deckaltviewsc>&) {}
    // Shows the single-file chooser, which hands its file to the document's
    // editor view with the id.
    virtual void chooseFileFor(compLayer&, const QString&) {}
    // The background deck view's zoom link and view mode (the document's
    // prefsLoad).
    virtual void applyBackgroundViewOptions(compLayer&) {}
    // The document's editor view as the control that windows answer.
    virtual platform::Ref<sc> editorControl(compLayer&) { return nullptr; }
    // Redraws a control of the editor view (nothing: none).
    virtual void redraw(const platform::Ref<sc>&) {}
    // Redraws the editor's effect-point display.
    virtual void redrawEffectPoints(compLayer&) {}
    // The Arrange tool's model and panel, bound to each other.
    virtual void newArrangeTool(platform::Ref<secondrearrange>&, platform::Ref<secondrearrangesc>&) {}
    // Fills the tool with the names, numbered from 1, and shows its panel in
    // a window that answers the document's editor view with 991 on Done.
    virtual void showArrangeTool(compLayer&, const QStringList&) {}
    // The numbers typed in the tool, in order (nothing: none).
    virtual std::vector<std::int64_t> arrangeOrder(compLayer&) { return {}; }
};

namespace compositionpanels {

constinit inline InstalledAnswer<CompositionPanels> answer;

} // namespace compositionpanels

// The panels installed, or a CompositionPanels that has none.
inline CompositionPanels& compositionPanels() { return compositionpanels::answer.get(); }

// Installs the panels (nothing: none again) and gives the ones installed
// before.
inline CompositionPanels* setCompositionPanels(CompositionPanels* panels)
{
    return compositionpanels::answer.set(panels);
}
