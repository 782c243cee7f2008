/*
 * Models menus as a tree of MenuItem. Each leaf item owns one QAction, made on first request, and
 * every window's menu bar shares it. BuildMenu makes a new QMenu for each window and remembers it,
 * so caption and enabled changes reach every copy. The setters store their value first and pass it
 * on only once the action exists, and action() applies all stored state when it makes the action,
 * so setters may run before or after it. Triggering an item calls Application::MenuCommand with
 * the item's name, and opening any menu first asks the application to UpdateMenuItems.
 */
#include "framework/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <functional>

#include "framework/application.h"
#include "framework/dispatch.h"

namespace fw {
namespace {

// The caption as Qt shows it: "&" keeps marking the mnemonic, so "&&" is a plain "&".
QString QtCaption(const QString& text) { return text; }

}  // namespace

QString ShortcutToPortable(const QString& shortcut) {
  if (shortcut.trimmed().isEmpty()) return {};
  // "Cmd+shift E": the parts may be joined by "+" or by blanks.
  QString s = shortcut.trimmed();
  QStringList parts;
  QString current;
  // A "+" or blank ends a part only once the part has begun; otherwise a "+" becomes part of the
  // key. So "Cmd++" splits into "Cmd" and "+", and blanks before a part are dropped.
  for (int i = 0; i < s.size(); ++i) {
    const QChar ch = s[i];
    const bool separator = (ch == '+' || ch == ' ') && !current.isEmpty();
    if (separator) {
      parts << current;
      current.clear();
    } else if (!(ch == ' ' && current.isEmpty())) {
      current += ch;
    }
  }
  if (!current.isEmpty()) parts << current;
  QStringList out;
  // Only the parts before the last are read as modifiers, so a final "Shift" stays a key name. A
  // one-letter key is upper-cased, so "Cmd+shift e" becomes "Ctrl+Shift+E".
  for (int i = 0; i < parts.size(); ++i) {
    const QString p = parts[i];
    const bool last = i == parts.size() - 1;
    if (!last && p.compare("Cmd", Qt::CaseInsensitive) == 0) out << "Ctrl";
    else if (!last && p.compare("Shift", Qt::CaseInsensitive) == 0) out << "Shift";
    else if (!last && p.compare("Option", Qt::CaseInsensitive) == 0) out << "Alt";
    else if (!last && p.compare("Alt", Qt::CaseInsensitive) == 0) out << "Alt";
    else if (!last && p.compare("Ctrl", Qt::CaseInsensitive) == 0) out << "Meta";
    else out << (p.size() == 1 ? p.toUpper() : p);
  }
  return out.join('+');
}

MenuItem::MenuItem(const QString& name, Kind kind) : name_(name), kind_(kind) {}

// The action is made without a Qt parent in action(), so only this item deletes it.
MenuItem::~MenuItem() { delete action_; }

void MenuItem::SetText(const QString& text) {
  text_ = text;
  if (action_) {
    action_->setText(QtCaption(text));
    action_->setSeparator(IsSeparator());
  }
  // UpdateMenus reaches only the submenus built from this item; a leaf's caption travels through
  // its shared action.
  UpdateMenus();
}

void MenuItem::SetKeyboardShortcut(const QString& shortcut) {
  shortcut_ = shortcut;
  if (action_) action_->setShortcut(QKeySequence(ShortcutToPortable(shortcut)));
}

void MenuItem::SetChecked(bool c) {
  checked_ = c;
  if (action_) {
    // Once checkable, an action stays checkable, so unchecking only clears the mark.
    action_->setCheckable(c || action_->isCheckable());
    action_->setChecked(c);
  }
}

void MenuItem::SetEnabled(bool e) {
  enabled_ = e;
  if (action_) action_->setEnabled(Active());
  UpdateMenus();
}

void MenuItem::SetAnswered(bool answered) {
  if (answered_ == answered) return;
  answered_ = answered;
  if (action_) action_->setEnabled(Active());
}

void MenuItem::Append(std::shared_ptr<MenuItem> child) { children_.push_back(std::move(child)); }

Ref<MenuItem> MenuItem::Find(const QString& name) {
  if (name_ == name) return Ref<MenuItem>(shared_from_this());
  for (auto& c : children_)
    if (auto found = c->Find(name)) return found;
  return nullptr;
}

Ref<MenuItem> MenuItem::Child(const QString& name) {
  for (auto& c : children_)
    if (c->Name() == name) return Ref<MenuItem>(c);
  return nullptr;
}

QAction* MenuItem::action() {
  if (action_) return action_;
  action_ = new QAction(QtCaption(text_));
  action_->setObjectName(name_);
  action_->setSeparator(IsSeparator());
  action_->setShortcut(QKeySequence(ShortcutToPortable(shortcut_)));
  // One action serves every window's menu bar; its shortcut works in any window.
  action_->setShortcutContext(Qt::ApplicationShortcut);
  action_->setEnabled(Active());
  if (checked_) {
    action_->setCheckable(true);
    action_->setChecked(true);
  }
  switch (kind_) {
    case Kind::QuitItem: action_->setMenuRole(QAction::QuitRole); break;
    case Kind::PreferencesItem: action_->setMenuRole(QAction::PreferencesRole); break;
    case Kind::ApplicationItem: action_->setMenuRole(QAction::NoRole); break;
    case Kind::Plain: action_->setMenuRole(QAction::NoRole); break;
  }
  const QString name = name_;
  // The slot captures this, but the connection's context is the action itself, which the
  // destructor deletes, so the slot cannot run after the item is gone.
  QObject::connect(action_, &QAction::triggered, action_, [this, name] {
    // A check mark is the program's to set, not Qt's.
    action_->setChecked(checked_);
    if (auto* app = Application::Current()) app->MenuCommand(name);
  });
  return action_;
}

QMenu* MenuItem::BuildMenu(QWidget* parent) {
  auto* menu = new QMenu(QtCaption(text_), parent);
  menu->setObjectName(name_);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [] {
    if (auto* app = Application::Current()) app->UpdateMenuItems();
  });
  for (auto& child : children_) {
    // An item with children becomes a submenu even if its text is "-". A childless item with "-"
    // becomes a separator, and any other childless item adds its shared action.
    if (child->HasChildren()) {
      menu->addMenu(child->BuildMenu(menu));
    } else if (child->IsSeparator()) {
      menu->addSeparator();
    } else {
      menu->addAction(child->action());
    }
  }
  // Menus deleted with their window leave null QPointers. They are pruned here before the new menu
  // is recorded, so the list does not grow with dead entries.
  menus_.erase(std::remove_if(menus_.begin(), menus_.end(), [](auto& m) { return m.isNull(); }),
               menus_.end());
  menus_.emplace_back(menu);
  return menu;
}

void MenuItem::UpdateMenus() {
  for (auto& m : menus_) {
    if (!m) continue;
    m->setTitle(QtCaption(text_));
    m->menuAction()->setEnabled(enabled_);
  }
}

Ref<MenuItem> MenuBar::Item(const QString& name) const {
  for (auto& m : menus_)
    if (auto found = m->Find(name)) return found;
  return nullptr;
}

QList<QAction*> MenuBar::Actions() const {
  QList<QAction*> actions;
  // The collector is a std::function so the lambda can call itself down the tree. Each
  // non-separator leaf adds its action, and action() creates it if it does not exist yet.
  std::function<void(MenuItem&)> collect = [&](MenuItem& item) {
    if (item.HasChildren()) {
      for (auto& child : item.Children()) collect(*child);
    } else if (!item.IsSeparator()) {
      actions << item.action();
    }
  };
  for (auto& m : menus_) collect(*m);
  return actions;
}

QMenuBar* MenuBar::BuildQMenuBar(QWidget* parent) const {
  auto* bar = new QMenuBar(parent);
  for (auto& m : menus_) bar->addMenu(m->BuildMenu(bar));
  return bar;
}

}  // namespace fw
