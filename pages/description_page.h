#pragma once

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QObject>
#include <array>

#include "engine/day_values.h"
#include "pages/page_view.h"
#include "ui/gradient_bar.h"
#include "ui/highlight_frames.h"
#include "ui/link_label.h"

namespace selenar {

// The description page: the topic bar with the topic list and its arrows,
// the view of the day page, and the font sizes of the page. Packages are
// read from the data folder; the page file and the members being read are
// written beside pagePath.
class DescriptionPage : public QObject {
  Q_OBJECT

 public:
  DescriptionPage(QWidget* page, HighlightFrames* highlights, const QString& pagePath);

  // Lists the packages of the folder and selects the stored topic, the first
  // one when that index does not exist.
  void FillTopics(const QString& dataFolder, int category);
  int SelectedTopic() const { return Combo7->currentIndex(); }

  void NextTopic();
  void PreviousTopic();

  // Composes the page of the day in the selected topic, writes the page
  // file and shows it. False, with nothing done, when there is no usable
  // package: the caller shows the about page instead.
  bool ShowHtml(const DayKeys& keys, const QString& momentText);

  // Checks font-size item `index` and emits fontSizeChanged; the item
  // already checked does nothing.
  void mnuFntSize_Click(int index);
  int FontSizeIndex() const { return fontSizeIndex_; }
  QMenu* FontSizeMenu() const { return mnuFsize_; }

  // The colour scheme's gradient for the topic bar.
  void SetBarStrip(const QImage& strip) { topicBar_->SetStrip(strip); }

  QString packagePath;  // empty until a topic is chosen

  QComboBox* Combo7;
  LinkLabel* nextTopicArrow;      // Image5
  LinkLabel* previousTopicArrow;  // Image6
  PageView* WebBrowser1;

 signals:
  void closeBalloon();
  // packagePath names the newly selected topic's package.
  void topicChosen();
  void fontSizeChanged();

 private:
  void SelectTopic(int index);
  void ShowFontSizeChecks();

  GradientBar* topicBar_;
  QMenu* mnuFsize_;
  std::array<QAction*, 5> mnuFntSize_{};
  int fontSizeIndex_;
  QString dataFolder_;
  QString pagePath_;
};

}  // namespace selenar
