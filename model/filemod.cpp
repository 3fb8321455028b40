/*
 * Loads the extension lists from a resource text and asks the engine for a file's length. While
 * reading, one pointer remembers the current section: a line starting with "-" moves it, and other
 * lines are added to the list it points to.
 */
#include "model/filemod.h"

#include "app/folders.h"
#include "app/foitem.h"
#include "vorta.h"
#include "platform/softlib.h"
#include "platform/text.h"
#include "ui/kit/textinputstreamfo.h"

namespace filemod {

QStringList fileExtensionsmac;
QStringList fileExtensionsImage;
QStringList fileExtensionsMov;
QStringList fileExtensionsSndfilemac;
QStringList fileExtensionsQTmac;

void readFilePrefs()
{
    // Cleared before the resource is looked for, so a missing or unopened one leaves these lists
    // empty.
    fileExtensionsmac.clear();
    fileExtensionsImage.clear();
    fileExtensionsMov.clear();
    const platform::Ref<foitem> resource = Globals::inResources(QStringLiteral("fileExtensions.txt"));
    if (!resource || !resource->exists)
        return;
    const platform::Ref<textinputstreamfo> lines = resource->openastextfilefo();
    if (!lines)
        return;
    QStringList* section = nullptr;
    // Takes the lines under other headings, which would otherwise run on into the list before
    // them.
    QStringList elsewhere;
    while (!lines->Eof()) {
        const QString line = lines->readline();
        if (line.startsWith(QLatin1Char('-'))) {
            if (platform::TextEquals(line, QStringLiteral("-MACOS")))
                section = &fileExtensionsmac;
            else if (platform::TextEquals(line, QStringLiteral("-IMAGE")))
                section = &fileExtensionsImage;
            else if (platform::TextEquals(line, QStringLiteral("-MOVIE")))
                section = &fileExtensionsMov;
            else
                section = &elsewhere;
        } else if (section) {
            section->append(line);
        }
    }
    lines->Close();
}

double getduration(const platform::Ref<platform::FolderItem>& file, int& rate)
{
    // Without a file, rate keeps the value the caller gave it.
    if (!file)
        return 0;
    return VORTA(conv_createduration)(file->URLPath().toUtf8().constData(), 0, &rate);
}

} // namespace filemod
