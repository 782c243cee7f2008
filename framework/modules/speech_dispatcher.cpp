// The speech-dispatcher engine, talked to directly: it names the language of every voice
// as the synthesiser does ("cmn" for Mandarin), which Qt's speech module cannot map. A
// module of its own (see framework/module.h), opened by the speaking thread at the first
// text. A daemon that goes away is reconnected to at the next text.

#include <speech-dispatcher/libspeechd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <utility>

#include "framework/speech.h"

namespace fw {
namespace {

// The daemon's connection, opened with autospawn: a daemon that is not running is started.
SPDConnection* Open() {
  char* error = nullptr;
  SPDConnection* connection =
      spd_open2("geomirra", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  std::free(error);
  return connection;
}

class SpeechDispatcher : public VoiceEngine {
 public:
  explicit SpeechDispatcher(SPDConnection* connection) : connection_(connection) {}
  ~SpeechDispatcher() override { Drop(); }

  std::vector<OfferedVoice> Voices() override {
    std::vector<OfferedVoice> out;
    if (!connection_) return out;
    SPDVoice** voices = spd_list_synthesis_voices(connection_);
    for (SPDVoice** v = voices; v && *v; ++v)
      if ((*v)->name && (*v)->language)
        out.push_back({QString::fromUtf8((*v)->name), QString::fromUtf8((*v)->language)});
    if (voices) free_spd_voices(voices);
    return out;
  }

  void UseVoice(const OfferedVoice& voice) override {
    voice_ = voice;
    if (connection_) Apply();
  }

  // At the daemon's "text" priority a text stops the one still being spoken before it, so
  // a place clicked cut the name before it short and the English words of a Chinese
  // question were never heard; "message" texts wait their turn, and CANCEL stops them too.
  void Say(const QString& text, bool interrupt) override {
    if (!Connected()) return;
    const QByteArray utf8 = text.toUtf8();
    if (interrupt) spd_cancel(connection_);
    if (spd_say(connection_, SPD_MESSAGE, utf8.constData()) >= 0) return;
    // The daemon has gone (killed, or restarted by the desktop): the text goes to the one
    // that answers now, started if none is running.
    Drop();
    if (Connected()) spd_say(connection_, SPD_MESSAGE, utf8.constData());
  }

 private:
  // Opens a connection when there is none, but not at every text while no daemon can be
  // reached: each try may start one, which takes a while and fails the same way.
  bool Connected() {
    if (connection_) return true;
    const auto now = std::chrono::steady_clock::now();
    if (failedAt_ && now - *failedAt_ < kRetryAfter) return false;
    connection_ = Open();
    if (!connection_) {
      failedAt_ = now;
      return false;
    }
    failedAt_.reset();
    if (voice_) Apply();
    return true;
  }

  void Apply() {
    spd_set_language(connection_, voice_->language.toUtf8().constData());
    spd_set_synthesis_voice(connection_, voice_->name.toUtf8().constData());
  }

  void Drop() {
    if (connection_) spd_close(std::exchange(connection_, nullptr));
  }

  SPDConnection* connection_;
  // The voice in use, given again to a daemon connected anew.
  std::optional<OfferedVoice> voice_;
  // When the last try to reach a daemon failed, and how long until the next.
  std::optional<std::chrono::steady_clock::time_point> failedAt_;
  static constexpr std::chrono::seconds kRetryAfter{10};
};

}  // namespace
}  // namespace fw

// The engine, owned by the caller; null when no daemon can be reached.
extern "C" __attribute__((visibility("default"))) fw::VoiceEngine* geoframework_open_speech() {
  // The client library writes to the daemon's socket with plain write(): once the daemon
  // has gone (killed, restarted) the next text would end the program with SIGPIPE. With
  // the signal ignored, as Qt's own sockets have it, the write fails and the text goes
  // unsaid.
  struct sigaction before {};
  if (sigaction(SIGPIPE, nullptr, &before) == 0 && before.sa_handler == SIG_DFL)
    std::signal(SIGPIPE, SIG_IGN);
  SPDConnection* connection = fw::Open();
  if (!connection) return nullptr;
  return new fw::SpeechDispatcher(connection);
}
