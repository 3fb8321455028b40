// The wave deck strip under a main on-screen deck (512 x 36): the zoom strip
// of the deck's horizontal waveform, the keyboard-deck selector, eight small
// transport buttons (tempo menu, tempo sync, two pitch steps, search back
// and forward, repeat one, save cue point) and the large cue and play
// buttons. It owns the deck's small wave deck display, which the main window
// places. Every action looks the deck up again through the strip's
// on-screen index (index_for_events), so the strip follows whichever player
// the main window shows in that slot.
#pragma once

#include "platform/ref.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/kit/widgets/panels/pplaconts.h"

class advancedbuttonra;
class basicbuttonscra;
class fzoomsub;

class wavedeckbottomsc : public pplaconts {
public:
    // Builds the display, the zoom strip and the buttons, registers the zoom
    // strip with the deck's horizontal waveform, then builds the container.
    void Construct() override;
    // Places the controls after the keyboard-deck selector exists.
    void adderse() override;
    platform::Variant interfacEventse(const QString& name, const platform::Variant& value, std::int64_t code,
                                      std::int64_t subIndex, const platform::Ref<sc>& control, bool isQuery,
                                      bool isSet) override;
    // An item dropped on the strip goes to the main window with the tag
    // "wavback" and the on-screen index.
    void DropObject(const platform::Ref<InternalDragItem>& item) override;

    platform::Ref<basicbuttonscra> temporesetbuttonWD;
    platform::Ref<basicbuttonscra> temposyncbuttonWD;
    // Steps the pitch by +1 (its icon is "dpitchaddmask").
    platform::Ref<basicbuttonscra> pitchremovebuttonWD;
    // Steps the pitch by -1 (its icon is "dpitchremovemask").
    platform::Ref<basicbuttonscra> pitchaddbuttonWD;
    platform::Ref<basicbuttonscra> backbuttonWD;
    platform::Ref<basicbuttonscra> forwardbuttonWD;
    platform::Ref<basicbuttonscra> repeatonebuttonWD;
    platform::Ref<basicbuttonscra> saveCuePointButtonWD;
    platform::Ref<advancedbuttonra> cuebuttonwd;
    platform::Ref<advancedbuttonra> playbuttonWD;
    platform::Ref<fzoomsub> NWTwavefzoom;
    platform::Ref<wavedeckdisplaysc> wavedeckdisplay;
};
