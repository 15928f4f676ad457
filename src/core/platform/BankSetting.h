// Where a school keeps its banks: the setting, beside the program, that names the folder
// holding "configuracion" and "Preguntas" when they do not sit beside the program.
#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace platform {

// The settings file's name beside the program. An installed program's is a link to the
// system's own, so that the administrator keeps it where the system keeps settings.
inline constexpr char bankSettingFile[] = "tavelin.conf";

// The bank folder that a settings file's text names ("bancos=/srv/tavelin"), a relative
// one taken from the program folder; nothing when it names none. Lines starting with "#"
// are notes, blanks around the name and the value are ignored, and the last line wins.
std::optional<QByteArray> bankFolderSetting(const QByteArray &settings, const QByteArray &programFolder);

// Whether the first component of a backslash path is one of the bank folder's own.
bool isBankPath(QStringView backslashPath);

} // namespace platform
