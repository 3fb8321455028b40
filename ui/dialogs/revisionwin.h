// The viewer of the revision notes ("What's New?"): the bundle's revision
// text in a text window, until the drawn viewer comes with the set-up
// windows. Constructions and shows are counted.
#pragma once

#include "base/dialogs/dialogwindows.h"
#include "base/files/folders.h"
#include "platform/folderitem.h"

#include <QFile>
#include <QString>

#include <cstdint>

class revisionwin {
public:
    // Reads the revision notes; none when the bundle has no such file.
    static void Construct()
    {
        ++constructions;
        notes.clear();
        const platform::Ref<platform::FolderItem> file = Globals::inResourcesFolderitem(QStringLiteral("revision"));
        QFile in(file ? file->NativePath() : QString());
        if (file && in.open(QIODevice::ReadOnly))
            notes = QString::fromUtf8(in.readAll());
    }
    static void Show()
    {
        ++shows;
        platform::New<textareawin>()->Construct(notes, QStringLiteral("What's New?"));
    }

    inline static QString notes;
    inline static std::int64_t constructions = 0;
    inline static std::int64_t shows = 0;
};
