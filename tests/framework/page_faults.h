#pragma once
// Counts the page faults that this thread takes one page at a time: pages first met
// while drawing or reading. Pages the system put in place beforehand, all in one call,
// are not among them. Unavailable where the system does not let a program count them.

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

class PageFaultTraps {
 public:
  PageFaultTraps() {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.type = PERF_TYPE_SOFTWARE;
    attr.size = sizeof attr;
    attr.config = PERF_COUNT_SW_PAGE_FAULTS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    fd_ = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~PageFaultTraps() {
    if (fd_ >= 0) close(fd_);
  }
  PageFaultTraps(const PageFaultTraps&) = delete;
  PageFaultTraps& operator=(const PageFaultTraps&) = delete;
  bool Available() const { return fd_ >= 0; }
  // The faults since the counter was made.
  long long Count() const {
    long long n = 0;
    return fd_ >= 0 && read(fd_, &n, sizeof n) == sizeof n ? n : -1;
  }

 private:
  int fd_ = -1;
};
