// The recording review window: opens when a recording of the output stops
// (or a render or export hands one over), plays the recording in a review
// player of its own, shows its division into tracks in a list with the
// current track's tags in fields, and saves the tracks as AAC, AIFF, WAVE
// or "WAVE Float" files on a worker thread, or throws the recording away
// after asking. Requests that name their destination save without asking.
//
// Page 0 of its canvas shows the progress of loading and saving, page 1 the
// review. The engine bridge makes it through RecDoneWin::Make once
// InstallRecDoneWindow has run.
#pragma once

#include "model/bridge/recdonewin.h"
#include "model/bridge/recordtrackmark.h"
#include "recording/recdonemarkers.h"
#include "recording/trackprocessing.h"

#include <QList>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

class CheckBoxsc;
class DMenu;
class RecDoneDisplaysc;
class blankthread;
class dialogbutton;
class dialogfield;
class dtProgressBarsc;
class Knob38sc;
class basicbuttonsc;
class knob28sc;
class fzoomsub;
class wavec;
class labelsc;
class pconv;
class ppla;
class windowm;
namespace platform {
class Timer;
}
namespace recdonewindowparts {
class Dialog;
class List;
class LedButton;
class ListView;
class Popup;
} // namespace recdonewindowparts

class RecDoneWindow : public RecDoneWin {
public:
    static constexpr int windowWidth = 786;
    static constexpr int windowHeight = 583;

    RecDoneWindow();
    ~RecDoneWindow() override;

    // ---- The engine bridge's calls ------------------------------------
    void Construct() override;
    void Load(convs* reader) override;
    void Show() override;
    // Repeats the last save command without questions.
    void Noquestions() override;
    // Closes the window without asking, unless a save runs.
    void Close() override;
    // Asks the window to close: the close request decides.
    void requestClose();
    platform::Ref<dtProgressBarsc> OpenProgress() const override;
    void processfailed() override;

    // ---- Markers and the current track --------------------------------
    void FileLoadDone();
    void AddTrackMarkersAutomatically();
    void AddSingleTrack();
    std::int64_t CurrentMarker() const { return marks.CurrentMarker(); }
    void CurrentMarker(bool fromList, bool noCue, std::int64_t index);
    void SetMarker(double position);
    void setNumbersInTitles(bool on);
    // The menu choices of the options button.
    void AddFileMarker();
    void RemoveFileMarker();
    void FileNumbersInTitles();
    void OptionsChoice(std::int64_t index);
    // The options menu with its seven items, as the options button shows it.
    platform::Ref<DMenu> OptionsMenu() const;

    // ---- Saving, discarding and closing -------------------------------
    bool directSave() const { return stopOpt > 0; }
    QString Extension(std::int64_t) const;
    void pressedbutton(std::int64_t choice, std::int64_t quiet);
    void StartProcessing(const platform::Ref<platform::FolderItem>& destination);
    void processedTimer_Action();
    void ProcessTags();
    void postSaving();
    void DiscardButtonAct();
    bool ConfirmExit();
    void Closeq();
    // The close request: true keeps the window open.
    bool cancelClose();
    bool ResetOnClose();
    // 0 the progress page, 1 the review page.
    void Setgroup(std::int64_t page);
    void PlayTimer_Action();

    // Whether the canvas is gone (closed).
    bool isClosed() const { return closed; }
    windowm* window() const;

    // ---- State --------------------------------------------------------
    RecDoneMarkers marks;
    QList<platform::Ref<RecordTrackMarkClass>> AutoMarkers;
    platform::Ref<pconv> pco;
    double duration = 0;
    std::int64_t ticksSInceOpened = 0;
    std::int64_t HoldTrackFollowTicks = 0;
    // When the play button last changed its blink step.
    std::int64_t playblinkticks = 0;
    bool BlockListActions = false;
    bool BlockMarkerTextChange = false;
    std::atomic<bool> processrunning{false};
    platform::Ref<platform::FolderItem> processdestination;
    QList<platform::Ref<platform::FolderItem>> ProcessedFiles;
    std::int64_t pnum = 0;
    std::int64_t moreSaveModes = -1;
    std::int64_t confirmed = 0;
    // The files of a run that ended, handed over on the main thread.
    TrackRunResult lastRun;
    // The track files whose tags could not be written, by name.
    QStringList tagFailures;

    // ---- Controls -----------------------------------------------------
    platform::Ref<recdonewindowparts::Dialog> dialog;
    platform::Ref<ppla> RecPlayer;
    platform::Ref<platform::Timer> PlayTimer;
    platform::Ref<platform::Timer> processedTimer;
    platform::Ref<blankthread> ProcessThread;
    platform::Ref<dtProgressBarsc> OpenProgressBar;
    platform::Ref<labelsc> OpenCaption;
    platform::Ref<dtProgressBarsc> PositionBar;
    platform::Ref<RecDoneDisplaysc> RecDoneDisplay;
    platform::Ref<recdonewindowparts::LedButton> EditorPlayButton, EditorCueButton;
    platform::Ref<dialogbutton> savecuepointbutton, optionsbutton;
    // The recording's waveform, which follows the play position and moves
    // it, and moves the current marker with its cue point.
    platform::Ref<wavec> EditorWave;
    // The zoom strip of the wave view, beside the winding buttons.
    platform::Ref<fzoomsub> wavefzoom;
    // The headphone level, the same as the main window's mixer's.
    platform::Ref<Knob38sc> headphoneknob;
    // Held, they wind the player 0.4 s backward or forward every 60 ms.
    platform::Ref<basicbuttonsc> backwardbutton, forwardbutton;
    platform::Ref<platform::Timer> ForwardBackWardTimer;
    bool isbackward = false;
    // One winding step of the timer.
    void ForwardBackWardTimer_Action();
    // The knob's value to the headphone level and the mixers' knobs.
    void headphoneknob_Action();
    platform::Ref<recdonewindowparts::ListView> TrackListView;
    platform::Ref<recdonewindowparts::List> TrackList;
    platform::Ref<dialogfield> TitleField, ArtistField, AlbumField, GenreField, CommentField, BPMField, YearField;
    std::array<platform::Ref<dialogbutton>, 6> AllButton;
    platform::Ref<knob28sc> FadeInKnob;
    platform::Ref<labelsc> FadeInField;
    platform::Ref<labelsc> FormatCaption, BitRateCaption;
    platform::Ref<recdonewindowparts::Popup> FormatPopupControl, BitRatePopupControl;
    platform::Ref<dialogbutton> saveasbutton, discardbutton, addhereb, musicfoldb;
    std::array<platform::Ref<dialogbutton>, 6> addb;
    platform::Ref<CheckBoxsc> dontaskbox;

private:
    friend class recdonewindowparts::Dialog;
    bool adders();
    void createControls();
    void fieldChanged(const platform::Ref<dialogfield>& field);
    void allButton(std::int64_t index);
    void showMarkerFields(std::int64_t index);
    void redrawMarkers();
    // A new division shown: its rows, the first track current; single 1
    // for the single-track build, 0 for the automatic one.
    void showBuild(std::int64_t single);
    void formatChanged();
    void ProcessThread_Run();
    // "WAVE Float": the engine's recording file itself becomes the file.
    void keepFloatRecording();
    // The play position in seconds, 0 without a loaded player.
    double playPosition() const;
    bool playerLoaded() const;
    // A free "Zembrio" folder in the user's Music folder, made when missing.
    platform::Ref<platform::FolderItem> musicFolder() const;

    bool resetDone = false;
    bool closed = false;
};

// Has the engine bridge make this window for every review.
void InstallRecDoneWindow();
