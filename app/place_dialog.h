#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "engine/default_place.h"
#include "engine/place_list.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace selenar {

// "Место": type to find a city of the shipped list, or enter the latitude
// and longitude by hand ("55.75" or "55°45′"). Bad input gets a message in
// the dialog and the dialog stays open; the caller stores what was chosen.
class PlaceDialog : public QDialog {
  Q_OBJECT

 public:
  PlaceDialog(const std::vector<NamedPlace>& places, const Place& current, QWidget* parent);

  // The place accepted, once the dialog was accepted.
  const std::optional<Place>& Chosen() const { return chosen_; }

  // Checks the fields and accepts the dialog when they make a place.
  void TryAccept();

 private:
  void Search(const QString& typed);
  void Pick();

  const std::vector<NamedPlace>& places_;
  std::vector<const NamedPlace*> shown_;
  Place current_;
  const NamedPlace* picked_ = nullptr;
  std::optional<Place> chosen_;
  QLineEdit* search_;
  QListWidget* list_;
  QLineEdit* latitude_;
  QLineEdit* longitude_;
  QLabel* message_;
};

}  // namespace selenar
