// A composition's vocoder, analyzer and limiter panels and its editor view,
// the main system's vocoder panel, the documents the editor views show and
// whether the views are shown, the relocate window of a document's missing
// files and its name window.
#include "ui/main/assembly/compositionpanelsinstall.h"

#include "composition/clext.h"
#include "composition/compositionpanels.h"
#include "model/transitions/playbackoptions.h"
#include "platform/scopeexit.h"
#include "ui/composition/companalyzerview.h"
#include "ui/composition/view/complayerview.h"
#include "ui/composition/compvocview.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/effects/mbandlim.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/library/missing/singlerelocatewin.h"
#include "ui/library/singlefilebrowserwin.h"
#include "ui/lists/rearrange/secondrearrange.h"
#include "ui/lists/rearrange/secondrearrangesc.h"
#include "ui/registry/panelhost.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

namespace {

// Keeps no state of its own: each answer works on the panel or document passed in, or on the
// editor views registered at that moment. Many documents can therefore share the one object.
class Panels final : public CompositionPanels {
public:
    platform::Ref<compVocview> newVocoderPanel() override { return platform::New<compVocview>(); }
    platform::Ref<companalyzerview> newAnalyzerPanel() override { return platform::New<companalyzerview>(); }
    // Replaces whatever panel the caller's reference held. The vocoder to show is set between
    // Constructor and Construct, so it is already in place when the panel is constructed.
    void buildVocoderPanel(platform::Ref<compVocview>& panel, const platform::Ref<compvoc>& shown) override
    {
        panel = platform::New<compVocview>();
        panel->Constructor();
        panel->vocvarp = shown;
        panel->Construct();
    }
    // Finishes panels that already exist in the document's extras; it makes none, and a missing
    // one is skipped. Both get their document before Construct runs.
    void buildDocumentPanels(clext& extras) override
    {
        if (const platform::Ref<compVocview>& vocoder = extras.compvocviewp) {
            vocoder->Constructor();
            vocoder->clp = extras.clp;
            vocoder->Construct();
        }
        if (const platform::Ref<companalyzerview>& analyzer = extras.companalyzerviewp) {
            analyzer->Constructor();
            analyzer->clp = extras.clp;
            analyzer->Construct();
            // The analyzer itself is attached only after Construct, unlike the document above, so
            // Construct runs before this panel has been given it.
            analyzer->companalyzerp = extras.companalyzerp;
        }
    }
    // A hidden panel is left as it is, so its values can be out of date until something loads them
    // again.
    void reloadShownPanel(const platform::Ref<companalyzerview>& panel) override
    {
        if (panel && panel->s_Visibleget())
            panel->LoadParams();
    }
    void vocoderPanelPartChanged(const platform::Ref<compVocview>& panel) override
    {
        if (panel)
            panel->LoadPart();
    }
    // Only creates the view and points it at the document. It neither constructs the view nor
    // stores it in the document's view field, so both are left to the caller.
    platform::Ref<complayerview> newEditorView(compLayer& document) override
    {
        auto view = platform::New<complayerview>();
        view->clp = &document;
        // The view shows the document's own lists.
        view->foldlist = document.list(4);
        view->partlist = document.list(0);
        view->filelist = document.list(1);
        return view;
    }
    void newLimiter(compLayer& document, mbandlimobj& stage, void* handle) override
    {
        // The panel belongs to the document even when an engine export is
        // missing halfway through.
        const auto owned = platform::ScopeExit([&] {
            // Runs on every way out of the method, including an exception from Constructor. The
            // test is needed because Constructor may leave before a panel has been made.
            if (stage.view)
                stage.view->clp = &document;
        });
        stage.Constructor(handle, nullptr);
    }
    void limiterTimer(const platform::Ref<mbandlimsc>& panel) override
    {
        if (panel)
            panel->timer();
    }
    platform::Ref<effepres> limiterPreset(const platform::Ref<mbandlimsc>& panel) override
    {
        return panel->topreset(QString());
    }
    void limiterFromPreset(const platform::Ref<mbandlimsc>& panel, const platform::Ref<effepres>& preset) override
    {
        panel->FromPreset(preset);
    }
    // Gives null in three cases: an index out of range, an editor slot without a view, and a view
    // that shows no document. The caller cannot tell them apart.
    compLayer* shownDocument(std::int64_t editor) override
    {
        if (editor < 0 || editor >= std::int64_t(playbackOptions::complview.size()))
            return nullptr;
        const platform::Ref<complayerview>& view = playbackOptions::complview[std::size_t(editor)];
        return view ? view->clp : nullptr;
    }
    // Writes top only when it returns true. On false the caller's variable keeps its earlier
    // value, so it must not be read as a position then.
    bool editorShown(std::int64_t editor, std::int64_t& top) override
    {
        if (editor < 0 || editor >= std::int64_t(playbackOptions::complview.size()))
            return false;
        const platform::Ref<complayerview>& view = playbackOptions::complview[std::size_t(editor)];
        if (!view || !view->s_Visibleget())
            return false;
        top = view->topp;
        return true;
    }
    // The document and the cleared saveopts are set before Construct receives the paths. The
    // result is true once Show returns; it does not tell whether any file was relocated.
    bool relocate(const QStringList& paths, compLayer& document) override
    {
        const platform::Ref<SingleRelocateWin> window = SingleRelocateWin::instance();
        window->clp = platform::Self(&document);
        window->saveopts = nullptr;
        window->Construct(paths);
        window->Show();
        return true;
    }
    void askName(compLayer& document) override
    {
        if (document.view)
            document.view->askName();
    }
    void relayoutMain() override { panelhost::Host().UpdUI(false, 0, 0); }
    bool editorExtraControlsTall(compLayer& document) override
    {
        return document.view && document.view->morecontrols_debugalternative == 1;
    }
    // Returns the height from before the change, which is also kept in previoushei. With a height
    // of 300 and a request for 450, the view is set to 450 and 300 comes back. Without a view the
    // requested height itself is returned, so a caller comparing the two sees no difference.
    std::int64_t editorHeight(compLayer& document, std::int64_t height) override
    {
        const platform::Ref<complayerview>& view = document.view;
        if (!view)
            return height;
        const std::int64_t old = view->hei;
        view->previoushei = old;
        view->sethei(height);
        return old;
    }
    // The effects panel is told of the change before its point editor is drawn, and the view's own
    // controls come last. A view without an effects panel still redraws its controls.
    void effectPointsMoved(compLayer& document) override
    {
        const platform::Ref<complayerview>& view = document.view;
        if (!view)
            return;
        if (view->eff) {
            view->eff->Updated();
            if (view->eff->pxydisp)
                view->eff->pxydisp->Draw(nullptr, false, false);
        }
        view->DrawAllControls2();
    }
    void showLayerPlayers(compLayer& document, const platform::Ref<complayerLayer>& layer,
                          const platform::Ref<ppla>& player) override
    {
        if (!document.view)
            return;
        // The deck view is fetched once and kept in a local reference, so the test and the call
        // use the same object.
        if (const platform::Ref<deckaltviewsc> deckView = document.view->plaview.Get())
            deckView->SetPlaExtLcomplayers(layer, player);
    }
    void closeNotesWindow(compLayer& document) override
    {
        if (document.notesw)
            document.notesw->Closer();
    }
    // False means only that there is no deck view. True says the entry was handed to the view, not
    // that the file could be opened.
    bool openInDeck(const platform::Ref<deckaltviewsc>& view, const platform::Ref<plit>& entry) override
    {
        if (!view)
            return false;
        view->Openfile(entry, 0, false);
        return true;
    }
    void resetDeck(const platform::Ref<deckaltviewsc>& view) override
    {
        if (view)
            view->Reset(1);
    }
    void deckTimer(const platform::Ref<deckaltviewsc>& view) override
    {
        if (view)
            view->timer();
    }
    void chooseFileFor(compLayer& document, const QString& id) override
    {
        const platform::Ref<SingleFileBrowserWin> window = SingleFileBrowserWin::instance();
        // The document's view is passed along with the id as the receiver of the choice, so
        // nothing is returned from here. It is null when the document has no editor view.
        window->Construct(id, document.view, QStringLiteral("returnto"));
        window->Show();
    }
    platform::Ref<sc> editorControl(compLayer& document) override { return document.view; }
    // Brings the background deck in line with two settings: whether its zoom strip is tied to that
    // of the editor's player, and whether it shows the waveform only. Without a background deck
    // there is nothing to do; without an editor view the strips are untied and the view mode is
    // still applied.
    void applyBackgroundViewOptions(compLayer& document) override
    {
        const platform::Ref<deckaltviewsc>& background = document.clextp->bkfilepla_view;
        const platform::Ref<deckaltviewsc> player = document.view ? document.view->plaview.Get() : nullptr;
        if (!background)
            return;
        // Waveform-only mode ties the zooms whatever the setting says. With the setting at 0 and
        // bkfile_waveformonly at 1, linked is true.
        const bool linked = compSetting(QStringLiteral("comp same bk file zoom"), 0) == 1 ||
                            document.clextp->bkfile_waveformonly == 1;
        const platform::Ref<fzoomsub> own = background->wavefzoom;
        const platform::Ref<fzoomsub> other = player ? player->wavefzoom : nullptr;
        // Tying needs both strips. If one is missing, the other branch runs even when linked is
        // true, so the remaining strip does not keep a partner from before.
        if (linked && player && own && other) {
            if (background->wave && player->wave) {
                // The player's zoom is the one that wins: the background waveform takes it over,
                // and the player's waveform is only redrawn.
                background->wave->Zoom(0, true, player->wave->Zoom());
                player->wave->Draw(nullptr, false, false);
            }
            other->Draw(nullptr, false, false);
            // Each strip refers to the other, so the link has to be made and cleared on both sides
            // together. Setting one side alone would leave a zoom that follows in one direction.
            other->wave2control = own;
            own->wave2control = other;
            other->samewavezoomthisv = 1;
            own->samewavezoomthisv = 1;
        } else {
            // Either strip may be null here, so each is tested on its own.
            for (const platform::Ref<fzoomsub>& strip : {own, other})
                if (strip) {
                    strip->wave2control = nullptr;
                    strip->samewavezoomthisv = 0;
                }
        }
        // The mode is 1 for waveform only and -1 otherwise. It is compared with the current page
        // first, so applying the options again does not switch a view that is already right.
        const std::int64_t mode = document.clextp->bkfile_waveformonly == 1 ? 1 : -1;
        if (background->containerPage != mode)
            background->setViewMode(mode);
    }
    void redraw(const platform::Ref<sc>& control) override
    {
        if (control)
            control->Draw(nullptr, false, false);
    }
    void redrawEffectPoints(compLayer& document) override
    {
        if (document.view && document.view->eff && document.view->eff->pxydisp)
            document.view->eff->pxydisp->Draw(nullptr, false, false);
    }
    // Fills both of the caller's references and ties the pair in both directions. The panel is
    // constructed before it is given its model.
    void newArrangeTool(platform::Ref<secondrearrange>& model, platform::Ref<secondrearrangesc>& panel) override
    {
        model = platform::New<secondrearrange>();
        panel = platform::New<secondrearrangesc>();
        panel->Construct(false, false);
        model->view = panel;
        panel->Setclass(model);
    }
    void showArrangeTool(compLayer& document, const QStringList& names) override
    {
        // If either half is missing, both are made anew. Replacing one alone would leave the other
        // tied to a partner the document no longer holds.
        if (!document.clextp->secondrearrangep || !document.clextp->secondrearrangeviewp)
            newArrangeTool(document.clextp->secondrearrangep, document.clextp->secondrearrangeviewp);
        const platform::Ref<secondrearrange>& model = document.clextp->secondrearrangep;
        const platform::Ref<secondrearrangesc>& panel = document.clextp->secondrearrangeviewp;
        // The tool is kept between showings, so the names of the last one must go before the new
        // ones are added.
        model->Clear();
        for (const QString& name : names)
            model->addItem(name, nullptr);
        panel->returnto = platform::Ref<sc>(document.view);
        panel->returnto_idnum = 991;
        panel->ShowasWindow();
    }
    // Gives a copy of the model's current order, so later changes in the tool do not reach the
    // caller. The order is empty when the tool has not been made for this document.
    std::vector<std::int64_t> arrangeOrder(compLayer& document) override
    {
        const platform::Ref<secondrearrange>& model = document.clextp->secondrearrangep;
        return model ? model->numlist : std::vector<std::int64_t>{};
    }
};

} // namespace

void InstallCompositionPanels()
{
    // Static, because the composition side is handed its address and goes on using it after this
    // function has returned.
    static Panels panels;
    setCompositionPanels(&panels);
}
