/*
 * Lays out a throw-away program folder in a temporary directory: files go in by relative path,
 * text lines as Windows-1252 ended by CR LF, and the standard data adds the two configuration
 * lists and numbered question files.
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <cstdio>
#include <ftw.h>

namespace testing {

ProgramFolder::ProgramFolder() = default;

ProgramFolder::~ProgramFolder()
{
    // FTW_DEPTH visits a folder's entries before the folder itself, so std::remove always finds
    // the folder already empty; FTW_PHYS removes links instead of following them.
    const auto removeEntry = [](const char *entry, const struct stat *, int, FTW *) { return std::remove(entry); };
    if (m_dir.isValid())
        ::nftw(path().constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

QByteArray ProgramFolder::path() const
{
    return QFile::encodeName(m_dir.path());
}

void ProgramFolder::writeBytes(const QString &relativePath, const QByteArray &bytes) const
{
    const QString full = m_dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    // A file that cannot be opened ends the whole run.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(full));
    file.write(bytes);
}

void ProgramFolder::writeLines(const QString &relativePath, const QStringList &lines) const
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += ansiBytes(line) + "\r\n";
    writeBytes(relativePath, bytes);
}

void ProgramFolder::makeFolder(const QString &relativePath) const
{
    QDir().mkpath(m_dir.filePath(relativePath));
}

void ProgramFolder::writeStandardData(int questions, const QStringList &minutes, const QStringList &counts) const
{
    writeLines(QStringLiteral("configuracion/tiempo.txt"), minutes);
    writeLines(QStringLiteral("configuracion/preguntas.txt"), counts);
    makeFolder(QStringLiteral("Preguntas/Grupo"));
    for (int i = 1; i <= questions; ++i) {
        // Padded to two digits: 3 becomes 03, giving q03.txt with the lines Pregunta 03, Banner
        // 03, Question 03? and A03.
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        writeLines(QStringLiteral("Preguntas/Grupo/q%1.txt").arg(n),
                   {QStringLiteral("Pregunta %1").arg(n), QStringLiteral("Banner %1").arg(n),
                    QStringLiteral("Question %1?").arg(n), QStringLiteral("A%1").arg(n)});
    }
}

QByteArray ansiBytes(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

} // namespace testing
