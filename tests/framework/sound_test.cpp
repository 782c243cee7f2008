// Sounds: AIFF files decoded by the program itself, and played on a thread of their own
// through an output opened at the first sound. The output here is a recording stand-in:
// no sound server is reached.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <thread>

#include "framework/sound.h"
#include "framework/speech.h"
#include "framework/testing/fakes.h"

using namespace fw;
using namespace std::chrono_literals;

namespace {

using Output = fw::test::RecordingSoundOutput;

QByteArray Big(uint32_t value, int bytes) {
  QByteArray out;
  for (int i = bytes - 1; i >= 0; --i) out += char((value >> (8 * i)) & 0xff);
  return out;
}

QByteArray Chunk(const char* id, const QByteArray& body) {
  QByteArray out = QByteArray(id) + Big(uint32_t(body.size()), 4) + body;
  if (body.size() % 2) out += '\0';
  return out;
}

// A COMM chunk; with a compression kind, the AIFF-C form of it.
QByteArray Comm(int channels, uint32_t frames, int bits, uint32_t rate, const char* kind = nullptr) {
  // The rate as an 80-bit extended number.
  const int exponent = int(std::floor(std::log2(double(rate))));
  const uint64_t mantissa = uint64_t(rate) << (63 - exponent);
  QByteArray body = Big(uint32_t(channels), 2) + Big(frames, 4) + Big(uint32_t(bits), 2) +
                    Big(uint32_t(16383 + exponent), 2) + Big(uint32_t(mantissa >> 32), 4) +
                    Big(uint32_t(mantissa), 4);
  if (kind) body += QByteArray(kind) + QByteArray("\0", 1);  // and an empty name
  return Chunk("COMM", body);
}

QByteArray Ssnd(const QByteArray& samples, int offset = 0) {
  return Chunk("SSND", Big(uint32_t(offset), 4) + Big(0, 4) + QByteArray(offset, 'x') + samples);
}

QByteArray Form(const char* type, const QByteArray& chunks) {
  return QByteArray("FORM") + Big(uint32_t(chunks.size() + 4), 4) + type + chunks;
}

QByteArray Bytes(std::initializer_list<int> bytes) {
  QByteArray out;
  for (int b : bytes) out += char(b);
  return out;
}

TEST(Sound, DecodesUncompressedAiffOfEveryWidthAndNothingElse) {
  struct Case {
    const char* what;
    QByteArray file;
    std::vector<int16_t> samples;  // empty: not decoded
    int channels = 1;
    int rate = 0;
  };
  const Case cases[] = {
      {"16 bits, big-endian",
       Form("AIFF", Comm(1, 3, 16, 8000) + Ssnd(Bytes({0x00, 0x01, 0xff, 0xff, 0x80, 0x00}))),
       {1, -1, -32768}, 1, 8000},
      {"8 bits, two channels",
       Form("AIFF", Comm(2, 2, 8, 22050) + Ssnd(Bytes({0x7f, 0x80, 0x01, 0xff}))),
       {0x7f00, -32768, 256, -256}, 2, 22050},
      {"24 bits keep their top 16",
       Form("AIFF", Comm(1, 2, 24, 48000) + Ssnd(Bytes({0x12, 0x34, 0x56, 0xfe, 0xdc, 0xba}))),
       {0x1234, int16_t(0xfedc)}, 1, 48000},
      {"AIFF-C little-endian",
       Form("AIFC", Comm(1, 2, 16, 44100, "sowt") + Ssnd(Bytes({0x34, 0x12, 0xff, 0x7f}))),
       {0x1234, 0x7fff}, 1, 44100},
      {"AIFF-C uncompressed, after a chunk of odd length and an offset into the samples",
       Form("AIFC", Chunk("NAME", "abc") + Comm(1, 1, 16, 44100, "NONE") +
                        Ssnd(Bytes({0x01, 0x02}), 4)),
       {0x0102}, 1, 44100},
      {"fewer samples than the frames it names",
       Form("AIFF", Comm(1, 100, 16, 8000) + Ssnd(Bytes({0x00, 0x05}))), {5}, 1, 8000},
      {"AIFF-C mu-law", Form("AIFC", Comm(1, 1, 16, 8000, "ulaw") + Ssnd(Bytes({1, 2}))), {}},
      {"no samples", Form("AIFF", Comm(1, 1, 16, 8000)), {}},
      {"no frames", Form("AIFF", Comm(1, 0, 16, 8000) + Ssnd({})), {}},
      {"a WAVE file", Form("WAVE", Comm(1, 1, 16, 8000) + Ssnd(Bytes({1, 2}))), {}},
      {"not a sound at all", "not a sound at all", {}},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    QFile file(dir.filePath("sound.aif"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.file);
    file.close();
    const Ref<Sound> sound = Sound::Decode(file.fileName());
    if (c.samples.empty()) {
      EXPECT_FALSE(sound) << c.what;
      continue;
    }
    ASSERT_TRUE(sound) << c.what;
    EXPECT_EQ(sound->samples(), c.samples) << c.what;
    EXPECT_EQ(sound->channels(), c.channels) << c.what;
    EXPECT_EQ(sound->sampleRate(), c.rate) << c.what;
  }
}

// Opening the output loads the sound server's library and connects to the server: tens
// of milliseconds, here longer than the patience given to a server that stops answering.
TEST(ThreadedAudio, ASoundAskedWhileTheOutputOpensIsPlayedOnceItIsReady) {
  auto record = std::make_shared<Output::Record>();
  ThreadedAudio audio(
      [record] {
        std::this_thread::sleep_for(300ms);
        return std::make_unique<Output>(record);
      },
      100);
  const Sound first({1000, -1000, 32767}, 1, 44100);
  const Sound second({10, 20, 30, 40}, 2, 22050);
  const auto before = std::chrono::steady_clock::now();
  audio.Play(first, 70);
  audio.Play(second, 100);
  EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms) << "the caller never waits";
  ASSERT_TRUE(record->WaitFor(2)) << "the first sounds after start-up are heard";
  const auto started = record->All();
  EXPECT_EQ(started[0].samples, (std::vector<int16_t>{700, -700, 22936})) << "at 70 of 100";
  EXPECT_EQ(started[0].channels, 1);
  EXPECT_EQ(started[0].sampleRate, 44100);
  EXPECT_EQ(started[1].samples, second.samples());
  EXPECT_EQ(started[1].channels, 2);
  EXPECT_EQ(started[1].sampleRate, 22050);
}

TEST(ThreadedAudio, WithoutAnOutputOrAtVolumeZeroNothingIsPlayed) {
  auto record = std::make_shared<Output::Record>();
  const Sound sound({1, 2, 3}, 1, 44100);
  {
    ThreadedAudio none([] { return std::unique_ptr<SoundOutput>(); });
    none.Play(sound, 100);
    none.Play(sound, 100);
  }
  ThreadedAudio audio([record] { return std::make_unique<Output>(record); });
  audio.Play(sound, 0);
  audio.Play(sound, 100);
  ASSERT_TRUE(record->WaitFor(1));
  // Sounds are started in the order asked.
  EXPECT_EQ(record->All()[0].samples, sound.samples()) << "the sound at volume 0 is not played";
}

int Threads() { return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

// The playing and speaking threads start with the first sound or text: a start-up that
// sets the language and plays nothing yet starts neither. (Threads of earlier tests may
// end meanwhile, never begin.)
TEST(EngineThreads, StartWithTheFirstSoundOrText) {
  auto sounds = std::make_shared<Output::Record>();
  auto texts = std::make_shared<fw::test::RecordingVoiceEngine::Record>();
  const int before = Threads();
  ThreadedAudio audio([sounds] { return std::make_unique<Output>(sounds); });
  ThreadedSpeech speech(
      [texts] { return std::make_unique<fw::test::RecordingVoiceEngine>(texts, fw::test::DebianVoices()); });
  speech.SetLanguage("de");
  EXPECT_LE(Threads(), before);
  audio.Play(Sound({1, 2}, 1, 44100), 100);
  speech.Speak("Berlin", false);
  ASSERT_TRUE(sounds->WaitFor(1));
  ASSERT_TRUE(texts->WaitFor(1));
  EXPECT_EQ(texts->All()[0].voice, "German") << "the language set before the thread began";
}

}  // namespace
