// The batch export panel: the choices of a batch that renders entries one
// after another, each into a file of its own (destination, folders made
// below it, source and file or loop choice, silence after and before, format
// and bit rate, folder name, what happens at the end), its "Export" and
// "Cancel" buttons and the progress line of a running batch.
//
// Where its operations live:
//   individualexportview.cpp    the controls, their events, Cancel, the
//                               stored destination, the visibility pass
//   individualexportnaming.cpp  loop mode, loop counts, file and entry names
//   individualexportrun.cpp     starting the batch and each entry's render
//   individualexportfinish.cpp  each rendered entry saved, the batch's end
//
// A batch runs as a cycle of calls on the main thread: ExpContinue makes
// the entry the only row of the main playlist and starts a bounce; the main
// window sees the entry end and calls bounceDone, which has a review window
// save the recording; the review window hands the file to saveDone, which
// starts the next entry; Finished puts the main playlist, the decks and the
// mix mode back.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

class CheckBoxsc;
class Popupsc;
class editfieldsc;
class fourmodebuttonRA;
class individualexportwin;
class labelsc;
class plit;
class plitli;
class pplastate;
class songListsc;

class individualexportview : public scContainer {
public:
    static constexpr std::int64_t panelWidth = 480;

    // Rows of the pop-ups, as the batch reads them.
    enum Destination : std::int64_t { SameFolder = 0, MusicFolder = 1, DesktopFolder = 2, OtherFolder = 3 };
    enum FileChoice : std::int64_t { FromFileStart = 0, FromCue = 1, Loops = 2, LoopsAsSamples = 3, LoopsOrSamples = 4 };
    enum AddTo : std::int64_t { NewPlaylist = 0, SamePlaylist = 1, NoPlaylist = 2 };

    individualexportview();
    ~individualexportview() override;

    // ---- Handlers of the container's events --------------------------
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t sub, const platform::Ref<sc>& control, bool, bool) override;

    // ---- Settings and controls (individualexportview.cpp) ------------
    // "Cancel": sampler playback back on, the destination stored, the
    // window closed.
    void Closer();
    // Writes the destination row to "singlyview dest".
    void Defaultprefs();
    // The visibility pass of the window's 35 ms timer.
    void timer();

    // ---- Items and names (individualexportnaming.cpp) ----------------
    bool Loopmode() const;
    std::int64_t Smpcount(const platform::Ref<plit>& entry) const;
    QString naming(const platform::Ref<plit>& entry, const QString& base) const;
    platform::Ref<plit> itempl2(std::int64_t i, const platform::Ref<platform::FolderItem>& file) const;

    // ---- The run (individualexportrun.cpp) ---------------------------
    void StartExport();
    void ExpContinue();
    // True from StartExport until Finished.
    bool running() const { return runningv; }

    // ---- Finishing (individualexportfinish.cpp) ----------------------
    void bounceDone();
    void saveDone(const platform::Ref<platform::FolderItem>& file);
    void Finished(std::int64_t cancelled);

    // A field's seconds: its text as a number, 0 for no number.
    static double seconds(const platform::Ref<editfieldsc>& field);

    // ---- Properties --------------------------------------------------
    std::int64_t playlistMode = 0;
    platform::WeakRef<individualexportwin> wind;
    platform::Ref<songListsc> thelist;
    std::int64_t modewas = 0;

    platform::Ref<Popupsc> destpop, plmodep, loopsc, formatpopup, bitratepopup, playlistpop;
    platform::Ref<CheckBoxsc> createbox2, createbox, tempobox, bpmbox, showbox, orderbox;
    platform::Ref<editfieldsc> loopef, outf, inf, ef;
    platform::Ref<labelsc> silenceLabel, label;
    platform::Ref<fourmodebuttonRA> exportButton, cancelButton;

    // The run's state.
    QList<platform::Ref<plit>> item;
    std::int64_t expProg = 0;
    std::int64_t expprogv = 0;
    std::int64_t smpind = -1;
    platform::Ref<plit> lastpl;
    QList<platform::Ref<plit>> itemp;
    platform::Ref<plitli> plistcopy;
    platform::Ref<pplastate> setting;
    std::array<platform::Ref<plit>, 2> guipl;
    platform::Ref<platform::FolderItem> otherdest;
    platform::Ref<platform::FolderItem> destp;
    QList<platform::Ref<platform::FolderItem>> fil;
    platform::Ref<platform::FolderItem> firstfile;

private:
    // The folder for one entry's file; nothing when none can be made.
    platform::Ref<platform::FolderItem> entryFolder(const platform::Ref<plit>& entry,
                                                    const platform::Ref<platform::FolderItem>& source);
    // Shows or hides a control, redrawing the host canvas on a change.
    void visibleIf(const platform::Ref<sc>& control, bool visible);
    bool runningv = false;
    bool finishedv = false;
};
