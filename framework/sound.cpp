#include "framework/sound.h"

#include <sndfile.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <memory>

#include "framework/services.h"

namespace fw {
namespace {

QHash<QString, std::shared_ptr<Sound>>& cache() {
  static QHash<QString, std::shared_ptr<Sound>> c;
  return c;
}

}  // namespace

Ref<Sound> Sound::Decode(const QString& path) {
  SF_INFO info{};
  const QByteArray name = QFile::encodeName(path);
  SNDFILE* file = sf_open(name.constData(), SFM_READ, &info);
  if (!file) return nullptr;
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> closer(file, sf_close);
  if (info.channels <= 0 || info.frames <= 0 || info.samplerate <= 0) return nullptr;
  // Effects are short; anything past a minute is not a sound effect of ours.
  if (info.frames > sf_count_t(info.samplerate) * 60) return nullptr;
  std::vector<int16_t> samples(size_t(info.frames) * size_t(info.channels));
  const sf_count_t read = sf_readf_short(file, samples.data(), info.frames);
  if (read <= 0) return nullptr;
  samples.resize(size_t(read) * size_t(info.channels));
  auto sound = std::make_shared<Sound>(std::move(samples), info.channels, info.samplerate);
  sound->fileName = QFileInfo(path).fileName();
  return Ref<Sound>(sound);
}

Ref<Sound> Sound::Named(const QString& fileName) {
  if (auto it = cache().find(fileName); it != cache().end()) return Ref<Sound>(it.value());
  const QString folder = folders().Resources();
  if (folder.isEmpty()) return nullptr;
  Ref<Sound> sound = Decode(QDir(folder).filePath(fileName));
  if (sound) cache().insert(fileName, sound.shared());
  return sound;
}

void Sound::ClearCache() { cache().clear(); }

void Sound::Play(int volume) const { audio().Play(*this, volume); }

}  // namespace fw
