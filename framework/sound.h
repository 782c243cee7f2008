#pragma once
// Sounds: AIFF files decoded once by file name from the resources folder, and played on
// a thread of their own through the desktop's sound server.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ref.h"
#include "framework/services.h"

namespace fw {

class Sound {
 public:
  Sound(std::vector<int16_t> samples, int channels, int sampleRate)
      : samples_(std::make_shared<const std::vector<int16_t>>(std::move(samples))),
        channels_(channels),
        sampleRate_(sampleRate) {}

  // The sound of that file name in the resources folder, decoded on first use and kept.
  // Nil when the file is missing or cannot be decoded.
  static Ref<Sound> Named(const QString& fileName);
  // Decodes an AIFF or AIFF-C file of uncompressed samples (8 to 32 bits, any number of
  // channels); nil for anything else.
  static Ref<Sound> Decode(const QString& path);
  static void ClearCache();

  // Plays the sound at a volume from 0 to 100.
  void Play(int volume = 100) const;

  const std::vector<int16_t>& samples() const { return *samples_; }
  // The samples, for a thread that plays them while the sound may go.
  std::shared_ptr<const std::vector<int16_t>> SharedSamples() const { return samples_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  double Seconds() const {
    return channels_ && sampleRate_ ? double(samples_->size()) / channels_ / sampleRate_ : 0;
  }
  QString fileName;

 private:
  std::shared_ptr<const std::vector<int16_t>> samples_;
  int channels_;
  int sampleRate_;
};

// What plays sounds, behind the playing thread. Every call comes from that thread.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts playing 16-bit samples (the channels interleaved) and returns without waiting
  // for the end; sounds started one after another are heard together.
  virtual void Start(std::vector<int16_t> samples, int channels, int sampleRate) = 0;
};

// Sounds played on a thread of their own: Play returns at once. The output is opened on
// that thread at the first sound (so the sound server's library is loaded only then), and
// a sound asked while it opens is played once it is ready. A sound that has waited longer
// than `patienceMs` for an open output (a sound server that stops answering) is dropped
// rather than played late; with no output at all nothing is played.
class ThreadedAudio : public AudioOut {
 public:
  // Opens the output; nil when there is none.
  using OutputFactory = std::function<std::unique_ptr<SoundOutput>()>;
  explicit ThreadedAudio(OutputFactory openOutput, int patienceMs = 1000);
  ~ThreadedAudio() override;
  void Play(const Sound& sound, int volume) override;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// The desktop's sound server (PulseAudio, or PipeWire through its PulseAudio service),
// from its module (framework/module.h); nil when the module is missing.
std::unique_ptr<SoundOutput> OpenSoundServer();

}  // namespace fw
