#pragma once
// Menus: one model item per menu entry, each leaf with one shared QAction (so its
// shortcut works application-wide and captions and check marks stay in step), and a
// QMenuBar per document window built from the same items.

#include <QMenu>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "framework/ref.h"

class QAction;
class QMenuBar;
class QWidget;

namespace fw {

class MenuItem : public std::enable_shared_from_this<MenuItem> {
 public:
  enum class Kind { Plain, ApplicationItem, PreferencesItem, QuitItem };

  MenuItem(const QString& name, Kind kind = Kind::Plain);
  ~MenuItem();

  const QString& Name() const { return name_; }
  Kind kind() const { return kind_; }
  // The caption; "&" marks the mnemonic and is not shown; "-" makes a separator.
  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  bool IsSeparator() const { return text_ == "-"; }
  // "Cmd+Shift+C" style; Cmd is Control here.
  const QString& KeyboardShortcut() const { return shortcut_; }
  void SetKeyboardShortcut(const QString& shortcut);
  bool Checked() const { return checked_; }
  void SetChecked(bool c);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool AutoEnable() const { return autoEnable_; }
  void SetAutoEnable(bool a) { autoEnable_ = a; }
  // Whether a handler answers the item now. An auto-enabled item that none answers is
  // shown disabled and lets its shortcut's key through to the window.
  void SetAnswered(bool answered);
  bool Active() const { return enabled_ && (answered_ || !autoEnable_); }

  void Append(std::shared_ptr<MenuItem> child);
  const std::vector<std::shared_ptr<MenuItem>>& Children() const { return children_; }
  bool HasChildren() const { return !children_.empty(); }
  // The item of that name in this item's subtree (itself included); nil when none.
  Ref<MenuItem> Find(const QString& name);
  Ref<MenuItem> Child(const QString& name);

  // The shared action of a leaf item.
  QAction* action();
  // A new QMenu for this item's children, for one window's menu bar.
  QMenu* BuildMenu(QWidget* parent);

 private:
  void UpdateMenus();
  QString name_;
  Kind kind_;
  QString text_;
  QString shortcut_;
  bool checked_ = false;
  bool enabled_ = true;
  bool autoEnable_ = true;
  bool answered_ = true;
  std::vector<std::shared_ptr<MenuItem>> children_;
  QAction* action_ = nullptr;
  std::vector<QPointer<QMenu>> menus_;
};

class MenuBar {
 public:
  void Append(std::shared_ptr<MenuItem> menu) { menus_.push_back(std::move(menu)); }
  const std::vector<std::shared_ptr<MenuItem>>& Menus() const { return menus_; }
  // The entry of that name anywhere in the bar; nil when none.
  Ref<MenuItem> Item(const QString& name) const;
  // A QMenuBar for one window.
  QMenuBar* BuildQMenuBar(QWidget* parent) const;
  // The shared actions of every item, for a window that shows no menu bar but answers
  // the shortcuts.
  QList<QAction*> Actions() const;

 private:
  std::vector<std::shared_ptr<MenuItem>> menus_;
};

// Turns "Cmd+Shift+C", "Cmd+shift E" or "Cmd+?" into a Qt key sequence text.
QString ShortcutToPortable(const QString& shortcut);

}  // namespace fw
