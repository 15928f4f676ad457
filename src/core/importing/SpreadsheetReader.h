// Reading a table saved as text (CSV or TSV) the way spreadsheets save it.
#pragma once

#include "core/importing/SourceRead.h"

namespace importing {

// Comma, semicolon or tab, whichever the first rows are made of; quoting as RFC 4180 has
// it (doubled quotes, line breaks inside quotes). A first row whose cells name the columns
// (pregunta, respuesta, pista or tema, in any case, with or without accents) says where
// each one is; without it the columns are question, answer and banner. Empty rows are skipped.
SourceRead readSpreadsheet(const QString &text);

} // namespace importing
