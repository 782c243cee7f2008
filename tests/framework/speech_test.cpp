// Speech on its own thread, with a voice the engine offers for the language or none.
// The engine here is a recording stand-in: no speech engine is started.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>
#include <thread>

#include "framework/speech.h"
#include "framework/testing/fakes.h"

using namespace fw;
using namespace std::chrono_literals;

namespace fw {
// PrintTo lets gtest print a SpokenPart in failure messages as language: "text". It is found by
// argument-dependent lookup, so it has to sit in namespace fw beside the type.
void PrintTo(const SpokenPart& p, std::ostream* os) {
  *os << p.language.toStdString() << ": \"" << p.text.toStdString() << '"';
}
}  // namespace fw

namespace {

using fw::test::DebianVoices;
using Engine = fw::test::RecordingVoiceEngine;
using Said = Engine::Said;

// Each interface language code is paired with the voice name ChooseVoice must pick from
// DebianVoices(). For zh that is the Pinyin Mandarin voice.
TEST(ChooseVoice, EachInterfaceLanguageGetsAVoiceOfItsOwn) {
  const struct {
    const char* language;
    const char* voice;
  } cases[] = {
      {"en", "English (Great Britain)"}, {"fr", "French (France)"},
      {"de", "German"},                  {"it", "Italian"},
      {"ja", "Japanese"},                {"da", "Danish"},
      {"nl", "Dutch"},                   {"es", "Spanish (Spain)"},
      {"nb", "Norwegian Bokmål"},        {"zh", "Chinese (Mandarin, latin as Pinyin)"},
      {"ru", "Russian"},                 {"sv", "Swedish"},
  };
  for (const auto& c : cases) {
    const auto voice = ChooseVoice(c.language, DebianVoices());
    // ASSERT ends the test when no voice comes back, so the dereference on the next line never
    // meets an empty result. The streamed language names the failing case.
    ASSERT_TRUE(voice) << c.language;
    EXPECT_EQ(voice->name, c.voice) << c.language;
  }
}

TEST(ChooseVoice, NoVoiceOfTheLanguageMeansNone) {
  const std::vector<OfferedVoice> cantoneseAndEnglish = {{"Chinese (Cantonese)", "yue"},
                                                         {"English (America)", "en-US"}};
  // The voice's language must match the one asked for, not just its family. Cantonese (yue) does
  // not serve zh, and English is never handed out in place of a missing language.
  EXPECT_FALSE(ChooseVoice("zh", cantoneseAndEnglish)) << "Cantonese does not read Mandarin";
  EXPECT_FALSE(ChooseVoice("ja", cantoneseAndEnglish));
  // An empty list of offered voices also gives none.
  EXPECT_FALSE(ChooseVoice("ja", {}));
}

// Without the Pinyin voice, another Mandarin voice serves. Here the cmn one is chosen ahead of the
// zh-CN one while both are offered. Once cmn is left out, zh-CN serves.
TEST(ChooseVoice, ChineseTakesAnotherMandarinVoiceWithoutThePinyinOne) {
  const std::vector<OfferedVoice> offered = {{"Chinese (Cantonese)", "yue"},
                                             {"Chinese (Mandarin, latin as English)", "cmn"},
                                             {"Mandarin", "zh-CN"}};
  EXPECT_EQ(ChooseVoice("zh", offered), offered[1]);
  EXPECT_EQ(ChooseVoice("zh", {offered[0], offered[2]}), offered[2]);
}

// In a zh or ru text, Latin words become an en part, split at the space, and the "?" stays with
// the part it ends. In fr or sv, Latin letters are the language's own and stay in one part.
TEST(SpokenParts, WordsInLatinLettersOfAnotherScriptsLanguageAreReadInEnglish) {
  const struct {
    const char* language;
    const char* text;
    std::vector<SpokenPart> parts;
  } cases[] = {
      {"zh", "Where is 巴西?", {{"Where is", "en"}, {"巴西?", "zh"}}},
      {"zh", "北京", {{"北京", "zh"}}},
      {"zh", "Mediterranean Sea", {{"Mediterranean Sea", "en"}}},
      {"zh", "•北京", {{"•北京", "zh"}}},
      {"ja", "どこにありますか ボスニア・ヘルツェゴビナ?", {{"どこにありますか ボスニア ヘルツェゴビナ?", "ja"}}},
      {"ru", "Где находится Mediterranean Sea?", {{"Где находится", "ru"}, {"Mediterranean Sea?", "en"}}},
      {"fr", "Où se trouve Côte d'Ivoire?", {{"Où se trouve Côte d'Ivoire?", "fr"}}},
      {"sv", "Var finns Mediterranean Sea?", {{"Var finns Mediterranean Sea?", "sv"}}},
  };
  // The literals are UTF-8, so QString::fromUtf8 is needed. Streaming c.text names the failing
  // case.
  for (const auto& c : cases)
    EXPECT_EQ(SpokenParts(QString::fromUtf8(c.text), c.language), c.parts) << c.text;
}

// eSpeak reads a Japanese word that mixes kana with kanji a letter at a time ("ワ", "ル",
// "シ", "ャ", "ワ", then "Chinese letter"), and the long-vowel mark and the voiced kana of
// such a word as "Japanese letter"; a word of kana alone it reads as a word.
TEST(SpokenParts, JapaneseRunsOfKanaAreSetApartFromKanjiAsWords) {
  // Each case expects a single ja part. A katakana run is spaced off from the kanji around it, and
  // a middle dot becomes a space. Hiragana in brackets stays joined to the kanji beside it.
  const struct {
    const char* text;
    const char* spoken;
  } cases[] = {
      {"ワルシャワ", "ワルシャワ"},                            // kana alone
      {"ワルシャワ市", "ワルシャワ 市"},                        // kana and 市
      {"ブルターニュ地域圏", "ブルターニュ 地域圏"},            // kana with ー, then kanji
      {"東京都", "東京都"},                                     // kanji alone
      {"西サハラ", "西 サハラ"},                                // kanji, then kana
      {"カナダ楯状(たてじよう)地", "カナダ 楯状(たてじよう)地"},  // hiragana in brackets
      {"シャロンサン・シャンパーニュ市", "シャロンサン シャンパーニュ 市"},  // middle dot
      {"ハガトナ市（アガニャ市）", "ハガトナ 市（アガニャ 市）"},
      {"ヶ", "ヶ"},
  };
  // The expected vector is put in brackets so its braces are not read as extra macro arguments.
  for (const auto& c : cases)
    EXPECT_EQ(SpokenParts(QString::fromUtf8(c.text), "ja"),
              (std::vector<SpokenPart>{{QString::fromUtf8(c.spoken), "ja"}}))
        << c.text;
  // Only the Japanese voice is given its text so.
  EXPECT_EQ(SpokenParts(QString::fromUtf8("ワルシャワ市"), "zh"),
            (std::vector<SpokenPart>{{QString::fromUtf8("ワルシャワ市"), "zh"}}));
}

// The engine is built by the factory on the speech thread. The Record is shared through a
// shared_ptr, so the test can read it after the engine writes to it. Two Speak calls give three
// records because "D.C." is split off in English.
TEST(ThreadedSpeech, AJapaneseNameReachesTheEngineWithItsRunsOfKanaAsWords) {
  auto record = std::make_shared<Engine::Record>();
  ThreadedSpeech speech([record] { return std::make_unique<Engine>(record, DebianVoices()); });
  speech.SetLanguage("ja");
  speech.Speak(QString::fromUtf8("ワシントンD.C."), false);
  speech.Speak(QString::fromUtf8("ノルマンディー地域圏"), false);
  ASSERT_TRUE(record->WaitFor(3));
  const std::vector<Said> expected = {{"Japanese", QString::fromUtf8("ワシントン")},
                                      {"English (Great Britain)", "D.C."},
                                      {"Japanese", QString::fromUtf8("ノルマンディー 地域圏")}};
  EXPECT_EQ(record->All(), expected);
}

TEST(ThreadedSpeech, ALanguageWithoutAVoiceIsNotReadByAnother) {
  auto record = std::make_shared<Engine::Record>();
  ThreadedSpeech speech([record] {
    return std::make_unique<Engine>(
        record, std::vector<OfferedVoice>{{"English (America)", "en-US"}, {"French (France)", "fr-FR"}});
  });
  // Each SetLanguage applies to the Speak calls that follow it, in the order they were made.
  speech.SetLanguage("fr");
  speech.Speak("Paris", false);
  speech.SetLanguage("zh");
  speech.Speak("Where is 北京?", false);
  speech.SetLanguage("en");
  speech.Speak("London", false);
  // Only two records are expected. The Chinese text has no zh voice here, so none of it is spoken,
  // not even its Latin words.
  ASSERT_TRUE(record->WaitFor(2));
  const std::vector<Said> expected = {{"French (France)", "Paris"}, {"English (America)", "London"}};
  EXPECT_EQ(record->All(), expected) << "nothing of the Chinese text read, not even in English";
}

// speech-dispatcher opens in about 3 s, listing its 13,363 voices: three times the patience
// that a stalled engine is given. Here both are a fifth of that.
TEST(ThreadedSpeech, WhatIsAskedWhileTheEngineOpensIsSpokenOnceItIsReady) {
  // The factory takes 600 ms while the patience, the second argument, is 200. Texts queued during
  // start-up are still spoken, so that patience does not cover the engine's opening.
  auto record = std::make_shared<Engine::Record>();
  ThreadedSpeech speech(
      [record] {
        std::this_thread::sleep_for(600ms);
        return std::make_unique<Engine>(record, DebianVoices());
      },
      200);
  const auto before = std::chrono::steady_clock::now();
  speech.SetLanguage("fr");
  speech.Speak("Où se trouve Pérou?", true);
  speech.Speak("Lima", false);
  // SetLanguage and Speak only queue their work. The caller returns well within 50 ms although the
  // engine is still opening.
  EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms) << "the caller never waits";
  ASSERT_TRUE(record->WaitFor(2)) << "the first texts after start-up are heard";
  // The third Said field carries the flag passed to Speak.
  const std::vector<Said> expected = {{"French (France)", "Où se trouve Pérou?", true},
                                      {"French (France)", "Lima", false}};
  EXPECT_EQ(record->All(), expected);
}

// "Where is 巴西?" yields an English and a Chinese part. Only the first part keeps the true flag, so
// only it may stop what is being spoken.
TEST(ThreadedSpeech, AChineseTextIsReadInMandarinAndItsEnglishWordsInEnglish) {
  auto record = std::make_shared<Engine::Record>();
  ThreadedSpeech speech([record] { return std::make_unique<Engine>(record, DebianVoices()); });
  speech.SetLanguage("zh");
  speech.Speak("Where is 巴西?", true);
  speech.Speak("北京", false);
  ASSERT_TRUE(record->WaitFor(3));
  const std::vector<Said> expected = {{"English (Great Britain)", "Where is", true},
                                      {"Chinese (Mandarin, latin as Pinyin)", "巴西?", false},
                                      {"Chinese (Mandarin, latin as Pinyin)", "北京", false}};
  EXPECT_EQ(record->All(), expected) << "only the first part stops what is being spoken";
}

// The engine is given a shared future. Once it has taken the first text, it answers no more until
// the promise is set. The patience is 100.
TEST(ThreadedSpeech, AnEngineThatStopsAnsweringNeverHoldsUpTheCaller) {
  auto record = std::make_shared<Engine::Record>();
  std::promise<void> answer;
  auto answering = answer.get_future().share();
  ThreadedSpeech speech(
      [record, answering] {
        return std::make_unique<Engine>(
            record, std::vector<OfferedVoice>{{"English (America)", "en-US"}}, answering);
      },
      100);
  speech.Speak("Where is Peru?", true);
  ASSERT_TRUE(record->WaitFor(1));  // the engine took it and answers no more
  const auto before = std::chrono::steady_clock::now();
  speech.Speak("Peru", false);
  speech.SetLanguage("en");
  speech.Speak("Lima", false);
  EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms) << "the caller never waits";

  // Waiting 200 ms outlasts the 100 patience, so Peru and Lima, queued behind the stalled engine,
  // are dropped.
  std::this_thread::sleep_for(200ms);  // longer than the speech's patience
  answer.set_value();
  // Once the engine answers again, texts asked for afterwards are spoken.
  speech.Speak("Chile", false);
  ASSERT_TRUE(record->WaitFor(2));
  // The short sleep gives any dropped text time to show up in the record before the two-entry
  // check.
  std::this_thread::sleep_for(20ms);
  const std::vector<Said> expected = {{"English (America)", "Where is Peru?", true},
                                      {"English (America)", "Chile", false}};
  EXPECT_EQ(record->All(), expected) << "what waited on a stalled engine is dropped";
}

}  // namespace
