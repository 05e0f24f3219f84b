#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace selenar {

// Package members and the composed page are Windows-1251 bytes, whatever
// charset their headers declare.
QString FromWindows1251(QByteArrayView bytes);

// Nothing when a character has no Windows-1251 code.
std::optional<QByteArray> ToWindows1251(QStringView text);

}  // namespace selenar
