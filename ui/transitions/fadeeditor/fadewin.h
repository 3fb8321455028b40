// The fade editor, "Fade Editor" (877 x 625, one window for the program):
// the fade templates on the left, the selected template's name, group,
// fade-out and fade-in lengths, curve types and intermediate points, the
// overlap, its curve display and its transition sample (recorded or loaded
// into a source view, with gain, offset and a preview through the engine)
// on the right, all drawn on one host canvas.
//
// The window edits MoreGlobals::fadtemlist in place. The controls only
// leave marks (updatefadeview, namechanged, tempoupdated); the 200 ms
// editor pass (Timer2_Action) stores the controls into the template at
// EditFade: a parameter edit on the next pass, a name or group edit once
// it has rested for more than 60 ticks. Changing the selection, the
// commands and Done store at once. Done sorts the list and posts
// "fadeedit done" to the main window.
//
// Files: fadewin.cpp (the window, its controls, opening and closing),
// fadewintemplates.cpp (the list, storing and loading templates, the
// commands), fadewinsample.cpp (the sample section and the editor pass),
// fadewinparts.h (the controls' classes).
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class DMenu;
class DWindowBar;
class fadtem;
class labelsc;
class plisterScrollBarsc;
class plistertsyd;
class windowm;
namespace platform {
class Timer;
}
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts
namespace fadeeditorparts {
class Curve;
class Field;
class Knob;
class List;
class PointKnob;
class SampleButton;
class SourceView;
class Timeline;
class TypePopup;
} // namespace fadeeditorparts

class FadeWin : public platform::Object {
public:
    static constexpr int windowWidth = 877;
    static constexpr int windowHeight = 625;

    FadeWin();
    ~FadeWin() override;

    // The window, made on first use; a closed window is made anew.
    static platform::Ref<FadeWin> instance();
    static bool exists();
    // The menu's opener: prepares the window and shows it.
    static platform::Ref<FadeWin> Open();

    // ---- Opening and closing (fadewin.cpp) --------------------------------
    void Construct();
    void Done();
    void Show();
    void Hide();
    bool closed() const { return !win; }
    windowm* window() const;
    // Binds the Edit menu's "Select All", "Paste" and "Copy" to the window.
    void AddMenuHandlers(windowm& target);

    // ---- Templates (fadewintemplates.cpp) ---------------------------------
    void LoadFades(bool selectDefault);
    void SaveFade(bool keepSampleData);
    void UpdateValuesToInstance(fadtem& templ, bool keepSampleData);
    void LoadFadeEdit();
    void RemoveSelected();
    platform::Ref<platform::MemoryBlock> GetSampleData();
    void UpdateFadeView();
    void ViewValue(const QString& text);
    // The name the source view stores its next sample under: the first free
    // "transitionsample" + N + ".zirw" in "SamplerData".
    static QString FreeSampleName();

    // ---- Handlers -----------------------------------------------------------
    void fadelist_Change();
    void plusbutton_UpActionValid();
    void duplbutton_UpActionValid();
    void defbut_UpActionValid();
    void Main_keydown(const QString& key);
    void Main_MenuSelection(const platform::Ref<DMenu>& menu);
    void typepopup_ShowMenu(fadeeditorparts::TypePopup& popup, std::int64_t x, std::int64_t y,
                            const platform::Ref<DMenu>& menu);
    void lengthfield_TextChanged(fadeeditorparts::Field& field);
    void FadeCanvas_OffsetUpdated(double offset);
    void samplersource_ReplayPreview(bool restart);
    void samplerplaybutton_MouseDown();
    void samplerfilebutton_UpActionValid();
    void samplermicbutton_UpActionValid();
    void samplerxbutton_UpActionValid();
    void Timer1_Action();
    // The editor pass, every 200 ms.
    void Timer2_Action();

    // ---- State --------------------------------------------------------------
    std::int64_t EditFade = -1;
    platform::Ref<fadtem> currenttransition_input;
    bool locked = false;
    std::int64_t namechanged = 0;
    bool nosave = false;
    bool replaypreview = false;
    // The float block the engine's preview reads in place; the blocks it
    // replaced stay alive in previewreplaced until the preview has ended
    // or been started anew, since the engine may still be reading them.
    platform::Ref<platform::MemoryBlock> samplepreviewdata;
    std::vector<platform::Ref<platform::MemoryBlock>> previewreplaced;
    bool tempoupdated = false;
    std::int64_t updatefadeview = 0;
    std::int64_t valuetimer = 0;

    // ---- Controls -----------------------------------------------------------
    platform::Ref<fadeeditorparts::Curve> FadeCanvas;
    platform::Ref<fadeeditorparts::List> fadelist;
    platform::Ref<plistertsyd> fadelistview;
    platform::Ref<plisterScrollBarsc> fadelistscrollbar;
    platform::Ref<dialogparts::Button> plusbutton;
    platform::Ref<dialogparts::Button> minusbutton;
    platform::Ref<dialogparts::Button> duplbutton;
    platform::Ref<dialogparts::Button> defbut;
    platform::Ref<dialogparts::Button> donebutton;
    platform::Ref<fadeeditorparts::Field> Namefield;
    platform::Ref<fadeeditorparts::Field> grof;
    platform::Ref<fadeeditorparts::Field> fadeoutfield;
    platform::Ref<fadeeditorparts::Field> fadeinfield;
    platform::Ref<fadeeditorparts::Field> crossplayfield;
    platform::Ref<fadeeditorparts::TypePopup> fadeouttypepopup;
    platform::Ref<fadeeditorparts::TypePopup> fadeintypepopup;
    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<fadeeditorparts::SourceView> samplersource;
    platform::Ref<fadeeditorparts::Timeline> samplertimeline;
    platform::Ref<fadeeditorparts::SampleButton> samplerfilebutton;
    platform::Ref<fadeeditorparts::SampleButton> samplerzoominbutton;
    platform::Ref<fadeeditorparts::SampleButton> samplerzoomoutbutton;
    platform::Ref<fadeeditorparts::SampleButton> samplermicbutton;
    platform::Ref<fadeeditorparts::SampleButton> samplerplaybutton;
    platform::Ref<fadeeditorparts::SampleButton> samplerxbutton;
    platform::Ref<fadeeditorparts::Knob> gainknob;
    platform::Ref<fadeeditorparts::Knob> offsetknob;
    platform::Ref<labelsc> valuefield;
    // The fixed captions, with the sample section's "Play Sample", in the
    // order they are placed.
    std::vector<platform::Ref<labelsc>> captions;
    std::array<platform::Ref<fadeeditorparts::PointKnob>, 2> point2amountknob;
    std::array<platform::Ref<fadeeditorparts::PointKnob>, 2> point2offsetknob;
    platform::Ref<platform::Timer> Timer1;
    platform::Ref<platform::Timer> Timer2;

private:
    void Layout();
    void CreateControls();
    void Main_adders();
    void composeBackground();
    void teardown();
    void enableTemplateControls(bool on);
    void appendAndSelect(const platform::Ref<fadtem>& added);
    bool previewPlaying() const;

    std::unique_ptr<dialogparts::Frame> win;
};
