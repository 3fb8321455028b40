// The main window's slow periodic pass: a fixed sequence of short steps that
// keep clocks, read-outs, buttons, players and panels up to date and carry
// out the window's time-driven rules. The scheduler runs it on every fifth
// scheduler pass. No step handles a failure: one that raises ends the pass
// there (later steps wait for the next pass) and reaches the caller.
#include "ui/main/maw.h"

void maw::SlowTimer_Action()
{
    SlowTimer_Entry();
    SlowTimer_PlayTimes();
    SlowTimer_PanelRefreshes();
    SlowTimer_PreviewEnd();
    if (!SlowTimer_SamplerEditor())
        return;
    SlowTimer_PauseAfterButtons();
    // The every-fourth-pass group runs when it finds its counter at 3: on
    // the 4th, 8th, 12th ... pass. A pass that ended earlier does not count.
    if (slowpass.cfticks > 2) {
        slowpass.cfticks = 0;
        SlowTimer_FourthPassGroup();
    } else {
        ++slowpass.cfticks;
    }
    SlowTimer_Clock();
    SlowTimer_AutomixIcon();
    SlowTimer_PlayerPumps();
    SlowTimer_MainDeckEnds();
    SlowTimer_PrelistenEnds();
    SlowTimer_Housekeeping();
    SlowTimer_CurrentDeckSwitch();
    SlowTimer_RowBlinkAndValueExpiry();
    SlowTimer_NowPlayingTitles();
    SlowTimer_RecordingWatch();
    SlowTimer_BpmReadoutAndBackup();
    SlowTimer_RecordingTime();
    SlowTimer_DeckPlayBlink();
    SlowTimer_EditorPlayBlink();
}
