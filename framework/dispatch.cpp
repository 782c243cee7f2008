#include "framework/dispatch.h"

#include <cstdio>

namespace fw {
namespace {

ExceptionSink& sink() {
  static ExceptionSink s;
  return s;
}

std::function<void()>& afterHook() {
  static std::function<void()> h;
  return h;
}

int depth = 0;

}  // namespace

ExceptionSink SetExceptionSink(ExceptionSink s) {
  auto previous = std::move(sink());
  sink() = std::move(s);
  return previous;
}

void ReportException(std::exception_ptr error) {
  if (sink()) {
    // A sink that throws has nowhere left to report to.
    try {
      sink()(error);
    } catch (...) {
    }
    return;
  }
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unhandled exception: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "unhandled exception\n");
  }
}

bool Dispatching() { return depth > 0; }

void SetAfterDispatchHook(std::function<void()> hook) { afterHook() = std::move(hook); }

namespace detail {
void EnterDispatch() { ++depth; }
void LeaveDispatch() {
  if (--depth == 0 && afterHook()) {
    auto hook = afterHook();
    ++depth;  // the hook's own work is not a new outermost event
    try {
      hook();
    } catch (...) {
      --depth;
      ReportException(std::current_exception());
      return;
    }
    --depth;
  }
}
}  // namespace detail

}  // namespace fw
