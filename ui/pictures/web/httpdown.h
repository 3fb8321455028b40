// The web image downloader window: a plain window of standard controls in
// which the user sets a start address and the crawl's limits, starts a crawl
// ("..."), stops ("stop") and resumes ("resume") it, pastes the clipboard
// into the address ("paste") and forgets the addresses crawled so far
// ("----"). It holds the crawler of its last start and steps it from its
// 400 ms timer. One window at a time; main thread only.
#pragma once

#include "platform/ref.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class httpdownsock;

class httpdown : public QWidget {
public:
    httpdown();
    ~httpdown() override;

    // The window, made when there is none, brought to the front.
    static httpdown* Show();
    // The window when one is open, else nothing.
    static httpdown* Current();

    void Start();
    void Stop();
    void Resume();

    platform::Ref<httpdownsock> ht;

    QLineEdit* urlField = nullptr;
    QPushButton* PushButton1 = nullptr;
    QTimer* Timer1 = nullptr;
    QLineEdit* minwfield = nullptr;
    QLineEdit* minhfield = nullptr;
    QPushButton* PushButton2 = nullptr;
    QLineEdit* depthfield = nullptr;
    QLineEdit* delayfield = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLineEdit* depthfieldext = nullptr;
    QLineEdit* delayfieldfreq = nullptr;
    QPushButton* PushButton5 = nullptr;
    QTextEdit* lines = nullptr;
    QLineEdit* linkskipfie = nullptr;
    QCheckBox* CheckBox1 = nullptr;

private:
    void step();
};
