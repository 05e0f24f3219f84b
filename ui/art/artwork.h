#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QSize>

// The program's own pictures, drawn with QPainter; all deterministic.
namespace selenar::art {

// The full Moon under the phase disk, over the given background: grey disk,
// maria in their places, crater speckles, darker limb.
QImage FullMoon(const QImage& background);

// The night-sky surface of the daily panel, with faint stars.
QImage NightSky(QSize size);

// A sign's picture over the given background: the sign's symbol, its
// constellation as dots and lines, and its name.
QImage SignPicture(int sign, const QImage& background);

// The ecliptic wheel over the given background: the twelve symbols clockwise
// from Aries at the top on the circle of the given centre and radius (pixels).
QImage EclipticWheel(const QImage& background, QPointF centre, double radius);

QPixmap MoonMarker(int size);
QPixmap CourseArrow(bool ascending, int size);
QPixmap PhaseIcon(bool fullMoon, int size);
QPixmap DayArrow(bool next, int size);
QPixmap NowIcon(int size);
QPixmap PageIcon(int size);
QPixmap CalendarIcon(int size);
QPixmap SettingsIcon(int size);
QPixmap AboutIcon(int size);
// The program's icon: the Moon, waxing gibbous, on a transparent square.
QImage AppIcon(int size);
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The window's and the notification area's icon, in all the sizes above.
QIcon WindowIcon();

// The day cell's marks, 16 x 16: a one-time reminder, a note, a reminder on
// the Moon's entry into a sign.
QPixmap ReminderMark();
QPixmap NoteMark();
QPixmap ZodiacEntryMark();
// The calendar page's and the notes editor's link icons.
QPixmap NoteEditIcon(int size);
QPixmap NoteDeleteIcon(int size);
QPixmap PrintIcon(int size);
QPixmap ClearIcon(int size);
QPixmap OkIcon(int size);
QPixmap CancelIcon(int size);

// The date search: the icon under the start/stop link, the go-to icon, and
// the busy bar's empty strip and its moving block.
QPixmap SearchIcon(int size);
QPixmap GoToDateIcon(int size);
QImage BusyStrip(QSize size);
QImage BusyBlock(QSize size);

// The three pieces of the note balloon, pixels (15 twips each): white
// wherever the balloon is not. The top holds the title band and the tail
// pointing up and left; the middle is stretched to the text's height; the
// bottom closes the body.
inline constexpr int kBalloonWidth = 200, kBalloonTopHeight = 51, kBalloonMiddleHeight = 39,
                     kBalloonBottomHeight = 12;
// Where a title may run in the top piece's band: clear of the sheet drawn at
// the band's left and of the band's right end (pixels, right exclusive).
inline constexpr int kBalloonTitleLeft = 22, kBalloonTitleRight = 190;
QImage BalloonTop();
QImage BalloonMiddle();
QImage BalloonBottom();

}  // namespace selenar::art
