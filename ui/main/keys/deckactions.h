// The branches of the deck actions that keys and controller buttons run
// (keybmod::playerkeys, deckactions.cpp), grouped by kind in the files
// deck*keys.cpp beside this one. Each branch acts on the deck of one pass;
// a branch that needs a control, view or state the deck lacks does nothing
// on that deck.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class KeyShortcutContainer;
class Loopsc;
class deckaltviewsc;
class ppla;
class sc;
class valuetempsetsc;

namespace deckkeys {

// What one pass of the dispatcher hands its branches.
struct Pass {
    platform::Ref<ppla> deck;
    std::int64_t slot = 0;     // the deck index visited
    std::int64_t resolved = 0; // the index the deck stands at (slot 2: the selected deck's)
    platform::Ref<deckaltviewsc> alt;
    platform::Ref<Loopsc> loop;
    QString action; // the action after the deck's prefix
    platform::Ref<KeyShortcutContainer> record;
};

// The deck's volume slider or gain knob as a value control; nothing when
// the deck has none (deckvaluekeys.cpp).
platform::Ref<valuetempsetsc> valueControl(const platform::WeakRef<sc>& control);

// The fade keys: prefix tests, first match wins.
void fadeKeys(const Pass& pass);
// The loop keys of grouping 19: true when the branch ends the whole call.
bool loopKeys(const Pass& pass);

// One branch of the name chain.
using Branch = void (*)(const Pass& pass);
struct NamedBranch {
    const char* name;
    Branch branch;
};

// ---- The chain's branches, by kind ----
// deckmenukeys.cpp
void playlistFileMenu(const Pass&);
void ignoreFileSamplerate(const Pass&);
void openAsVideo(const Pass&);
void songInfo(const Pass&);
void comment(const Pass&);
void notesWindow(const Pass&);
void wholeWave(const Pass&);
void clearDeck(const Pass&);
// deckpositionkeys.cpp
void backStep(const Pass&);
void forwardStep(const Pass&);
void fileStart(const Pass&);
void fileEnd(const Pass&);
void savePoint(const Pass&);
void playPause(const Pass&);
void cue(const Pass&);
void zoomIn(const Pass&);
void zoomOut(const Pass&);
void brake(const Pass&);
void seekBackward(const Pass&);
void seekForward(const Pass&);
void seekBackwardFast(const Pass&);
void seekForwardFast(const Pass&);
// deckvaluekeys.cpp
void volumeUp(const Pass&);
void volumeDown(const Pass&);
void volumeFull(const Pass&);
void volumeZero(const Pass&);
void scroll25(const Pass&);
void scroll50(const Pass&);
void scroll100(const Pass&);
void scroll200(const Pass&);
void gainUp(const Pass&);
void gainDown(const Pass&);
void addBookmark(const Pass&);
void deleteBookmark(const Pass&);
void prevBookmark(const Pass&);
void nextBookmark(const Pass&);
void addLoop(const Pass&);
void deleteLoop(const Pass&);
void prevLoop(const Pass&);
void nextLoop(const Pass&);
// decktempokeys.cpp
void filterKeys(const Pass&);
void tempoReset(const Pass&);
void tempoModifier1(const Pass&);
void tempoModifier2(const Pass&);
void tempoModifier3(const Pass&);
void tempoPreset(const Pass&);
void tempoSync(const Pass&);
void reversePlay(const Pass&);
void playlistUp(const Pass&);
void playlistDown(const Pass&);
void playlistLoad(const Pass&);
void headphones(const Pass&);
void loadSelected(const Pass&);

} // namespace deckkeys
