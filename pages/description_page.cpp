#include "pages/description_page.h"

#include <QActionGroup>
#include <QFileInfo>

#include "pages/about_page.h"
#include "pages/day_page.h"
#include "pages/topic_list.h"
#include "ui/art/artwork.h"
#include "ui/icon_link.h"
#include "ui/twips.h"

namespace selenar {

namespace {

LinkLabel* TopicArrow(QWidget* bar, const QString& name, QPoint onPage, bool next,
                      const QString& tip) {
  // The bar stands at (75, 45) on the page.
  return PictureLink(bar, name, TwipsRect(onPage.x() - 75, onPage.y() - 45, 360, 360),
                     art::DayArrow(next, Px(360)), tip);
}

// Hidden packages are listed as topics but never read.
bool IsUsablePackage(const QString& path) {
  const QFileInfo info(path);
  return !path.trimmed().isEmpty() && info.isFile() && !info.isHidden();
}

}  // namespace

DescriptionPage::DescriptionPage(QWidget* page, HighlightFrames* highlights,
                                 const QString& pagePath)
    : QObject(page), fontSizeIndex_(kDefaultFontSize), pagePath_(pagePath) {
  // Painted with the scheme's gradient (SetBarStrip).
  topicBar_ = new GradientBar(page);
  topicBar_->setObjectName("TopicBar");
  topicBar_->setGeometry(TwipsRect(75, 45, 8355, 525));

  Combo7 = new QComboBox(topicBar_);
  Combo7->setObjectName("Combo7");
  Combo7->move(TwipsRect(1740 - 75, 120 - 45, 0, 0).topLeft());
  Combo7->setFixedWidth(Px(4905));
  // Qt names a list by its current item on Linux; the description says what
  // the list is.
  Combo7->setAccessibleName("Категория");
  Combo7->setAccessibleDescription("Категория");
  connect(Combo7, &QComboBox::currentIndexChanged, this, &DescriptionPage::SelectTopic);

  nextTopicArrow = TopicArrow(topicBar_, "Image5", {6750, 90}, true, "Следующая категория");
  previousTopicArrow = TopicArrow(topicBar_, "Image6", {1260, 105}, false, "Предыдущая категория");
  connect(nextTopicArrow, &LinkLabel::pressed, this, &DescriptionPage::NextTopic);
  connect(previousTopicArrow, &LinkLabel::pressed, this, &DescriptionPage::PreviousTopic);
  highlights->Serve(nextTopicArrow, 1);
  highlights->Serve(previousTopicArrow, 1);
  highlights->HideOver(topicBar_);

  WebBrowser1 = new PageView(page);
  WebBrowser1->setObjectName("WebBrowser1");
  WebBrowser1->setAccessibleName("Описание дня");
  WebBrowser1->setGeometry(TwipsRect(75, 630, 8370, 6180));
  connect(WebBrowser1, &PageView::focused, this, &DescriptionPage::closeBalloon);

  mnuFsize_ = new QMenu("Размер шрифта", page);
  mnuFsize_->setObjectName("mnuFsize");
  // One size at a time: the items show as radio items.
  auto* sizes = new QActionGroup(mnuFsize_);
  sizes->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (int i = 0; i < int(kFontSizes.size()); ++i) {
    QAction* item = mnuFsize_->addAction(kFontSizes[std::size_t(i)].caption);
    item->setObjectName(QString("mnuFntSize_%1").arg(i));
    item->setCheckable(true);
    sizes->addAction(item);
    // The action flips its own check; the handler decides the checks.
    connect(item, &QAction::triggered, this, [this, i] {
      ShowFontSizeChecks();
      mnuFntSize_Click(i);
    });
    mnuFntSize_[std::size_t(i)] = item;
  }
  ShowFontSizeChecks();
}

void DescriptionPage::FillTopics(const QString& dataFolder, int category) {
  dataFolder_ = dataFolder;
  Combo7->clear();
  Combo7->addItems(ListTopics(dataFolder));
  if (Combo7->count() == 0) return;
  Combo7->setCurrentIndex(0);
  if (category >= 0 && category < Combo7->count()) Combo7->setCurrentIndex(category);
}

void DescriptionPage::SelectTopic(int index) {
  if (index < 0) return;
  packagePath = PackagePath(dataFolder_, Combo7->itemText(index));
  emit topicChosen();
}

void DescriptionPage::NextTopic() {
  emit closeBalloon();
  const int count = Combo7->count();
  if (count == 0) return;
  const int next = Combo7->currentIndex() + 1 == count ? 0 : Combo7->currentIndex() + 1;
  if (next != Combo7->currentIndex()) Combo7->setCurrentIndex(next);
}

void DescriptionPage::PreviousTopic() {
  emit closeBalloon();
  const int count = Combo7->count();
  if (count == 0) return;
  const int previous = Combo7->currentIndex() <= 0 ? count - 1 : Combo7->currentIndex() - 1;
  if (previous != Combo7->currentIndex()) Combo7->setCurrentIndex(previous);
}

bool DescriptionPage::ShowHtml(const DayKeys& keys, const QString& momentText) {
  if (!IsUsablePackage(packagePath)) return false;
  // Hidden while the file is rewritten, so that no half page is ever seen.
  WebBrowser1->hide();
  const QList<QByteArray> blocks = ComposeDayPage(packagePath, Combo7->currentText(), momentText,
                                                  keys, kFontSizes[std::size_t(fontSizeIndex_)]);
  WritePageFile(pagePath_, PageFileText(blocks));
  // Shown from memory: a page file that could not be written never shows a stale day.
  WebBrowser1->ShowPage(blocks);
  WebBrowser1->show();
  return true;
}

void DescriptionPage::mnuFntSize_Click(int index) {
  if (index < 0 || index >= int(kFontSizes.size()) || index == fontSizeIndex_) return;
  fontSizeIndex_ = index;
  ShowFontSizeChecks();
  emit fontSizeChanged();
}

void DescriptionPage::ShowFontSizeChecks() {
  for (std::size_t i = 0; i < mnuFntSize_.size(); ++i) {
    mnuFntSize_[i]->setChecked(int(i) == fontSizeIndex_);
  }
}

}  // namespace selenar
