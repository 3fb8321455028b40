// The recording review window as the engine bridge sees it: it takes over a
// finished recording's engine reader and keeps the properties the openers
// hand it. The openers make it through Make, which gives the drawn window
// (ui/recording/recdonewindow.h) once the interface has installed its maker;
// without one (the lower layers' tests) it is this plain form, which only
// holds the reader. Closing gives the reader back to the engine bridge,
// which frees it.
#pragma once

#include "model/bridge/amo.h"
#include "model/bridge/recsavedialogparams.h"
#include "platform/folderitem.h"
#include "platform/ref.h"
#include "model/bridge/recsettings.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class dtProgressBarsc;
class sc;

namespace platform {
class Window;
}

class RecDoneWin : public platform::Object {
public:
    ~RecDoneWin() override
    {
        if (handle != nullptr)
            amo::RecDelete(handle);
    }

    // The window the openers make: the installed maker's, else this form.
    static platform::Ref<RecDoneWin> Make() { return maker() ? maker()() : platform::New<RecDoneWin>(); }
    static std::function<platform::Ref<RecDoneWin>()>& maker()
    {
        static std::function<platform::Ref<RecDoneWin>()> made;
        return made;
    }

    // Builds the window, which stays open (held by the list of open review
    // windows) until it closes.
    virtual void Construct()
    {
        constructed = true;
        const platform::Ref<RecDoneWin> self = platform::Self(this);
        if (!openWindows().contains(self))
            openWindows().append(self);
    }
    // Takes over the reader of a finished recording.
    virtual void Load(convs* reader) { handle = reader; }
    virtual void Show() { shown = true; }
    // Saves without asking.
    virtual void Noquestions() { noQuestions = true; }
    // Closes the window: the reader goes back to the engine bridge, and the
    // next review window may open.
    virtual void Close()
    {
        const platform::Ref<RecDoneWin> self = platform::Self(this);
        convs* reader = handle;
        handle = nullptr;
        if (reader != nullptr)
            amo::RecDelete(reader);
        if (amo::recdonewin1 == self)
            amo::recdonewin1 = nullptr;
        amo::IsRecordingEditor = false;
        openWindows().removeAll(self);
    }

    // Whether the window is open: built and not closed since.
    bool isOpen() const
    {
        for (const platform::Ref<RecDoneWin>& window : openWindows()) {
            if (window.get() == this)
                return true;
        }
        return false;
    }
    // The progress bar of the processing under way, or nothing.
    virtual platform::Ref<dtProgressBarsc> OpenProgress() const { return progressControl; }
    // After a failed processing run: stops the play timer and restores the
    // window's and the editor's state, which come with the drawn window.
    virtual void processfailed() {}

    // The review windows open now.
    static QList<platform::Ref<RecDoneWin>>& openWindows()
    {
        static QList<platform::Ref<RecDoneWin>> windows;
        return windows;
    }

    platform::Ref<dtProgressBarsc> progressControl;
    // The drawn window, once the review window has one.
    QPointer<platform::Window> window;
    // The reader the window holds, null once closed.
    convs* handle = nullptr;
    bool constructed = false;
    bool shown = false;
    bool noQuestions = false;

    std::int64_t stopOpt = 0;
    platform::Ref<recSettings> settings;
    bool QuitOnClose = false;
    platform::Ref<platform::FolderItem> DirectSaveFolder;
    QString DirectSaveName;
    QString AftermodeStr;
    std::int64_t afterModeN = 0;
    platform::Ref<sc> returnto;
    QString returnto_id;
    std::int64_t hidden1 = 0;
    std::int64_t uncompFormat = 0;
    // The composition a render belongs to, and the parameters of an
    // uncompressed save.
    platform::Ref<compLayer> clp;
    platform::Ref<recsavedialogparams> params;
    // The check box "don't ask", and the entries chosen in the format and
    // bit-rate lists ("AAC", "AAC & AIFF", "AIFF", "WAVE", "WAVE Float").
    bool dontask = false;
    std::int64_t FormatPopup = 0;
    std::int64_t BitRatePopup = 0;
};
