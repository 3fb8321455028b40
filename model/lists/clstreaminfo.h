// The stream information of a composition layer: the engine's stream object
// that says how the layer's audio file plays (its decoder, equaliser,
// filter, gain, volume, pan, start, loop, tempo mode, tempo, rate and
// pitch). One belongs to the deck state of the entry a layer plays; the deck
// state makes it on demand and refreshes it, the layer opens its file into
// it, and the composition's structure push hands its engine object to both
// halves of the layer's place.
#pragma once

#include "platform/ref.h"

#include <array>

class converterSettings;
class pconv;
class plit;
class ppla;
struct BC;
struct convs;
class pplastate;
namespace platform {
class FolderItem;
}

class clStreamInfo : public platform::Object {
public:
    // Makes the engine object; without the engine library the object keeps
    // its values to itself and sends nothing.
    clStreamInfo();
    ~clStreamInfo() override;
    clStreamInfo(const clStreamInfo&) = delete;
    clStreamInfo& operator=(const clStreamInfo&) = delete;

    // Sends every playback value of the state and the entry (its start and
    // current loop; nothing of them without an entry) to the engine object.
    // A nil state is the nil-object failure.
    virtual void updateFrom(const platform::Ref<pplastate>& state, const platform::Ref<plit>& entry);
    // Opens a decoder for the entry and hands it to the engine object; the
    // file is not used. A decoder that cannot be opened, or an object
    // without its engine object, changes nothing.
    void openFile(const platform::Ref<plit>& entry, const platform::Ref<platform::FolderItem>& file);
    // The reader the engine object decodes through, null when none.
    convs* getconvhandle() const;
    // The decoded share of the file, 0 to 1; 0 without a reader.
    double convprog() const;

    // The engine object, owned.
    void* hndl = nullptr;
    // The decoder instance of the layer's file and the two engine players
    // the composition made for it; a deck that shows the layer adopts them.
    platform::Ref<pconv> conv;
    std::array<BC*, 2> bchndl{};
    // The player that plays the layer in the editor, when one is set.
    platform::Ref<ppla> pla;
};

namespace complayermod {
// The decoder settings every layer's file opens with, made at the first
// open of a run: "complayer load files to memory" is read then only.
inline platform::Ref<converterSettings> cl_convertersettingsp;
} // namespace complayermod
