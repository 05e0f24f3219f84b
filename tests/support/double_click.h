#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

// A double click as the platform delivers it: press, release, the
// double-click event, release.
inline void DoubleClick(QWidget* target, QPoint point = QPoint(3, 3)) {
  QTest::mousePress(target, Qt::LeftButton, {}, point);
  QTest::mouseRelease(target, Qt::LeftButton, {}, point);
  QMouseEvent second(QEvent::MouseButtonDblClick, point, target->mapToGlobal(point), Qt::LeftButton,
                     Qt::LeftButton, {});
  QCoreApplication::sendEvent(target, &second);
  QTest::mouseRelease(target, Qt::LeftButton, {}, point);
}
