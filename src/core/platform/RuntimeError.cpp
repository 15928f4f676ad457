/*
 * Builds a run-time error's text once, at construction: the detail is shortened, then the number,
 * the Spanish description and the detail are joined. what() hands out the stored UTF-8 copy, so
 * its pointer lives as long as the error. m_what is built from message(), which reads m_number and
 * m_detail, so those members must stay declared before it.
 */
#include "core/platform/RuntimeError.h"

namespace platform {

namespace {

// The value involved can be a whole file's text; the box shows its start.
constexpr qsizetype longestDetail = 200;

QString shortened(QString detail)
{
    // A longer detail keeps its first 200 characters plus one more character that marks the cut,
    // 201 in all.
    if (detail.size() > longestDetail) {
        detail.truncate(longestDetail);
        detail.append(QChar(0x2026));
    }
    return detail;
}

} // namespace

RuntimeError::RuntimeError(Number number, QString detail)
    : m_number(number), m_detail(shortened(std::move(detail))), m_what(message().toUtf8())
{
}

QString RuntimeError::description() const
{
    switch (m_number) {
    case Overflow: return QStringLiteral("Desbordamiento");
    case InvalidIndex: return QStringLiteral("Índice no válido");
    case DivisionByZero: return QStringLiteral("División por cero");
    case TypeMismatch: return QStringLiteral("No coinciden los tipos");
    case FileNotFound: return QStringLiteral("No se encontró el archivo");
    case InputPastEndOfFile: return QStringLiteral("Se ha sobrepasado el final del archivo");
    case PathNotFound: return QStringLiteral("No se encontró la ruta de acceso");
    case Internal: return QStringLiteral("Error interno");
    }
    // A value outside the enumeration reaches this fallback.
    return QStringLiteral("Error desconocido");
}

QString RuntimeError::message() const
{
    QString text = QStringLiteral("Error %1 en tiempo de ejecución: %2").arg(int(m_number)).arg(description());
    // The detail follows after a blank line, and only when there is one.
    if (!m_detail.isEmpty())
        text += QStringLiteral("\n\n") + m_detail;
    return text;
}

const char *RuntimeError::what() const noexcept
{
    return m_what.constData();
}

} // namespace platform
