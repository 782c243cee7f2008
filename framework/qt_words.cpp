#include "framework/qt_words.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace fw {
namespace {

struct InUse {
  QString localeName;
  QString folder;
  std::unique_ptr<QTranslator> translator;
};

InUse& inUse() {
  static InUse words;
  return words;
}

}  // namespace

QString UseQtWords(const QString& localeName) {
  return UseQtWords(localeName, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString UseQtWords(const QString& localeName, const QString& folder) {
  InUse& words = inUse();
  if (!QCoreApplication::instance()) return QString();
  if (words.localeName == localeName && words.folder == folder) return QtWordsFile();
  // Every switch drops the catalogue of the language before: one left in place would
  // go on giving its words wherever the new language has none.
  auto next = std::make_unique<QTranslator>();
  if (!next->load(QLocale(localeName), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
    next.reset();
  if (words.translator) QCoreApplication::removeTranslator(words.translator.get());
  words.translator = std::move(next);
  if (words.translator) QCoreApplication::installTranslator(words.translator.get());
  words.localeName = localeName;
  words.folder = folder;
  return QtWordsFile();
}

QString QtWordsFile() {
  const auto& translator = inUse().translator;
  return translator ? translator->filePath() : QString();
}

}  // namespace fw
