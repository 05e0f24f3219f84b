#pragma once

#include <QString>
#include <QStringList>

#include "engine/day_values.h"

namespace selenar {

// The topics of the packages ("*.spk") in the folder, hidden ones too,
// ascending by name with case ignored: Beta.spk and alpha.spk give alpha, Beta.
QStringList ListTopics(const QString& folder);

// The package file of a topic in the folder.
QString PackagePath(const QString& folder, const QString& topic);

// A member's name: prefix + the number as two digits + ".htm" ("md_05.htm").
QString MemberName(const char* prefix, int number);

// The 52 members of a complete package: md_01..md_30, z_01..z_12, f_01..f_04,
// q_01..q_04, vn_01 and vn_02.
QStringList PackageMembers();

// The five members a day's keys select, in page order: lunar day, sign,
// phase, element, course.
QStringList DayMembers(const DayKeys& keys);

}  // namespace selenar
