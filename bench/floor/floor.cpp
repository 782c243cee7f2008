// The floor: the least a Qt program can do to show the atlas's pictures, one plain window
// a picture, switched by the same keys as the atlas (Ctrl+1 to Ctrl+0 for the ten
// region maps, Ctrl+Shift+P for a map's physical twin or the other world map). A window
// and its picture are made when first shown and kept; a window is hidden, never destroyed.
// The X-display benchmark times the atlas against it.
//
//   geomirra_floor RESOURCES WORLD WORLD_PHYSICAL REGION TWIN ... (ten pairs; "-": none)

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <vector>

namespace {

class PictureWindow : public QWidget {
 public:
  PictureWindow(const QString& path, std::function<void(QKeyEvent*)> onKey)
      : image_(path), onKey_(std::move(onKey)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QFileInfo(path).baseName());
    setFixedSize(image_.size());
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }
  void keyPressEvent(QKeyEvent* event) override { onKey_(event); }

 private:
  QImage image_;
  std::function<void(QKeyEvent*)> onKey_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 24) return 2;
  const QDir resources(args[1]);
  // By picture: 0 the world, 1 the physical world, then the region and twin pairs.
  const QStringList pictures = args.mid(2);
  std::vector<PictureWindow*> windows(size_t(pictures.size()), nullptr);
  int current = -1;
  std::function<void(QKeyEvent*)> onKey;
  auto show = [&](int next) {
    if (next == current || pictures[next] == "-") return;
    if (current >= 0) windows[size_t(current)]->hide();
    current = next;
    auto& w = windows[size_t(current)];
    if (!w) w = new PictureWindow(resources.filePath(pictures[current]), onKey);
    w->show();
    w->activateWindow();
  };
  auto twinOf = [&](int at) {
    if (at < 2) return 1 - at;
    const int region = at - (at % 2);
    if (pictures[region + 1] == "-") return 1;  // no twin: the physical world
    return at == region ? region + 1 : region;
  };
  onKey = [&](QKeyEvent* e) {
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (mods == Qt::ControlModifier && e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
      show(2 + 2 * (e->key() == Qt::Key_0 ? 9 : e->key() - Qt::Key_1));
    else if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_P)
      show(twinOf(current));
    else if (mods == Qt::ControlModifier && e->key() == Qt::Key_Q)
      QApplication::quit();
  };
  show(0);
  return app.exec();
}
