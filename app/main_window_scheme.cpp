// The colour scheme: the "Цветовая схема" menu, the colour holder and the
// colouring of the window's elements from it.
#include <QColorDialog>

#include "app/main_window.h"
#include "ui/accessible_parts.h"
#include "ui/colour_scheme.h"
#include "ui/contrast.h"
#include "ui/twips.h"

namespace selenar {

namespace {

void PaintFrame(QWidget* frame, const QColor& border, const QColor& fill) {
  frame->setStyleSheet(QString("#%1 { border: 1px solid %2; background: %3; }")
                           .arg(frame->objectName(), border.name(), fill.name()));
}

// The platform's colour dialog, opened at `initial` with the custom colours
// shown and given back edited.
std::optional<QColor> ChooseColourInDialog(QWidget* owner, const QColor& initial,
                                           std::array<QRgb, 16>& custom) {
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor(custom[i]));
  QColorDialog dialog(initial, owner);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  for (int i = 0; i < 16; ++i) custom[i] = QColorDialog::customColor(i).rgb() & 0xFFFFFF;
  if (!chosen) return std::nullopt;
  return dialog.selectedColor();
}

}  // namespace

QMenu* MainWindow::BuildSchemeMenu() {
  auto* menu = new QMenu("Цветовая схема", this);
  menu->setObjectName("mnuSc");
  // One scheme or the custom colour at a time: radio items. None is checked
  // when the stored scheme is unknown.
  schemeItems_ = new QActionGroup(menu);
  schemeItems_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (std::size_t i = 0; i < kSchemes.size(); ++i) {
    QAction* item = menu->addAction(kSchemes[i].caption);
    item->setObjectName(QString("mnuc_%1").arg(i));
    item->setCheckable(true);
    schemeItems_->addAction(item);
    connect(item, &QAction::triggered, this, [this, i] { mnuc_Click(int(i)); });
    mnuc_[i] = item;
  }
  menu->addSeparator();
  mnucEx_ = menu->addAction("Другая");
  mnucEx_->setObjectName("mnucEx");
  mnucEx_->setCheckable(true);
  schemeItems_->addAction(mnucEx_);
  connect(mnucEx_, &QAction::triggered, this, [this] {
    // The group has moved the check already; the handler decides it, and a
    // cancelled dialog leaves the check where it was.
    CheckSchemeItem(checkedSchemeItem_);
    mnucEx_Click();
  });
  chooseColour = [this](const QColor& initial, std::array<QRgb, 16>& custom) {
    return ChooseColourInDialog(this, initial, custom);
  };
  return menu;
}

void MainWindow::BuildTopBand() {
  centralWidget()->setAutoFillBackground(true);
  topBand_ = new GradientBar(centralWidget());
  topBand_->setObjectName("TopBand");
  topBand_->setGeometry(0, 0, width(), Px(560));
  topBand_->lower();
  HideFromAccessibility(topBand_);  // the gradient under the top bar
}

void MainWindow::LoadScheme() {
  if (settings_.customColor) {
    holderColour_ = settings_.colorValue;
    CheckSchemeItem(mnucEx_);
  } else {
    SetCol(settings_.color);
    if (settings_.color >= 0 && settings_.color < int(mnuc_.size())) {
      CheckSchemeItem(mnuc_[std::size_t(settings_.color)]);
    }
  }
  ShowScheme();
}

void MainWindow::CheckSchemeItem(QAction* item) {
  checkedSchemeItem_ = item;
  if (item != nullptr) {
    item->setChecked(true);
  } else if (QAction* checked = schemeItems_->checkedAction()) {
    checked->setChecked(false);
  }
}

void MainWindow::SetCol(int index) {
  if (index < 0 || index >= int(kSchemes.size())) return;
  holderColour_ = kSchemes[std::size_t(index)].colour;
}

void MainWindow::ShowScheme() {
  const SchemeColours scheme = DeriveScheme(holderColour_, palette());
  highlights_->SetColours(scheme.hover, scheme.hoverBorder);

  QPalette background = centralWidget()->palette();
  background.setColor(QPalette::Window, scheme.base);
  centralWidget()->setPalette(background);

  PaintFrame(pageFrame_, scheme.border, scheme.page);
  PaintFrame(panel_->parentWidget(), scheme.border, scheme.page);
  const QColor text = palette().color(QPalette::WindowText);
  tabs_->SetColours({scheme.page, scheme.tab, scheme.border, text});
  calendar_->SetColours({scheme.base, scheme.tab, scheme.border, scheme.page, scheme.hover, text});
  search_->SetColours(scheme.tab, scheme.hover, text);
  // The top bar's captions over the gradient, and over the frame behind them.
  for (const char* name : {"Label17", "Label20", "Label18"}) {
    auto* link = centralWidget()->findChild<LinkLabel*>(name);
    auto* caption = link->findChildren<QLabel*>().last();
    const QList<QColor> band = StripColoursUnder(scheme.strip, topBand_, caption);
    link->SetInks(ReadableText(text, band), ReadableText(text, {scheme.hover}));
    // Where no colour reads on the whole band the caption takes a plate.
    SetReadableTextOrPlate(caption, link->palette().color(QPalette::WindowText), band);
    if (!caption->autoFillBackground()) caption->setPalette(QPalette());
  }
  editorColours_ = {scheme.page, scheme.border, scheme.hover, scheme.hoverBorder};

  // The gradient last: the top band and the bars of the pages.
  topBand_->SetStrip(scheme.strip);
  description_->SetBarStrip(scheme.strip);
}

void MainWindow::mnuc_Click(int index) {
  if (index < 0 || index >= int(mnuc_.size())) {
    // No such scheme: only the schemes' checks go.
    if (checkedSchemeItem_ != mnucEx_) CheckSchemeItem(nullptr);
    return;
  }
  CheckSchemeItem(mnuc_[std::size_t(index)]);
  SetCol(index);
  ShowScheme();
}

void MainWindow::mnucEx_Click() {
  const QColor initial(255, 0, 0);  // pure red, whatever the current colour
  if (customColours_[0] == 0) customColours_[0] = initial.rgb() & 0xFFFFFF;
  const std::optional<QColor> chosen = chooseColour(initial, customColours_);
  if (!chosen) return;
  CheckSchemeItem(mnucEx_);
  holderColour_ = ColourValue(*chosen);
  ShowScheme();
}

std::optional<int> MainWindow::CheckedScheme() const {
  for (std::size_t i = 0; i < mnuc_.size(); ++i) {
    if (mnuc_[i]->isChecked()) return int(i);
  }
  return std::nullopt;
}

}  // namespace selenar
