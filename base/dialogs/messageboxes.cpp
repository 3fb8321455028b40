/*
 * Builds the window records for messages and questions and passes them to Windows(). Keyed
 * messages get their texts from the message table, and most questions end in messAsker, which
 * turns the chosen button into an answer number. Three shared variables link successive messAsker
 * calls: the remembered answer, and the time and place of the last question. messAskers stands
 * apart, returning a caption and leaving those variables alone.
 */
#include "base/dialogs/messageboxes.h"

#include "base/common/messagetable.h"
#include "base/dialogs/dialogwindows.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefs.h"
#include "platform/clock.h"

using platform::Ref;

namespace Globals {

std::int64_t messaskerchecked = -1;
std::int64_t lastmessert = 0;
std::array<int, 2> lastmesserlt{};

namespace {

constexpr int backgroundColor = 17;
constexpr int messageTextColor = 15;
constexpr int onceTextColor = 2;
// Ten seconds at 60 ticks each.
constexpr std::int64_t questionsAtOnePlace = 600; // ticks

Ref<MessageWindow> messageWindow(const QString& text, int textColor)
{
    auto window = platform::New<MessageWindow>();
    window->text = text;
    // The colours are looked up when the message is made, so each new window takes those of the
    // current list.
    window->background = MoreGlobals::ListColors[backgroundColor];
    window->textColor = MoreGlobals::ListColors[textColor];
    return window;
}

} // namespace

void MessageboxUi(const QString& key)
{
    const QString repeat = messText(RepeatTexts, key);
    // The two texts are handled independently, so a key that has both opens two windows.
    if (!repeat.isEmpty())
        Windows().OpenMessage(messageWindow(repeat, messageTextColor));

    const QString once = messText(OnceTexts, key);
    if (once.isEmpty() || Prefs->Int(QStringLiteral("helpmessages"), 0) == 1 || messShownDict->HasKey(key))
        return;
    const Ref<MessageWindow> window = messageWindow(once, onceTextColor);
    // The id lets the window's first timer record the key as shown. Nothing is recorded here, so a
    // second call before that timer opens the text again.
    window->id = key;
    Windows().OpenMessage(window);
}

void MessB(std::int64_t number) { MessageboxUi(QString::number(number)); }

void MessD(const QString& text, double seconds)
{
    const Ref<MessageWindow> window = messageWindow(text, messageTextColor);
    if (seconds > 0) {
        window->autohidesecs = seconds;
        // Timing starts just before the window opens; a window without a time limit keeps 0 in
        // both fields.
        window->tickst = platform::Ticks();
    }
    Windows().OpenMessage(window);
}

void MessDWait(const QString& text) { Windows().RunMessage(messageWindow(text, messageTextColor)); }

void MsgBoxSkin(const QString&) {}

std::int64_t messAsker(const QString& message, const QString& middle, const QString& right, const QString& left,
                       std::int64_t remember)
{
    // A remembered answer returns before anything is shown and leaves the last question's time and
    // place as they were.
    if (remember == 1 && messaskerchecked != -1)
        return messaskerchecked;
    // Any question that gets shown, also one with remember 0, forgets the earlier answer and so
    // ends the run.
    messaskerchecked = -1;

    QuestionWindow window;
    window.message = message;
    // An empty left caption is passed on as it is, because that is what hides button 0.
    window.captions = {left, middle.isEmpty() ? QStringLiteral("No") : middle,
                       right.isEmpty() ? QStringLiteral("Yes") : right};
    window.escn = 1;
    window.returnn = 2;
    window.addcheckboxv = remember == 1;
    // The tick count starts with the program: 0 means no question was asked yet.
    const bool nearLast = lastmessert != 0 && platform::Ticks() - lastmessert < questionsAtOnePlace;
    if (nearLast) {
        window.placement = WindowPlacement::At;
        window.left = lastmesserlt[0];
        window.top = lastmesserlt[1];
    } else {
        window.placement = WindowPlacement::NearPointer;
    }
    // Taken before the modal call, so the ten seconds run from when the question opens and include
    // the time the user takes to answer.
    lastmessert = platform::Ticks();
    Windows().AskQuestion(window);
    // Only a question opened at the pointer sets the place. Those that follow closely reuse it, so
    // a series stays where its first question ended up.
    if (!nearLast)
        lastmesserlt = {window.left, window.top};

    // Button 2 gives 1, button 0 gives 2, and button 1 gives 0, as does a window that closed with
    // no choice made.
    const std::int64_t answer = window.savem == 2 ? 1 : window.savem == 0 ? 2 : 0;
    // The box's state counts only with remember 1, and whichever answer was chosen is stored, a
    // "No" as well.
    if (remember == 1 && window.checked)
        messaskerchecked = answer;
    return answer;
}

std::int64_t MessAsk(const QString& key)
{
    const QString text = messText(RepeatTexts, key);
    // With no text there is nothing to ask, so the caller goes ahead as after a "Yes".
    if (text.isEmpty())
        return 1;
    return messAsker(text, QString(), QString(), QString(), 0);
}

std::int64_t messAskerL(const QString& message, const QString& middle, const QString& right, const QString& left)
{
    // A setting that was never stored reads as 0, so confirmations are off until it is turned on.
    if (Prefs->Int(QStringLiteral("areyousures"), 0) == 0)
        return 1;
    return messAsker(message, middle, right, left, 0);
}

QString messAskers(const QString& message, const QString& left, const QString& middle, const QString& right,
                   const QString&, const QString&, const QString&, int escapeIndex, int returnIndex, std::int64_t,
                   std::int64_t)
{
    QuestionWindow window;
    window.message = message;
    window.captions = {left, middle, right};
    window.escn = escapeIndex;
    window.returnn = returnIndex;
    Windows().AskQuestion(window);
    // savem starts at -1 and the caller's Escape or Return index may lie outside the three
    // captions; either case gives an empty text instead of an index out of range.
    if (window.savem < 0 || window.savem > 2)
        return {};
    return window.captions[std::size_t(window.savem)];
}

} // namespace Globals
