#include "pages/page_view.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "pages/windows1251.h"

namespace selenar {

QString ViewHtml(const QByteArray& page) {
  static const QRegularExpression styleBlock(
      "(<style[^>]*>)(.*?)(</style>)",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QString html = FromWindows1251(page);
  QString result;
  result.reserve(html.size());
  qsizetype last = 0;
  for (const QRegularExpressionMatch& match : styleBlock.globalMatch(html)) {
    QString sheet = match.captured(2);
    sheet.remove("<!--").remove("-->");
    result += QStringView(html).mid(last, match.capturedStart(2) - last);
    result += sheet;
    last = match.capturedEnd(2);
  }
  result += QStringView(html).mid(last);
  return result;
}

PageView::PageView(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
    if (url.scheme() == "http" || url.scheme() == "https") QDesktopServices::openUrl(url);
  });
}

void PageView::ShowPage(const QByteArray& page) { setHtml(ViewHtml(page)); }

QVariant PageView::loadResource(int, const QUrl&) {
  return {};  // pages carry no pictures or sheets of their own files
}

void PageView::focusInEvent(QFocusEvent* event) {
  QTextBrowser::focusInEvent(event);
  emit focused();
}

QMenu* PageView::ContextMenu(const QPoint& position) {
  QMenu* menu = createStandardContextMenu(position);
  menu->addSeparator();
  QAction* print = menu->addAction("Печать страницы…");
  print->setObjectName("PrintPage");
  connect(print, &QAction::triggered, this, &PageView::PrintPage);
  return menu;
}

bool PageView::PrintPage() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentTitle().isEmpty() ? "Selenar" : documentTitle());
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle("Печать страницы");
  if (dialog.exec() != QDialog::Accepted) return false;
  document()->print(&printer);
  return true;
}

void PageView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = ContextMenu(event->pos());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace selenar
