#include "pages/page_view.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "pages/html_sanitizer.h"
#include "pages/windows1251.h"
#include "ui/contrast.h"

namespace selenar {

QString ViewHtml(const QList<QByteArray>& blocks) {
  QStringList fragments;
  for (const QByteArray& block : blocks) {
    // Cut before decoding: a fragment may be megabytes long.
    fragments << FromWindows1251(
        QByteArrayView(block).first(std::min(block.size(), kMaxFragmentLength)));
  }
  return SanitizedPage(fragments);
}

PageView::PageView(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  // The composed page has its own colours (a light title band, navy
  // headings): it stays a white page under a dark system palette.
  KeepLightPage(this);
  connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
    if (url.scheme() == "http" || url.scheme() == "https") QDesktopServices::openUrl(url);
  });
}

void PageView::ShowPage(const QList<QByteArray>& blocks) { setHtml(ViewHtml(blocks)); }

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
