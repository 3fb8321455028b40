// The confirmation dialog of destructive library commands: a question with
// a cancel and an OK button. Its opener fills it in, shows it and returns;
// the answer goes as the named command Action (Value(0) the answer,
// Value(1) actionval) to the main window's action buffer, and the dialog
// closes. One shared instance, made afresh after each close.
#pragma once

#include "platform/variant.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <functional>

class labelscMultiLine;

class areyousurewinskin : public DrawnDialog {
public:
    static constexpr int windowWidth = 380;
    static constexpr int windowHeight = 122;

    // The shared dialog, made on first use.
    static platform::Ref<areyousurewinskin> instance();
    static bool exists();

    areyousurewinskin();

    // Captions "Cancel" and "Yes", background, build, focus, unlock, draw.
    void Construct();
    void setcancelokbuttonlabels(const QString& cancelCaption, const QString& okCaption);
    // Posts the answer, then tears the canvas down and closes; once only.
    void Save(bool answer);
    // What both openers do: Construct, place near the pointer, the question,
    // the captions when others are wanted (empty: the defaults), the
    // command and its value, then show without waiting.
    void Open(const QString& question, const QString& action, const platform::Variant& value,
              const QString& cancelCaption = {}, const QString& okCaption = {});

    bool adders() override;
    // Escape answers Cancel, Return OK; other keys nothing.
    void keydown(const QString& key) override;
    void closeRequested() override { Save(false); }

    QString Action;
    platform::Variant actionval;
    // Who hears the answer in place of the action buffer (a modal
    // confirmation); none: the command is posted.
    std::function<void(bool)> answered;
    // Enter answers as Return does.
    bool enterAnswers = false;

    platform::Ref<dialogbutton> donebutton;
    platform::Ref<labelscMultiLine> AlertText;
    platform::Ref<dialogbutton> cancelbutton;
};
