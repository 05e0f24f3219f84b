#pragma once

#include <QByteArray>
#include <QList>
#include <QTextBrowser>

namespace selenar {

// The page's HTML as the view takes it: each block of bytes decoded as
// Windows-1251 and sanitised on its own (SanitizedPage).
QString ViewHtml(const QList<QByteArray>& blocks);

// The description view: shows composed pages, never touches the network and
// never navigates. A link opens in the system browser when the user clicks
// an http(s) one; every other link does nothing.
class PageView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit PageView(QWidget* parent);

  void ShowPage(const QList<QByteArray>& blocks);
  void ShowPage(const QByteArray& page) { ShowPage(QList<QByteArray>{page}); }

 signals:
  void focused();

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace selenar
