// The dialogs' push buttons and where they stand: 106 x 22, in the
// bottom-right corner with 14-pixel margins and 10 pixels between them, the
// affirmative one rightmost. Escape answers the negative button, Return (and
// where a dialog takes it, Enter) the affirmative one.
#pragma once

#include "ui/kit/buttons/genbutsc.h"

#include <QString>

#include <functional>
#include <vector>

class pgui;

namespace dialogbuttons {

constexpr int width = 106;
constexpr int height = 22;
constexpr int margin = 14;
constexpr int gap = 10;

// The key codes the dialogs answer.
constexpr int escapeKey = 27;
constexpr int returnKey = 13;
constexpr int enterKey = 3;

enum class KeyAnswer { None, Negative, Affirmative };
// Escape: negative; Return, and Enter when enterToo: affirmative.
KeyAnswer answerOf(const QString& key, bool enterToo);

// Places the buttons on the canvas (of that size), the first rightmost.
void placeBottomRight(pgui& canvas, const std::vector<platform::Ref<sc>>& rightToLeft, int canvasWidth,
                      int canvasHeight);

} // namespace dialogbuttons

// A dialog button: a genbutsc of the dialog size with its caption and the
// handler of its click; index tells members of a row apart.
class dialogbutton : public genbutsc {
public:
    dialogbutton(const QString& caption, int buttonIndex = 0);
    void UpActionValid() override;

    int index = 0;
    std::function<void(dialogbutton&)> clicked;
};
