// Run-time errors: the failures a handler can meet, each with its number and description.
#pragma once

#include <QString>

#include <exception>

namespace platform {

class RuntimeError : public std::exception
{
public:
    enum Number : int {
        Overflow = 6,
        InvalidIndex = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        FileNotFound = 53,
        InputPastEndOfFile = 62,
        PathNotFound = 76,
        Internal = 51,
    };

    RuntimeError(Number number, QString detail);

    Number number() const noexcept { return m_number; }
    // What went wrong, in the user's language.
    QString description() const;
    // The file or value involved, shown beside the description.
    const QString &detail() const noexcept { return m_detail; }
    // The whole message as the error box and stderr show it.
    QString message() const;

    const char *what() const noexcept override;

private:
    Number m_number;
    QString m_detail;
    QByteArray m_what;
};

} // namespace platform
