#include "framework/speech.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>

namespace fw {

namespace {

// The engine's language codes that read a language, the best first.
QStringList CodesFor(const QString& language) {
  const QString primary = language.section('-', 0, 0).toLower();
  if (primary == "zh") return {"cmn", "zh"};
  if (primary == "nb" || primary == "no") return {"nb", "no"};
  return {primary};
}

}  // namespace

std::optional<OfferedVoice> ChooseVoice(const QString& language,
                                        const std::vector<OfferedVoice>& offered) {
  const QStringList codes = CodesFor(language);
  const OfferedVoice* best = nullptr;
  auto rank = [&](const OfferedVoice& v) {
    const QString tag = v.language.toLower();
    const QString code = tag.section('-', 0, 0);
    // The code's place in the list first; then the language itself before its regional
    // forms, the home region first ("fr", then "fr-fr", then "fr-be"); then the shorter
    // tag ("cmn" before "cmn-latn-pinyin").
    const int form = tag == code ? 0 : tag == code + '-' + code ? 1 : 2;
    return std::tuple(codes.indexOf(code), form, tag.size());
  };
  for (const OfferedVoice& v : offered) {
    if (std::get<0>(rank(v)) < 0) continue;
    if (!best || rank(v) < rank(*best)) best = &v;
  }
  if (!best) return std::nullopt;
  return *best;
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
    std::vector<OfferedVoice> voices;
    QString language = "en";
    std::optional<OfferedVoice> voice;
    bool voiceChosen = false;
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
        voiceChosen = false;
        continue;
      }
      if (!opened) {
        opened = true;
        if (s->openEngine) engine = s->openEngine();
        if (engine) voices = engine->Voices();
      }
      if (!engine || Clock::now() - r.posted > s->patience) continue;
      if (!voiceChosen) {
        voiceChosen = true;
        voice = ChooseVoice(language, voices);
        if (voice) engine->UseVoice(*voice);
      }
      if (voice) engine->Say(r.text, r.interrupt);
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
