// The desktop's opener, for real: a stand-in xdg-open on PATH plays the desktop, and its
// exit status says whether the URL was handed over.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

#include "framework/qt_app.h"
#include "framework/services.h"

namespace {

// Sets an environment variable for as long as it lives.
class Environment {
 public:
  Environment(const char* name, const QByteArray& value) : name_(name), saved_(qgetenv(name)) {
    had_ = qEnvironmentVariableIsSet(name);
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value);
  }
  ~Environment() {
    if (had_) qputenv(name_, saved_);
    else qunsetenv(name_);
  }

 private:
  const char* name_;
  QByteArray saved_;
  bool had_ = false;
};

TEST(Opener, AnOpenerThatSaysItFailedCountsAsNone) {
  struct Case {
    const char* what;
    const char* script;  // what the stand-in does after noting its arguments; null: none
    QUrl url;
    bool opened;
    QByteArray handed;   // the argument the stand-in got
  };
  const Case cases[] = {
      {"a browser found", "exit 0", QUrl("https://example.org/a b"), true,
       "https://example.org/a%20b"},
      {"a mail program found", "exit 0", QUrl("mailto:feedback@geomirra.org"), true,
       "mailto:feedback@geomirra.org"},
      {"a local document", "exit 0", QUrl::fromLocalFile("/usr/share/doc/x y.html"), true,
       "/usr/share/doc/x y.html"},
      {"no method available", "exit 3", QUrl("https://example.org"), false, "https://example.org"},
      {"the program it started failed", "exit 4", QUrl("mailto:a@b.c"), false, "mailto:a@b.c"},
      {"killed", "kill -9 $$", QUrl("https://example.org"), false, "https://example.org"},
      {"no opener on the path", nullptr, QUrl("https://example.org"), false, {}},
  };
  auto desktop = fw::MakeQtDesktop();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir bin;
    const QString handed = bin.filePath("handed");
    if (c.script) {
      QFile opener(bin.filePath("xdg-open"));
      ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
      opener.write("#!/bin/sh\nprintf %s \"$*\" >'" + handed.toUtf8() + "'\n" + c.script + "\n");
      opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Only the stand-in: no browser of the machine's may answer instead.
    Environment path("PATH", QFile::encodeName(bin.path()));
    Environment browser("BROWSER", QByteArray());
    Environment defaultBrowser("DEFAULT_BROWSER", QByteArray());
    std::optional<bool> answer;
    desktop->OpenUrl(c.url, [&](bool opened) { answer = opened; });
    QElapsedTimer waited;
    waited.start();
    while (!answer && waited.elapsed() < 20000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(5);
    }
    ASSERT_TRUE(answer) << "no answer";
    EXPECT_EQ(*answer, c.opened);
    QFile got(handed);
    EXPECT_EQ(got.open(QIODevice::ReadOnly) ? got.readAll() : QByteArray(), c.handed);
  }
}

// Whether the session bus can be found without libdbus starting one (dbus-launch): only
// then is it asked about a global menu bar or a screen reader.
TEST(SessionBus, KnownByItsAddressOrTheRuntimeFoldersBus) {
  QTemporaryDir withBus, withoutBus;
  QFile bus(QDir(withBus.path()).filePath("bus"));
  ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
  struct Case {
    const char* what;
    QByteArray address;  // null: not set
    QByteArray runtime;
    bool known;
  };
  const Case cases[] = {
      {"an address", "unix:path=/run/user/1000/bus", QFile::encodeName(withoutBus.path()), true},
      {"the runtime folder's bus", {}, QFile::encodeName(withBus.path()), true},
      {"an empty address and a runtime folder without one", "", QFile::encodeName(withoutBus.path()),
       false},
      {"neither address nor runtime folder", {}, {}, false},
  };
  for (const auto& c : cases) {
    Environment address("DBUS_SESSION_BUS_ADDRESS", c.address);
    Environment runtime("XDG_RUNTIME_DIR", c.runtime);
    EXPECT_EQ(fw::SessionBusKnown(), c.known) << c.what;
  }
}

// The extension buttons of the menu bar and the toolbars, read only when drawn, look as
// the style's own.
TEST(Style, ExtensionButtonsShowTheStylesOwnIcons) {
  std::unique_ptr<QStyle> ours(fw::MakeStyle());
  std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                     QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon icon = ours->standardIcon(which);
    const QIcon expected = fusion->standardIcon(which);
    ASSERT_FALSE(expected.pixmap(16).isNull());
    EXPECT_FALSE(icon.isNull());
    for (int size : {8, 16, 32}) {
      EXPECT_EQ(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
      EXPECT_EQ(icon.pixmap(size).toImage(), expected.pixmap(size).toImage()) << size;
      EXPECT_EQ(icon.pixmap(size, QIcon::Disabled).toImage(),
                expected.pixmap(size, QIcon::Disabled).toImage()) << size;
    }
  }
}

}  // namespace
