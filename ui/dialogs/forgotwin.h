// The action display window: while it is open and in front, keys and MIDI
// controls show the names of the actions they are bound to in its one
// multi-line label instead of acting. A plain box of 457 x 111 in the skin's
// window colour; a click into it closes it, the program's quit closes it;
// nothing else does. One instance at a time, made by the menu selection
// "Controller/Keys Forgot".
#pragma once

#include "input/keys/actiondisplay.h"
#include "ui/kit/windows/windowm.h"

#include <QString>
#include <QTimer>

class QLabel;

class forgotwin : public windowm, public ActionDisplayWindow {
public:
    forgotwin();
    ~forgotwin() override;

    // The open window, made on first use; whether one is open.
    static forgotwin* instance();
    static bool exists();

    // Marks the window open and takes the skin's colours.
    void Construct();
    // ActionDisplayWindow.
    platform::Window* window() const override { return const_cast<forgotwin*>(this); }
    void Update(const platform::Ref<KeyShortcutContainer>& shortcut, const QString& name,
                std::int64_t append) override;
    void Update(const platform::Ref<MidiProperty>& mapping, const QString& name, std::int64_t append) override;
    void Reset() override;
    // Starts the one-shot 200 ms clear of the label.
    void Resettimer();

    QString labte;
    QLabel* Label1 = nullptr;
    QTimer Timer1;

protected:
    bool cancelClose(bool quitting) override;
    bool keyDown(const QString& key) override;
    bool mousedown(std::int64_t x, std::int64_t y) override;
    void Closed() override;

private:
    void display(const QString& text, std::int64_t append);
};
