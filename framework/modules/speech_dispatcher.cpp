// The speech-dispatcher engine, talked to directly: it names the language of every voice
// as the synthesiser does ("cmn" for Mandarin), which Qt's speech module cannot map. A
// module of its own (see framework/module.h), opened by the speaking thread at the first
// text.

#include <speech-dispatcher/libspeechd.h>

#include <csignal>
#include <cstdlib>

#include "framework/speech.h"

namespace fw {
namespace {

class SpeechDispatcher : public VoiceEngine {
 public:
  explicit SpeechDispatcher(SPDConnection* connection) : connection_(connection) {}
  ~SpeechDispatcher() override { spd_close(connection_); }

  std::vector<OfferedVoice> Voices() override {
    std::vector<OfferedVoice> out;
    SPDVoice** voices = spd_list_synthesis_voices(connection_);
    for (SPDVoice** v = voices; v && *v; ++v)
      if ((*v)->name && (*v)->language)
        out.push_back({QString::fromUtf8((*v)->name), QString::fromUtf8((*v)->language)});
    if (voices) free_spd_voices(voices);
    return out;
  }

  void UseVoice(const OfferedVoice& voice) override {
    spd_set_language(connection_, voice.language.toUtf8().constData());
    spd_set_synthesis_voice(connection_, voice.name.toUtf8().constData());
  }

  // At the daemon's "text" priority a text stops the one still being spoken before it, so
  // a place clicked cut the name before it short and the English words of a Chinese
  // question were never heard; "message" texts wait their turn, and CANCEL stops them too.
  void Say(const QString& text, bool interrupt) override {
    if (interrupt) spd_cancel(connection_);
    spd_say(connection_, SPD_MESSAGE, text.toUtf8().constData());
  }

 private:
  SPDConnection* connection_;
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
  char* error = nullptr;
  SPDConnection* connection =
      spd_open2("geomirra", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  std::free(error);
  if (!connection) return nullptr;
  return new fw::SpeechDispatcher(connection);
}
