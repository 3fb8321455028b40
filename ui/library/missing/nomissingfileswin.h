// The notice that a check found no missing file: "No missing files were
// found", followed by " in " and the list's name when the checker names it,
// and "OK" (or Return, Enter, Escape) to close it. One shared instance.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

class DWindowBar;
class dialogbutton;
class labelsc;

class NoMissingFilesWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 341;
    static constexpr int windowHeight = 165;

    static platform::Ref<NoMissingFilesWin> instance();
    static bool exists();

    NoMissingFilesWin();

    void Construct(const QString& listName);
    void Show() { ShowModeless(); }
    void Closewin() { CloseWindow(); }

    bool adders() override;
    void keydown(const QString& key) override;

    platform::Ref<dialogbutton> DoneButton;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> messagetext;
};
