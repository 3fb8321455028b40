// The set-ups of the learn window's pop-up: the files of both controller
// folders (built-in first, each in the folder's order), opening one into
// the MIDI action dictionary and writing the current one back.
#include "ui/dialogs/midi/midiwin.h"

#include "base/files/folders.h"
#include "base/globals/globalobjects.h"
#include "input/midi/midisetupwriter.h"
#include "platform/dictionary.h"
#include "platform/text.h"
#include "ui/dialogs/midi/midiwincommands.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/host/pgui.h"

using platform::FolderItem;
using platform::Ref;

namespace {

// The part of a set-up file's name before its first ".".
QString setupDisplayName(const QString& fileName) { return fileName.section(QLatin1Char('.'), 0, 0); }

bool isSetupFile(const QString& fileName) { return platform::TextEquals(fileName.right(3), QStringLiteral("zhc")); }

} // namespace

Ref<FolderItem> MidiWin::selectedSetupFile() const
{
    const std::int64_t row = SetupPopup->listn();
    return row >= 0 && row < SetupFile.size() ? SetupFile[row] : nullptr;
}

void MidiWin::LoadProgrammerPopup(const QString& path, std::int64_t value)
{
    QString keep;
    if (const Ref<FolderItem> current = selectedSetupFile())
        keep = current->NativePath();
    if (!path.isEmpty())
        keep = path;
    SetupPopup->DeleteAllRows(false);
    SetupFile.clear();
    std::int64_t selection = -1;
    for (const Ref<FolderItem>& folder : {Globals::GetControllerFolderItem(QString()),
                                          Globals::GetControllerFolderItemUser(QString())}) {
        if (!folder || !folder->Exists())
            continue;
        for (int i = 1; i <= folder->Count(); ++i) {
            const Ref<FolderItem> entry = folder->Item(i);
            if (!entry || !isSetupFile(entry->Name()))
                continue;
            SetupPopup->AddRow(setupDisplayName(entry->Name()), false);
            SetupFile.append(entry);
            if (!keep.isEmpty() && platform::TextEquals(entry->NativePath(), keep))
                selection = SetupFile.size() - 1;
        }
    }
    if (selection == -1 && !SetupFile.isEmpty())
        selection = 0;
    ignname = value;
    if (value == 0)
        SetupPopup->listn(selection);
}

void MidiWin::Open(std::int64_t index)
{
    if (index == -1)
        index = SetupPopup->listn();
    ignname = 1;
    if (index >= 0 && index < SetupFile.size()) {
        Globals::MIDIDict->Clear();
        platform::New<MidiSetupWriter>()->Read(SetupFile[index]);
        SetupNameField->Text(setupDisplayName(SetupFile[index]->Name()));
        for (const Ref<sc>& control :
             std::initializer_list<Ref<sc>>{SetupNameField, ClearAllButton, ClearSelectedButton, SetLedButton, ListView})
            control->s_disabled(false);
        LoadList();
    } else {
        SetupNameField->Text(QString());
        for (const Ref<sc>& control :
             std::initializer_list<Ref<sc>>{SetupNameField, ListView, ClearAllButton, ClearSelectedButton, SetLedButton})
            control->s_disabled(true);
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
    midiWinWrite(*this);
    LoadProgrammerPopup(QString(), value);
    enablemain();
}
