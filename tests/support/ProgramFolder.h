// A throw-away program folder laid out like the real one, filled by each test.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace testing {

class ProgramFolder
{
public:
    ProgramFolder();
    // Removes the folder by the bytes of its entries' names, which may be no valid text.
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    QByteArray path() const;
    // Writes raw bytes at a relative path written with slashes, making folders on the way.
    void writeBytes(const QString &relativePath, const QByteArray &bytes) const;
    // Writes lines in Windows-1252, each ended by CR LF.
    void writeLines(const QString &relativePath, const QStringList &lines) const;
    void makeFolder(const QString &relativePath) const;

    // The usual configuration: tiempo.txt, preguntas.txt and one group "Grupo" of
    // `questions` files q01.txt... whose answers are A01, A02...
    void writeStandardData(int questions = 5, const QStringList &minutes = {QStringLiteral("20")},
                           const QStringList &counts = {QStringLiteral("10")}) const;

private:
    QTemporaryDir m_dir;
};

// Windows-1252 bytes for a text that the code page can hold.
QByteArray ansiBytes(const QString &text);

} // namespace testing
