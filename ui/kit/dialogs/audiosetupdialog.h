// The audio set-up window ("Audio Setup"): the speaker and headphone output
// devices, their channel pairs when both use one device of more than two
// output channels, and the microphone input, each in a pop-up filled from
// the engine bridge's device lists on the first row. "Continue", Return and
// Escape confirm (there is no cancel). Set-up mode, on a first start: the
// choices go to amo, the window closes and the start-up goes on with the
// sound system restarted. Failure mode, after a sound start that failed:
// the choices go back in the record and the window only hides, which ends
// its modal run; a second failure reloads the same window. One shared
// instance.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"
#include "ui/kit/menus/popupsc.h"

#include <array>
#include <functional>

class AudioSetupWindow;
class DWindowBar;
class dialogbutton;
class labelsc;

class AudioSetupDialog : public DrawnDialog {
public:
    static constexpr int windowWidth = 535;
    static constexpr int windowHeight = 440;

    static platform::Ref<AudioSetupDialog> instance();
    static bool exists();

    AudioSetupDialog();

    // Builds the window on the first call, only reloads the lists on later
    // ones; the first call's mode stays.
    void Construct(bool badDriver);
    void LoadOutputs();
    void UpdateChannelsVisible();
    void Done();

    // The first start's set-up, shown without waiting.
    static void ShowForSetup();
    // The failure mode's modal run; the record gets the choices.
    static void RunAfterFailure(AudioSetupWindow& record);

    bool adders() override;
    void keydown(const QString& key) override;

    // A device or channel pop-up: a choice runs the owner's handler.
    class Choice : public Popupsc {
    public:
        void Changed(std::int64_t) override
        {
            if (changed)
                changed();
        }
        std::function<void()> changed;
    };

    bool bBadDriver = false;
    std::int64_t constructed = 0;

    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> Speakercaption, SpeakerChannelCaption, headphonecaption, headphoneChannelCaption,
        miccaption;
    std::array<platform::Ref<Choice>, 2> AudioPopup;
    std::array<platform::Ref<Choice>, 2> ChannelPopup;
    platform::Ref<Choice> MicPopup;
    platform::Ref<dialogbutton> donebutton;

private:
    bool channelsWanted() const;
    AudioSetupWindow* record_ = nullptr;
};
