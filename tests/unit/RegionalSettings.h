// The user's regional settings, changed for one test and put back afterwards.
#pragma once

#include <QLocale>

namespace testing {

// The user's regional settings for one test, put back afterwards.
class RegionalSettings
{
public:
    explicit RegionalSettings(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~RegionalSettings() { QLocale::setDefault(m_previous); }
    RegionalSettings(const RegionalSettings &) = delete;
    RegionalSettings &operator=(const RegionalSettings &) = delete;

private:
    QLocale m_previous;
};

} // namespace testing
