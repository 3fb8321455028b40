// The licence agreement window: the resource text "lag" under a caption
// taken from its first line, in a view as tall as the whole text (the
// window's height follows it). Question mode (0), opened by the start-up
// until the agreement was accepted: "Disagree" at the left quits, "Agree"
// at the right records the acceptance and lets the start-up go on; Escape,
// Return or Enter during the start-up answer Disagree. Reading mode (1),
// from the Help menu: the single button "Close". A missing text quits at
// the start-up without a message, and shows nothing afterwards. One shared
// instance.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

class DWindowBar;
class RevisionFieldsc;
class dialogbutton;
class labelsc;

class lagwin : public DrawnDialog {
public:
    static constexpr int windowWidth = 522;
    static constexpr int windowHeight = 660;

    static platform::Ref<lagwin> instance();
    static bool exists();

    lagwin();

    // Fills and lays out the window for the mode; the opener shows it when
    // it is left open (IsClosed false).
    void Construct(std::int64_t mode);
    void Ag();
    void Dis();
    void Closer();

    // The start-up's question: the window in mode 0, shown; agreed runs from
    // Agree.
    static void ConstructForStartup(std::function<void()> agreed);
    // The Help menu's reading: the window in mode 1, shown.
    static void ShowForReading();

    // The caption and body of the text: the caption is the text before the
    // first line end (LF, CR or CR LF, which counts as one) and the body the
    // rest; without a line end, "License Agreement" over the whole text.
    static std::pair<QString, QString> CaptionAndBody(const QString& text);

    bool adders() override;
    void keydown(const QString& key) override;
    void closeRequested() override { Closer(); }

    std::int64_t mode1 = 0;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> RevisionCaption;
    platform::Ref<RevisionFieldsc> RevisionField;
    std::array<platform::Ref<dialogbutton>, 2> okcancb;
    // What Agree goes on with at the start-up.
    std::function<void()> agreed;

private:
    std::int64_t buttonsTop() const;
    void okcancb_UpActionValid(const dialogbutton& button);
};
