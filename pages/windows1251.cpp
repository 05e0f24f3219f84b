/*
 * Converts between Qt strings and Windows-1251 bytes with Qt's string codecs.
 */
#include "pages/windows1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace selenar {

namespace {

constexpr const char* kCodec = "windows-1251";

}  // namespace

QString FromWindows1251(QByteArrayView bytes) {
  QStringDecoder decoder(kCodec);
  return decoder.decode(bytes);
}

std::optional<QByteArray> ToWindows1251(QStringView text) {
  QStringEncoder encoder(kCodec);
  QByteArray bytes = encoder.encode(text);
  // isValid is false when Qt lacks the codec; hasError, when some character has no code.
  if (!encoder.isValid() || encoder.hasError()) return std::nullopt;
  return bytes;
}

}  // namespace selenar
