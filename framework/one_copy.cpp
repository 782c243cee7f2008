#include "framework/one_copy.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QCryptographicHash>
#include <QSocketNotifier>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "framework/dispatch.h"
#include "framework/window.h"
#include "framework/x11.h"

namespace fw {
namespace {

// A name in Linux's abstract socket namespace: no file stands for it anywhere, and the
// system lets go of it the moment its holder ends, however it ends.
struct Address {
  sockaddr_un where{};
  socklen_t length = 0;
};

Address AddressFor(const QByteArray& key) {
  const QByteArray name = QCoreApplication::applicationName().toUtf8() + '-' +
                          QByteArray::number(::getuid()) + '-' +
                          QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
  Address a;
  a.where.sun_family = AF_UNIX;
  // sun_path[0] stays 0: the name is abstract.
  const size_t n = std::min(size_t(name.size()), sizeof a.where.sun_path - 1);
  std::memcpy(a.where.sun_path + 1, name.constData(), n);
  a.length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + n);
  return a;
}

const sockaddr* Raw(const Address& a) { return reinterpret_cast<const sockaddr*>(&a.where); }

// Anyone on the machine may use an abstract name: only a copy run by the same user counts.
bool SameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// Qt asks for the keyboard with the time of the last event the program saw, and the
// window the user moved on to has taken it since, so X (or the window manager) refuses.
// This request follows the user's own start of the program: it is made as a pager
// makes one for the user, which window managers honour; with no window manager the
// window takes the keyboard itself.
void TakeKeyboardOnX(QWidget* window) {
  xcb_connection_t* x = x11::Connection();
  if (!x) return;
  const auto id = xcb_window_t(window->winId());
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, id), nullptr);
  if (!tree) return;
  const xcb_window_t root = tree->root;
  std::free(tree);
  if (x11::WindowManagerRuns()) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = x11::AtomNamed(x, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = 2;  // from a pager: the user's own request
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
  } else {
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
  }
  xcb_flush(x);
}

// The window the user was last at comes forward: a message box open over the program,
// else its front window, unminimised.
void ComeForward() {
  QWidget* front = QApplication::activeModalWidget();
  if (!front)
    if (auto w = FrontWindow()) front = w->widget();
  if (!front) return;
  front = front->window();
  front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
  front->show();
  front->raise();
  front->activateWindow();
  TakeKeyboardOnX(front);
}

class Held : public OneCopy {
 public:
  explicit Held(int fd) : fd_(fd), notifier_(fd, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Knocked(); });
  }
  ~Held() override { ::close(fd_); }

 private:
  void Knocked() {
    const int caller = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (caller < 0) return;
    // The answer tells the caller that this copy is alive and comes forward. A caller that
    // gave up waiting (this copy was stopped) has gone on as a copy of its own: its
    // window is the one the user is at, and this one stays where it is.
    const char here = 1;
    const bool answered =
        SameUser(caller) && ::send(caller, &here, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
    ::close(caller);
    if (answered) Dispatch(ComeForward);
  }

  int fd_;
  QSocketNotifier notifier_;
};

class Unguarded : public OneCopy {};

// The running copy answers a knock from its event loop. A copy stopped (kill -STOP) or
// hung never does, and one that is merely busy (opening a map, a slow machine) answers
// well within this.
constexpr std::chrono::milliseconds kAnswerWait{3000};

enum class Knock {
  Answered,  // a copy of this user's came forward
  Silent,    // a copy of this user's took the knock but gave no answer in time
  Foreign,   // the name is held by another user's program, or by one that never lets us in
  Gone,      // the holder let go of the name: it may be claimed again
};

// Knocks at the holder of the name until it answers or the time is up.
Knock KnockAt(const Address& address, std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  for (;;) {
    const int knock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (knock < 0) return Knock::Foreign;
    const int refused = ::connect(knock, Raw(address), address.length) == 0 ? 0 : errno;
    if (refused == EAGAIN) {
      // A full queue: a copy of ours that is alive empties it at once. Whose queue it is
      // cannot be told (anyone may hold a name), so it counts only once it lets us in.
      ::close(knock);
      if (steady_clock::now() >= deadline) return Knock::Foreign;
      std::this_thread::sleep_for(milliseconds(50));
      continue;
    }
    if (refused) {
      ::close(knock);
      return refused == ECONNREFUSED ? Knock::Gone : Knock::Foreign;
    }
    if (!SameUser(knock)) {
      ::close(knock);
      return Knock::Foreign;
    }
    pollfd answer{knock, POLLIN, 0};
    int ready = 0;
    do {
      const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
      ready = ::poll(&answer, 1, int(std::max<long long>(left, 0)));
    } while (ready < 0 && errno == EINTR);
    char here = 0;
    const ssize_t got = ready == 1 ? ::recv(knock, &here, 1, MSG_DONTWAIT) : -1;
    ::close(knock);
    if (got == 1) return Knock::Answered;
    // Closed without a word: the holder ended as we knocked.
    if (ready == 1) return Knock::Gone;
    return Knock::Silent;
  }
}

}  // namespace

std::unique_ptr<OneCopy> OneCopy::Claim(const QByteArray& key) {
  const Address address = AddressFor(key);
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  // The holder may end between a refused claim and the knock on its door: then the
  // claim is made again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Close-on-exec: a program started from here (a browser) must not hold the name on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) break;
    if (::bind(fd, Raw(address), address.length) == 0 && ::listen(fd, 8) == 0)
      return std::make_unique<Held>(fd);
    const int refused = errno;
    ::close(fd);
    if (refused != EADDRINUSE) break;
    switch (KnockAt(address, deadline)) {
      case Knock::Answered:
        return nullptr;
      case Knock::Gone:
        continue;
      case Knock::Silent:
        // Ending here would leave the user with nothing on screen; two copies save
        // without undoing each other.
        qWarning("%s is running already but does not answer; this copy runs beside it.",
                 qPrintable(QCoreApplication::applicationName()));
        return std::make_unique<Unguarded>();
      case Knock::Foreign:
        // Another user's program holds the name: it never keeps this user's copy from
        // starting, which then runs unguarded.
        return std::make_unique<Unguarded>();
    }
  }
  return std::make_unique<Unguarded>();
}

}  // namespace fw
