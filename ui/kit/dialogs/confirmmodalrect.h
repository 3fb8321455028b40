// The modal yes/no question: a message and two skinned buttons whose
// captions the caller chooses, the first (left) meaning no, the second
// (right) yes. Escape answers the first, Return and keypad Enter the second.
// Reached through Globals::ConfirmModal, which shows it, waits in a nested
// event loop until it is answered and reads buttonpressedwas: -1 until
// answered, then 1 or 2. A fresh window for every question.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

class fourmodebuttonRA;
class labelscMultiLine;
class scContainer;

class confirmmodalrect : public DrawnDialog {
public:
    static constexpr int windowWidth = 405;
    static constexpr int windowHeight = 150;

    static platform::Ref<confirmmodalrect> instance();
    static bool exists();

    confirmmodalrect();

    // Fills, draws and shows the question; the buttons stay 95 wide
    // whatever their captions.
    void Construct(const QString& message, const QString& firstCaption, const QString& secondCaption);
    // Records the answer and hides the window, which ends the modal wait.
    void pressedbutton(std::int64_t answer);

    bool adders() override;
    void keydown(const QString& key) override;

    platform::Ref<fourmodebuttonRA> button1;
    platform::Ref<fourmodebuttonRA> button2;
    platform::Ref<labelscMultiLine> textlabel;
    std::int64_t buttonpressedwas = -1;
    platform::Ref<scContainer> mainsc;
};
