// A composition document: one per editor view ("Editor A", "Editor B",
// "Editor C"), reused for every document that view shows. It holds a tree of
// folders, each an ordered list of parts, each part a stack of layers; the
// storage parts set aside; its modes, mixer values and view options; its
// effect entry and the master multiband limiter's settings; its notes, the
// extras and the editor-wide effect options; its file state; and the five
// lists of the editor (folders, parts, layers, storage, storage layers) that
// show it.
//
// Where its operations live:
//   complayerdocument.cpp  construction, defaults, reset, re-creation
//   complayerfile.cpp      the file: open, save, the unsaved-changes test
//   complayercommands.cpp  new, open, rename, save, the close question
//   complayerbackup.cpp    autosave copies in "backups"
//   complayermissing.cpp   missing audio files found again
//   complayerundo.cpp      whole-document undo snapshots
//   complayerstructure.cpp folders, the two part orders, current objects,
//                          selection, link and edit-any identifiers
//   complayeradding.cpp    adding folders, parts, storage and layers
//   complayerlistmodel.cpp the editor lists' model, change handling, moves
//
// The engine composition, the part and layer binding and the editor view's
// drawing come with their own code; until then the calls that reach them
// (the engine link, `cp_updateLayers`, the parts' `update`, the view's list
// rebuilds and redraws) are counted here and do nothing else.
//
// Main thread only.
#pragma once

#include "base/settings/prefs.h"
#include "base/settings/prefvalue.h"
#include "base/undo/undomodule.h"
#include "composition/clext.h"
#include "composition/companalyzer.h"
#include "composition/complayerlist.h"
#include "composition/complayerpart.h"
#include "composition/compositionpanels.h"
#include "composition/compvoc.h"
#include "model/effects/effepres.h"
#include "model/effects/mbandlimobj.h"
#include "model/songs/notes.h"
#include "platform/clock.h"
#include "platform/memoryblock.h"

#include <QStringList>

#include <array>
#include <functional>

class bmStream;
class effChain;
class pconv;
class complayerview;
class edittextwin;
class deckaltviewsc;
class mbandlimsc;
class compLayer;
struct BC;
struct SC;
struct convs;

// A folder of parts. A new one is named "Folder" and holds none.
class clFolder : public compLayerObj {
public:
    clFolder() { name = QStringLiteral("Folder"); }
    std::vector<platform::Ref<compLayerPart>> part;
    std::int64_t nParts() const { return std::int64_t(part.size()); }
    std::int64_t partCount() const { return nParts(); }
    // A new folder "Folder" holding a duplicate of each part, in order; the
    // source keeps its name and parts.
    platform::Ref<clFolder> Duplicate(std::int64_t mode) const;
    // Each part, in order, lets go of what it holds; the parts stay.
    void prepareDelete();
};

// Editor-wide effect options.
class clFX : public platform::Object {
public:
    // The options the engine composition needs: how much fade the layers'
    // effect frames include (0, 1, 2), how fast effect parameters glide
    // (0 to 3), whether layer effect tails ring out past the fades, whether
    // layer files play normalised, whether layer effects follow the part's
    // tempo, and 64-frame instead of 512-frame blocks.
    std::int64_t includefadeinFXpoints = 0;
    std::int64_t paramsmoothingv = 1;
    bool layerfx_includetail = false;
    std::int64_t normalize_audiofiles = 1;
    std::int64_t partbpmtoeffects = 0;
    std::int64_t tinierprocessblocks = 0;
    // Sends the options to the document's engine composition
    // (engine/complayerfxoptions.cpp).
    void update(compLayer& d) const;
    // Where the playing part stands in an effect frame of its selected layer
    // or of the part itself (frame 0 the main frame, 1 the second): the
    // play position as a fraction of at most 1, the share of the frame one
    // pass covers without its included fade (the fade mark), and the
    // seconds of a point at a fraction of the current target's frame. All
    // 0 without an engine composition (engine/complayerpositions.cpp).
    double layerPositionPercent(compLayer& d, std::int64_t frame) const;
    double partPositionPercent(compLayer& d, std::int64_t frame) const;
    double layerFadeIndicatorPercent(compLayer& d, std::int64_t frame) const;
    double partFadeIndicatorPercent(compLayer& d, std::int64_t frame) const;
    double PositionPercent2Seconds(compLayer& d, std::int64_t frame, double percent) const;
    // The effects panel's target row ("Main", "Part", "Track", "File") and
    // the effect row it remembers for each target.
    std::int64_t prepopupint = 0;
    std::array<std::int64_t, 4> currentfxintv{};
    // The effect row of the target row (-1: the current one); 0 outside.
    std::int64_t currentfxint(std::int64_t target) const
    {
        const std::int64_t row = target == -1 ? prepopupint : target;
        return row >= 0 && row < 4 ? currentfxintv[std::size_t(row)] : 0;
    }
    // Stores the effect row of the current target row.
    void currentfxintSet(std::int64_t value)
    {
        if (prepopupint >= 0 && prepopupint < 4)
            currentfxintv[std::size_t(prepopupint)] = value;
    }
};

// Options of adding and pasting a folder, part or layer.
class addpartoptions : public platform::Object {
public:
    QString name;                  // with keepname: the exact name given
    bool append = false;           // placed at the end, not after the selection
    bool keepname = false;         // no search for a free name
    bool dontupdatelistyet = false; // adding a given part leaves the lists alone
};

// An integer setting of the editor; its default while no settings are read.
inline std::int64_t compSetting(const QString& key, std::int64_t fallback)
{
    return Globals::PrefInt(key, fallback);
}

class compLayer : public UndoDocument {
public:
    // The document of editor view index (0, 1, 2 for Editor A, B, C): one
    // folder "Folder", its defaults and a new effect entry.
    explicit compLayer(std::int64_t index = 0);

    // ---- Mixer and modes (engine/complayermixer.cpp) ------------------------
    // Each setter stores its value and sends it to the engine composition
    // (nothing is sent while there is none).
    // Play modes 0 one part, 1 continue with the next part, 2 loop through
    // all parts; the engine runs 2 as 1 with its repeat mode 2 when the
    // document's repeat mode is 0.
    std::int64_t playmode() const { return playmodev; }
    void playmode(std::int64_t value) { playmode(0, value); }
    // keepRepeat 0 sends the repeat mode again after the play mode.
    void playmode(std::int64_t keepRepeat, std::int64_t value);
    // The play mode as the engine runs it: 2 with a repeat mode shows as 1.
    std::int64_t playmodeB() const { return repeatmodev > 0 && playmodev == 2 ? 1 : playmodev; }
    void repeatMode(std::int64_t value);
    std::int64_t repeatModeB() const { return repeatmodev; }
    std::int64_t RTMode() const { return 1 - stopAllOnPartChange; }
    void RTMode(std::int64_t value);
    // The engine gain on the composition's mix is 2 x value squared.
    void master(double value);
    // 0 the composition alone, 0.5 both at full level, 1 the decks alone.
    void Cross(double value);
    void CrossAd(double value) { Cross(value); }
    double CrossAd() const { return crossf; }
    void headphones(double value);
    void limiter(std::int64_t value);
    void isCueSet(std::int64_t value);
    // The output level of the current part (0 without parts or engine).
    double levels();
    void playpause();
    void stopAll();
    void stopAllReset();
    double srate() const;
    void longBufferSet() {}
    void videotimer() {}
    // 1: only the current folder's parts play (always while folders are
    // hidden).
    std::int64_t playfolderonly() const { return showFolders == 0 ? 1 : PlayFolderOnlyt; }
    // ---- Tempo, links and all-part settings (engine/complayertempo.cpp) ----
    // The BPM the most parts share (the earliest part's on a tie); without
    // any, the current part's.
    double CommonBPM() const;
    double getBPM() const;
    // Mode 0 sets the current part's BPM as heard, 1 halves and 2 doubles
    // its stored BPM; the view shows it anew.
    void setBPM(double bpm, std::int64_t mode);
    // The link offset of the current part's selected layer's entry (0.5 no
    // offset); setting it re-cues the layer's deck.
    double linkAdjust() const;
    void linkAdjust(double value);
    // Every folder part gets the crossfade or the cue setting; -1 copies
    // the current part's.
    void setAllPartsCrossf(double x);
    void setAllPartsCue(std::int64_t a);

    // ---- Positions (engine/complayerpositions.cpp) -------------------------
    // Seconds into the current pass of the playing part (on through its
    // fade-out tail).
    double partPositionSecs();
    // Bar and beat into the current part, four beats a bar ("1.1"); empty
    // without a current part or its BPM.
    QString partPosition4S();
    double totalDurationSecs();
    double totalPositionSecs();
    // The total position as a fraction from 0 to 1.
    double totalPositionPercent();
    // The part whose movie is current (count 0), or the count-th earlier
    // one; none.
    platform::Ref<compLayerPart> CurrentVideoPart(std::int64_t count) const;
    // Seconds of audio since the movie part's start; 0 without one.
    double CurrentVideoAudioPosition();
    void effItemNew() { effItem = platform::New<plit>(platform::New<Song>()); effItem->pstCreateIf(); }

    // ---- Construction, reset and re-creation (complayerdocument.cpp) -------
    void DefaultOptions();
    // The document's multiband stage on the engine composition's limiter,
    // its panel (when the interface is there) the document's, the engine
    // limiter switched as the stage is.
    void limiterNew();
    // Empties the document to one folder "Folder" and its defaults; the
    // file, the save format and the undo history stay.
    void reset();
    // reset, then a new effect entry, the limiter switch off and the
    // multiband stage's settings and band effects at their defaults, no
    // selection, no file.
    void ResetMain();
    // After a restart of the sound system: the engine side again, with every
    // stored mixer and mode value sent again.
    void Recreate();
    // Releases every layer that plays the file.
    void ClearFile(const platform::Ref<platform::FolderItem>& file);

    // ---- The file (complayerfile.cpp) ------------------------------------
    // Reads a document from the file, or from the stream when one is given;
    // keepUndo 0 clears the document's undo steps.
    void Open(const platform::Ref<platform::FolderItem>& file, const platform::Ref<bmStream>& stream,
              std::int64_t keepUndo);
    // Kind 0 save, 1 save as, 2 save a copy; with a stream writes into it
    // and touches no file. True when written.
    bool Save(std::int64_t kind, const platform::Ref<platform::FolderItem>& file, const platform::Ref<bmStream>& stream);
    void saveBefore();
    // No changes that the document's file lacks (an empty current folder
    // counts as saved).
    bool saved();
    // A file in an existing folder; otherwise says so and answers false.
    bool DocSaved();
    // Completes every layer after the record was read.
    void read();
    // Pushes the loaded document to the engine and the interface.
    void loaded();
    // The document's display name: its file's name without its extension
    // ("Untitled" without a file); while an undo snapshot is read, its
    // parked file's.
    QString FileName() const;
    // On a sub document: shows the sub document of the main document's
    // current part, made (and saved) when the part has none, or anew with
    // mode 1 (complayersub.cpp).
    void testLoadSub(std::int64_t mode);
    // The document's folder of audio files: "<base> Audio Files" beside its
    // file; nothing without a file.
    platform::Ref<platform::FolderItem> audioFolder() const;

    // ---- Commands (complayercommands.cpp) --------------------------------
    // Asks before unsaved changes are lost (mode 1: the program quits); true
    // when the caller may go on.
    bool ConfirmClose(std::int64_t mode);
    void menunew();
    // Asks for a file with the file chooser and opens it.
    void menuopen();
    void menuopen(const platform::Ref<platform::FolderItem>& file);
    void menurename();
    void menurenamepost();
    void menusave(std::int64_t kind);
    // Reads the document again from its file; a file gone is forgotten.
    void reopen();

    // ---- Autosave copies (complayerbackup.cpp) ----------------------------
    void backup();
    void backupDelete();

    // ---- Missing audio files (complayermissing.cpp) -----------------------
    // Re-attaches layers whose files lie in the document's audio folder and
    // hands the paths still missing to the relocate window (true then).
    bool missingCheck();
    // The paths the last check handed on, for the relocate window.
    QStringList missingPaths;

    // ---- The effects panel's targets (complayereffects.cpp) ---------------
    // Chain 0 of the target's deck state, made when missing unless create
    // is 0: 0 the composition's own effect entry, 1 the current part, 2 the
    // entry the current part's selected layer plays (its own chain), 3 that
    // layer's file-effect item (its file effect). None without the part or
    // layer, and for any other target.
    platform::Ref<::effChain> effChain(std::int64_t target, std::int64_t create = 1);
    // ---- File effects (engine/complayerfileeffects.cpp) --------------------
    // A new layer takes the file effect of the layers that play its file
    // (the last of them in order decides).
    void updateFileEffectNew(const platform::Ref<complayerLayer>& added);
    // The selected layer's file-effect values go to every layer of its
    // file, effect by effect as far as the target has effects.
    void updateFileEffectParams();
    // The selected layer's file-effect effects go to every other layer of
    // its file, which keep the on/off state of effects of the same type;
    // the chain shown is not read.
    void updateFileEffectsPreset(const platform::Ref<::effChain>& chain);

    // ---- Undo (complayerundo.cpp) -----------------------------------------
    void undoStore(const QString& label, std::int64_t kind) override;
    void undoLoad(const platform::Ref<UndoObj>& step) override;
    // The whole document as a file holds it.
    platform::Ref<platform::MemoryBlock> snapshot();

    // ---- Structure (complayerstructure.cpp) -------------------------------
    std::int64_t nfolds() const { return std::int64_t(fold.size()); }
    // The part at an engine index: its row in its folder, its folder (-1
    // for none); the engine index of a row of the current folder.
    std::int64_t PartsDSPNToCurfoldPartN(std::int64_t n) const;
    std::int64_t PartsDSPNTofoldn(std::int64_t n) const;
    std::int64_t parttoPartDSP(std::int64_t row) const;
    // The part just above the current one in its folder, or nothing.
    platform::Ref<compLayerPart> Curp_prev() const;
    // The object that remembers the current row of a list: the current part
    // for lists 1 to 3, nothing otherwise.
    platform::Ref<compLayerObj> listOBJ(std::int64_t mode) const;
    // 1: part lengths show with three decimals.
    std::int64_t lenSecs3Decimals() const;
    // The parts of the current folder, or of folder f.
    std::int64_t PartCount() const { return CurFold()->nParts(); }
    std::int64_t PartCount(std::int64_t f) const;
    platform::Ref<compLayerPart> partAll(std::int64_t n) const;
    std::vector<platform::Ref<compLayerPart>> partAllArr() const;
    std::int64_t partAllUbound() const;
    std::int64_t PartCountAll() const { return partAllUbound() + 1; }
    platform::Ref<compLayerPart> partDSP(std::int64_t n) const;
    std::vector<platform::Ref<compLayerPart>> partDSPArr() const;
    std::int64_t partDSPUbound() const;
    std::int64_t PartCountDSP() const { return partDSPUbound() + 1; }
    std::int64_t PartCountDisabledOrZero() const;
    std::int64_t AllPartsNTofoldPartNSet(std::int64_t n);
    void partNavi(std::int64_t step);
    platform::Ref<compLayerPart> partOfLayers(std::int64_t n) const;
    double partDurationPercentMinusFadeOLD(std::int64_t ignoreRepeats) const;
    std::int64_t Curfoldp() const;
    const platform::Ref<clFolder>& CurFold() const;
    platform::Ref<compLayerPart> Curp() const;
    platform::Ref<compLayerPart> Curs() const { return nullptr; }
    platform::Ref<complayerLayer> Curl() const;
    std::int64_t CurLayer() const;
    void CurLayer(std::int64_t row);
    platform::Ref<complayerLayer> layer(std::int64_t n) const;
    std::int64_t layerCount() const;
    std::int64_t firstSelected() const;
    std::int64_t firstSelectedDSP() const;
    std::int64_t firstEnabledPart() const;
    std::int64_t firstEnabledPartZero() const;
    bool allSelectedDisabled() const;
    bool allSelectedEnabled() const;
    void DisableSelected(std::int64_t enable);
    void FoldChange();
    std::int64_t LinkGetUniqID() const;
    // Whether a layer of a folder part carries the link.
    bool linkInUse(std::int64_t id) const;
    std::int64_t newEditAnyID() const;
    // Sets showFolders (-1 toggles it).
    void setShowFolders(std::int64_t value);
    // Stores the "Show FX" switch; a change has the main window lay out its
    // panels again.
    void showEff(std::int64_t value);
    // Sends the "wide as crossfade" option to the engine composition.
    void upd() {}

    // ---- Adding (complayeradding.cpp) -------------------------------------
    void addFold(std::int32_t unused, const QString& folderName);
    void addPart(const platform::Ref<compLayerPart>& part, const platform::Ref<addpartoptions>& options);
    void addPart(std::int64_t unused, const platform::Ref<addpartoptions>& options);
    void addStorage();
    void addLayer(platform::Ref<compLayerPart> part, const platform::Ref<plit>& entry,
                  const platform::Ref<complayerLayer>& existing, std::int64_t noListUpdate);
    void addLayers(const std::vector<platform::Ref<platform::FolderItem>>& files);
    void addLayers(const std::vector<platform::Ref<plit>>& entries);
    void addStorageLayers(const std::vector<platform::Ref<plit>>& entries);

    // ---- The editor lists' model (complayerlistmodel.cpp) -----------------
    // List numbers: 0 parts of the current folder, 1 layers of the current
    // part, 2 storage parts, 3 storage layers, 4 folders.
    platform::Ref<compLayerList> list(std::int64_t n) const;
    std::vector<platform::Ref<compLayerObj>> listArr(std::int64_t n) const;
    std::int64_t listc(std::int64_t n) const;
    QString listCell(std::int64_t n, std::int64_t row, std::int64_t column) const;
    std::int64_t listCellAdd(std::int64_t n, std::int64_t row, std::int64_t column) const;
    QStringList listIcons(std::int64_t n, std::int64_t row) const;
    void listChange(std::int64_t n);
    void listMove(std::int64_t n, std::int64_t row);
    // Lets the change edit list n's own array in place (inserted copies,
    // removed entries); nothing for a list without an array.
    void listEdit(std::int64_t n, const std::function<void(std::vector<platform::Ref<compLayerObj>>&)>& change);
    std::int64_t listN() const { return firstSelected(); }
    void listN(std::int64_t row);
    std::int64_t listNS() const { return 0; }
    void listNS(std::int64_t) {}
    // A row's selection flag, which is its entry's own. Rows below 0 of the
    // lists 0, 2 and 4 are out of range, as is setting a row past their end;
    // reading one past the end answers false. Asking for the folder list's
    // first row while folder 0 is current selects folder 0.
    bool selected(std::int64_t n, std::int64_t row);
    void selected(std::int64_t n, std::int64_t row, bool value);
    // The reaction to a change of the current part, and of the storage
    // list's (none).
    void Change();
    void ChangeS() {}
    // The lists whose selections the document's file keeps: folders, parts,
    // layers.
    std::array<platform::Ref<compLayerList>, 3> savedLists() const { return {lists[4], lists[0], lists[1]}; }
    // Rebuilds the five lists (the view's list refresh).
    void updateLists();

    // ---- The engine composition (engine/complayerlink.cpp) -----------------
    // The document owns its engine composition xh, made by the constructor
    // (when the engine library is there) and destroyed by the destructor.
    // Every engine call reads xh at the moment of the call; the calls that
    // can do without it make none while it is null.
    ~compLayer() override;
    // A new, empty engine composition in place of the old one, in no sound
    // system yet.
    void Cp_new();
    void Cp_del();
    // Into slot indd of the main and the headphone sound system; flag 0
    // also rebuilds the engine sides of every part's and layer's chain.
    void Cp_conn(std::int64_t flag);
    // Out of the sound systems, its pooled players freed; flag 0 also frees
    // the engine sides of every part's and layer's chain.
    void Cp_disconn(std::int64_t flag);
    // The composition lock: not re-entrant; where the output lock is needed
    // too, it is taken first.
    void Cp_mut();
    void Cp_mutun();
    void Cp_mut_output();
    void Cp_mutun_output();
    void Cp_setInt(std::int64_t selector, std::int64_t index1, std::int64_t index2, std::int64_t value);
    std::int64_t Cp_getint(std::int64_t selector, std::int64_t a, std::int64_t b, std::int64_t c);
    void Cp_setf(std::int64_t selector, std::int64_t index1, std::int64_t index2, double value);
    double cp_compLayer_getf(std::int64_t selector, std::int64_t a, std::int64_t flag, double x);
    void Cp_sub(std::int64_t command);
    void* cp_compLayer_getptr(std::int64_t kind, std::int64_t a, std::int64_t b, std::int64_t c);
    void cp_compLayer_setptr(std::int64_t type, std::int64_t kind, std::int64_t part, std::int64_t layer,
                             std::int64_t side, void* pointer);
    void Cp_setlayer(std::int64_t part, std::int64_t layer, std::int64_t side, BC* player);
    void Cp_setlayerStreamInfo(std::int64_t part, std::int64_t layer, std::int64_t side, void* handle);
    void Cp_setNoOutputBusy(std::int64_t flag);
    void Cp_openingNewclFile();
    void cp_listBuffers();
    void cp_listBuffersPost();
    void cp_clRender_start(std::int64_t mode);
    double cp_clRender_Progress(std::int64_t a, std::int64_t b, std::int64_t c);
    convs* clRender_finish();
    void clRender_cancel();
    void Cp_partc(std::int64_t count) { Cp_setInt(0, 0, 0, count); }
    void Cp_layerc(std::int64_t part, std::int64_t count) { Cp_setInt(3, part, 0, count); }
    // No player plays the layer (engine indices) on either side any more.
    void cp_setLayerNULL(std::int64_t part, std::int64_t layer);
    // Both sides of the part slot lose their effect chain; -1 does nothing.
    void cp_SetPartEffChainNULL(std::int64_t part);
    // The engine's handle (vorta.h names its opaque type after this class),
    // and the sound systems it was put into.
    ::compLayer* xh = nullptr;
    std::array<SC*, 2> connectedTo{};

    // The structure push (engine/complayerpush.cpp): every played part gets
    // its engine slot, in the order of partDSPArr, and each of its layers
    // its stream object on both sides; the other parts (the storage too)
    // forget their engine handles. The engine composition is silent and
    // locked meanwhile, and every exit gives both flags and the lock back.
    void cp_updateLayers(std::int64_t);
    // The document's effect chains onto the engine slots of the played
    // parts (engine/complayereffchains.cpp).
    void cp_updateEffChains(std::int64_t);
    // ---- Transport and cueing (engine/complayertransport.cpp) -------------
    // Cues the current part (after stopping every part unless in real-time
    // mode); play starts it from its start at once, else n 0 also cues the
    // layers' decks.
    void CuePart(bool play, std::int64_t n);
    // A deck of the composition was cued: the whole part is stopped and
    // cued once no other audible layer of it plays.
    void DeckCued();
    void DeckSaveAsStartLink();
    // The headphone cue: the current part's in real-time mode, else the
    // document's.
    std::int64_t isCue() const;
    void isCue(std::int64_t value);
    bool isCued() const;
    bool isPlayingAll();
    bool isPlayingAllView();
    bool isPlayingAny(std::int64_t layer);
    bool isPlayingAnySolo(std::int64_t layer);
    bool isPlayingPart(std::int64_t row);
    void transitionToPart(std::int64_t row);
    // 0 the length test (the part repeats, its last 1.8 s run into its
    // start), 1 the fade test (into the next part).
    void testLen(std::int64_t mode);
    // The current layer's deck, or none.
    platform::Ref<ppla> pla() const;
    // The background file's view options on the editor view: its waveform
    // zoom linked to the player's with "comp same bk file zoom" 1 or
    // "Waveform Only", and its view mode.
    void prefsLoad() { compositionPanels().applyBackgroundViewOptions(*this); }
    // The editor preferences into the document: the preferences' click file
    // when the document has none (complayersub.cpp). The analyzer keeps
    // its own values: it has no parameters to take over yet.
    void prefstoDocument(std::int64_t);
    // The editor view's height for its extra controls (morecontrols
    // element 0 at 1) or without them; the main window is laid out again
    // when the height changed after the launch.
    void morecontrolsupdate();
    // ---- Cue-length mode and small engine calls
    // (engine/complayercuelength.cpp) ----------------------------------------
    // 1: a cued part starts each layer one part length after its own start.
    void CueLengthMode(std::int64_t value);
    void Cuelengthmode_apply();
    // The editor's "Cue Pa": cues the current part, then (in "UI Effi"
    // mode) selects its row again.
    void CuePartUI(bool alternative, std::int64_t keep);
    void cp_releaseactiveplayersmemory();
    void Cp_setDebugOption(std::int64_t option, std::int64_t value);
    std::array<std::int64_t, 2> cp_debugoption_set{};
    // The playing part jumps to the fraction of its length.
    void setpartposition(double fraction);
    void exportMOV() {}
    void Cp_setMainFile(std::int64_t, std::int64_t, void*) {}
    // ---- Rendering (render/complayerrender.cpp, the results in
    // render/complayerrenderresults.cpp, the sub document's and the quick
    // render's in render/complayerrendersub.cpp) ---------------------------
    // Render modes: 0 all parts into one file, 1 the current part, 2 each
    // part into a file of its own, 3 the current part to a new part, 4 the
    // selected layer to a new layer, 5 the sub document, 6 quick render.
    // The document command: 0 opens the render dialog, 1 renders the
    // current part to a new part, 2 the selected layer to a new layer.
    void menurender(std::int64_t what);
    void renderStart(std::int64_t mode, std::int64_t repeats);
    // One pass on the engine's render thread.
    void renderStartM();
    // After the review window wrote a pass's file: the next pass, or the end.
    void renderContinue();
    // Winds a render up: progress window closed, normal timer, dialog closed.
    void renderPost1();
    bool rendering();
    double renderProgress();
    double renderProgressSecs();
    // Mode 0 the whole composition, other values the current part; -1 for
    // either: the pass as set up.
    double renderDurationSecs(std::int64_t mode, std::int64_t repeats);
    void renderCancel();
    // The end of a pass (cancelled 1: by the user): the audio is named,
    // handed to the review window, or discarded.
    void renderFinish(std::int64_t cancelled);
    // The review window wrote a part's or a layer's render: it joins the
    // document.
    void renderPartFinish(const platform::Ref<platform::FolderItem>& file);
    void renderLayerAddFinish(const platform::Ref<platform::FolderItem>& file);
    // The folder that renders of several passes write into now.
    platform::Ref<platform::FolderItem> renderDestination() const;
    // The sub document's render and its return as the main part's "Main"
    // layer; the quick render's saving of a part.
    void rendersub();
    void rendersubfinish(const platform::Ref<platform::FolderItem>& file);
    void renderFinish_quickrender(convs* recording);

    std::int64_t rendermode = 0;
    std::int64_t renderrepeatcount = 1;
    platform::Ref<platform::FolderItem> rendersaveLocation;
    // 0 all layers mixed, 1 one pass per layer index, 2 only the selected
    // layer sounds.
    std::int64_t renderSeparateTracks = 0;
    std::int64_t renderListN = 0;
    std::int64_t renderLayerListN = 0;
    std::int64_t renderLayerCountInfo = 0;
    std::int64_t renderListNInfo = 0;
    std::int64_t renderStartListN = 0;
    platform::Ref<compLayerPart> partBeingRendered;
    platform::Ref<complayerLayer> LayerBeingRendered;
    bool renderingUI = false;
    // On a sub document: the main composition's part it stands for.
    platform::Ref<compLayerPart> subpartofmain;

    // ---- Recording (complayerrecord.cpp, the takes in
    // render/complayertakes.cpp) -------------------------------------------
    // Starts a take (mode 0 the microphone or line input, 1 the program's
    // output) when none runs, else stops it; a folder is the take's
    // destination, none the document's audio folder with a placeholder
    // layer.
    void record(std::int64_t mode, const platform::Ref<platform::FolderItem>& folder);
    // Drops the running take; reason 5 also lets go of recConv.
    void recordCancel(std::int64_t reason);
    // The two halves of record: the recorder attached to the document's
    // slot, and the stopped take handed to the review window.
    void recordStart(std::int64_t mode, const platform::Ref<platform::FolderItem>& folder);
    void recordStop(const platform::Ref<platform::FolderItem>& folder);
    // A take the review window saved (nothing: saving failed): into the
    // first placeholder layer, else a new last layer of the current part;
    // to the record-to-new-file window while it is open.
    void recordLoad(const platform::Ref<platform::FolderItem>& file);
    // Every placeholder layer leaves its part.
    void recordRemoveTemp();
    // Every placeholder layer leaves the engine; the layers stay.
    void recordResetTemp();
    // Whether the layer is a placeholder of this document's take.
    bool isRecPlaceholder(const platform::Ref<complayerLayer>& layer) const;
    std::int64_t recMode = 0;
    // Element 0: the engine reader onto the running take's recorder.
    std::array<convs*, 1> recHandle{};
    // A decoder instance on the take's reader that does not own it.
    platform::Ref<pconv> recConv;
    std::int64_t multirerec = 0;
    std::int64_t multirerecmute = 0;
    std::int64_t multirerec_source = 0;
    std::int64_t multirerec_cancel = 0;
    std::int64_t multirerec_loaded = 0;
    // 1: a part's video keeps playing until a later part brings its own
    // ("Video Continues Until Another"); not stored with the document.
    std::int64_t songvideo = 0;
    // 1 lights the editor's "Video" button; nothing sets it yet.
    std::int64_t isvideo = 0;
    std::int64_t multirerec_ticks = 0;
    // The takes started, stopped and cancelled, in order.
    struct RecordCall {
        QString what; // "start", "stop", "cancel"
        std::int64_t mode = 0;
        platform::Ref<platform::FolderItem> folder;
    };
    QList<RecordCall> recordCalls;
    std::int64_t engineConnects = 0;
    std::int64_t engineDisconnects = 0;
    std::int64_t engineRecreates = 0;
    std::int64_t engineLayerUpdates = 0;
    std::int64_t viewRedraws = 0;

    // ---- The timer (engine/complayertimer.cpp) ------------------------------
    // One polling pass, run by the editor view's periodic refresh: the part
    // list follows the part the engine plays, and a tempo change's last
    // length update is made.
    void timer();
    // After a tempo change of a deck of the composition: the current part's
    // length is applied again and the editor's view refreshed. Mode 1 at
    // once, mode 0 only when more than 40 ticks have passed since the last
    // update, mode -1 (the timer) only when an update is pending and more
    // than 40 ticks old, which then clears it.
    void pitchAdjustedTimer(std::int64_t mode);
    // The multi-take cycle's pass: a take ends at the current part's end,
    // and the next one starts after a pause once the last was loaded.
    void multiTakeTimer(std::int64_t now);
    // Every layer's deck handles what its decoder reported.
    void plamessages();
    // The tick of the last pitch-driven update (0: none pending), and how
    // many updates there were.
    std::int64_t pitchAdjustedTicks = 0;
    std::int64_t pitchAdjustedRefreshes = 0;
    // The ticks of the last part-selection check and of the last file
    // effect copy.
    std::int64_t pchaticks = 0;
    std::int64_t fileeffectupdateticks = 0;

    // ---- File state ---------------------------------------------------------
    QString name = QStringLiteral("Untitled");
    // The document's file; nothing for a document never saved.
    platform::Ref<platform::FolderItem> savefile;
    // The document's file while an undo snapshot is read into it.
    platform::Ref<platform::FolderItem> savefile2nd;
    // Reused by the unsaved-changes test.
    platform::Ref<platform::MemoryBlock> saveCheckData;
    // Bytes of the file when it was last opened or saved.
    std::int64_t lastsaveopenlength = 0;
    // 1 while a save command runs.
    std::int64_t savingflag = 0;
    // 1: this document serves as a sub document.
    std::int64_t subcomp = 0;
    // The editor view's index: 0, 1, 2 for Editor A, B, C.
    std::int64_t indd = 0;
    // True while a take records; the record-to-new-file window does not
    // open meanwhile.
    bool isrec = false;

    // ---- Selection state ----------------------------------------------------
    // The part current at the last change made by the user.
    platform::Ref<compLayerPart> lastCurp;
    // The folder addFold added last.
    platform::Ref<clFolder> addfold_lastadded;
    // 1 while the document itself moves a list's selection.
    std::int64_t lockchange = 0;
    std::int64_t AutoSelectPart = 1;
    std::int64_t wideascrossf = 0;

    std::int64_t playmodev = 0;
    std::int64_t repeatmodev = 0;
    std::int64_t stopAllOnPartChange = 1;
    std::int64_t showEffv = 0;
    std::int64_t ShowEffPointEdit = 1;
    std::int64_t ShowEffPointEditAddHeight = 0;
    // The point editor's guide lines, 0 (none) to 3.
    std::int64_t showeffPointEditguides = 0;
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
    // 1 while the cue-length test mode is on.
    std::int64_t cuelengthtestmode = 0;
    // True while the audio files of its layers are being decoded.
    bool loading = false;
    std::int64_t PlayFolderOnlyt = 0;
    std::int64_t saveFormat = 0;
    std::array<std::int64_t, 2> morecontrols{};
    platform::Ref<platform::FolderItem> defaultopendir;
    platform::Ref<platform::FolderItem> defaultexportdir;
    double masterv = 0.5;
    double crossf = 0.5;
    double headphonesf = 0;
    platform::Ref<plit> effItem;
    // The document's multiband stage on its engine composition's limiter,
    // made by the constructor and kept for the document's life.
    platform::Ref<mbandlimobj> pmband;
    std::vector<platform::Ref<clFolder>> fold;
    std::vector<platform::Ref<compLayerPart>> storage;
    // The five editor lists, by list number; the editor view shows them.
    std::array<platform::Ref<compLayerList>, 5> lists;
    // The editor view, which shows this document.
    platform::Ref<complayerview> view;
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

private:
    // The view's redraws (title, all controls) and the sub-document save.
    void redrawView() { ++viewRedraws; }
};
