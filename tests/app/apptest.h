// Helpers of the application's tests: scratch folders below the test's
// temporary HOME, files, and a bundle of the test's own whose resources a
// test fills in.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "platform/softlib.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// An empty folder of that name, made anew.
inline platform::Ref<platform::FolderItem> scratchFolder(const QString& name)
{
    const QString path = QDir::homePath() + QLatin1Char('/') + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return platform::New<platform::FolderItem>(path);
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A bundle below HOME: <root>/Zembrio/bin as the executable's folder and
// <root>/Zembrio/Resources beside it, for as long as the object lives.
class TestBundle {
public:
    TestBundle()
    {
        const platform::Ref<platform::FolderItem> root = scratchFolder(QStringLiteral("apps"));
        rootPath = root->NativePath();
        QDir().mkpath(bin());
        QDir().mkpath(resources());
        platform::SetExecutableDirectory(bin().toStdString());
    }
    ~TestBundle() { platform::SetExecutableDirectory({}); }
    TestBundle(const TestBundle&) = delete;
    TestBundle& operator=(const TestBundle&) = delete;

    QString bin() const { return rootPath + QStringLiteral("/Zembrio/bin"); }
    QString resources() const { return rootPath + QStringLiteral("/Zembrio/Resources"); }
    // The folder that holds the bundle.
    QString root() const { return rootPath; }

private:
    QString rootPath;
};
