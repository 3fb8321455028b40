#include "ui/kit/dialogs/drawnwindows.h"

void DrawnWindows::AskQuestion(QuestionWindow& window) { fallback().AskQuestion(window); }
