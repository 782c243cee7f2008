#pragma once
// Engines that may take their time (a speech daemon, a sound server) are driven from a
// thread of their own, so that nothing they do holds up the interface, and are opened
// there when first needed, so that start-up does not wait for them either.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace fw {

using EngineClock = std::chrono::steady_clock;

// Requests handed to a thread of their own and taken there one at a time, in the order
// posted. The thread starts with the first request that asks for it, so a run that never
// speaks or plays starts none. It is detached: a request that never returns (an engine
// that stops answering) must not hold up the program's end. What `take` owns ends on that
// thread.
template <class Request>
class RequestThread {
 public:
  using Take = std::function<void(Request&, EngineClock::time_point)>;
  // `take` runs on the thread for each request, with the time it was posted.
  explicit RequestThread(Take take) : shared_(std::make_shared<Shared>()), take_(std::move(take)) {}
  // The thread ends once the request at hand is done; those still waiting are dropped.
  ~RequestThread() {
    {
      std::lock_guard lock(shared_->mutex);
      shared_->stop = true;
    }
    shared_->wake.notify_one();
  }
  RequestThread(const RequestThread&) = delete;
  RequestThread& operator=(const RequestThread&) = delete;

  // Posts a request; `pointless`, when given, first drops the waiting requests it names.
  // A request that does not `start` the thread waits for one that does.
  void Post(Request r, const std::function<bool(const Request&)>& pointless = {},
            bool start = true) {
    {
      std::lock_guard lock(shared_->mutex);
      if (pointless)
        std::erase_if(shared_->queue, [&](const auto& waiting) { return pointless(waiting.first); });
      shared_->queue.emplace_back(std::move(r), EngineClock::now());
      if (start && take_) Start();
    }
    shared_->wake.notify_one();
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<Request, EngineClock::time_point>> queue;
    bool stop = false;
  };

  void Start() {
    std::thread([s = shared_, take = std::move(take_)]() mutable {
      for (;;) {
        std::pair<Request, EngineClock::time_point> next;
        {
          std::unique_lock lock(s->mutex);
          s->wake.wait(lock, [&] { return s->stop || !s->queue.empty(); });
          if (s->stop) return;
          next = std::move(s->queue.front());
          s->queue.pop_front();
        }
        take(next.first, next.second);
      }
    }).detach();
    take_ = nullptr;
  }

  std::shared_ptr<Shared> shared_;
  Take take_;  // until the thread has it
};

// An engine opened by the thread that uses it, at the first request that needs it. A
// request that has waited longer than the patience for an open engine (one that stops
// answering) is not served; the time the engine took to open does not count against
// what was asked meanwhile.
template <class Engine>
class EngineOnFirstUse {
 public:
  using Factory = std::function<std::unique_ptr<Engine>()>;
  // `ready`, when given, runs on a newly opened engine before it counts as open.
  EngineOnFirstUse(Factory open, std::chrono::milliseconds patience,
                   std::function<void(Engine&)> ready = {})
      : open_(std::move(open)), ready_(std::move(ready)), patience_(patience) {}

  // The engine for a request posted at `posted`, opening it first if need be; null when
  // there is none or the request has waited too long.
  Engine* For(EngineClock::time_point posted) {
    if (!opened_) {
      opened_ = true;
      if (open_) engine_ = open_();
      if (engine_ && ready_) ready_(*engine_);
      readyAt_ = EngineClock::now();
    }
    if (!engine_ || EngineClock::now() - std::max(posted, readyAt_) > patience_) return nullptr;
    return engine_.get();
  }

 private:
  Factory open_;
  std::function<void(Engine&)> ready_;
  std::chrono::milliseconds patience_;
  std::unique_ptr<Engine> engine_;
  bool opened_ = false;
  EngineClock::time_point readyAt_;
};

}  // namespace fw
