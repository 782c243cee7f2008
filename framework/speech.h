#pragma once
// Speech that never holds up the interface: requests go to a speaking thread of their
// own, and a language is read only by a voice that the engine offers for it.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/services.h"

namespace fw {

// A voice as the speech engine offers it: its name and the language it reads, in the
// engine's own code ("en-GB", "cmn", "ja").
struct OfferedVoice {
  QString name;
  QString language;
  bool operator==(const OfferedVoice&) const = default;
};

// The voice that reads a language given by its BCP 47 tag ("en", "zh", "nb"), or none
// when the engine offers no voice for it. Chinese is read by a Mandarin voice ("cmn" or
// "zh", never Cantonese), Norwegian by a Bokmål one ("nb" or "no"). Among the voices of
// a language the plainest tag wins (Mandarin before its Pinyin reading), then the first
// offered.
std::optional<OfferedVoice> ChooseVoice(const QString& language,
                                        const std::vector<OfferedVoice>& offered);

// The engine behind the speaking thread. Every call comes from that thread and may take
// as long as the engine likes.
class VoiceEngine {
 public:
  virtual ~VoiceEngine() = default;
  virtual std::vector<OfferedVoice> Voices() = 0;
  virtual void UseVoice(const OfferedVoice& voice) = 0;
  // With interrupt, what is being spoken stops first; without, the text waits its turn.
  virtual void Say(const QString& text, bool interrupt) = 0;
};

// Speech on a thread of its own: Speak and SetLanguage return at once. The engine is
// opened on the first text to speak. A text that has waited longer than `patienceMs` for
// the engine (a speech daemon that does not answer) is dropped rather than spoken late,
// and a language the engine has no voice for is not spoken at all.
class ThreadedSpeech : public Speech {
 public:
  // Opens the engine; nil when there is none.
  using EngineFactory = std::function<std::unique_ptr<VoiceEngine>()>;
  explicit ThreadedSpeech(EngineFactory openEngine, int patienceMs = 1000);
  ~ThreadedSpeech() override;
  void Speak(const QString& text, bool interrupt) override;
  void SetLanguage(const QString& bcp47) override;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// The speech-dispatcher engine of the desktop; nil when no daemon can be reached.
std::unique_ptr<VoiceEngine> OpenSpeechDispatcher();

}  // namespace fw
