/*
 * Lets the user choose the place. Typing in the search field refills the list from FindPlaces, and
 * making a row current copies that city's coordinates into the latitude and longitude fields. OK
 * or activating a row goes through TryAccept, which parses both fields and shows a message while
 * keeping the dialog open on bad input. Otherwise it builds chosen_, keeping the picked city's or
 * the current place's name only while the fields still show those coordinates. places_ is held by
 * reference, so the vector passed in must outlive the dialog.
 */
#include "app/place_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/coordinate_text.h"

namespace selenar {

namespace {

// fromStdString reads the bytes as UTF-8.
QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PlaceDialog::PlaceDialog(const std::vector<NamedPlace>& places, const Place& current,
                         QWidget* parent)
    : QDialog(parent), places_(places), current_(current) {
  setObjectName("PlaceDialog");
  setWindowTitle("Место");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Место для восхода и захода Луны: " + Text(current.name), this));

  search_ = new QLineEdit(this);
  search_->setObjectName("placeSearch");
  search_->setPlaceholderText("Начните вводить название города");
  search_->setAccessibleName("Город");
  layout->addWidget(search_);
  list_ = new QListWidget(this);
  list_->setObjectName("placeList");
  list_->setAccessibleName("Найденные города");
  layout->addWidget(list_);

  auto* form = new QFormLayout;
  // Both fields start with the current place's coordinates in the same decimal text that TryAccept
  // later compares against.
  latitude_ = new QLineEdit(Text(DecimalDegreesText(current.geo.latitude)), this);
  latitude_->setObjectName("placeLatitude");
  longitude_ = new QLineEdit(Text(DecimalDegreesText(current.geo.longitude)), this);
  longitude_->setObjectName("placeLongitude");
  form->addRow("Широта (55.75 или 55°45′, юг со знаком минус):", latitude_);
  form->addRow("Долгота (37.62 или 37°37′, запад со знаком минус):", longitude_);
  layout->addLayout(form);

  message_ = new QLabel(this);
  message_->setObjectName("placeMessage");
  message_->setWordWrap(true);
  QPalette palette = message_->palette();
  palette.setColor(QPalette::WindowText, QColor(176, 0, 0));
  message_->setPalette(palette);
  layout->addWidget(message_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
  layout->addWidget(buttons);

  connect(search_, &QLineEdit::textChanged, this, &PlaceDialog::Search);
  connect(list_, &QListWidget::currentRowChanged, this, &PlaceDialog::Pick);
  // Activating a row accepts with whatever the fields hold, which Pick filled when that row became
  // current.
  connect(list_, &QListWidget::itemActivated, this, &PlaceDialog::TryAccept);
  connect(buttons, &QDialogButtonBox::accepted, this, &PlaceDialog::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  resize(460, 420);
}

void PlaceDialog::Search(const QString& typed) {
  // shown_ points into places_; rows are added in the same order, so a row number is an index into
  // shown_, which Pick relies on.
  shown_ = FindPlaces(places_, typed.toStdString());
  list_->clear();
  for (const NamedPlace* place : shown_) {
    list_->addItem(Text(place->name) + " — " + Text(CoordinateText(place->geo)));
  }
  // Making row 0 current runs Pick, so the first match's coordinates fill the fields as soon as it
  // is found.
  if (!shown_.empty()) list_->setCurrentRow(0);
  // The hint appears only when something was typed and nothing matched; an empty or blank search
  // clears it.
  message_->setText(shown_.empty() && !typed.trimmed().isEmpty()
                        ? "Такого города нет в списке: введите широту и долготу."
                        : "");
}

void PlaceDialog::Pick() {
  const int row = list_->currentRow();
  // A row outside shown_, such as -1 after the list is emptied, leaves picked_ null and the fields
  // as they are.
  picked_ = row >= 0 && row < int(shown_.size()) ? shown_[std::size_t(row)] : nullptr;
  if (!picked_) return;
  latitude_->setText(Text(DecimalDegreesText(picked_->geo.latitude)));
  longitude_->setText(Text(DecimalDegreesText(picked_->geo.longitude)));
}

void PlaceDialog::TryAccept() {
  // Both fields are parsed before either is checked, so a bad latitude is reported first even when
  // both are wrong.
  const auto latitude = ParseLatitude(latitude_->text().toStdString());
  const auto longitude = ParseLongitude(longitude_->text().toStdString());
  if (!latitude) {
    message_->setText("Широта — число от −90 до 90, например 55.75 или 55°45′.");
    latitude_->setFocus();
    return;
  }
  if (!longitude) {
    message_->setText("Долгота — число от −180 до 180, например 37.62 или 37°37′.");
    longitude_->setFocus();
    return;
  }
  const GeoPlace geo{*latitude, *longitude};
  // The city's name stays while its coordinates are the ones shown.
  const bool isPicked =
      picked_ && DecimalDegreesText(picked_->geo.latitude) == DecimalDegreesText(geo.latitude) &&
      DecimalDegreesText(picked_->geo.longitude) == DecimalDegreesText(geo.longitude);
  // The current place's name is kept only while no city is picked from the list.
  const bool isCurrent =
      !picked_ && DecimalDegreesText(current_.geo.latitude) == DecimalDegreesText(geo.latitude) &&
      DecimalDegreesText(current_.geo.longitude) == DecimalDegreesText(geo.longitude);
  // With neither name kept, the coordinate text itself becomes the place's name.
  chosen_ = Place{isPicked ? picked_->name : isCurrent ? current_.name : CoordinateText(geo), geo};
  accept();
}

}  // namespace selenar
