#include "framework/speech.h"

#include <QLocale>
#include <map>
#include <tuple>
#include <utility>

#include "framework/engine_thread.h"
#include "framework/module.h"

namespace fw {

namespace {

// The engine's language tags that read a language, the best first. A voice matches a tag
// when its own tag is that tag or one of its regional forms.
QStringList TagsFor(const QString& language) {
  const QString primary = language.section('-', 0, 0).toLower();
  if (primary == "zh") return {"cmn-latn-pinyin", "cmn", "zh"};
  if (primary == "nb" || primary == "no") return {"nb", "no"};
  return {primary};
}

bool IsNeutral(QChar::Script script) {
  return script == QChar::Script_Common || script == QChar::Script_Inherited ||
         script == QChar::Script_Unknown;
}

// eSpeak's Japanese voice reads a word of kana alone as a word, but one that mixes kana
// with kanji, or holds the katakana middle dot, a letter at a time: each kana as a
// syllable of its own, the voiced ones and the long-vowel mark as "Japanese letter"
// ("ワルシャワ市", "ボスニア・ヘルツェゴビナ"). A blank between the runs makes each
// kana run a word of its own.
enum class JapaneseRun { None, Kana, Kanji };

JapaneseRun RunOf(char32_t c, QChar::Script script) {
  if (script == QChar::Script_Hiragana || script == QChar::Script_Katakana) return JapaneseRun::Kana;
  // The long-vowel mark and the spacing voiced marks are common to both kana scripts.
  if (c == U'ー' || c == U'ｰ' || c == U'゛' || c == U'゜') return JapaneseRun::Kana;
  if (script == QChar::Script_Han) return JapaneseRun::Kanji;
  return JapaneseRun::None;
}

bool IsJapanese(const QString& language) {
  return language.section('-', 0, 0).compare("ja", Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<OfferedVoice> ChooseVoice(const QString& language,
                                        const std::vector<OfferedVoice>& offered) {
  const QStringList tags = TagsFor(language);
  const OfferedVoice* best = nullptr;
  auto rank = [&](const OfferedVoice& v) {
    const QString tag = v.language.toLower();
    // The tag's place in the list first; then the language itself before its regional
    // forms, the home region first ("fr", then "fr-fr", then "fr-be"); then the shorter
    // tag.
    for (int i = 0; i < tags.size(); ++i) {
      const QString& wanted = tags[i];
      if (tag != wanted && !tag.startsWith(wanted + '-')) continue;
      const int form = tag == wanted ? 0 : tag == wanted + '-' + wanted ? 1 : 2;
      return std::tuple(i, form, tag.size());
    }
    return std::tuple(-1, 0, qsizetype(0));
  };
  for (const OfferedVoice& v : offered) {
    if (std::get<0>(rank(v)) < 0) continue;
    if (!best || rank(v) < rank(*best)) best = &v;
  }
  if (!best) return std::nullopt;
  return *best;
}

std::vector<SpokenPart> SpokenParts(const QString& text, const QString& language) {
  const QLocale::Script own = QLocale(language).script();
  if (own == QLocale::LatinScript || own == QLocale::AnyScript) return {{text.trimmed(), language}};
  static const QString english = QStringLiteral("en");
  const bool japanese = IsJapanese(language);
  std::vector<SpokenPart> parts;
  QString before;  // blanks and signs ahead of the first word
  JapaneseRun run = JapaneseRun::None;  // of the letter just before, in a Japanese part
  for (char32_t c : text.toUcs4()) {
    if (japanese && c == U'・') c = U' ';
    const QChar::Script script = QChar::script(c);
    const JapaneseRun runOfC = japanese ? RunOf(c, script) : JapaneseRun::None;
    const QString character = QString::fromUcs4(&c, 1);
    if (IsNeutral(script) && runOfC == JapaneseRun::None) {
      (parts.empty() ? before : parts.back().text) += character;
      // A combining mark belongs to the letter before it.
      if (script != QChar::Script_Inherited) run = JapaneseRun::None;
      continue;
    }
    const QString& reader = script == QChar::Script_Latin ? english : language;
    if (parts.empty() || parts.back().language != reader) {
      parts.push_back({std::exchange(before, QString()), reader});
      run = JapaneseRun::None;
    }
    if (run != JapaneseRun::None && runOfC != JapaneseRun::None && run != runOfC)
      parts.back().text += ' ';
    run = runOfC;
    parts.back().text += character;
  }
  if (parts.empty()) parts.push_back({before, language});
  for (SpokenPart& part : parts) part.text = part.text.trimmed();
  return parts;
}

namespace {

struct SpeechRequest {
  enum Kind { Text, Language, Open } kind = Text;
  QString text;  // or the language
  bool interrupt = false;
};

// What the speaking thread keeps: the engine, its voices and the language to speak.
class Speaker {
 public:
  Speaker(ThreadedSpeech::EngineFactory open, std::chrono::milliseconds patience)
      : engine_(std::move(open), patience, [this](VoiceEngine& e) { voices_ = e.Voices(); }) {}

  void operator()(SpeechRequest& r, EngineClock::time_point posted) {
    if (r.kind == SpeechRequest::Language) {
      language_ = r.text;
      return;
    }
    VoiceEngine* engine = engine_.For(posted);
    if (!engine || r.kind == SpeechRequest::Open) return;
    // Without a voice for the language nothing of it is read, not even its English words.
    if (!VoiceFor(language_)) return;
    bool first = true;
    for (const SpokenPart& part : SpokenParts(r.text, language_)) {
      if (part.text.isEmpty()) continue;
      const auto& voice = VoiceFor(part.language) ? VoiceFor(part.language) : VoiceFor(language_);
      if (voice != inUse_) {
        engine->UseVoice(*voice);
        inUse_ = voice;
      }
      // Only the first part stops what is being spoken; the others follow it.
      engine->Say(part.text, r.interrupt && first);
      first = false;
    }
  }

 private:
  const std::optional<OfferedVoice>& VoiceFor(const QString& language) {
    auto it = chosen_.find(language);
    if (it == chosen_.end()) it = chosen_.emplace(language, ChooseVoice(language, voices_)).first;
    return it->second;
  }

  EngineOnFirstUse<VoiceEngine> engine_;
  std::vector<OfferedVoice> voices_;
  std::map<QString, std::optional<OfferedVoice>> chosen_;  // by language
  QString language_ = "en";
  std::optional<OfferedVoice> inUse_;
};

}  // namespace

struct ThreadedSpeech::State {
  explicit State(std::shared_ptr<Speaker> speaker)
      : thread([speaker](SpeechRequest& r, EngineClock::time_point posted) { (*speaker)(r, posted); }) {}
  RequestThread<SpeechRequest> thread;
};

ThreadedSpeech::ThreadedSpeech(EngineFactory openEngine, int patienceMs)
    : state_(std::make_shared<State>(
          std::make_shared<Speaker>(std::move(openEngine), std::chrono::milliseconds(patienceMs)))) {}

ThreadedSpeech::~ThreadedSpeech() = default;

void ThreadedSpeech::Speak(const QString& text, bool interrupt) {
  if (text.trimmed().isEmpty()) return;
  // A text that interrupts makes the texts still waiting pointless.
  auto isText = [](const SpeechRequest& waiting) { return waiting.kind == SpeechRequest::Text; };
  if (interrupt) state_->thread.Post({SpeechRequest::Text, text, true}, isText);
  else state_->thread.Post({SpeechRequest::Text, text, false});
}

// A language alone starts no thread: it waits for the first text.
void ThreadedSpeech::SetLanguage(const QString& bcp47) {
  state_->thread.Post({SpeechRequest::Language, bcp47, false}, {}, false);
}

void ThreadedSpeech::OpenAhead() { state_->thread.Post({SpeechRequest::Open, {}, false}); }

std::unique_ptr<VoiceEngine> OpenSpeechDispatcher() {
  using Open = VoiceEngine* (*)();
  const auto open = reinterpret_cast<Open>(ModuleEntry("speech", "geoframework_open_speech"));
  return std::unique_ptr<VoiceEngine>(open ? open() : nullptr);
}

}  // namespace fw
