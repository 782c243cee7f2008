#include "framework/speech.h"

#include <QLocale>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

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
  std::vector<SpokenPart> parts;
  QString before;  // blanks and signs ahead of the first word
  for (const char32_t c : text.toUcs4()) {
    const QChar::Script script = QChar::script(c);
    const QString character = QString::fromUcs4(&c, 1);
    if (IsNeutral(script)) {
      (parts.empty() ? before : parts.back().text) += character;
      continue;
    }
    const QString& reader = script == QChar::Script_Latin ? english : language;
    if (parts.empty() || parts.back().language != reader) {
      parts.push_back({std::exchange(before, QString()), reader});
    }
    parts.back().text += character;
  }
  if (parts.empty()) parts.push_back({before, language});
  for (SpokenPart& part : parts) part.text = part.text.trimmed();
  return parts;
}

struct ThreadedSpeech::State {
  using Clock = std::chrono::steady_clock;
  struct Request {
    bool language = false;  // a language switch rather than a text
    QString text;
    bool interrupt = false;
    Clock::time_point posted;
  };

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Request> queue;
  bool stop = false;
  EngineFactory openEngine;
  std::chrono::milliseconds patience;

  void Post(Request r) {
    {
      std::lock_guard lock(mutex);
      // A text that interrupts makes the texts still waiting pointless.
      if (r.interrupt)
        std::erase_if(queue, [](const Request& q) { return !q.language; });
      queue.push_back(std::move(r));
    }
    wake.notify_one();
  }

  // The speaking thread. It owns the engine; nothing here ever waits for the interface.
  static void Run(std::shared_ptr<State> s) {
    std::unique_ptr<VoiceEngine> engine;
    bool opened = false;
    Clock::time_point ready;
    std::vector<OfferedVoice> voices;
    std::map<QString, std::optional<OfferedVoice>> chosen;  // by language
    auto voiceFor = [&](const QString& language) -> const std::optional<OfferedVoice>& {
      auto it = chosen.find(language);
      if (it == chosen.end()) it = chosen.emplace(language, ChooseVoice(language, voices)).first;
      return it->second;
    };
    QString language = "en";
    std::optional<OfferedVoice> inUse;
    for (;;) {
      Request r;
      {
        std::unique_lock lock(s->mutex);
        s->wake.wait(lock, [&] { return s->stop || !s->queue.empty(); });
        if (s->stop) return;
        r = std::move(s->queue.front());
        s->queue.pop_front();
      }
      if (r.language) {
        language = r.text;
        continue;
      }
      if (!opened) {
        opened = true;
        if (s->openEngine) engine = s->openEngine();
        if (engine) voices = engine->Voices();
        ready = Clock::now();
      }
      // An engine that is opening is not stalling: a text asked before it was ready waits
      // from the moment it was.
      if (!engine || Clock::now() - std::max(r.posted, ready) > s->patience) continue;
      // Without a voice for the language nothing of it is read, not even its English words.
      if (!voiceFor(language)) continue;
      bool first = true;
      for (const SpokenPart& part : SpokenParts(r.text, language)) {
        if (part.text.isEmpty()) continue;
        const auto& voice = voiceFor(part.language) ? voiceFor(part.language) : voiceFor(language);
        if (voice != inUse) {
          engine->UseVoice(*voice);
          inUse = voice;
        }
        // Only the first part stops what is being spoken; the others follow it.
        engine->Say(part.text, r.interrupt && first);
        first = false;
      }
    }
  }
};

ThreadedSpeech::ThreadedSpeech(EngineFactory openEngine, int patienceMs)
    : state_(std::make_shared<State>()) {
  state_->openEngine = std::move(openEngine);
  state_->patience = std::chrono::milliseconds(patienceMs);
  // Detached: an engine that never answers must not hold up the program's end either.
  std::thread(State::Run, state_).detach();
}

ThreadedSpeech::~ThreadedSpeech() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  state_->wake.notify_one();
}

void ThreadedSpeech::Speak(const QString& text, bool interrupt) {
  if (text.trimmed().isEmpty()) return;
  state_->Post({false, text, interrupt, State::Clock::now()});
}

void ThreadedSpeech::SetLanguage(const QString& bcp47) {
  state_->Post({true, bcp47, false, State::Clock::now()});
}

}  // namespace fw
