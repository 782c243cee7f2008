// The sound server of the desktop (PulseAudio, or PipeWire through its PulseAudio
// service), talked to directly: a module of its own (see framework/module.h), opened by
// the playing thread at the first sound. One connection; each sound is a stream of its
// own that ends by itself once played, so sounds played together are heard together.

#include <errno.h>
#include <pulse/pulseaudio.h>

#include <QtGlobal>
#include <chrono>
#include <cstring>
#include <optional>

#include "framework/sound.h"

namespace fw {
namespace {

class Locked {
 public:
  explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  ~Locked() { pa_threaded_mainloop_unlock(loop_); }

 private:
  pa_threaded_mainloop* loop_;
};

// A sound being played: its samples until the server has them all.
struct Playing {
  std::vector<int16_t> samples;
  size_t sent = 0;  // bytes
  pa_stream* stream = nullptr;

  // The callbacks run on the server connection's own thread.
  static void Write(pa_stream* stream, size_t wanted, void* self) {
    auto* p = static_cast<Playing*>(self);
    const size_t total = p->samples.size() * sizeof(int16_t);
    const size_t n = std::min(wanted, total - p->sent);
    if (n > 0) {
      pa_stream_write(stream, reinterpret_cast<const char*>(p->samples.data()) + p->sent, n,
                      nullptr, 0, PA_SEEK_RELATIVE);
      p->sent += n;
    }
    if (p->sent < total) return;
    // All sent: the stream ends once the server has played it.
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    if (pa_operation* o = pa_stream_drain(stream, &Drained, p)) pa_operation_unref(o);
    else End(p);
  }
  static void Drained(pa_stream*, int, void* self) { End(static_cast<Playing*>(self)); }
  static void StateChanged(pa_stream* stream, void* self) {
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) End(static_cast<Playing*>(self));
  }
  static void End(Playing* p) {
    pa_stream_set_write_callback(p->stream, nullptr, nullptr);
    pa_stream_set_state_callback(p->stream, nullptr, nullptr);
    pa_stream_disconnect(p->stream);
    pa_stream_unref(p->stream);
    delete p;
  }
};

class SoundServer : public SoundOutput {
 public:
  SoundServer() : loop_(pa_threaded_mainloop_new()) {
    if (loop_ && pa_threaded_mainloop_start(loop_) < 0) {
      pa_threaded_mainloop_free(loop_);
      loop_ = nullptr;
    }
  }
  ~SoundServer() override {
    if (!loop_) return;
    pa_threaded_mainloop_stop(loop_);
    Drop();
    pa_threaded_mainloop_free(loop_);
  }

  void Start(std::vector<int16_t> samples, int channels, int sampleRate) override {
    if (!loop_) return;
    Locked locked(loop_);
    if (!Connected()) return;
    const pa_sample_spec spec{PA_SAMPLE_S16NE, uint32_t(sampleRate), uint8_t(channels)};
    if (channels < 1 || channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&spec)) return;
    pa_stream* stream = pa_stream_new(context_, "sound", &spec, nullptr);
    if (!stream) return;
    auto* playing = new Playing{std::move(samples), 0, stream};
    pa_stream_set_write_callback(stream, &Playing::Write, playing);
    pa_stream_set_state_callback(stream, &Playing::StateChanged, playing);
    if (pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
      Playing::End(playing);
  }

 private:
  // Connects when not connected (the server may have started, or come back, since the
  // last sound). Called with the loop locked.
  bool Connected() {
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY) return true;
    Drop();
    // Not at every sound while there is no server: a try sets up and takes down a
    // connection and its shared memory, work that would weigh on the window being shown
    // with the sound. A server started meanwhile is heard from the next try on.
    const auto now = std::chrono::steady_clock::now();
    if (failedAt_ && now - *failedAt_ < kRetryAfter) return false;
    failedAt_.reset();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), program_invocation_short_name);
    if (!context_) return false;
    pa_context_set_state_callback(
        context_, [](pa_context*, void* loop) {
          pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
        }, loop_);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
      for (;;) {
        const pa_context_state_t state = pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY) return true;
        if (!PA_CONTEXT_IS_GOOD(state)) break;
        pa_threaded_mainloop_wait(loop_);
      }
    }
    // Said once: without a server every sound is silent, and that is no news the second time.
    if (!told_) qWarning("No sound server: %s; sounds are not played.", pa_strerror(pa_context_errno(context_)));
    told_ = true;
    failedAt_ = now;
    Drop();
    return false;
  }

  void Drop() {
    if (!context_) return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }

  pa_threaded_mainloop* loop_;
  pa_context* context_ = nullptr;
  bool told_ = false;
  // When the last try to reach the server failed, and how long until the next.
  std::optional<std::chrono::steady_clock::time_point> failedAt_;
  static constexpr std::chrono::seconds kRetryAfter{10};
};

}  // namespace
}  // namespace fw

// The sound server's output, owned by the caller.
extern "C" __attribute__((visibility("default"))) fw::SoundOutput* geoframework_open_sound() {
  return new fw::SoundServer;
}
