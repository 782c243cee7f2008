/*
 * Test fakes that record what the program asks of its services. The recording voice engine and
 * sound output write into a mutex-guarded Record shared with the test, which polls it through
 * WaitFor while the worker thread keeps appending. The fake dialogs hand out the answers the test
 * queued, in order, and throw UnscriptedDialog when none is left. The fake clock fires timers only
 * inside Advance. InstallFakes builds a fresh set and installs it as the services.
 */
#include "framework/testing/fakes.h"

#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <ostream>
#include <thread>

#include "framework/sound.h"

namespace fw::test {

// Returns a copy taken under the lock, so the test can read it while the speaking thread keeps
// appending.
std::vector<RecordingVoiceEngine::Said> RecordingVoiceEngine::Record::All() {
  std::lock_guard lock(mutex);
  return said;
}

namespace {

// Whether `done` comes true within the time.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds within = std::chrono::seconds(20)) {
  const auto until = std::chrono::steady_clock::now() + within;
  // The condition is checked before the deadline, so one that already holds returns true even with
  // a zero time.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

bool RecordingVoiceEngine::Record::WaitFor(size_t n, std::chrono::milliseconds within) {
  return WaitUntil([&] { return All().size() >= n; }, within);
}

RecordingVoiceEngine::RecordingVoiceEngine(std::shared_ptr<Record> record,
                                           std::vector<OfferedVoice> voices,
                                           std::shared_future<void> answering)
    : record_(std::move(record)), voices_(std::move(voices)), answering_(std::move(answering)) {}

void RecordingVoiceEngine::Say(const QString& text, bool interrupt) {
  {
    std::lock_guard lock(record_->mutex);
    // The text is recorded before the stall, so a test sees the first text of a stalled engine;
    // the lock is released before waiting, so All never blocks on the stall.
    record_->said.push_back({voice_, text, interrupt});
  }
  // A default-constructed future is not valid, so without `answering` nothing waits.
  if (answering_.valid()) answering_.wait();
}

void PrintTo(const RecordingVoiceEngine::Said& s, std::ostream* os) {
  *os << s.voice.toStdString() << ": \"" << s.text.toStdString() << '"'
      << (s.interrupt ? " (interrupting)" : "");
}

const std::vector<OfferedVoice>& DebianVoices() {
  static const std::vector<OfferedVoice> voices = {
      {"Chinese (Cantonese)", "yue"},
      {"Chinese (Mandarin, latin as English)", "cmn"},
      {"Chinese (Mandarin, latin as English)+Adam", "cmn"},
      {"Chinese (Mandarin, latin as Pinyin)", "cmn-LATN-PINYIN"},
      {"Danish", "da"},
      {"Danish+Adam", "da"},
      {"Dutch", "nl"},
      {"English (Caribbean)", "en-029"},
      {"English (Great Britain)", "en-GB"},
      {"English (America)", "en-US"},
      {"French (Belgium)", "fr-BE"},
      {"French (France)", "fr-FR"},
      {"German", "de"},
      {"Italian", "it"},
      {"Japanese", "ja"},
      {"Norwegian Bokmål", "nb"},
      {"Russian", "ru"},
      {"Spanish (Latin America)", "es-419"},
      {"Spanish (Spain)", "es"},
      {"Swedish", "sv"},
  };
  return voices;
}

DialogButton FakeDialogs::ShowMessageDialog(const MessageDialogSpec& spec) {
  // The spec is recorded before the answers are checked, so an unscripted dialog is still listed
  // in `dialogs` when it throws.
  dialogs.push_back(spec);
  if (dialogAnswers.empty())
    throw UnscriptedDialog("unscripted dialog: " + spec.message.toStdString());
  const DialogButton answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  return answer;
}

std::optional<SaveResult> FakeDialogs::SaveFile(const QString&, const QString& defaultName,
                                                const std::vector<FileFormat>&) {
  saveDefaultNames.push_back(defaultName);
  if (saveAnswers.empty()) throw UnscriptedDialog("unscripted save dialog");
  auto answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

std::optional<int> FakeDialogs::PopupMenu(const QStringList& items, QPoint) {
  popups.push_back(items);
  if (popupAnswers.empty()) throw UnscriptedDialog("unscripted pop-up menu");
  auto answer = popupAnswers.front();
  popupAnswers.pop_front();
  return answer;
}

void FakeAudio::Play(const Sound& sound, int volume) { played.push_back({sound.fileName, volume}); }

std::vector<RecordingSoundOutput::Started> RecordingSoundOutput::Record::All() {
  std::lock_guard lock(mutex);
  return started;
}

bool RecordingSoundOutput::Record::WaitFor(size_t n) {
  return WaitUntil([&] { return All().size() >= n; });
}

void RecordingSoundOutput::Start(std::vector<int16_t> samples, int channels, int sampleRate) {
  std::lock_guard lock(record_->mutex);
  record_->started.push_back({std::move(samples), channels, sampleRate});
}

Clock::TimerId FakeClock::Start(int periodMs, bool repeat, std::function<void()> fire) {
  // `next` starts at 0 and is incremented first, so ids start at 1.
  const TimerId id = ++next;
  timers[id] = Entry{now + periodMs, periodMs, repeat, std::move(fire)};
  return id;
}

void FakeClock::Advance(int ms) {
  const qint64 end = now + ms;
  for (;;) {
    auto due = timers.end();
    // The earliest due timer wins; on equal times the lowest id wins, as the map is ordered by id
    // and only a strictly earlier time replaces it.
    for (auto it = timers.begin(); it != timers.end(); ++it)
      if (it->second.due <= end && (due == timers.end() || it->second.due < due->second.due))
        due = it;
    if (due == timers.end()) break;
    now = due->second.due;
    // The callback is copied before the entry may be erased, and it may start or stop timers
    // itself. A 100 ms repeating timer with Advance(250) from 0 fires at 100 and 200, and then now
    // is 250.
    auto fire = due->second.fire;
    // At least 1 ms, so a zero period cannot fire forever at the same time.
    if (due->second.repeat) due->second.due += std::max(1, due->second.period);
    else timers.erase(due);
    fire();
  }
  now = end;
}

FakeFolders::FakeFolders() {
  preferences = QFile::encodeName(temp.path());
  resources = ResourcesFolder();
}

QString ResourcesFolder() { return QStringLiteral(GEOMIRRA_RESOURCES_DIR); }

Fakes InstallFakes() {
  Fakes f;
  Services s;
  s.dialogs = f.dialogs;
  s.speech = f.speech;
  s.audio = f.audio;
  s.desktop = f.desktop;
  s.screen = f.screen;
  s.pointer = f.pointer;
  s.keyboard = f.keyboard;
  s.clock = f.clock;
  s.folders = f.folders;
  // The services share the same objects as the returned set, so the test scripts and inspects what
  // the program uses.
  InstallServices(std::move(s));
  return f;
}

}  // namespace fw::test
