// The placement palette: the small floating window of the placement edit
// mode, made of standard controls rather than skinned devices. It switches
// the mode off and on again, turns the rubber band on, moves the selection
// with four direction buttons, shows and edits one selected device's name,
// group and geometry, finds a device by name next to it, and hands keys
// typed into it to the main window's canvas. One shared instance: made when
// first asked for, and again after it was closed.
#pragma once

#include "platform/gui/window.h"
#include "platform/ref.h"

#include <QPushButton>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class sc;

class devplacementfloating : public platform::Window {
public:
    // A direction button: remembers whether its last click was contextual
    // (the secondary button, or a click with the Control key), which moves
    // ten times as far.
    class msb : public QPushButton {
    public:
        msb(int index, QWidget* parent);
        const int Index;
        bool contextual = false;

    protected:
        void mousePressEvent(QMouseEvent* event) override;
        void mouseReleaseEvent(QMouseEvent* event) override;
    };

    // The shared palette, made (and shown) when there is none.
    static devplacementfloating* Instance();
    // The shared palette, or nothing while none is open.
    static devplacementfloating* Current();

    // Brings the palette up at the main screen's lower right for the mode
    // switched on, no control focused; the button reads "Resume".
    void Shower();
    // The mode is off: the button reads "Enable"; the palette stays open.
    void Off();
    // Shows the device's name, group, left, top, width and height.
    void SetSelectedItem(const platform::Ref<sc>& item);
    // Writes the fields back to the selected device and repaints its canvas.
    void Apply();

    // ---- Handlers of the controls --------------------------------------------
    void CheckBox1_Action();
    void resumeb_Action();
    void CheckBox2_Action();
    void msb_Action(int index);
    void findb_Action();
    void findb1_Action();

    platform::Ref<sc> selitem;

    QCheckBox* CheckBox1 = nullptr;
    QPushButton* resumeb = nullptr;
    QLineEdit* groupf = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* namel = nullptr;
    QPushButton* PushButton1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    std::array<msb*, 4> msbs{};
    QLineEdit* namef = nullptr;
    QPushButton* findb = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    std::array<QLineEdit*, 4> ltwhf{};
    QPushButton* findb1 = nullptr;

protected:
    void Opened() override;
    void Closed() override;
    // Hands the key to the main window's canvas; never taken as handled.
    void keyPressEvent(QKeyEvent* event) override;

private:
    devplacementfloating();
    void Layout();
    void CreateControls();
};
