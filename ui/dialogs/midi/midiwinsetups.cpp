// The set-ups of the learn window's pop-up: the files of both controller
// folders (built-in first, each in the folder's order), opening one into
// the MIDI action dictionary and writing the current one back.
#include "ui/dialogs/midi/midiwin.h"

#include "base/files/folders.h"
#include "base/globals/globalobjects.h"
#include "input/midi/midisetupwriter.h"
#include "platform/dictionary.h"
#include "platform/text.h"
#include "ui/dialogs/midi/midisetupfiles.h"
#include "ui/dialogs/midi/midiwincommands.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/host/pgui.h"

using platform::FolderItem;
using platform::Ref;

// Gives null when no row is selected or the row has no file, so callers must check.
Ref<FolderItem> MidiWin::selectedSetupFile() const
{
    const std::int64_t row = SetupPopup->listn();
    return row >= 0 && row < SetupFile.size() ? SetupFile[row] : nullptr;
}

// Refills the pop-up and keeps the current set-up selected by its path, because row numbers may
// shift when files are added or removed.
void MidiWin::LoadProgrammerPopup(const QString& path, std::int64_t value)
{
    QString keep;
    // Must be read before the rows are deleted, as it depends on the pop-up's selection. A given
    // path takes precedence.
    if (const Ref<FolderItem> current = selectedSetupFile())
        keep = current->NativePath();
    if (!path.isEmpty())
        keep = path;
    SetupPopup->DeleteAllRows(false);
    const midisetupfiles::SetupList setups = midisetupfiles::listSetups(keep);
    for (const QString& name : setups.names)
        SetupPopup->AddRow(name, false);
    // Must stay parallel to the pop-up's rows: selectedSetupFile and Open use the row number as
    // index here.
    SetupFile = setups.files;
    const std::int64_t selection = setups.selected;
    ignname = value;
    // A value other than 0 refills the pop-up without selecting a row.
    if (value == 0)
        SetupPopup->listn(selection);
}

void MidiWin::Open(std::int64_t index)
{
    // -1 stands for the pop-up's current row, which may itself be -1 and then leads to the
    // disabled state below.
    if (index == -1)
        index = SetupPopup->listn();
    // Marks the name field's text as set by code; SetupRenameDelay::textChanged doesn't arm its
    // timer when given 1.
    ignname = 1;
    if (index >= 0 && index < SetupFile.size()) {
        // Emptied first, so that bindings of the previous set-up don't remain among the new ones.
        Globals::MIDIDict->Clear();
        platform::New<MidiSetupWriter>()->Read(SetupFile[index]);
        SetupNameField->Text(midisetupfiles::displayName(SetupFile[index]->Name()));
        for (const Ref<sc>& control :
             std::initializer_list<Ref<sc>>{SetupNameField, ClearAllButton, ClearSelectedButton, SetLedButton, ListView})
            control->s_disabled(false);
        LoadList();
    } else {
        SetupNameField->Text(QString());
        for (const Ref<sc>& control :
             std::initializer_list<Ref<sc>>{SetupNameField, ListView, ClearAllButton, ClearSelectedButton, SetLedButton})
            control->s_disabled(true);
        // Keeps List_Change from clearing the burst pop-up while the rows go away.
        BlockSetting = true;
        List->listn(false, -1);
        List->DeleteAllRows(false);
        BlockSetting = false;
    }
    ignname = 0;
    if (Main)
        Main->DrawAll(nullptr, false, 0);
}

void MidiWin::CloseCurrent(std::int64_t value)
{
    if (!selectedSetupFile())
        return;
    // Saved while the set-up is still selected; the refill below may leave the pop-up without a
    // selection.
    midiWinWrite(*this);
    LoadProgrammerPopup(QString(), value);
    enablemain();
}
