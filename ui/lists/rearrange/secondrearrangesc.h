// The rearrange-by-numbers tool's window: it shows the model's items, takes
// the numbers the user types and, with a destination pop-up, where the
// rearranged entries are to go. Done closes it and hands action
// returnto_idnum to the control returnto, which then reads the model.
//
// The window is not drawn yet: ShowasWindow marks it shown, the typed
// numbers go to the model as a text (secondrearrange::Setnumlist), and
// pressdone and presscancel do what its buttons will do.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Popupsc;
class sc;
class secondrearrange;

class secondrearrangesc : public platform::Object {
public:
    secondrearrangesc();
    ~secondrearrangesc() override;

    // withPopup makes the destination pop-up: "Source Replace" (only with
    // withSourceReplace), "Main Playlist", "Main Playlist Replace" and "New
    // Playlist", the first of them chosen.
    void Construct(bool withPopup, bool withSourceReplace);
    void Setclass(const platform::Ref<secondrearrange>& model);
    void ShowasWindow();
    // Closes the window and hands returnto_idnum to returnto.
    void pressdone();
    // Closes the window; nothing is handed back.
    void presscancel();
    // Takes the model's numbers afresh; the row chosen for typing anew is
    // let go, since the rows may have moved.
    void Loadnumlist();

    platform::Ref<secondrearrange> secondrearrangep;
    // The list host that asked for the tool: a window does not keep the
    // control it reports to alive.
    platform::WeakRef<sc> returnto;
    std::int64_t returnto_idnum = 0;
    bool destinationpop_enabled = false;
    bool destinationpop_withsourcereplace = false;
    platform::Ref<Popupsc> destinationpop;
    // Whether the window is open, and how often it was shown.
    bool shown = false;
    std::int64_t shows = 0;
};
