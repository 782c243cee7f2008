#pragma once
// Qt's own words (the labels, buttons and questions of its dialogs, the menus of its text
// fields) in the language of the program's interface, from the catalogues Qt keeps in its
// translations folder (qtbase_<language>.qm).

#include <QString>

namespace fw {

// Puts Qt's words in the language of a locale name ("ja", "de", "pt_BR"), in place of the
// language they were in. Where the folder has no catalogue of that language (Qt has none
// for it, or none are installed), Qt's words are its own English ones. Gives the file of
// the catalogue now in use, or nothing.
QString UseQtWords(const QString& localeName);
QString UseQtWords(const QString& localeName, const QString& folder);

// The file of the catalogue in use, or nothing while none is.
QString QtWordsFile();

}  // namespace fw
