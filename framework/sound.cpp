/*
 * Reads AIFF and uncompressed AIFC files into interleaved signed 16-bit samples and plays them
 * through the installed audio service. Sound::Named decodes a resource once and keeps it in a
 * cache keyed by file name until ClearCache. ThreadedAudio::Play only clamps the volume and posts
 * the shared samples to a request thread. That thread gets its output from an EngineOnFirstUse
 * wrapper around the factory, then copies, scales and starts the samples there.
 */
#include "framework/sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/engine_thread.h"
#include "framework/module.h"

namespace fw {
namespace {

QHash<QString, std::shared_ptr<Sound>>& cache() {
  static QHash<QString, std::shared_ptr<Sound>> c;
  return c;
}

uint32_t Big32(const uchar* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
int Big16(const uchar* p) { return p[0] << 8 | p[1]; }

// An 80-bit IEEE 754 extended number, as AIFF gives its sample rate.
double Extended(const uchar* p) {
  // The exponent is biased by 16383, and by 63 more because the 64-bit mantissa is read as a whole
  // integer: 44100 Hz is stored as 40 0E AC 44 00…, giving 0x400E - 16383 - 63 = -48, and 0xAC44 ×
  // 2^48 × 2^-48 = 44100.
  const int exponent = ((p[0] & 0x7f) << 8 | p[1]) - 16383 - 63;
  uint64_t mantissa = 0;
  for (int i = 2; i < 10; ++i) mantissa = mantissa << 8 | p[i];
  const double value = std::ldexp(double(mantissa), exponent);
  return p[0] & 0x80 ? -value : value;
}

bool Is(const uchar* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// Anything longer than this is not a sound effect of ours.
constexpr qint64 kLongestFile = 64 << 20;
constexpr int kLongestSeconds = 60;

}  // namespace

Ref<Sound> Sound::Decode(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kLongestFile) return nullptr;
  const QByteArray bytes = file.readAll();
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  const size_t size = size_t(bytes.size());
  if (size < 12 || !Is(p, "FORM") || !(Is(p + 8, "AIFF") || Is(p + 8, "AIFC"))) return nullptr;
  const bool compressedForm = Is(p + 8, "AIFC");
  // The FORM's stated length plus its 8-byte header, capped at the file size, so a length that
  // overstates the file never reads past the buffer.
  const size_t end = std::min<size_t>(size, size_t(Big32(p + 4)) + 8);

  int channels = 0, bits = 0;
  uint32_t frames = 0;
  double rate = 0;
  bool littleEndian = false;
  const uchar* data = nullptr;
  size_t dataSize = 0;
  for (size_t at = 12; at + 8 <= end;) {
    const uchar* id = p + at;
    const size_t body = at + 8;
    // A chunk cut short by the end of the file is taken as far as it goes.
    const size_t length = std::min<size_t>(Big32(p + at + 4), end - body);
    if (Is(id, "COMM") && length >= 18) {
      channels = Big16(p + body);
      frames = Big32(p + body + 2);
      bits = Big16(p + body + 6);
      rate = Extended(p + body + 8);
      if (compressedForm) {
        // Uncompressed samples only: big-endian ("NONE", "twos") or little ("sowt").
        if (length < 22) return nullptr;
        const uchar* kind = p + body + 18;
        if (Is(kind, "sowt")) littleEndian = true;
        else if (!Is(kind, "NONE") && !Is(kind, "twos")) return nullptr;
      }
    } else if (Is(id, "SSND") && length >= 8) {
      const size_t offset = Big32(p + body);
      // The chunk opens with a 4-byte offset and a 4-byte block size, and an offset past the
      // chunk's end rejects the file; length >= 8 keeps length - 8 from wrapping.
      if (offset > length - 8) return nullptr;
      data = p + body + 8 + offset;
      dataSize = length - 8 - offset;
    }
    // Chunk bodies are padded to an even length: a 5-byte body puts the next chunk 6 bytes on.
    at = body + length + (length & 1);
  }
  // Written as a negation so that a NaN rate fails too.
  if (!data || channels <= 0 || bits < 1 || bits > 32 || !(rate >= 1 && rate <= 1e6)) return nullptr;
  const int sampleRate = int(std::lround(rate));
  // At 44100 Hz, at most 2,646,000 frames are taken.
  if (frames > uint32_t(sampleRate) * kLongestSeconds) return nullptr;
  const size_t width = size_t(bits + 7) / 8;
  // Frames that the data cannot hold are dropped: 2 channels of 24-bit samples take 6 bytes a
  // frame.
  const size_t count = std::min<size_t>(frames, dataSize / (width * size_t(channels)));
  if (count == 0) return nullptr;

  // Signed samples, their top 16 bits kept.
  std::vector<int16_t> samples(count * size_t(channels));
  const uchar* in = data;
  for (int16_t& sample : samples) {
    uint32_t value = 0;
    for (size_t k = 0; k < width; ++k)
      value |= uint32_t(in[littleEndian ? width - 1 - k : k]) << (24 - 8 * k);
    sample = int16_t(int32_t(value) >> 16);
    in += width;
  }
  auto sound = std::make_shared<Sound>(std::move(samples), channels, sampleRate);
  sound->fileName = QFileInfo(path).fileName();
  return Ref<Sound>(sound);
}

Ref<Sound> Sound::Named(const QString& fileName) {
  // A file that fails to decode is not cached, so each call tries it again.
  if (auto it = cache().find(fileName); it != cache().end()) return Ref<Sound>(it.value());
  const QString folder = folders().Resources();
  if (folder.isEmpty()) return nullptr;
  Ref<Sound> sound = Decode(QDir(folder).filePath(fileName));
  if (sound) cache().insert(fileName, sound.shared());
  return sound;
}

void Sound::ClearCache() { cache().clear(); }

void Sound::Play(int volume) const { audio().Play(*this, volume); }

// --- Playing ---

namespace {

struct SoundRequest {
  std::shared_ptr<const std::vector<int16_t>> samples;
  int volume = 100;
  int channels = 0;
  int sampleRate = 0;
};

}  // namespace

struct ThreadedAudio::State {
  State(OutputFactory open, std::chrono::milliseconds patience)
      : thread([output = std::make_shared<EngineOnFirstUse<SoundOutput>>(std::move(open), patience)](
                   SoundRequest& r, EngineClock::time_point posted) {
          SoundOutput* out = output->For(posted);
          if (!out) return;
          // The volume is a plain scale of the samples, as a sound sink's own volume is.
          std::vector<int16_t> samples(*r.samples);
          if (r.volume < 100)
            for (int16_t& s : samples) s = int16_t(s * r.volume / 100);
          out->Start(std::move(samples), r.channels, r.sampleRate);
        }) {}
  RequestThread<SoundRequest> thread;
};

ThreadedAudio::ThreadedAudio(OutputFactory openOutput, int patienceMs)
    : state_(std::make_shared<State>(std::move(openOutput), std::chrono::milliseconds(patienceMs))) {}

ThreadedAudio::~ThreadedAudio() = default;

void ThreadedAudio::Play(const Sound& sound, int volume) {
  volume = std::clamp(volume, 0, 100);
  if (volume == 0 || sound.samples().empty()) return;
  // Copied and scaled on the sound's own thread, off the way of what the user sees.
  state_->thread.Post({sound.SharedSamples(), volume, sound.channels(), sound.sampleRate()});
}

std::unique_ptr<SoundOutput> OpenSoundServer() {
  using Open = SoundOutput* (*)();
  // A module without that entry gives an empty pointer, and so no output.
  const auto open = reinterpret_cast<Open>(ModuleEntry("sound", "geoframework_open_sound"));
  return std::unique_ptr<SoundOutput>(open ? open() : nullptr);
}

}  // namespace fw
