// The file-system steps of writing a group, behind a seam so that tests can make any of them fail.
#pragma once

#include <QByteArray>
#include <QString>

namespace importing {

// Each step returns the reason it failed, or nothing when it succeeded.
class FolderWriting
{
public:
    virtual ~FolderWriting() = default;
    virtual QString makeFolder(const QByteArray &path) = 0;
    // `pathTemplate` ends in "XXXXXX", which becomes the name actually made.
    virtual QString makeTemporaryFolder(QByteArray &pathTemplate) = 0;
    // A new file: an existing one is never overwritten.
    virtual QString writeNewFile(const QByteArray &path, const QByteArray &bytes) = 0;
    // Everything written below the folder reaches the disk.
    virtual QString flush(const QByteArray &folder) = 0;
    // A rename that fails, rather than replace, where `to` already exists.
    virtual QString moveToFreeName(const QByteArray &from, const QByteArray &to) = 0;
    // The two names trade what they hold, in one step.
    virtual QString exchange(const QByteArray &a, const QByteArray &b) = 0;
    virtual void removeTree(const QByteArray &path) = 0;
};

// The real file system.
class SystemFolderWriting : public FolderWriting
{
public:
    QString makeFolder(const QByteArray &path) override;
    QString makeTemporaryFolder(QByteArray &pathTemplate) override;
    QString writeNewFile(const QByteArray &path, const QByteArray &bytes) override;
    QString flush(const QByteArray &folder) override;
    QString moveToFreeName(const QByteArray &from, const QByteArray &to) override;
    QString exchange(const QByteArray &a, const QByteArray &b) override;
    void removeTree(const QByteArray &path) override;

    // Where the file system refuses the one-step renames: the same ends in plain renames,
    // with a moment in which another program could see the old group aside or no group.
    static QString moveInPlainRename(const QByteArray &from, const QByteArray &to);
    static QString exchangeInPlainRenames(const QByteArray &a, const QByteArray &b);
};

} // namespace importing
