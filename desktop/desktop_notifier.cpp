/*
 * Sends each notice to the freedesktop notification service as an asynchronous Notify call, with
 * the picture marshalled as the "image-data" hint. The id the service returns is kept in moments_
 * against the notice's moment. A later ActionInvoked signal with that id and the "default" key
 * then emits opened. A missing bus or an error reply goes to FallBack, which reports through
 * fellBack whether the fallback showed the notice.
 */
#include "desktop/desktop_notifier.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "ui/art/artwork.h"

namespace selenar {

namespace {

constexpr int kPictureSize = 64;

// The "image-data" hint: width, height, row stride, alpha, bits per sample,
// channels and the RGBA bytes.
struct NotificationImage {
  QImage image;
};

QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& picture) {
  const QImage image = picture.image.convertToFormat(QImage::Format_RGBA8888);
  argument.beginStructure();
  // Sent as a structure of width, height, row stride, alpha flag, 8 bits per sample, 4 channels
  // and the raw bytes. The conversion to RGBA8888 makes the bytes match those numbers, for example
  // 64, 64, 256 for a 64-pixel picture.
  argument << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
           << QByteArray(reinterpret_cast<const char*>(image.constBits()),
                         qsizetype(image.sizeInBytes()));
  argument.endStructure();
  return argument;
}

// qDBusRegisterMetaType needs a reading operator as well as a writing one.
const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage&) {
  return argument;  // only ever sent
}

}  // namespace

}  // namespace selenar

Q_DECLARE_METATYPE(selenar::NotificationImage)

namespace selenar {

DesktopNotifier::DesktopNotifier(QObject* parent, const QDBusConnection& bus)
    : QObject(parent), bus_(bus) {
  qDBusRegisterMetaType<NotificationImage>();
  if (!bus_.isConnected()) return;
  bus_.connect(kService, kPath, kService, "ActionInvoked", this,
               SLOT(ActionInvoked(uint, QString)));
}

void DesktopNotifier::Show(const Notice& notice) {
  if (!bus_.isConnected()) {
    FallBack(notice);
    return;
  }
  QVariantMap hints;
  hints["desktop-entry"] = "Selenar";
  hints["category"] = "x-selenar.reminder";
  const QImage picture =
      notice.kind == Notice::Kind::Note
          ? art::AppIcon(kPictureSize)
          : art::PhaseIcon(notice.kind == Notice::Kind::FullMoon, kPictureSize).toImage();
  hints["image-data"] = QVariant::fromValue(NotificationImage{picture});
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, "Notify");
  // Servers that read markup would take "<" and "&" of a note as tags.
  call << QString("Selenar") << uint(0) << QString("selenar") << notice.title
       << notice.body.toHtmlEscaped() << QStringList{"default", "Открыть"} << hints << int(-1);
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, notice](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isError()) {
              FallBack(notice);
              return;
            }
            moments_[reply.value()] = notice.moment.value;
          });
}

void DesktopNotifier::FallBack(const Notice& notice) {
  emit fellBack(fallback && fallback(notice));
}

void DesktopNotifier::ActionInvoked(uint id, const QString& action) {
  const auto found = moments_.find(id);
  if (found == moments_.end()) return;  // another program's notice
  if (action == "default") emit opened(found.value());
}

}  // namespace selenar
