// The "Edit Info" window: the tags of one library entry (single mode, with
// Previous and Next to walk the library list) or of several entries at once
// (multi mode: a check box beside each shared tag picks the tags written
// into every entry). It changes the song records in memory only; it never
// opens, reads or writes an audio file. Done and Return save and close,
// Cancel and Escape close without saving; every close tells the main window
// ("tageditwin close"), which redraws its song lists. One window at a time,
// made anew for each opening (maw::EditTags places and shows it).
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class DWindowBar;
class JustACheckBoxsc;
class editfieldsc;
class labelsc;
class plit;
class windowm;
namespace dialogparts {
class Button;
class Frame;
} // namespace dialogparts
namespace platform {
class Timer;
}
namespace tageditor {
class Canvas;
}

class TagEditWin : public platform::Object {
public:
    static constexpr int windowWidth = 699;
    static constexpr int windowHeight = 468;

    // The window settings and every control with its settings and events;
    // the window stays hidden.
    TagEditWin();
    ~TagEditWin() override;

    // The open editor, or nothing.
    static platform::Ref<TagEditWin> current();
    // A fresh editor; one still open is closed first without saving.
    static platform::Ref<TagEditWin> create();

    // ---- Loading and saving -------------------------------------------
    // Builds the canvas and its controls for one entry (false) or several
    // (true). Once, first.
    void Construct(bool multi);
    // Fills the fields from the entry and enters single mode.
    void OpenSingle(const platform::Ref<plit>& entry);
    // Fills the shared tags' fields from the entries and enters multi mode.
    void OpenMulti(const QList<platform::Ref<plit>>& entries);
    // The 13 fields enabled in single mode (false), disabled in multi mode.
    void SetMultiBoxesVisible(bool multiMode);
    // Writes the fields into the entry, or the ticked ones into every entry;
    // nothing unless a field changed since the window was loaded.
    void Save();
    // Nothing: closing without Save discards the edits.
    void Cancel();
    // Releases the canvas, posts "tageditwin close" and closes the window.
    void DestructAndClose();
    // The Edit menu's Select All, Paste and Copy reach the focused field
    // through the window base's menu bar event; nothing more to bind.
    void AddMenuHandlers(windowm& target);
    // Shows the window and brings it to the front.
    void Show();

    // ---- Handlers -------------------------------------------------------
    bool Main_adders();
    void Main_returnPressed();
    void Main_escPressed();
    void donebutton_UpActionValid();
    void cancelbutton_UpActionValid();
    void PrevButton_UpActionValid();
    void NextButton_UpActionValid();
    // The text-changed handler every one of the 13 fields shares.
    void Field_TextChanged1();
    // The value-changed handler of the multi box at that index (the order
    // of multiBoxes()): the box's field is enabled while it is ticked.
    void Multibox_ValueChanged(std::size_t box, bool value);
    // The caret blink step of every edit field on the canvas.
    void Timer1_Action();

    // ---- State ----------------------------------------------------------
    bool multi = false;
    bool Loading = false;
    bool Changed = false;
    platform::Ref<plit> Item;
    QList<platform::Ref<plit>> items;

    // ---- Controls -------------------------------------------------------
    platform::Ref<tageditor::Canvas> Main;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> FileNameText;
    platform::Ref<editfieldsc> TitleField;
    platform::Ref<editfieldsc> BPMField;
    platform::Ref<editfieldsc> ArtistField;
    platform::Ref<editfieldsc> AlbumField;
    platform::Ref<editfieldsc> GenreField;
    platform::Ref<editfieldsc> CommentField;
    platform::Ref<editfieldsc> YearField;
    platform::Ref<editfieldsc> ComposerField;
    platform::Ref<editfieldsc> TrackNumberField;
    platform::Ref<editfieldsc> TrackCountField;
    platform::Ref<editfieldsc> GroupingField;
    platform::Ref<editfieldsc> DiscNumberField;
    platform::Ref<editfieldsc> DiscCountField;
    platform::Ref<JustACheckBoxsc> ArtistMultibox;
    platform::Ref<JustACheckBoxsc> AlbumMultibox;
    platform::Ref<JustACheckBoxsc> YearMultibox;
    platform::Ref<JustACheckBoxsc> GenreMultibox;
    platform::Ref<JustACheckBoxsc> CommentMultibox;
    platform::Ref<JustACheckBoxsc> ComposerMultibox;
    platform::Ref<JustACheckBoxsc> GroupingMultibox;
    platform::Ref<dialogparts::Button> donebutton;
    platform::Ref<dialogparts::Button> cancelbutton;
    platform::Ref<dialogparts::Button> PrevButton;
    platform::Ref<dialogparts::Button> NextButton;
    platform::Ref<platform::Timer> Timer1;

    // The 13 fields in the order they are added to the canvas.
    std::array<platform::Ref<editfieldsc>, 13> fields() const;
    // The 7 multi boxes, each with the field it picks, in the order added.
    struct MultiPair {
        platform::Ref<JustACheckBoxsc> box;
        platform::Ref<editfieldsc> field;
    };
    std::array<MultiPair, 7> multiBoxes() const;

    windowm* window() const;
    bool closed() const { return !win; }

private:
    void Layout();
    void CreateControls();
    // The window colour with each field's caption above it, as the canvas's
    // background.
    void DrawBackground();
    void tearDown();

    std::unique_ptr<dialogparts::Frame> win;
    bool constructed = false;
};
