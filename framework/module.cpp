#include "framework/module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

namespace fw {

void* ModuleEntry(const char* name, const char* symbol) {
  static QMutex mutex;
  QMutexLocker lock(&mutex);
  // The program's folder from the kernel: QCoreApplication's answer is not safe off the
  // interface thread.
  const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path();
  const QString file = QStringLiteral("geoframework-%1.so").arg(QLatin1String(name));
  // Nothing unloads it: the objects it makes live as long as the program.
  QLibrary module(QDir(folder).filePath(file));
  void* entry = module.load() ? reinterpret_cast<void*>(module.resolve(symbol)) : nullptr;
  if (!entry) qWarning("%s", qPrintable(module.errorString()));
  return entry;
}

}  // namespace fw
