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
// when the engine offers no voice for it. Chinese is read by a Mandarin voice, never a
// Cantonese one: eSpeak's Pinyin reading ("cmn-latn-pinyin") first, as its plain "cmn"
// reads Chinese characters as English-spoken Pinyin, then "cmn" or "zh". Norwegian is read
// by a Bokmål voice ("nb" or "no"). Among the voices of a language the plainest tag wins,
// then the first offered.
std::optional<OfferedVoice> ChooseVoice(const QString& language,
                                        const std::vector<OfferedVoice>& offered);

// A stretch of a text and the language whose voice reads it.
struct SpokenPart {
  QString text;
  QString language;
  bool operator==(const SpokenPart&) const = default;
};

// A text of a language as its voices read it. A language written in another script than
// Latin letters gives the words in Latin letters to English, as eSpeak's own voices for
// Russian or Japanese do and its Mandarin one does not (it reads them as Pinyin, letter
// by letter where they are none): "Where is 巴西?" in Chinese is "Where is" in English
// and "巴西?" in Chinese. Blanks, digits and signs go with the words before them. In
// Japanese a blank sets each run of kana apart from the kanji beside it, and stands for
// the katakana middle dot, so that eSpeak reads every run of kana as a word:
// "ワルシャワ市" is read as "ワルシャワ 市", "ボスニア・ヘルツェゴビナ" as
// "ボスニア ヘルツェゴビナ".
std::vector<SpokenPart> SpokenParts(const QString& text, const QString& language);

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
// opened on that thread at the first text to speak, or earlier when asked (OpenAhead),
// and what is asked while it opens (speech-dispatcher lists thousands of voices first,
// which takes seconds) is spoken once it is ready. A text that has waited longer than
// `patienceMs` for an open engine (a speech daemon that stops answering) is dropped
// rather than spoken late, and a language the engine has no voice for is not spoken at
// all. Each part of a text (SpokenParts) is read by its language's voice.
class ThreadedSpeech : public Speech {
 public:
  // Opens the engine; nil when there is none.
  using EngineFactory = std::function<std::unique_ptr<VoiceEngine>()>;
  explicit ThreadedSpeech(EngineFactory openEngine, int patienceMs = 1000);
  ~ThreadedSpeech() override;
  void Speak(const QString& text, bool interrupt) override;
  void SetLanguage(const QString& bcp47) override;
  void OpenAhead() override;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// The speech-dispatcher engine of the desktop, from its module (framework/module.h); nil
// when no daemon can be reached or the module is missing.
std::unique_ptr<VoiceEngine> OpenSpeechDispatcher();

}  // namespace fw
