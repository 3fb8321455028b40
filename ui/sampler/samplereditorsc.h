// The sampler editor panel (1024 x 154): the source view with the clip
// being prepared for the selected slot of the current sampler, the timeline
// under it, a row of buttons (zoom, clear, load, record, loop, whole-file
// play, play, eject, copy, paste) and three knobs (fade in, fade out, loop
// fade). The clip previews through the engine's transition-sample preview;
// whole-file play uses the panel's own player. The main window's slow pass
// services the preview flags the views set (replaypreview ...).
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/sampler/remixertimeline.h"
#include "ui/sampler/samplersourceview.h"

#include <cstdint>

class DMenu;
class SamplerDisplayClass;
class genbutra;
class knob28RA;
class ppla;

class samplereditorsc : public scContainer {
public:
    // Builds the preview player, the two views and the buttons, then the
    // container (which places everything, adders). Called once.
    void Construct() override;
    // The three knobs and every control at its place; false.
    bool adders() override;
    // Knobs by name (0 asks, 2 sets), buttons by identity (samplereditorsc.cpp;
    // playing, the source menu and drops in samplereditorplay.cpp).
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool asks,
                                     bool sets) override;
    // The choice in the source menu ("samplerfilebutton menu").
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // The first list entry of a drop loads into the source view, unless it
    // is busy.
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    // Starts the clip preview from the current clip; nothing without a clip
    // or preview data.
    void PlaySamplePreview();

    // The source view and the timeline; the panel makes the editor's own
    // kinds of them (ui/sampler/samplereditorviews.h).
    platform::Ref<SamplerSourceView> samplersource;
    platform::Ref<RemixerTimeline> samplertimeline;
    platform::Ref<genbutra> samplerzoominbutton;
    platform::Ref<genbutra> samplerzoomoutbutton;
    platform::Ref<genbutra> samplerxbutton;
    platform::Ref<genbutra> samplerfilebutton;
    platform::Ref<genbutra> samplermicbutton;
    platform::Ref<genbutra> samplerloopbutton;
    platform::Ref<genbutra> samplerfileplaybutton;
    platform::Ref<genbutra> samplerplaybutton;
    platform::Ref<genbutra> samplerejectbutton;
    platform::Ref<genbutra> samplerpastebutton;
    platform::Ref<genbutra> samplercopybutton;
    platform::Ref<knob28RA> fadein;
    platform::Ref<knob28RA> fadeout;
    // A restart of the running clip preview is pending.
    bool replaypreview = false;
    platform::Ref<knob28RA> loopfade;
    // The pending restart only replaces the clip data (its length changed).
    bool replaypreviewlengthonly = false;
    // The float data last handed to the engine for the clip preview; kept
    // alive while the engine plays it.
    platform::Ref<platform::MemoryBlock> samplepreviewdata;
    // The source view is redrawn on the next slow pass.
    bool tempoupdated = false;
    // The player of whole-file play; nothing until Construct.
    platform::Ref<ppla> samplerpreviewplayer;
    // The sampler panel the editor was last placed under.
    platform::WeakRef<SamplerDisplayClass> lastsampler;

private:
    void play(bool rightClick);
    void showSourceMenu();
    void chooseFile();
};
