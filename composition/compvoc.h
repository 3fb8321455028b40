// The settings of one vocoder: its mode, whether it is on and one parameter
// multi-list per mode, with the two engine vocoders it owns and keeps in
// step. Vocoder 0 serves engine part A of a part's pair, vocoder 1 part B;
// the sound card's vocoder hands vocoder 0 to the main sound system.
#pragma once

#include "composition/uiparams.h"
#include "platform/ref.h"
#include "vorta.h"

#include <array>
#include <cstdint>

class compLayer;
class compLayerPart;

class compvoc : public platform::Object {
public:
    compvoc();
    ~compvoc() override;
    compvoc(const compvoc&) = delete;
    compvoc& operator=(const compvoc&) = delete;

    // "MBEnvelope" for 0, "Multiply" for 1, empty otherwise.
    static QString ModeStr(std::int64_t m);
    // The current mode's multi-list; nothing for a mode without one.
    platform::Ref<UIparamMultiList> CurrentParams() const;
    // The current mode's current page, or nothing.
    platform::Ref<UIParamList> CurrentParamsSub() const;
    // The same settings with engine vocoders of its own, attached nowhere.
    platform::Ref<compvoc> Duplicate() const;
    void Declartes() {}
    // Attaches the engine vocoders to the part's engine pair once, when the
    // part is in the engine, then sends the mode, every parameter of the
    // current mode and the on/off state to both.
    void update(compLayerPart* part);
    // Takes the engine vocoders off the part's engine pair, under the
    // composition's engine lock, so that the engine no longer plays them.
    void detach(compLayerPart& part);
    // Forgets the attachments: the engine pair they were made to is gone.
    void forgetAttachments()
    {
        cpp_set = {};
        attachedTo = {};
        attachedIn = nullptr;
    }
    // Builds the parameter multi-lists of the three modes.
    void CreateParams();

    std::int64_t mode = 0;
    bool enabled = false;
    std::vector<platform::Ref<UIparamMultiList>> paramsLists;
    bool visible = false;
    compLayer* clp = nullptr;
    std::array<compVocoder*, 2> cpp{};
    std::array<compVocoder*, 2> cpp_set{};

private:
    // The engine part each vocoder was attached to.
    std::array<clPart*, 2> attachedTo{};
    // The composition whose engine lock guards the attachments.
    compLayer* attachedIn = nullptr;
};
