/*
 * Asks for a colour through the installed answer if there is one, else through Qt's modal dialog.
 */
#include "platform/gui/colorpicker.h"

#include <QColor>
#include <QColorDialog>

namespace platform::colorpicker {

namespace {

Answer& installedAnswer()
{
    static Answer answer;
    return answer;
}

} // namespace

bool SelectColor(Color& colour, const QString& prompt)
{
    if (const Answer& answer = installedAnswer())
        return answer(colour, prompt);
    const QColor chosen = QColorDialog::getColor(QColor(colour.red, colour.green, colour.blue), nullptr, prompt);
    // Cancelling gives an invalid colour; returning here leaves the caller's colour as it was.
    if (!chosen.isValid())
        return false;
    // Only the three components are written, so the caller's alpha stays.
    colour.red = std::uint8_t(chosen.red());
    colour.green = std::uint8_t(chosen.green());
    colour.blue = std::uint8_t(chosen.blue());
    return true;
}

Answer SetAnswer(Answer answer)
{
    Answer before = std::move(installedAnswer());
    installedAnswer() = std::move(answer);
    return before;
}

} // namespace platform::colorpicker
