#include <gtest/gtest.h>

#include <QCoreApplication>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <future>
#include <set>
#include <string>

#include "framework/one_copy.h"

using namespace fw;

namespace {

// A key of its own for each claim, so that parallel runs never meet.
QByteArray KeyFor(const char* what) {
  return QStringLiteral("/one-copy-test/%1/%2").arg(::getpid()).arg(QLatin1String(what)).toUtf8();
}

// The abstract names that this process listens on.
std::set<std::string> ListeningNames() {
  std::set<std::string> names;
  for (int fd = 0; fd < 1024; ++fd) {
    sockaddr_un address{};
    socklen_t length = sizeof address;
    int listening = 0;
    socklen_t size = sizeof listening;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        address.sun_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path) + 1 ||
        address.sun_path[0] != '\0' ||
        ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening)
      continue;
    names.emplace(address.sun_path, length - offsetof(sockaddr_un, sun_path));
  }
  return names;
}

// The name a claim on the key holds, as another user reads it off the system: the
// claim is made, looked at and let go.
std::string ClaimedName(const QByteArray& key) {
  const auto before = ListeningNames();
  auto claim = OneCopy::Claim(key);
  if (!claim) return {};
  for (const auto& name : ListeningNames())
    if (!before.count(name)) return name;
  return {};
}

enum class Squatter {
  Answers,       // listens and answers every knock, as a copy of ours does
  FullQueue,     // listens, with a queue that is full and never emptied
  NeverListens,  // holds the name without listening
};

// A process of another user (nobody) that holds the name, in one of the ways above, until
// it is killed.
class OtherUsersClaim {
 public:
  OtherUsersClaim(const std::string& name, Squatter how) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      Hold(name, how, ready[1]);
      ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    ready_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~OtherUsersClaim() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  bool Ready() const { return ready_; }

 private:
  // In the child: system calls only.
  static void Hold(const std::string& name, Squatter how, int ready) {
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.data(), name.size());
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) return;
    if (how != Squatter::NeverListens && ::listen(fd, 0) != 0) return;
    if (how == Squatter::FullQueue) {
      for (int i = 0; i < 16; ++i) {
        const int knock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (::connect(knock, reinterpret_cast<sockaddr*>(&address), length) != 0) break;
      }
    }
    if (::write(ready, "!", 1) != 1) return;
    for (;;) {
      if (how != Squatter::Answers) {
        ::pause();
        continue;
      }
      const int caller = ::accept(fd, nullptr, nullptr);
      if (caller < 0) continue;
      (void)::send(caller, "!", 1, MSG_NOSIGNAL);
      ::close(caller);
    }
  }

  pid_t pid_ = -1;
  bool ready_ = false;
};

// Another local user who holds the name of this user's claim (it can be worked out from
// the user id and the folder) never keeps this user's copy from starting, whether the
// squatter answers a knock, lets its queue fill up or never listens.
TEST(OneCopy, ClaimHeldByAnotherUserNeverKeepsThisCopyFromStarting) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a claim as another user needs root";
  const struct {
    const char* what;
    Squatter how;
  } cases[] = {
      {"answers", Squatter::Answers},
      {"full queue", Squatter::FullQueue},
      {"never listens", Squatter::NeverListens},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray key = KeyFor(c.what);
    const std::string name = ClaimedName(key);
    ASSERT_FALSE(name.empty());
    OtherUsersClaim squatter(name, c.how);
    ASSERT_TRUE(squatter.Ready());
    EXPECT_TRUE(OneCopy::Claim(key)) << "this user's copy would end without a word";
  }
}

// A second claim ends its copy only when the running copy of this user answers: one that
// answers from its event loop (it comes forward) ends the second start; one whose event
// loop does not run (stopped, hung) leaves the second start running as a copy of its own.
TEST(OneCopy, SecondClaimEndsOnlyWhenTheRunningCopyAnswers) {
  const struct {
    const char* what;
    bool runningCopyAnswers;
  } cases[] = {
      {"answering", true},
      {"stopped", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray key = KeyFor(c.what);
    const auto running = OneCopy::Claim(key);
    ASSERT_TRUE(running);
    auto second = std::async(std::launch::async, [&] { return OneCopy::Claim(key) != nullptr; });
    while (second.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
      if (c.runningCopyAnswers) QCoreApplication::processEvents();
    EXPECT_EQ(second.get(), !c.runningCopyAnswers);
  }
}

}  // namespace
