// The program's messages and questions, in its own windows
// (base/dialogs/dialogwindows.h): messages until a key or click, timed status
// messages, keyed help texts from the message table (repeat texts every
// time, once-texts once per user), and questions with up to three buttons.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace Globals {

// The remembered answer of a run of like questions, -1 for none.
extern std::int64_t messaskerchecked;
// Ticks when messAsker last showed a question, and where it stood.
extern std::int64_t lastmessert;
extern std::array<int, 2> lastmesserlt;

// The key's repeat text, and its once-text unless it was shown already or the
// setting "helpmessages" is 1; a key with neither shows nothing.
void MessageboxUi(const QString& key);
// The same with the number's digits as the key.
void MessB(std::int64_t number);
// A message that closes itself after the seconds (0 or less: on a key or
// click only).
void MessD(const QString& text, double seconds);
// A message, returning once the user has closed it.
void MessDWait(const QString& text);
// Does nothing.
void MsgBoxSkin(const QString& text);

// A question: 1 for the right button ("Yes" when its caption is empty, and
// Return), 0 for the middle one ("No", and Escape), 2 for the left one,
// shown only with a caption. With remember 1 it offers "Select For Any
// Following Items"; ticked, the answer is given again without asking to every
// question with remember 1 until a question is shown.
std::int64_t messAsker(const QString& message, const QString& middle, const QString& right, const QString& left,
                       std::int64_t remember);
// The key's repeat text as a yes/no question; 1 without asking when it has
// none.
std::int64_t MessAsk(const QString& key);
// A question only when confirmations are on (the setting "areyousures");
// otherwise 1.
std::int64_t messAskerL(const QString& message, const QString& middle, const QString& right, const QString& left);
// A question with the captions as given; Escape and Return choose the
// buttons of their indices. The caption of the chosen button.
QString messAskers(const QString& message, const QString& left, const QString& middle, const QString& right,
                   const QString&, const QString&, const QString&, int escapeIndex, int returnIndex, std::int64_t,
                   std::int64_t);

} // namespace Globals
