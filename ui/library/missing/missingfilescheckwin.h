// The progress window of a missing-files check or relocation: a caption,
// a bar whose range and position the checker sets, and a status line. The
// checker opens, updates and closes it; one shared instance.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

class DWindowBar;
class dtProgressBarsc;
class labelsc;

class MissingFilesCheckWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 337;
    static constexpr int windowHeight = 115;

    static platform::Ref<MissingFilesCheckWin> instance();
    static bool exists();

    MissingFilesCheckWin();

    // The caption shown over an empty bar (0 of 1).
    void Construct(const QString& caption);
    // The status line; redrawn only when it changes.
    void Update(const QString& status);
    void Show() { ShowModeless(); }
    // The window drawn now, within the checker's run.
    void Refresh();
    void CloseWin() { CloseWindow(); }

    bool adders() override;

    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> text;
    platform::Ref<dtProgressBarsc> progress;
    platform::Ref<labelsc> text2;
};
