// Speech on its own thread, with a voice the engine offers for the language or none.
// The engine here is a recording stand-in: no speech engine is started.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "framework/speech.h"

using namespace fw;
using namespace std::chrono_literals;

namespace {

// Voices as Debian's speech-dispatcher with espeak-ng names them (a few of each kind).
const std::vector<OfferedVoice> kDebianVoices = {
    {"Chinese (Cantonese)", "yue"},
    {"Chinese (Mandarin, latin as Pinyin)", "cmn-latn-pinyin"},
    {"Chinese (Mandarin, latin as English)", "cmn"},
    {"Danish", "da"},
    {"Danish+Adam", "da"},
    {"Dutch", "nl"},
    {"English (Caribbean)", "en-029"},
    {"English (Great Britain)", "en-GB"},
    {"English (America)", "en-US"},
    {"French (Belgium)", "fr-BE"},
    {"French (France)", "fr-FR"},
    {"German", "de"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Norwegian Bokmål", "nb"},
    {"Russian", "ru"},
    {"Spanish (Latin America)", "es-419"},
    {"Spanish (Spain)", "es"},
    {"Swedish", "sv"},
};

TEST(ChooseVoice, EachInterfaceLanguageGetsAVoiceOfItsOwn) {
  const struct {
    const char* language;
    const char* voice;
  } cases[] = {
      {"en", "English (Great Britain)"}, {"fr", "French (France)"},
      {"de", "German"},                  {"it", "Italian"},
      {"ja", "Japanese"},                {"da", "Danish"},
      {"nl", "Dutch"},                   {"es", "Spanish (Spain)"},
      {"nb", "Norwegian Bokmål"},        {"zh", "Chinese (Mandarin, latin as English)"},
      {"ru", "Russian"},                 {"sv", "Swedish"},
  };
  for (const auto& c : cases) {
    const auto voice = ChooseVoice(c.language, kDebianVoices);
    ASSERT_TRUE(voice) << c.language;
    EXPECT_EQ(voice->name, c.voice) << c.language;
  }
}

TEST(ChooseVoice, NoVoiceOfTheLanguageMeansNone) {
  const std::vector<OfferedVoice> cantoneseAndEnglish = {{"Chinese (Cantonese)", "yue"},
                                                         {"English (America)", "en-US"}};
  EXPECT_FALSE(ChooseVoice("zh", cantoneseAndEnglish)) << "Cantonese does not read Mandarin";
  EXPECT_FALSE(ChooseVoice("ja", cantoneseAndEnglish));
  EXPECT_FALSE(ChooseVoice("ja", {}));
}

// What the stand-in engine was asked, shared with the speaking thread.
struct Record {
  std::mutex mutex;
  std::vector<std::pair<QString, QString>> said;  // voice name, text
  std::vector<std::pair<QString, QString>> Said() {
    std::lock_guard lock(mutex);
    return said;
  }
  // Waits (a while at most) until n texts have been said.
  bool WaitFor(size_t n) {
    for (int i = 0; i < 400; ++i) {
      if (Said().size() >= n) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
};

class StandInEngine : public VoiceEngine {
 public:
  StandInEngine(std::shared_ptr<Record> record, std::vector<OfferedVoice> voices)
      : record_(std::move(record)), voices_(std::move(voices)) {}
  std::vector<OfferedVoice> Voices() override { return voices_; }
  void UseVoice(const OfferedVoice& voice) override { voice_ = voice.name; }
  void Say(const QString& text, bool) override {
    std::lock_guard lock(record_->mutex);
    record_->said.emplace_back(voice_, text);
  }

 private:
  std::shared_ptr<Record> record_;
  std::vector<OfferedVoice> voices_;
  QString voice_;
};

TEST(ThreadedSpeech, ALanguageWithoutAVoiceIsNotReadByAnother) {
  auto record = std::make_shared<Record>();
  ThreadedSpeech speech([record] {
    return std::make_unique<StandInEngine>(
        record, std::vector<OfferedVoice>{{"English (America)", "en-US"}, {"French (France)", "fr-FR"}});
  });
  speech.SetLanguage("fr");
  speech.Speak("Paris", false);
  speech.SetLanguage("zh");
  speech.Speak("北京", false);
  speech.SetLanguage("en");
  speech.Speak("London", false);
  ASSERT_TRUE(record->WaitFor(2));
  const std::vector<std::pair<QString, QString>> expected = {
      {"French (France)", "Paris"}, {"English (America)", "London"}};
  EXPECT_EQ(record->Said(), expected) << "nothing read in Chinese with another voice";
}

TEST(ThreadedSpeech, AnEngineThatDoesNotAnswerNeverHoldsUpTheCaller) {
  auto record = std::make_shared<Record>();
  std::promise<void> answer;
  auto answered = answer.get_future().share();
  ThreadedSpeech speech(
      [record, answered] {
        answered.wait();  // a daemon that does not answer until the test lets it
        return std::make_unique<StandInEngine>(
            record, std::vector<OfferedVoice>{{"English (America)", "en-US"}});
      },
      100);
  const auto before = std::chrono::steady_clock::now();
  speech.Speak("Where is Peru?", true);
  speech.SetLanguage("en");
  speech.Speak("Peru", false);
  EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms) << "the caller never waits";

  std::this_thread::sleep_for(200ms);  // longer than the speech's patience
  answer.set_value();
  speech.Speak("Where is Chile?", true);
  ASSERT_TRUE(record->WaitFor(1));
  std::this_thread::sleep_for(20ms);
  const std::vector<std::pair<QString, QString>> expected = {
      {"English (America)", "Where is Chile?"}};
  EXPECT_EQ(record->Said(), expected) << "what could not start in time is dropped";
}

}  // namespace
