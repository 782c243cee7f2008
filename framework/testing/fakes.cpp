#include "framework/testing/fakes.h"

#include <QCoreApplication>

#include "framework/sound.h"

namespace fw::test {

DialogButton FakeDialogs::ShowMessageDialog(const MessageDialogSpec& spec) {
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

Clock::TimerId FakeClock::Start(int periodMs, bool repeat, std::function<void()> fire) {
  const TimerId id = ++next;
  timers[id] = Entry{now + periodMs, periodMs, repeat, std::move(fire)};
  return id;
}

void FakeClock::Advance(int ms) {
  const qint64 end = now + ms;
  for (;;) {
    auto due = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it)
      if (it->second.due <= end && (due == timers.end() || it->second.due < due->second.due))
        due = it;
    if (due == timers.end()) break;
    now = due->second.due;
    auto fire = due->second.fire;
    if (due->second.repeat) due->second.due += std::max(1, due->second.period);
    else timers.erase(due);
    fire();
  }
  now = end;
}

FakeFolders::FakeFolders() {
  preferences = temp.path();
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
  InstallServices(std::move(s));
  return f;
}

}  // namespace fw::test
