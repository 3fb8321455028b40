// The notice of audio files that failed to open: each report adds an entry
// (a reason and the file's displayed path) and the window shows one entry
// at a time, numbered, with "Prev" and "Next" to page and "OK" to close.
// Return, Escape, Enter or a press beside the controls close it too. One
// shared window, created by the first report; closing it drops its entries,
// so the next report starts a new list. The song list's "File Location..."
// shows a path through it under the caption "File Location".
#pragma once

#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

class DWindowBar;
class labelsc;
class labelscMultiLine;
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts
class windowm;

class openfailedwin : public platform::Object {
public:
    static constexpr int windowWidth = 487;
    static constexpr int windowHeight = 278;

    openfailedwin();
    ~openfailedwin() override;

    // The shared window, created (centred on the main screen) on first use.
    static platform::Ref<openfailedwin> instance();
    static bool exists();
    // Lets prefmo's reports reach the shared window.
    static void Install();

    // Records one report and shows the newest entry near the pointer; the
    // path already standing alone in the list is not added again.
    void Add(bool notFound, const QString& path, std::int64_t code, std::int64_t mode);
    // Shows the entry at the index, clamped to the list.
    void load(std::int64_t index);
    // Builds the canvas the first time; later only redraws it.
    void Construct();
    // Tears the canvas down and closes the window with its entries.
    void Closewin();
    // 1 Prev, 2 Next, any other OK.
    void bb_UpActionValid(int index);

    QStringList err;
    QStringList paths;
    std::int64_t ind = 0;
    std::int64_t mode = 0;
    bool constructed = false;

    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<labelscMultiLine> pathtext;
    platform::Ref<DWindowBar> Bar;
    std::array<platform::Ref<dialogparts::Button>, 3> bb; // OK, Prev, Next
    platform::Ref<labelsc> errorcaption;
    platform::Ref<labelsc> errortext;

    windowm* window() const;

private:
    void layout();
    void Main_adders();
    void Main_keydown(const QString& key);

    std::unique_ptr<dialogparts::Frame> win;
};
