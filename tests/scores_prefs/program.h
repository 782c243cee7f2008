#pragma once
// A started program with its preferences folder at hand.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QStyle>
#include <QTreeWidget>

#include "app_fixture.h"
#include "cut_names.h"
#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/window.h"
#include "map/moris_the_map.h"
#include "real_input.h"
#include "scores/sophie_the_scores.h"

// The open window of a class, or nil.
template <class W>
std::shared_ptr<W> Open() {
  auto w = fw::FindInstance(W::StaticClassName());
  return w ? w.template As<W>().shared() : nullptr;
}

// A click just inside a control's corner, through the window's QWindow.
inline void Click(fw::Window& w, const fw::Control& c) {
  real_input::Click(w, QPoint(c.Left() + 3, c.Top() + 3));
}

class Program : public AppFixture {
 protected:
  QString PrefsPath(const char* name = "Geomirra Preferences") const {
    return QDir(QFile::decodeName(fakes.folders->preferences)).filePath(QString::fromLatin1(name));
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
