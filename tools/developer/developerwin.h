// The developer window: a few test tools on native widgets at fixed places.
// A folder dropped on "Create Resources Archive" becomes a packed resources
// file; "Debu value" shows the engine's debug value; "Random Fonts" puts
// random installed fonts into the preferences window; the check box switches
// the composition engine's debug try-lock flag; "cstring test" runs the
// engine's text-return test. The other buttons and the text field do
// nothing. At most one window exists; closing it destroys it.
#pragma once

#include <QGroupBox>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The group box that takes the dropped folder.
class developerDropBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class developerwin : public QWidget {
public:
    // The open window, or a new one (opening steps run once); shown and
    // brought to the front.
    static developerwin* instance();
    // Whether a window is open.
    static bool exists();

    developerwin();

    // The index of a random installed font: r × (n − 1) truncated, r in
    // [0, 1), so the last font of the list is never chosen.
    static std::int64_t randomfontint();
    // The name of the font at such an index; empty without fonts.
    static QString randomfonttt();

    // The control reactions.
    void PushButton1_Action();
    void PushButton2_Action();
    void compdebugbox_Action(bool checked);
    void PushButton7_Action();

    developerDropBox* GroupBox1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLineEdit* lastf = nullptr;
    QPushButton* PushButton5 = nullptr;
    QCheckBox* compdebugbox = nullptr;
    QPushButton* PushButton6 = nullptr;
    QPushButton* PushButton7 = nullptr;

private:
    static QPointer<developerwin>& shared();
};
