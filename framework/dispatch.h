#pragma once
// The one boundary between Qt and the program. Every entry from Qt (an event override,
// a slot, a timer) runs its handler through Dispatch, which keeps the objects alive
// while the handler runs and hands any exception to the application's
// unhandled-exception handler; no exception ever unwinds through Qt's frames.

#include <exception>
#include <functional>
#include <utility>

namespace fw {

// Hands an exception to the installed sink (the application, or a test's recorder).
void ReportException(std::exception_ptr error);

// Where unhandled exceptions go. The application installs itself; tests install a
// recorder. Returns the sink that was installed before.
using ExceptionSink = std::function<void(std::exception_ptr)>;
ExceptionSink SetExceptionSink(ExceptionSink sink);

namespace detail {
void EnterDispatch();
void LeaveDispatch();
}  // namespace detail

// Whether a handler is running: an entry from Qt has not yet returned to it.
bool Dispatching();

// Runs f; an exception goes to the sink. `keepAlive` objects (shared pointers) are held
// until f returns.
template <class F, class... KeepAlive>
void Dispatch(F&& f, KeepAlive... keepAlive) {
  detail::EnterDispatch();
  try {
    std::forward<F>(f)();
  } catch (...) {
    ReportException(std::current_exception());
  }
  detail::LeaveDispatch();
}

// As Dispatch, for handlers that answer; `fallback` when the handler threw.
template <class R, class F, class... KeepAlive>
R DispatchResult(R fallback, F&& f, KeepAlive... keepAlive) {
  R result = fallback;
  Dispatch([&] { result = std::forward<F>(f)(); });
  return result;
}

// Called after the outermost dispatch has finished (see Application).
void SetAfterDispatchHook(std::function<void()> hook);

}  // namespace fw
