#pragma once
// A started program with its preferences folder at hand.

#include <QDir>
#include <QFile>

#include "app_fixture.h"
#include "framework/dispatch.h"
#include "map/moris_the_map.h"
#include "scores/sophie_the_scores.h"

class Program : public AppFixture {
 protected:
  QString PrefsPath(const char* name = "Geomirra Preferences") const {
    return QDir(fakes.folders->preferences).filePath(QString::fromLatin1(name));
  }
  void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The quit event, as the application raises it after its event loop.
  void Quit() {
    fw::Dispatch([this] { application->Event_Close(); });
  }
  void Menu(const char* item) { application->MenuCommand(QString::fromLatin1(item)); }
  // Opens a map the way its menu command does.
  void ShowMap(MapId id) {
    fw::Dispatch([&] {
      auto& moris = *application->Moris;
      application->PhysicalView = maps::Info(id).IsPhysical();
      moris.HideOtherMaps();
      moris.Flag(id) = true;
      moris.GoInto(false);
    });
  }
  SophieTheScores& sophie() { return *application->Sophie; }
  MorisTheMap& moris() { return *application->Moris; }
};
