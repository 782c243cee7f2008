// Qt's own words follow the language the program asks for, from the catalogues Qt keeps in
// its translations folder; a language Qt has none for, or a machine without them, keeps
// Qt's English words.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include "framework/qt_words.h"

namespace {

TEST(QtWords, EachSwitchGivesQtsWordsOfTheLanguageAskedForAndDropsThoseBefore) {
  const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  QTemporaryDir none;  // a machine without Qt's catalogues
  struct Case {
    const char* what;
    const char* locale;
    QString folder;
    const char* file;  // the catalogue in use, or empty
    const char* fileName;
    const char* cancel;
  };
  const Case cases[] = {
      {"Japanese", "ja", qt, "qtbase_ja.qm", "ファイル名(&N):", "キャンセル"},
      {"German after Japanese", "de", qt, "qtbase_de.qm", "Datei&name:", "Abbrechen"},
      {"Norwegian Bokmål, which Qt has none for", "nb", qt, "", "File &name:", "Cancel"},
      {"Russian", "ru", qt, "qtbase_ru.qm", "&Имя файла:", "Отмена"},
      {"Japanese with no catalogues installed", "ja", none.path(), "", "File &name:", "Cancel"},
      {"Japanese once they are", "ja", qt, "qtbase_ja.qm", "ファイル名(&N):", "キャンセル"},
      {"English", "en", qt, "qtbase_en.qm", "File &name:", "Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = fw::UseQtWords(QString::fromLatin1(c.locale), c.folder);
    EXPECT_EQ(QFileInfo(file).fileName().toStdString(), c.file);
    EXPECT_EQ(fw::QtWordsFile(), file);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:").toStdString(), c.fileName);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel);
  }
}

}  // namespace
