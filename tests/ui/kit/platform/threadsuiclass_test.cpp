// The interface task queue: posts from other threads performed by one drain
// in the order the posts completed, the table of kinds on the windows and the
// view they address, and actions for windows closed since they were posted.
#include "base/dialogs/scriptedwindows.h"
#include "platform/clock.h"
#include "model/bridge/recdonewin.h"
#include "tests/platform/qstring_printer.h"
#include "app/system/threadsuiclass.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/copier/filecopierwin.h"
#include "ui/sampler/samplersourceview.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

// The message windows, recording the texts of the timed messages; the first
// one waits for the test's go before it returns.
class RecordingWindows : public ScriptedWindows {
public:
    void OpenMessage(const Ref<MessageWindow>& window) override
    {
        texts.push_back(window->text);
        seconds.push_back(window->autohidesecs);
        if (texts.size() == 1 && whileFirst)
            whileFirst();
        if (whileEach)
            whileEach();
    }
    std::vector<QString> texts;
    std::vector<double> seconds;
    std::function<void()> whileFirst;
    std::function<void()> whileEach;
};

struct InstalledWindows {
    InstalledWindows() { previous = SetWindows(&windows); }
    ~InstalledWindows() { SetWindows(previous); }
    RecordingWindows windows;
    DialogWindows* previous = nullptr;
};

class CountingBar : public dtProgressBarsc {
public:
    void Draw(const Ref<GrophicsCustom>&, bool, bool) override { ++draws; }
    int draws = 0;
};

class CountingReview : public RecDoneWin {
public:
    void processfailed() override { ++failures; }
    int failures = 0;
};

class CountingView : public SamplerSourceView {
public:
    bool LoadSample(const QString& source, const QString& name) override
    {
        calls.append(QStringLiteral("load ") + source + QLatin1Char('|') + name);
        return true;
    }
    void Eject() override { calls.append(QStringLiteral("eject")); }
    QStringList calls;
};

// The text of a timed message, posted as kind 12.
void postText(threadsuiclass& queue, const QString& text, std::int64_t seconds = 0)
{
    queue.add(12, false, seconds, text, nullptr, {});
}

} // namespace

TEST(InterfaceTaskQueue, PostsFromTwoThreadsInOneDrain)
{
    InstalledWindows installed;
    threadsuiclass queue;
    constexpr int perThread = 1000;

    // The order in which the posts completed: each post and its note are one
    // step under the test's own lock.
    std::mutex order;
    std::vector<QString> posted;
    auto poster = [&](char name) {
        for (int i = 0; i < perThread; ++i) {
            const QString text = QString(QLatin1Char(name)) + QString::number(i);
            std::lock_guard guard(order);
            postText(queue, text);
            if (i % 100 == 0)
                queue.add(i % 200 == 0 ? 0 : 16, true, 1, QStringLiteral("dropped"), nullptr, {});
            posted.push_back(text);
        }
    };
    postText(queue, QStringLiteral("first"));
    std::thread a, b;
    // The drain's first action starts the posters and waits for them, so all
    // of their posts arrive while the drain runs.
    installed.windows.whileFirst = [&] {
        a = std::thread(poster, 'a');
        b = std::thread(poster, 'b');
        a.join();
        b.join();
    };
    queue.timed();

    ASSERT_EQ(installed.windows.texts.size(), std::size_t(2 * perThread + 1));
    EXPECT_EQ(installed.windows.texts.front(), QStringLiteral("first"));
    const std::vector<QString> performed(installed.windows.texts.begin() + 1, installed.windows.texts.end());
    EXPECT_EQ(performed, posted);
    queue.timed();
    EXPECT_EQ(installed.windows.texts.size(), std::size_t(2 * perThread + 1)) << "nothing is performed twice";
}

// A worker that posts at least as fast as the drain performs (here each
// action posts the next one) does not keep the drain, and the event loop
// behind it, to the worker's end: a drain returns after its time, and the
// later drains perform the rest, in order, none lost or repeated.
TEST(InterfaceTaskQueue, ADrainReturnsWhileAWorkerKeepsPosting)
{
    InstalledWindows installed;
    threadsuiclass queue;
    constexpr int chain = 3000;
    int posts = 0;
    installed.windows.whileEach = [&] {
        if (posts == chain)
            return;
        postText(queue, QString::number(++posts));
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    };
    postText(queue, QStringLiteral("0"));
    const auto started = std::chrono::steady_clock::now();
    queue.timed();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(installed.windows.texts.size(), std::size_t(chain + 1));
    EXPECT_FALSE(queue.idle());
    EXPECT_LT(took, std::chrono::milliseconds(threadsuiclass::DrainLimitMs * 4));

    int drains = 1;
    while (!queue.idle() && drains < 1000) {
        queue.timed();
        ++drains;
    }
    EXPECT_GT(drains, 1);
    ASSERT_EQ(installed.windows.texts.size(), std::size_t(chain + 1));
    for (int i = 0; i <= chain; ++i)
        EXPECT_EQ(installed.windows.texts[std::size_t(i)], QString::number(i)) << i;
}

TEST(InterfaceTaskQueue, TheKindsOnTheirWindows)
{
    InstalledWindows installed;
    platform::ManualClock clock(1e9);
    const platform::ScopedClockSource ticks(clock);
    threadsuiclass queue;

    // The folder-add window: made by the first kind that addresses it.
    EXPECT_FALSE(faddwin::openWindow());
    queue.add(6, false, 250, {}, nullptr, {});
    queue.add(4, false, 0, {}, nullptr, {}); // found one, shown (first throttled display)
    queue.add(4, false, 0, {}, nullptr, {}); // found two, held back
    queue.timed();
    const Ref<faddwin> window = faddwin::openWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->visible);
    EXPECT_EQ(window->ProgressBar1->maximum, 250.0);
    EXPECT_EQ(window->findingcountval, 2);
    EXPECT_EQ(window->findingcount->TextValue, QStringLiteral("1"));
    queue.add(3, false, 0, {}, nullptr, {});
    queue.add(4, true, 0, {}, nullptr, {});
    queue.add(5, false, 0, {}, nullptr, {});
    queue.timed();
    EXPECT_EQ(window->findingcount->TextValue, QStringLiteral("2"));
    EXPECT_EQ(window->actionfield1->TextValue, QStringLiteral("Found..."));
    EXPECT_EQ(window->processingcountval, 1);
    EXPECT_EQ(window->processingcount->TextValue, QString()) << "within 60 ticks of the last display";
    clock.advanceTicks(61);
    queue.add(5, false, 0, {}, nullptr, {});
    queue.timed();
    EXPECT_EQ(window->processingcount->TextValue, QStringLiteral("2"));
    EXPECT_EQ(window->ProgressBar1->value, 2.0);

    queue.add(2, false, 0, {}, nullptr, {});
    queue.timed();
    EXPECT_FALSE(window->visible);
    EXPECT_FALSE(faddwin::openWindow());
    // Closing when none is open makes one and closes it again.
    queue.add(2, false, 0, {}, nullptr, {});
    queue.timed();
    EXPECT_FALSE(faddwin::openWindow());
    // A late kind opens a new window, from zero.
    queue.add(1, false, 0, {}, nullptr, {});
    queue.timed();
    ASSERT_TRUE(faddwin::openWindow());
    EXPECT_NE(faddwin::openWindow(), window);
    EXPECT_EQ(faddwin::openWindow()->findingcountval, 0);
    faddwin::openWindow()->Closer();

    // The review window's progress, looked up at each action.
    auto review = New<CountingReview>();
    review->Construct();
    queue.add(9, false, 1000, {}, review, {}); // no progress bar yet: nothing
    queue.timed();
    auto bar = New<CountingBar>();
    review->progressControl = bar;
    queue.add(9, false, 1000, {}, review, {});
    queue.add(10, false, 400, {}, review, {});
    queue.add(11, false, 0, {}, review, {});
    queue.add(8, false, 0, {}, review, {});
    queue.add(12, false, 7, QStringLiteral("Processing failed"), nullptr, {});
    queue.timed();
    EXPECT_EQ(bar->maximum, 1000.0);
    EXPECT_EQ(bar->value, 400.0);
    EXPECT_EQ(bar->draws, 1);
    EXPECT_EQ(review->failures, 1);
    ASSERT_EQ(installed.windows.texts.size(), 1u);
    EXPECT_EQ(installed.windows.seconds.back(), 7.0);

    // Closed since the post: dropped, and the next action still runs.
    queue.add(10, false, 900, {}, review, {});
    queue.add(8, false, 0, {}, review, {});
    review->Close();
    queue.add(12, false, 0, QStringLiteral("after"), nullptr, {});
    queue.timed();
    EXPECT_EQ(bar->value, 400.0);
    EXPECT_EQ(review->failures, 1);
    ASSERT_EQ(installed.windows.texts.size(), 2u);
    EXPECT_EQ(installed.windows.texts.back(), QStringLiteral("after"));
    EXPECT_EQ(installed.windows.seconds.back(), 0.0);

    // The file copier window; a window of another class does nothing.
    auto copier = New<filecopierwin>();
    auto copierBar = New<CountingBar>();
    copier->progressBar = copierBar;
    queue.add(13, false, 0, {}, copier, {});
    queue.add(11, false, 0, {}, copier, {});
    queue.add(8, false, 0, {}, copier, {});
    queue.add(14, false, 0, {}, copier, {});
    queue.add(13, false, 0, {}, copier, {});
    queue.timed();
    EXPECT_EQ(copierBar->draws, 1);
    EXPECT_TRUE(copier->closed);
    EXPECT_FALSE(copier->progress());

    // The sampler source view: load, then eject; a closed view nothing.
    auto view = New<CountingView>();
    queue.add(15, false, 0, QStringLiteral("clip.zirw"), nullptr, platform::Variant(Ref<platform::Object>(view)));
    queue.add(15, false, 0, QStringLiteral("other.zirw"), nullptr, platform::Variant(QStringLiteral("not a view")));
    queue.timed();
    EXPECT_EQ(view->calls, (QStringList{"load |clip.zirw", "eject"}));
    queue.add(15, false, 0, QStringLiteral("late.zirw"), nullptr, platform::Variant(Ref<platform::Object>(view)));
    view->closed = true;
    queue.timed();
    EXPECT_EQ(view->calls.size(), 2);
}
