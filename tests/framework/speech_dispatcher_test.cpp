// The speech-dispatcher module, loaded as the program loads it, talking to a stand-in
// daemon on a socket of the test's own: the stand-in answers the client library's
// commands as speech-dispatcher does and keeps the texts that reach it.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/speech.h"

using namespace fw;

namespace {

// The daemon's rules for the texts of one client that matter here: a text given at the
// "text" priority stops the one before it while that is still being spoken (every text
// here still is: they come a moment apart and each takes a good part of a second to
// say), one given at "message" waits for it, and CANCEL stops all. With `hangUp` it goes
// away right after the client has connected, as a daemon that is killed: its socket
// takes no one after that.
class StandInDaemon {
 public:
  struct Text {
    std::string text;
    bool heard = true;
  };

  explicit StandInDaemon(bool hangUp) : hangUp_(hangUp) {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = dir_.filePath("speechd.sock").toUtf8();
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
    ok_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
          ::listen(listener_, 1) == 0;
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + path);
    thread_ = std::thread([this] { Serve(); });
  }
  ~StandInDaemon() {
    {
      std::lock_guard lock(mutex_);
      if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
      if (client_ >= 0) ::shutdown(client_, SHUT_RDWR);
    }
    thread_.join();
    if (listener_ >= 0) ::close(listener_);
    qunsetenv("SPEECHD_ADDRESS");
  }

  bool ok() const { return ok_; }

  // The texts once n have come (twenty seconds at most, for a machine busy with other
  // work).
  std::vector<Text> Texts(size_t n) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(20), [&] { return texts_.size() >= n; });
    return texts_;
  }

  // The commands other than texts, as they came.
  std::vector<std::string> Commands() {
    std::lock_guard lock(mutex_);
    return commands_;
  }

 private:
  void Serve() {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    {
      std::lock_guard lock(mutex_);
      client_ = client;
    }
    std::string pending, priority = "text", body;
    bool inText = false;
    char buffer[4096];
    for (ssize_t n; (n = ::read(client, buffer, sizeof buffer)) > 0;) {
      pending.append(buffer, size_t(n));
      for (size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 2);
        if (inText) {
          if (line != ".") {
            body += (body.empty() ? "" : "\n") + line;
            continue;
          }
          inText = false;
          Said(priority, std::exchange(body, {}));
          Answer(client, "225-1\r\n225 OK MESSAGE QUEUED\r\n");
          continue;
        }
        const std::string command = QByteArray::fromStdString(line).toUpper().toStdString();
        {
          std::lock_guard lock(mutex_);
          commands_.push_back(line);
        }
        if (command.starts_with("SET SELF PRIORITY ")) {
          priority = QByteArray::fromStdString(line.substr(18)).toLower().toStdString();
        }
        if (command == "SPEAK") {
          inText = true;
          Answer(client, "230 OK RECEIVING DATA\r\n");
        } else if (command == "CANCEL SELF") {
          Cancel();
          Answer(client, "210 OK CANCELED\r\n");
        } else if (command.starts_with("LIST SYNTHESIS_VOICES")) {
          Answer(client, "249-English (Great Britain)\ten-GB\tnone\r\n249 OK VOICE LIST SENT\r\n");
        } else {
          Answer(client, "200 OK\r\n");
        }
        if (hangUp_) {
          ::close(client);
          std::lock_guard lock(mutex_);
          client_ = -1;
          ::close(std::exchange(listener_, -1));
          return;
        }
      }
    }
    std::lock_guard lock(mutex_);
    ::close(client);
    client_ = -1;
  }

  static void Answer(int client, const char* reply) {
    (void)!::send(client, reply, std::strlen(reply), MSG_NOSIGNAL);
  }

  void Said(const std::string& priority, std::string text) {
    std::lock_guard lock(mutex_);
    if (priority == "text" && !texts_.empty() && lastPriority_ == "text") texts_.back().heard = false;
    lastPriority_ = priority;
    texts_.push_back({std::move(text)});
    changed_.notify_all();
  }

  void Cancel() {
    std::lock_guard lock(mutex_);
    for (Text& t : texts_) t.heard = false;
  }

  QTemporaryDir dir_;
  bool hangUp_;
  bool ok_ = false;
  int listener_ = -1;
  int client_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Text> texts_;
  std::vector<std::string> commands_;
  std::string lastPriority_;
};

// The module's engine, opened as the speaking thread opens it: from the module file.
std::unique_ptr<VoiceEngine> OpenModule() {
  using Open = VoiceEngine* (*)();
  const auto open = reinterpret_cast<Open>(
      QLibrary::resolve(QStringLiteral(GEOFRAMEWORK_SPEECH_MODULE), "geoframework_open_speech"));
  if (!open) return nullptr;
  return std::unique_ptr<VoiceEngine>(open());
}

TEST(SpeechDispatcher, EachTextIsHeardUnlessOneThatInterruptsFollows) {
  const struct {
    const char* what;
    std::vector<std::pair<QString, bool>> said;  // text, interrupt
    std::vector<bool> heard;
  } cases[] = {
      // The two parts of a Chinese question, or two places clicked one after the other.
      {"texts that wait their turn", {{"Where is", false}, {"巴西?", false}}, {true, true}},
      {"a place clicked while another is spoken",
       {{"Bosnia and Herzegovina", false}, {"Czech Republic", false}},
       {true, true}},
      {"a question that interrupts a name",
       {{"Bosnia and Herzegovina", false}, {"Where is Chad?", true}},
       {false, true}},
  };
  for (const auto& c : cases) {
    StandInDaemon daemon(false);
    ASSERT_TRUE(daemon.ok());
    auto engine = OpenModule();
    ASSERT_TRUE(engine) << c.what;
    for (const auto& [text, interrupt] : c.said) engine->Say(text, interrupt);
    const auto texts = daemon.Texts(c.said.size());
    ASSERT_EQ(texts.size(), c.said.size()) << c.what;
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, c.said[i].first.toStdString()) << c.what;
      EXPECT_EQ(texts[i].heard, c.heard[i]) << c.what << ": " << texts[i].text;
    }
  }
}

// Stands for the daemon's own program, which the client library starts when no daemon
// answers: it fails, and counts how often it was asked.
class FailingDaemonProgram {
 public:
  FailingDaemonProgram() {
    QFile script(dir_.filePath("speech-dispatcher"));
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\necho started >> \"$0.log\"\nexit 1\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("SPEECHD_CMD", script.fileName().toUtf8());
  }
  ~FailingDaemonProgram() { qunsetenv("SPEECHD_CMD"); }

  int Starts() const {
    QFile log(dir_.filePath("speech-dispatcher.log"));
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
  }

 private:
  QTemporaryDir dir_;
};

// A module connected to a daemon that was killed right after, whose own program fails
// to start again.
class AKilledDaemon : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(killed.ok());
    engine = OpenModule();
    ASSERT_TRUE(engine);
  }

  FailingDaemonProgram program;
  StandInDaemon killed{true};
  std::unique_ptr<VoiceEngine> engine;
};

TEST_F(AKilledDaemon, LeavesTheProgramRunning) {
  // The next places clicked find its socket closed, and no other daemon can be started.
  // One try to start one, not one for each place.
  for (const char* name : {"Sweden", "Finland", "Poland"}) engine->Say(name, false);
  engine->Say("Where is Chad?", true);
  EXPECT_TRUE(engine->Voices().empty());
  EXPECT_EQ(program.Starts(), 1);
}

TEST_F(AKilledDaemon, StartedAgainHearsTheNextTextsInTheVoiceInUse) {
  engine->UseVoice({"English (Great Britain)", "en-GB"});
  // The desktop starts the daemon again, on its own socket.
  StandInDaemon again(false);
  ASSERT_TRUE(again.ok());
  for (const char* name : {"Sweden", "Finland"}) engine->Say(name, false);
  const auto texts = again.Texts(2);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Sweden");
  EXPECT_EQ(texts[1].text, "Finland");
  const auto commands = again.Commands();
  // The voice is given again before the first text.
  const auto firstText = std::find(commands.begin(), commands.end(), "speak");
  for (const char* voice : {"SET SELF LANGUAGE en-GB", "SET SELF SYNTHESIS_VOICE English (Great Britain)"})
    EXPECT_NE(std::find(commands.begin(), firstText, voice), firstText) << voice;
  EXPECT_EQ(program.Starts(), 0);
}

}  // namespace
