// Wrappers of system services: URL objects for file URLs, the 80-bit
// extended-precision form of a number, PNG coding of pictures, the user's
// Documents folder and the user's name.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QString>

class Pocture;

// A URL and the file it names.
class CFURLMBSv : public platform::Object {
public:
    // The text as a URL; `file` becomes the item when the text is a "file:"
    // URL (also "file://localhost/") of an object that exists, else nothing.
    void setAbsoluteURL(const QString& text);
    // The POSIX path of `file`; the empty text when it is nothing.
    QString posixFileSystemPath() const;

    platform::Ref<platform::FolderItem> file;
};

namespace mbsrep {

// A new URL object for the text; the item argument plays no part.
platform::Ref<CFURLMBSv> NewCFURLMBSStrv(const QString& text, const platform::Ref<platform::FolderItem>& unused);

// The 10 bytes of the number as an IEEE 754 80-bit extended-precision value,
// most significant byte first (sign and 15-bit exponent biased by 16383,
// then the 64-bit mantissa with its explicit leading one): 44100 is
// 40 0E AC 44 00 00 00 00 00 00.
QByteArray DoubleToExtendedStrMBSv(double value);

// The picture of image bytes, PNG or any other format the platform decodes;
// nothing when they are no picture. The second argument plays no part.
platform::Ref<Pocture> PNGStringToPictureMBSv(const QByteArray& data, int unused);
// The same for JPEG bytes: any format the platform decodes.
platform::Ref<Pocture> JPEGStringToPictureMBSv(const QByteArray& data, bool unused);
// The picture as PNG bytes; MissingObjectException for nothing.
QByteArray PictureToPNGStringMBSv(const platform::Ref<Pocture>& picture, int unused);

// The user's Documents folder, whatever the domain; nothing when the system
// names none.
platform::Ref<platform::FolderItem> documentsfolderMBSv(int domain);

} // namespace mbsrep

namespace SystemInformationMBSv {
// The user's name: "user".
QString username();
} // namespace SystemInformationMBSv
