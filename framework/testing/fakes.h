#pragma once
// Recording fakes of the services, for tests: nothing blocks, nothing speaks or plays,
// and a dialog that the test has not scripted an answer for fails the test. The keyboard
// is the real one.

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "framework/services.h"
#include "framework/sound.h"
#include "framework/speech.h"

namespace fw::test {

// Thrown when the program shows a dialog whose answer the test did not script.
class UnscriptedDialog : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FakeDialogs : public Dialogs {
 public:
  void MessageBox(const QString& text) override {
    messageBoxes.push_back(text);
    if (onMessageBox) onMessageBox();
  }
  DialogButton ShowMessageDialog(const MessageDialogSpec& spec) override;
  std::optional<SaveResult> SaveFile(const QString& title, const QString& defaultName,
                                     const std::vector<FileFormat>& formats) override;
  std::optional<int> PopupMenu(const QStringList& items, QPoint screenPos) override;
  void RunModal(Window& window) override { modalWindows.push_back(&window); }

  // Answers for the next dialogs, in order.
  std::deque<DialogButton> dialogAnswers;
  std::deque<std::optional<SaveResult>> saveAnswers;
  std::deque<std::optional<int>> popupAnswers;

  std::vector<QString> messageBoxes;
  // Runs as each message box shows, for a test to look at what is behind it.
  std::function<void()> onMessageBox;
  std::vector<MessageDialogSpec> dialogs;
  std::vector<QString> saveDefaultNames;
  std::vector<QStringList> popups;
  std::vector<Window*> modalWindows;
};

class FakeSpeech : public Speech {
 public:
  struct Utterance {
    QString text;
    bool interrupt;
  };
  void Speak(const QString& text, bool interrupt) override { spoken.push_back({text, interrupt}); }
  void SetLanguage(const QString& bcp47) override { language = bcp47; }
  void OpenAhead() override { ++openedAhead; }
  std::vector<Utterance> spoken;
  QString language;
  int openedAhead = 0;
};

// A speech engine for fw::ThreadedSpeech that records what its thread asks it to say, and
// with which voice.
class RecordingVoiceEngine : public VoiceEngine {
 public:
  struct Said {
    QString voice;
    QString text;
    bool interrupt = false;
    bool operator==(const Said&) const = default;
  };
  // What was said, shared with the speaking thread.
  struct Record {
    std::mutex mutex;
    std::vector<Said> said;
    std::vector<Said> All();
    // Waits until n texts have been said, or the time is up; by default, twenty seconds
    // for a machine busy with other work.
    bool WaitFor(size_t n, std::chrono::milliseconds within = std::chrono::seconds(20));
  };
  // With `answering`, the engine stops answering after the first text it takes, as a
  // stalled daemon does, until the test makes it ready.
  RecordingVoiceEngine(std::shared_ptr<Record> record, std::vector<OfferedVoice> voices,
                       std::shared_future<void> answering = {});
  std::vector<OfferedVoice> Voices() override { return voices_; }
  void UseVoice(const OfferedVoice& voice) override { voice_ = voice.name; }
  void Say(const QString& text, bool interrupt) override;

 private:
  std::shared_ptr<Record> record_;
  std::vector<OfferedVoice> voices_;
  std::shared_future<void> answering_;
  QString voice_;
};

void PrintTo(const RecordingVoiceEngine::Said& s, std::ostream* os);

// Voices as Debian 12's speech-dispatcher with espeak-ng offers them (a few of each kind,
// with their names and language tags as it gives them).
const std::vector<OfferedVoice>& DebianVoices();

class FakeAudio : public AudioOut {
 public:
  struct Played {
    QString fileName;
    int volume;
  };
  void Play(const Sound& sound, int volume) override;
  std::vector<Played> played;
};

// A sound output for fw::ThreadedAudio that records what its thread asks it to play.
class RecordingSoundOutput : public SoundOutput {
 public:
  struct Started {
    std::vector<int16_t> samples;
    int channels = 0;
    int sampleRate = 0;
  };
  // What was started, shared with the playing thread.
  struct Record {
    std::mutex mutex;
    std::vector<Started> started;
    std::vector<Started> All();
    // Waits (twenty seconds at most, for a machine busy with other work) until n sounds
    // have been started.
    bool WaitFor(size_t n);
  };
  explicit RecordingSoundOutput(std::shared_ptr<Record> record) : record_(std::move(record)) {}
  void Start(std::vector<int16_t> samples, int channels, int sampleRate) override;

 private:
  std::shared_ptr<Record> record_;
};

class FakeDesktop : public Desktop {
 public:
  void OpenUrl(const QUrl& url, std::function<void(bool)> done) override {
    opened.push_back(url);
    done(canOpen);
  }
  std::vector<QUrl> opened;
  bool canOpen = true;  // false: a desktop with no browser or mail program
};

class FakeScreen : public Screen {
 public:
  int Left() const override { return left; }
  int Top() const override { return top; }
  int Width() const override { return width; }
  int Height() const override { return height; }
  QRect AvailableArea() const override {
    return available.isNull() ? QRect(left, top, width, height) : available;
  }
  int Depth() const override { return depth; }
  int left = 0, top = 0, width = 1440, height = 900, depth = 32;
  // Null: the whole screen, as with no window manager.
  QRect available;
};

class FakePointer : public Pointer {
 public:
  QPoint ScreenPosition() const override { return position; }
  QPoint position;
};

// Timers fire only when the test advances the clock.
class FakeClock : public Clock {
 public:
  TimerId Start(int periodMs, bool repeat, std::function<void()> fire) override;
  void Stop(TimerId id) override { timers.erase(id); }
  qint64 NowMs() const override { return now; }
  int DoubleClickMs() const override { return 500; }
  // Moves time on, firing every timer that falls due, in order.
  void Advance(int ms);
  size_t Pending() const { return timers.size(); }

  struct Entry {
    qint64 due;
    int period;
    bool repeat;
    std::function<void()> fire;
  };
  std::map<TimerId, Entry> timers;
  qint64 now = 0;
  TimerId next = 0;
};

class FakeFolders : public Folders {
 public:
  FakeFolders();
  QByteArray Preferences() const override { return preferences; }
  QString Resources() const override { return resources; }
  QTemporaryDir temp;
  QByteArray preferences;  // as the system names it (QFile::encodeName of a text path)
  QString resources;
};

struct Fakes {
  std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
  std::shared_ptr<FakeSpeech> speech = std::make_shared<FakeSpeech>();
  std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
  std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
  std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>();
  std::shared_ptr<FakePointer> pointer = std::make_shared<FakePointer>();
  // The real one: tests type their keys through Qt, which leaves the key state the
  // program asks about.
  std::shared_ptr<Keyboard> keyboard = MakeQtKeyboard();
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
  std::shared_ptr<FakeFolders> folders = std::make_shared<FakeFolders>();
};

// Installs a fresh set of fakes and returns them. The resources folder is the
// project's own (pictures and sounds as shipped); the preferences folder is empty.
Fakes InstallFakes();

// The project's resources folder (the one beside the test binary).
QString ResourcesFolder();

}  // namespace fw::test
