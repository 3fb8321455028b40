// The composition editor view ("Editor A" to "Editor C"): the panel of one
// composition document. It builds its whole control surface once
// (complayerviewadders.cpp), answers every control event through one route
// (interfacEvents: the button dispatcher Buttons, then the value-field
// dispatcher Others, complayerviewdispatch.cpp), shows the document's five
// lists, carries out its named key actions (complayerviewkeys.cpp), its
// menu choices and list menus (complayerviewmenus.cpp,
// complayerviewlistmenu.cpp), duplicates rows (complayerviewduplicate.cpp),
// takes dialog answers and drops (complayerviewreplies.cpp) and follows
// playback on the main window's timer (complayerviewtimer.cpp).
//
// List numbers: 0 the parts of the current folder, 1 the tracks of the
// current part, 2 the storage parts, 3 the tracks of the current storage
// part, 4 the folders.
#pragma once

#include "composition/complayer.h"
#include "composition/complayerlist.h"
#include "model/lists/plit.h"
#include "platform/ref.h"
#include "ui/decks/altview/deckaltviewb.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class DMenu;
class DigitDisplayscRA;
class bpmdisplayscra;
class cltimeline;
class compLayerListsc;
class compLayerPart;
class complayerLayer;
class deckaltviewsc;
class digiteditsc;
class fourmodebuttonRA;
class giffext;
class knob28RA;
class labelscRA;
class plisterScrollBarsc;
class plistertsyd;
class plit;
class plitlivie;
class valueFieldDrag;
class vumetersc;

class complayerview : public deckaltviewb {
public:
    // The object as a T, or nothing when it is of another class.
    template <class T, class U> static platform::Ref<T> asA(const platform::Ref<U>& object)
    {
        return platform::IsA<T>(object) ? platform::Cast<T>(object) : nullptr;
    }
    // ---- Construction (complayerviewadders.cpp) ------------------------
    // Editor A, B or C for the index 0, 1 or 2 (any other index: A): named
    // "Comp " and its letter, keyed "Editor " and its letter; builds its
    // effects panel, its controls and lists, registers its key actions and
    // shows its folders.
    void Constructor(std::int64_t index);
    // Makes and adds every control of the surface, in drawing order.
    bool adders() override;
    QString editorindexstr() const { return QString::number(ind); }
    // The default places of the controls the surface puts at the origin.
    void arrangeDefault(std::int64_t fieldLeft, std::int64_t listLeft);

    // ---- Accessors ------------------------------------------------------
    compLayer* Cp() const { return clp; }
    platform::Ref<compLayerPart> Curp() const;
    platform::Ref<compLayerPart> Curp_prev() const;
    platform::Ref<complayerLayer> Sellayer() const;
    // The list for 0 to 4; nothing otherwise.
    platform::Ref<compLayerList> listbyindex(std::int64_t index) const;
    // Its drawn list.
    platform::Ref<compLayerListsc> listviewbyindex(std::int64_t index) const;
    void lenpDrawN();

    // ---- Control events (complayerviewdispatch.cpp) ---------------------
    // Buttons first; Others when it answers -100; -100 never reaches the
    // control.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subindex, const platform::Ref<sc>& control, bool isQuery,
                                     bool isPress) override;
    // The button dispatcher: answers a query, or acts and ends in -100.
    platform::Variant Buttons(const QString& name, const platform::Variant& value, std::int64_t code,
                              const platform::Ref<sc>& control);
    // A press of the named button, as a key action makes it.
    void Buttons(const QString& name) { Buttons(name, platform::Variant(std::int64_t(0)), 2, nullptr); }
    // The value-field dispatcher; never -100.
    platform::Variant Others(const QString& name, const platform::Variant& value, std::int64_t code,
                             const platform::Ref<sc>& control);
    // The lit state of the transport, mode and track buttons (code 0).
    platform::Variant buttonState(const QString& name);
    // The button branches of the editing controls (ui/composition/controls/):
    // transport, add, record, play modes, part and track switches, solo and
    // mute, lengths, length sync and grid. An answer ends the dispatch;
    // nothing goes on to the tool buttons and then to the common end.
    std::optional<platform::Variant> editButtons(const QString& name, const platform::Variant& value,
                                                 std::int64_t code, const platform::Ref<sc>& control);
    // Others' sections of the editing controls: the mix knobs and timeline
    // (section 1), the current part's fields (section 2, only while there
    // is a current part) and the length, silence, tempo, count and effect
    // fields of section 3. Nothing: the event goes on.
    std::optional<platform::Variant> mixOthers(const QString& name, const platform::Variant& value,
                                               std::int64_t code, const platform::Ref<sc>& control);
    std::optional<platform::Variant> partOthers(const QString& name, const platform::Variant& value,
                                                std::int64_t code, const platform::Ref<sc>& control);
    std::optional<platform::Variant> fieldOthers(const QString& name, const platform::Variant& value,
                                                 std::int64_t code, const platform::Ref<sc>& control);
    // The length, grid length and tempo menus; false for another menu.
    bool editMenus(const QString& menuName, const platform::Ref<DMenu>& menu);
    // The groups editButtons runs in turn, each answering like it
    // (ui/composition/controls/, one file per group).
    std::optional<platform::Variant> silenceButtons(const QString& name, std::int64_t code,
                                                    const platform::Ref<sc>& control);
    std::optional<platform::Variant> transportButtons(const QString& name, std::int64_t code);
    std::optional<platform::Variant> addButtons(const QString& name, std::int64_t code);
    std::optional<platform::Variant> recordButton(const QString& name, std::int64_t code,
                                                  const platform::Ref<sc>& control);
    std::optional<platform::Variant> modeButtons(const QString& name, std::int64_t code);
    std::optional<platform::Variant> switchButtons(const QString& name, std::int64_t code);
    std::optional<platform::Variant> soloMuteButtons(const QString& name, std::int64_t code);
    std::optional<platform::Variant> lengthButtons(const QString& name, std::int64_t code,
                                                   const platform::Ref<sc>& control);
    std::optional<platform::Variant> syncButtons(const QString& name, std::int64_t code,
                                                 const platform::Ref<sc>& control);
    std::optional<platform::Variant> gridButtons(const QString& name, std::int64_t code,
                                                 const platform::Ref<sc>& control);
    // The length fields "len", "len prev" and "len FX", and the silence
    // mark fields, event by event.
    platform::Variant Others_lengthfield(const platform::Variant& value, std::int64_t code,
                                         const platform::Ref<sc>& control);
    platform::Variant Others_lengthfieldprev(const platform::Variant& value, std::int64_t code,
                                             const platform::Ref<sc>& control);
    platform::Variant Others_lengthfx(const platform::Variant& value, std::int64_t code,
                                      const platform::Ref<sc>& control);
    platform::Variant others_silent_ab_disp(const platform::Variant& value, std::int64_t code,
                                            const platform::Ref<sc>& control);
    // The BPM display "bpm": its value, a new tempo and its tempo menu.
    platform::Variant bpmField(const platform::Variant& value, std::int64_t code, const platform::Ref<sc>& control);
    // The length menu named name ("set len menu", "set len menu prev" or
    // "set len menu FX") at the control.
    void ShowLenMenu(const platform::Ref<sc>& control, const QString& name);
    // Marks the deck view's waveform for redrawing.
    void waveDrawDirt();
    // ---- End of the editing controls' members ---------------------------

    // ---- Answers, drops (complayerviewreplies.cpp) ----------------------
    void actionc(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3) override;
    void filesAvailablee(const std::vector<platform::Ref<foitem>>& files, const QString& id) override;
    void asknameeventact(const QString& tag, const QString& text) override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    // A "list name n" answer: the name of list n's current object.
    void renameAnswer(std::int64_t list, const QString& text);
    // A "len set", "len set prev" or "len set FX" answer.
    void valueAnswer(const QString& key, const QString& text);
    // "Rename...": the name window with the document's name.
    void askName();
    void usescontrollabels_refreshe() override { BackgroundRefresh(true); }

    // ---- Files and lists (complayerviewlists.cpp) -----------------------
    void OpenFile(const std::vector<platform::Ref<plit>>& entries);
    void OpenFile(const platform::Ref<plit>& entry);
    void OpenPlaylist(const platform::Ref<plitlivie>&) {}
    void mainfiletoview() {}
    void updateLists();
    void updFolders();
    void BackgroundRefresh(bool reset);

    // ---- Duplicates (complayerviewduplicate.cpp) ------------------------
    // Copies of list n's selected objects after the last selected one, as
    // one undo step; "continue" starts a part copy's tracks where the
    // source's end.
    void Duplicate(std::int64_t list, const QString& modeText);

    // ---- Menus (complayerviewmenus.cpp, complayerviewlistmenu.cpp) -------
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    void MenuSelectionNoneev(const platform::Ref<DMenu>& menu) override;
    // Shows the built menu at the control (the view without one) on the main
    // window's canvas, named as given (kept when empty), its choice returned
    // to the view; nothing without the canvas.
    void showMenuAt(const platform::Ref<DMenu>& menu, const platform::Ref<sc>& control,
                    const QString& name = QString());
    void listmenu(const platform::Ref<DMenu>& menu, std::int64_t list);
    // "layer load menu n" (n 1 or 3): the selected track's song goes to the
    // deck the item names, "A" and "B" through the main window's load,
    // "C" to "E" to their alternative deck views.
    void layerLoadMenu(const platform::Ref<DMenu>& menu, std::int64_t list);
    // The video menu (complayerviewvideomenu.cpp): the branch of a chosen
    // item's text, and the file the chooser gave for the current part.
    void videoMenuChoice(const QString& text);
    void videoFileChosen(const platform::Ref<platform::FolderItem>& file);
    static const QString videoSelectId;

    // ---- Key actions (complayerviewkeys.cpp) ----------------------------
    void KeybList();
    void keyinpute(const QString& action) override { KeyPressed(action); }
    void KeyPressed(const QString& action);
    // Every action heard, in order.
    QStringList keysHeard;

    // ---- Timer (complayerviewtimer.cpp) ---------------------------------
    void timer();
    // "Cue Pa" is redrawn on every run, since its lit state follows
    // playback; on every second run the effects panel's point editor follows
    // the play position (complayerviewlengthfields.cpp).
    void timer_effectpoints();
    // The mean decoding progress of the document's layers, which the
    // title's band shows.
    double decodingProgress();
    // The mean of the values over progresscount entries, missing ones
    // counting as finished; 0 when nothing is decoding.
    double progressOf(const std::vector<double>& values, bool decoding);

    // ---- The vocoder and analyzer panels (complayerviewpanels.cpp) -------
    // A press shows or hides the panel below the editor, loaded anew; a
    // query answers whether it is shown.
    platform::Variant panelButton(const platform::Ref<sc>& control, std::int64_t code);

    // ---- Document and tool controls (ui/composition/tools/) -------------
    // The button branches of the option and tool buttons, quick render,
    // background file, effects, limiter, notes and video buttons. An answer
    // ends the dispatch; nothing goes on to the common end.
    std::optional<platform::Variant> toolButtons(const QString& name, const platform::Variant& value,
                                                 std::int64_t code, const platform::Ref<sc>& control);
    // Others' section 3 for the title, the position displays and the
    // multiple-apply parameter field. Nothing: the event goes on.
    std::optional<platform::Variant> docOthers(const QString& name, const platform::Variant& value,
                                               std::int64_t code, const platform::Ref<sc>& control);
    // The document, options, quick render and multiple-apply menus; false
    // for another menu.
    bool documentMenus(const QString& menuName, const platform::Ref<DMenu>& menu);
    // The branch groups of toolButtons, each answering its own names
    // (complayerviewoptionbuttons.cpp, complayerviewpanelbuttons.cpp,
    // complayerviewquickrender.cpp, complayerviewbkfile.cpp,
    // complayerviewvideobutton.cpp).
    std::optional<platform::Variant> optionButtons(const QString& name, std::int64_t code,
                                                   const platform::Ref<sc>& control);
    std::optional<platform::Variant> documentPanelButtons(const QString& name, std::int64_t code,
                                                          const platform::Ref<sc>& control);
    std::optional<platform::Variant> quickrenderButton(std::int64_t code, const platform::Ref<sc>& control);
    std::optional<platform::Variant> bkfileButton(std::int64_t code, const platform::Ref<sc>& control);
    std::optional<platform::Variant> videoButton(const platform::Variant& value, std::int64_t code,
                                                 const platform::Ref<sc>& control);
    // The menus, built anew with the state of the moment: the quick render
    // menu, the background-file menu and the video menu (nothing without a
    // current part).
    platform::Ref<DMenu> quickrendermenu();
    void quickrenderChoice(const QString& text);
    platform::Ref<DMenu> bkfilemenu();
    platform::Ref<DMenu> videomenu();
    // The document menu (complayerviewdocmenu.cpp) with its recent documents
    // and the option submenus (complayervieweditoroptions.cpp).
    platform::Ref<DMenu> titlemenu();
    void Showtitlemenu(const platform::Ref<sc>& control);
    void titleChoice(const QString& text);
    void recentChoice(const platform::Ref<DMenu>& menu);
    platform::Ref<DMenu> prefsmenu();
    platform::Ref<DMenu> titleoptsmenu();
    platform::Ref<DMenu> paramsmoothingmenu();
    platform::Ref<DMenu> includefadeinfxmenu();
    void prefsChoice(const QString& text);
    void titleoptsChoice(const QString& text);
    // The smoothing and fade-in inclusion menus store the chosen position.
    void smoothingChoice(const platform::Ref<DMenu>& menu, bool fadeInclusion);
    // The multiple-apply menu and its action (complayerviewmultiapply.cpp).
    platform::Ref<DMenu> multiapplymenu();
    void showmultiapplymenu(const platform::Ref<sc>& button);
    void Showmultiapplymenu_action(const platform::Ref<DMenu>& menu);
    // The title and the position displays, and the multiple-apply
    // parameter field (complayerviewdisplays.cpp).
    platform::Variant others_multimenu_paramdisp(const platform::Variant& value, std::int64_t code,
                                                 const platform::Ref<sc>& control);
    // ---- End of the document and tool controls' members -----------------

    // ---- State ----------------------------------------------------------
    std::int64_t ind = 0;
    // The composition shown; it owns the view.
    compLayer* clp = nullptr;
    platform::Ref<transEffDisp> eff;
    // The view's deck view, held weakly: the composition decks' list holds
    // the deck view, which points back at this view's document.
    platform::WeakRef<deckaltviewsc> plaview;
    // The five lists (the document's own), their drawn lists, hosts and
    // scroll bars.
    platform::Ref<compLayerList> partlist = platform::New<compLayerList>();
    platform::Ref<compLayerList> filelist = platform::New<compLayerList>();
    platform::Ref<compLayerList> storageList = platform::New<compLayerList>();
    platform::Ref<compLayerList> storageLayerList = platform::New<compLayerList>();
    platform::Ref<compLayerList> foldlist = platform::New<compLayerList>();
    std::array<platform::Ref<compLayerListsc>, 5> listviews;
    platform::Ref<plistertsyd> partlistview, filelistview, storageListView, storageLayerListView, foldlistview;
    platform::Ref<plisterScrollBarsc> partlistscroll, filelistscroll, storageListScroll, storageLayerListScroll,
        foldlistscroll;

    platform::Ref<labelscRA> title;
    platform::Ref<cltimeline> timelinec;
    platform::Ref<digiteditsc> lenp, lenprevp, lenfxp, countp;
    platform::Ref<DigitDisplayscRA> posp, possongp, lensongp, countpos;
    platform::Ref<bpmdisplayscra> bpm;
    platform::Ref<vumetersc> vu;
    platform::Ref<fourmodebuttonRA> cueb, playb, plbutton, recbtn, repeatButton, syncb, effb, vidb, renderb,
        onesampleb, mainfileb, moreb;
    // "Vocoder" and "Analyzer" of buttonsA.
    platform::Ref<fourmodebuttonRA> vocoderb, analyzerb;
    std::vector<platform::Ref<fourmodebuttonRA>> buttonsA, buttonsB;
    std::vector<platform::Ref<sc>> partButtons, layerButtons;
    // Slots 0 to 6 made empty; "Link A", "Silent AB Fade" and "Beat Level"
    // are appended.
    std::vector<platform::Ref<knob28RA>> knob = std::vector<platform::Ref<knob28RA>>(7);
    QStringList keybFunctions;
    // A draggable field for a part's delay; no view fills it yet.
    platform::Ref<valueFieldDrag> partdelayf;

    // 1: the view shows the next editor's composition ("Sub Main").
    std::int64_t submode = 0;
    // The height before the last change for the extra controls, and 1 for
    // their tall layout.
    std::int64_t previoushei = 0;
    std::int64_t morecontrols_debugalternative = 0;
    // Element 0: the view's main area hidden ("Hide Main"), 1: its deck
    // hidden ("Hide Deck").
    std::array<std::int64_t, 5> uihidden{};
    // The timer's counters: calls 0 to 8, slow passes 0 to 3, the tick of
    // the last progress pass and the number of layers it averages over.
    std::int64_t everyt = 0;
    std::array<std::int64_t, 1> everytt{};
    std::int64_t everytb = 0;
    std::int64_t progresscount = 0;
    std::int64_t progupd = 0;
    std::int64_t effectpointsruns = 0;
    // The background with the control labels: 0 the normal height, 1 with
    // the extra controls.
    std::array<platform::Ref<giffext>, 2> bds_Multiple;
};
