#pragma once
// The texts a list shows cut short.

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QTreeWidget>

#include "framework/controls.h"

// The names in a list's column that the list cuts short: it elides a text wider than
// its cell less the style's margins on either side.
inline QStringList CutNames(const fw::ListBox& list, int column) {
  auto* tree = qobject_cast<QTreeWidget*>(list.widget());
  if (!tree) return {"(not on screen)"};
  QCoreApplication::processEvents();
  const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
  const int room = tree->columnWidth(column) - 2 * margin;
  const QFontMetrics metrics(tree->font());
  QStringList cut;
  for (int row = 0; row < list.ListCount(); ++row)
    if (metrics.horizontalAdvance(list.Cell(row, column)) > room) cut << list.Cell(row, column);
  return cut;
}
