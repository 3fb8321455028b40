// The song list's status line and its alphabet bar.
#include "ui/lists/songlistsc.h"

void songListsc::UpdateStatusBar() { UpdateStatusbarEv(statusbartext); }

void songListsc::UpdateStatusBar(const QString& text, double duration, std::int64_t size)
{
    StatusBarDuration = duration;
    statusbarfilesize = size;
    statusbartext = text;
    UpdateStatusbarEv(statusbartext);
}

void songListsc::ReupdateStatusBar() {}

void songListsc::SetAlphabetScrollposition(std::int64_t) {}

QString songListsc::SetAlphabetScrollPositionIndexToString(std::int64_t index) const
{
    if (index < 1 || index > 26)
        return {};
    return QString(QChar(char16_t(u'A' + (index - 1))));
}
