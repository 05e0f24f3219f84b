#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "engine/day_values.h"
#include "pages/font_size.h"

namespace selenar {

// The texts around the title of the page file, CR LF between their lines.
QByteArray HeaderOpeningText();
QByteArray HeaderClosingText();

// The topic name for the title line: a space stays a space, every other
// character becomes "&#N;" with its Unicode code point ("Луна" gives
// "&#1051;&#1091;&#1085;&#1072;"), so any name reads right whatever charset
// the page declares.
QByteArray RusToUni(const QString& RusStr);

// The blocks of one day's page: the title line with the moment's text and
// the topic, then the five members the keys select, each rewritten for the
// font size. The package is opened once and the members are read in memory;
// a member that cannot be had gives an empty block.
QList<QByteArray> ComposeDayPage(const QString& packagePath, const QString& topic,
                                 const QString& momentText, const DayKeys& keys,
                                 const FontSize& size);

// The page file's bytes: every block followed by CR LF.
QByteArray PageFileText(const QList<QByteArray>& blocks);

}  // namespace selenar
