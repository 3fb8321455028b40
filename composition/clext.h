// The extras of a composition document: what the editor needs beside the
// structure of folders, parts and layers. The background file with its own
// player and deck view, the editor's main player and the engine players of
// the current layer it borrows, the vocoder and analyzer panels with a spare
// vocoder, the Arrange tool, the quick render options, the metronome and a
// few display options of the editor view.
//
// Every document makes one in its constructor and keeps it for its whole
// life. The extras own their players, deck view, panels and arrange objects
// and only refer to the document and the view's controls.
//
// Where its operations live:
//   clext.cpp             construction, the background file, periodic and
//                         loaded passes
//   clextplayer.cpp       the main player and the engine player handles
//   clextmetronome.cpp    the metronome and the cue-length mode
//   clextfolder.cpp       a folder of audio files turned into parts or tracks
//   clextreplace.cpp      a layer's file replaced wherever it is used
//   clextquickrender.cpp  quick render of one or all parts
//   clextarrange.cpp      the folder's parts reordered by the Arrange tool
//
// Main thread only.
#pragma once

#include "composition/companalyzer.h"
#include "composition/compositionpanels.h"
#include "composition/compvoc.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>

class compLayer;
class complayerLayer;
class deckaltviewsc;
class plit;
class ppla;
class sc;
class secondrearrange;
class secondrearrangesc;

class clext : public platform::Object {
public:
    // ---- Construction (clext.cpp) ------------------------------------------
    // Binds the extras to their document and makes their players, the
    // background deck view and the Arrange tool; nothing talks to the
    // engine, which the document has not made yet.
    void Constructor(compLayer& document);
    // The background player and its deck view.
    void create_bkpla();

    // ---- The background file (clext.cpp) ----------------------------------
    // Shows the file chooser; the view hands the chosen file back with the
    // id "bkfile select".
    void bkfile_selectfile();
    // Makes the file the background file: the old one first goes (detached
    // from the engine, its player emptied).
    void bkfile_selectfile_selected(const platform::Ref<platform::FolderItem>& file);
    // No background file; mode 1 also resets the deck view.
    void bkfile_clear(std::int64_t mode);
    // Opens bkfile in the background player (nothing without one).
    void bkfile_openfile();
    // The background player's mute flag, kept in its deck state.
    std::int64_t bkfile_muted();
    void bkfile_muted(std::int64_t value);

    // ---- Passes (clext.cpp) ------------------------------------------------
    // The periodic pass: the background deck view's own update.
    void timer();
    // After a document was made or opened: the stored level, the metronome
    // state, the one-sample mode, then the stored click file.
    void loaded();

    // ---- The main player (clextplayer.cpp) ---------------------------------
    void create_mainpla();
    // Points the main player at the two engine players of the current
    // layer; nothing without a current part, layer, stream or engine.
    void getCurrentBCHandles();
    // Every folder layer forgets its engine players and the main player is
    // detached; the storage keeps its own.
    void setcurrentBCHandles_NULL();
    void wavepoints_mode(std::int64_t mode);
    // The current part's vocoder settings (nothing: none), and the same
    // falling back to the spare settings.
    platform::Ref<compvoc> Currentcompvoc() const;
    const platform::Ref<compvoc>& CurrentcompvocNotNil() const;

    // ---- Metronome and cue-length mode (clextmetronome.cpp) ----------------
    void metronome_level(double level);
    // Sends part sync ("comp metronome partsync") and the on/off state.
    void metronome_update();
    // The click sound: decoded to one channel and handed to the engine's
    // metronome; nil keeps the engine's click.
    void setMetronomeSoundFile(const platform::Ref<platform::FolderItem>& file);
    void Cp_cuelengthmode();

    // ---- Folder to parts (clextfolder.cpp) ---------------------------------
    // Mode 101: one new part per audio file; 102: one file per part of the
    // current folder, as its new last layer.
    void foldertoparts(const platform::Ref<platform::FolderItem>& folder, std::int64_t mode);

    // ---- Replacing a file (clextreplace.cpp) -------------------------------
    void replacefile_oflayer(const platform::Ref<complayerLayer>& layer);

    // ---- Quick render (clextquickrender.cpp) -------------------------------
    // 0 starts a run, any other value goes on with the current part.
    void quickrender_begin(std::int64_t step);
    // The next playable row of the part list, or the end of the run.
    void quickrender_nextpart();
    // The destination folder, which need not exist yet.
    platform::Ref<platform::FolderItem> quickrender_destinationget() const;
    void onesamplemode_cp_update();
    void Cp_update() { onesamplemode_cp_update(); }

    // ---- Arrange (clextarrange.cpp) ----------------------------------------
    // Fills the tool with the current folder's parts and shows it; its Done
    // comes back as action 991 to the editor view.
    void secondrearrange_begin();
    // Rebuilds the current folder in the typed order; unplaced parts go.
    void secondrearrange_done();

    // ---- Fields ------------------------------------------------------------
    platform::Ref<plit> bkfile;
    platform::Ref<ppla> bkfilepla;
    // The background deck view; nothing while no interface makes it.
    platform::Ref<deckaltviewsc> bkfilepla_view;
    // 1 while the user wants the background deck view shown.
    std::int64_t bkfilepla_view_visible = 0;
    compLayer* clp = nullptr;
    // Controls of the editor view, stored by the view once built.
    platform::Ref<sc> bkfile_button;
    platform::Ref<sc> silent_A_disp;
    platform::Ref<sc> silent_b_disp;
    // The editor's player, which follows the engine players of the current
    // layer.
    platform::Ref<ppla> plav;
    std::int64_t wavepoints_modev = 0;
    std::int64_t bkfile_waveformonly = 0;
    platform::Ref<compVocview> compvocviewp = compositionPanels().newVocoderPanel();
    platform::Ref<compvoc> tempcompvocp = platform::New<compvoc>();
    std::int64_t ShowEffPointEdit_infoeditvalues = 0;
    platform::Ref<companalyzerview> companalyzerviewp = compositionPanels().newAnalyzerPanel();
    platform::Ref<companalyzer> companalyzerp = platform::New<companalyzer>();
    // 0 keep, 1 replace, 2 both (a numbered name) when the file exists.
    std::int64_t quickrender_replaceifexists = 0;
    // 0 every playable part, 1 the current part only.
    std::int64_t quickrender_whattorender = 0;
    std::int64_t onesamplemode = 0;
    platform::Ref<platform::FolderItem> quickrender_destinationf;
    // 1: the files go into a folder named after the current folder.
    std::int64_t quickrender_createfoldername = 0;
    platform::Ref<platform::FolderItem> quickrender_lastfile;
    platform::Ref<secondrearrange> secondrearrangep;
    platform::Ref<secondrearrangesc> secondrearrangeviewp;
    double multimenu_paramf1 = 0;
    platform::Ref<sc> multimenu_paramf1sc;
    double metronome_levelv = 0;
    platform::Ref<platform::FolderItem> metronomesoundfile;
    std::int64_t metronome_enabledv = 0;
    // 1 while the editor's "UI Effi" mode is on: part changes made by the
    // program are not followed.
    std::int64_t UI_partchangemode = 0;
};
