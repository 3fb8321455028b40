// A composition document, as far as its record goes: its modes, mixer values
// and view options, its effect entry, the master multiband limiter's
// settings, its folders of parts, the editor's lists, its notes, the extras
// (background file, quick render, metronome, analyzer) and the editor-wide
// effect options. The engine composition comes with the composition editor;
// until then the setters only store their values.
#pragma once

#include "composition/companalyzer.h"
#include "composition/complayerpart.h"
#include "composition/compositionpanels.h"
#include "composition/compvoc.h"
#include "model/effects/effepres.h"
#include "model/songs/notes.h"
#include "platform/clock.h"
#include "model/effects/mbandbands.h"

#include <array>

class complayerview;
class edittextwin;
class deckaltviewsc;
class mbandlimsc;

// A folder of parts.
class clFolder : public compLayerObj {
public:
    clFolder() { name = QStringLiteral("Folder"); }
    std::vector<platform::Ref<compLayerPart>> part;
};

class mbandlim : public mbandBands {
public:
    platform::Ref<mbandlimsc> view = compositionPanels().newLimiterPanel();
};

// Editor-wide effect options.
class clFX : public platform::Object {
public:
    std::int64_t partbpmtoeffects = 0;
    std::int64_t tinierprocessblocks = 0;
};

// The document's extras.
class clext : public platform::Object {
public:
    platform::Ref<plit> bkfile;
    std::int64_t wavepoints_modev = 0;
    std::int64_t quickrender_replaceifexists = 0;
    std::int64_t onesamplemode = 0;
    std::int64_t quickrender_createfoldername = 0;
    std::int64_t quickrender_whattorender = 0;
    platform::Ref<platform::FolderItem> quickrender_destinationf;
    platform::Ref<platform::FolderItem> metronomesoundfile;
    double metronome_levelv = 0;
    platform::Ref<companalyzer> companalyzerp = platform::New<companalyzer>();
    // The vocoder of the current part, else the spare vocoder. Parts keep no
    // vocoder of their own yet, so it is always the spare.
    const platform::Ref<compvoc>& CurrentcompvocNotNil() const { return tempcompvocp; }
    platform::Ref<compvoc> tempcompvocp = platform::New<compvoc>();
    // The panels of the vocoder and of the analyzer.
    platform::Ref<compVocview> compvocviewp = compositionPanels().newVocoderPanel();
    platform::Ref<companalyzerview> companalyzerviewp = compositionPanels().newAnalyzerPanel();
    // The background-file player's view, shown in the editor while the flag
    // is 1; nothing until the background player makes it.
    std::int64_t bkfilepla_view_visible = 0;
    platform::Ref<deckaltviewsc> bkfilepla_view;
};

class compLayer : public platform::Object {
public:
    // One folder and a new effect entry.
    compLayer()
    {
        fold.push_back(platform::New<clFolder>());
        effItemNew();
    }

    void playmode(std::int64_t value)
    {
        playmodev = value;
        repeatMode(repeatmodev);
    }
    void repeatMode(std::int64_t value) { repeatmodev = value; }
    std::int64_t RTMode() const { return 1 - stopAllOnPartChange; }
    void RTMode(std::int64_t value) { stopAllOnPartChange = 1 - value; }
    void master(double value) { masterv = value; }
    void Cross(double value) { crossf = value; }
    void headphones(double value) { headphonesf = value; }
    void limiter(std::int64_t value) { limiterv = value; }
    void isCueSet(std::int64_t value) { isCuev = value; }
    // ---- The tempo of the current part, set from the tap panel ------------
    // Mode 0 sets it, 1 halves and 2 doubles the current one; the view shows
    // it once the parts keep their own tempo.
    void setBPM(double bpm, std::int64_t mode)
    {
        currentPartBPM = mode == 1 ? currentPartBPM / 2 : mode == 2 ? currentPartBPM * 2 : bpm;
    }
    double currentPartBPM = 0;
    void effItemNew() { effItem = platform::New<plit>(platform::New<Song>()); effItem->pstCreateIf(); }
    // Whether the document may close (mode 1: the program quits). A
    // composition keeps no unsaved state yet, so it always may.
    bool ConfirmClose(std::int64_t mode) const
    {
        (void)mode;
        return true;
    }
    // Whether layers' audio files are still missing (the relocate window is
    // then filled with their paths). The document keeps no layer files yet,
    // so none is missing.
    bool missingCheck() { return false; }
    // The first selected folder, else folder 0.
    const platform::Ref<clFolder>& CurFold() const
    {
        for (const platform::Ref<clFolder>& folder : fold)
            if (folder->selected)
                return folder;
        return fold.at(0);
    }
    // The current part: the first selected part of the current folder, or
    // nothing when no part is selected.
    platform::Ref<compLayerPart> Curp() const
    {
        for (const platform::Ref<compLayerPart>& part : CurFold()->part)
            if (part->selected)
                return part;
        return nullptr;
    }
    std::int64_t nfolds() const { return std::int64_t(fold.size()); }
    // The number of parts in the current folder.
    std::int64_t PartCount() const { return std::int64_t(CurFold()->part.size()); }
    // Detaching the composition from the sound systems before they close,
    // and making its engine objects again once they run; the engine
    // composition comes with the editor, until then the requests are
    // counted.
    void Cp_disconn(std::int64_t flag)
    {
        (void)flag;
        ++engineDisconnects;
    }
    void Recreate() { ++engineRecreates; }
    // Empties the document: detached from the sound systems, its folders and
    // parts gone (one empty folder stays, as a new document has), a new
    // effect entry, the name and file of a new document, then reconnected.
    void reset()
    {
        Cp_disconn(0);
        fold.clear();
        storage.clear();
        fold.push_back(platform::New<clFolder>());
        effItemNew();
        name = QStringLiteral("Untitled");
        savefile = nullptr;
        Recreate();
    }
    // At start-up: a document whose saved file is gone forgets the file.
    // Reading the document back comes with the document format; until then
    // a document whose file is there keeps it and counts the request.
    void reopen()
    {
        if (savefile && !savefile->Exists())
            savefile = nullptr;
        else if (savefile)
            ++reopenRequests;
    }
    std::int64_t reopenRequests = 0;
    std::int64_t engineDisconnects = 0;
    std::int64_t engineRecreates = 0;
    // After a tempo change of the deck that plays the composition: refreshes
    // the current part's length and the editor's view. Mode 1 refreshes at
    // once, mode 0 only when 41 ticks have passed since the last refresh,
    // mode -1 forgets the last refresh. The part lengths and the view come
    // with the composition editor; so far a refresh records its time.
    void pitchAdjustedTimer(std::int64_t mode)
    {
        if (mode == -1) {
            pitchAdjustedTicks = 0;
            return;
        }
        const std::int64_t now = platform::Ticks();
        if (mode == 0 && now - pitchAdjustedTicks < 41)
            return;
        pitchAdjustedTicks = now;
        ++pitchAdjustedRefreshes;
    }

    QString name = QStringLiteral("Untitled");
    // The document's file; nothing for a document never saved.
    platform::Ref<platform::FolderItem> savefile;
    // True while the document records (the editor's record operations set
    // it); the record-to-new-file window does not open meanwhile.
    bool isrec = false;
    std::int64_t playmodev = 0;
    std::int64_t repeatmodev = 0;
    std::int64_t stopAllOnPartChange = 1;
    std::int64_t showEffv = 0;
    std::int64_t ShowEffPointEdit = 1;
    std::int64_t ShowEffPointEditAddHeight = 0;
    std::int64_t limiterv = 0;
    std::int64_t isCuev = 0;
    std::int64_t showTempoModifiers = 0;
    // 1 hides the editor's player (its deck, loop and tempo rows and its
    // effects); 1 shows the composition's multiband limiter in the editor.
    std::int64_t hidetheplayer = 0;
    std::int64_t showmbandlim = 0;
    std::int64_t showFolders = 1;
    // Waveform view: 1 = the layer's cue length follows its wave drags
    // (the wave then draws no part-end marker).
    std::int64_t cuelengthmodev = 0;
    std::int64_t PlayFolderOnlyt = 0;
    std::int64_t saveFormat = 0;
    std::array<std::int64_t, 2> morecontrols{};
    platform::Ref<platform::FolderItem> defaultopendir;
    platform::Ref<platform::FolderItem> defaultexportdir;
    double masterv = 0.5;
    double crossf = 0.5;
    double headphonesf = 0;
    platform::Ref<plit> effItem;
    platform::Ref<mbandlim> pmband = platform::New<mbandlim>();
    std::vector<platform::Ref<clFolder>> fold;
    std::vector<platform::Ref<compLayerPart>> storage;
    // The editor view, which shows this document.
    platform::Ref<complayerview> view = compositionPanels().newEditorView(*this);
    // The editors' documents form a chain A, B, C: subclp is the next
    // editor's document, mainclp the previous one's (which holds this one,
    // so it is only looked back at).
    platform::Ref<compLayer> subclp;
    platform::WeakRef<compLayer> mainclp;
    platform::Ref<notesCont> notes = platform::New<notesCont>();
    // The composition's notes window; nothing until its editor's "Txt"
    // button first opens it.
    platform::Ref<edittextwin> notesw;
    platform::Ref<clext> clextp = platform::New<clext>();
    platform::Ref<clFX> clfxp = platform::New<clFX>();
    // The tick of the last refresh after a tempo change (0: none), and how
    // many there were.
    std::int64_t pitchAdjustedTicks = 0;
    std::int64_t pitchAdjustedRefreshes = 0;

    // Each entry becomes a new layer of the first part of the current
    // folder, made when the folder has none.
    void addLayers(const std::vector<platform::Ref<plit>>& entries)
    {
        const platform::Ref<clFolder>& folder = CurFold();
        if (folder->part.empty()) {
            folder->part.push_back(platform::New<compLayerPart>());
            folder->part.back()->clp = this;
        }
        compLayerPart& part = *folder->part.front();
        for (const platform::Ref<plit>& entry : entries) {
            auto layer = platform::New<complayerLayer>();
            layer->cp = &part;
            layer->item = entry;
            part.layer.push_back(layer);
        }
    }
};
