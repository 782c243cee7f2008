#pragma once
// Sounds: audio files (AIFF, WAV, ...) decoded once by file name from the resources
// folder and played through the audio service.

#include <QString>
#include <cstdint>
#include <vector>

#include "framework/ref.h"

namespace fw {

class Sound {
 public:
  Sound(std::vector<int16_t> samples, int channels, int sampleRate)
      : samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

  // The sound of that file name in the resources folder, decoded on first use and kept.
  // Nil when the file is missing or cannot be decoded.
  static Ref<Sound> Named(const QString& fileName);
  // Decodes a file; nil on failure.
  static Ref<Sound> Decode(const QString& path);
  static void ClearCache();

  // Plays the sound at a volume from 0 to 100.
  void Play(int volume = 100) const;

  const std::vector<int16_t>& samples() const { return samples_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  double Seconds() const {
    return channels_ && sampleRate_ ? double(samples_.size()) / channels_ / sampleRate_ : 0;
  }
  QString fileName;

 private:
  std::vector<int16_t> samples_;
  int channels_;
  int sampleRate_;
};

}  // namespace fw
