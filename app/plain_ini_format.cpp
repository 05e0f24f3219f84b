#include "app/plain_ini_format.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QString>
#include <vector>

#include "ui/replaceable_file.h"

namespace selenar {
namespace {

constexpr char kTopLevelGroup[] = "General";

bool IsPlainKeyChar(char16_t ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
         ch == '_' || ch == '-' || ch == '.';
}

QString EscapedKey(const QString& key) {
  QString out;
  for (const QChar qch : key) {
    const char16_t ch = qch.unicode();
    if (ch == '/') {
      out += '\\';
    } else if (IsPlainKeyChar(ch)) {
      out += qch;
    } else if (ch <= 0xFF) {
      out += QString("%%1").arg(int(ch), 2, 16, QChar('0')).toUpper();
    } else {
      out += QString("%U%1").arg(int(ch), 4, 16, QChar('0')).toUpper();
    }
  }
  return out;
}

int HexValue(QChar qch) {
  const char16_t ch = qch.unicode();
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Reads up to maxDigits hex digits at text[i]; -1 when there is none.
int ReadHex(const QString& text, qsizetype& i, int maxDigits) {
  int value = -1;
  for (int n = 0; n < maxDigits && i < text.size() && HexValue(text[i]) >= 0; ++n, ++i) {
    value = (value < 0 ? 0 : value * 16) + HexValue(text[i]);
  }
  return value;
}

QString UnescapedKey(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size();) {
    const QChar ch = text[i];
    if (ch == '\\') {
      out += '/';
      ++i;
    } else if (ch == '%' && i + 1 < text.size()) {
      qsizetype j = i + 1;
      const bool wide = text[j] == 'U';
      if (wide) ++j;
      const qsizetype start = j;
      const int code = ReadHex(text, j, wide ? 4 : 2);
      if (code >= 0 && j - start == (wide ? 4 : 2)) {
        out += QChar(char16_t(code));
        i = j;
      } else {
        out += ch;
        ++i;
      }
    } else {
      out += ch;
      ++i;
    }
  }
  return out;
}

// The escapes Qt writes; quotes around a value that holds ',', ';' or '=' or
// starts or ends with white space of any kind (U+3000, U+00A0 as well as the
// blank), so the reader gives it back whole.
QString EscapedValue(const QString& value) {
  QString out;
  bool needsQuotes = false;
  bool escapeNextIfHexDigit = false;
  for (const QChar qch : value) {
    const char16_t ch = qch.unicode();
    if (ch == ';' || ch == ',' || ch == '=') needsQuotes = true;
    if (escapeNextIfHexDigit && HexValue(qch) >= 0) {
      out += QString("\\x%1").arg(int(ch), 0, 16);
      continue;
    }
    escapeNextIfHexDigit = false;
    switch (ch) {
      case '\a':
        out += "\\a";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\v':
        out += "\\v";
        break;
      case '"':
      case '\\':
        out += '\\';
        out += qch;
        break;
      default:
        if (ch <= 0x1F) {
          out += QString("\\x%1").arg(int(ch), 0, 16);
          escapeNextIfHexDigit = true;
        } else {
          out += qch;
        }
    }
  }
  if (needsQuotes || (!out.isEmpty() && (out.front().isSpace() || out.back().isSpace()))) {
    out = '"' + out + '"';
  }
  return out;
}

// The blanks Qt's INI reader drops around unquoted text; other white space
// (U+3000, U+00A0) belongs to the value.
bool IsBlank(QChar ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

QStringView TrimmedBlanks(QStringView text) {
  while (!text.isEmpty() && IsBlank(text.front())) text = text.mid(1);
  while (!text.isEmpty() && IsBlank(text.back())) text.chop(1);
  return text;
}

// A value as Qt's INI reader takes it apart, but always to one string: quotes
// group, backslash escapes, an unquoted ';' starts a comment, blanks around
// unquoted text are dropped.
QString UnescapedValue(const QString& text) {
  QString out;
  bool inQuotes = false;
  qsizetype keepUpTo = 0;  // unquoted trailing blanks are cut back to here
  for (qsizetype i = 0; i < text.size();) {
    const QChar ch = text[i];
    if (ch == '"') {
      inQuotes = !inQuotes;
      ++i;
      keepUpTo = out.size();
      continue;
    }
    if (!inQuotes && ch == ';') break;
    if (ch == '\\' && i + 1 < text.size()) {
      const QChar next = text[i + 1];
      i += 2;
      switch (next.unicode()) {
        case 'a':
          out += '\a';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'v':
          out += '\v';
          break;
        case 'x': {
          const int code = ReadHex(text, i, 4);
          if (code >= 0) out += QChar(char16_t(code));
          break;
        }
        default:
          if (next >= '0' && next <= '7') {
            int code = next.unicode() - '0';
            for (int n = 0; n < 2 && i < text.size() && text[i] >= '0' && text[i] <= '7';
                 ++n, ++i) {
              code = code * 8 + (text[i].unicode() - '0');
            }
            out += QChar(char16_t(code));
          } else {
            out += next;  // \" \\ \; \, \' \? and anything else stands for itself
          }
      }
      keepUpTo = out.size();
      continue;
    }
    out += ch;
    ++i;
    if (inQuotes || !IsBlank(ch)) keepUpTo = out.size();
  }
  out.truncate(keepUpTo);
  return out;
}

// One line of the file as the reader sees it.
struct IniLine {
  enum class Kind { Group, Entry, Other };
  Kind kind = Kind::Other;
  bool beforeFirstGroup = false;
  QString group;  // the group the line belongs to, or names
  QString key;    // an entry's key; also an unreadable value's
  QString value;  // an entry's text
  QString text;   // the line as written, for the lines kept as they are
};

// The lines that carry something: blank lines are left out.
std::vector<IniLine> ParseLines(const QString& text) {
  std::vector<IniLine> lines;
  QString group;
  bool seenGroup = false;
  for (QStringView rawLine : QStringView(text).split('\n')) {
    const QString line = TrimmedBlanks(rawLine).toString();
    if (line.isEmpty()) continue;
    IniLine parsed;
    parsed.text = line;
    if (line.startsWith('[')) {
      const qsizetype end = line.indexOf(']');
      group =
          UnescapedKey(TrimmedBlanks(QStringView(line).mid(1, end < 0 ? -1 : end - 1)).toString());
      if (group == kTopLevelGroup) group.clear();
      seenGroup = true;
      parsed.kind = IniLine::Kind::Group;
    }
    parsed.group = group;
    parsed.beforeFirstGroup = !seenGroup;
    const qsizetype equals = line.indexOf('=');
    if (parsed.kind == IniLine::Kind::Other && equals > 0 && !line.startsWith(';') &&
        !line.startsWith('#')) {
      parsed.key = UnescapedKey(TrimmedBlanks(QStringView(line).left(equals)).toString());
      parsed.value = UnescapedValue(TrimmedBlanks(QStringView(line).mid(equals + 1)).toString());
      // "@@" stands for a text that starts with '@'; any other '@' form is an
      // encoded variant, which a text store has no use for.
      if (!parsed.value.startsWith('@')) {
        parsed.kind = IniLine::Kind::Entry;
      } else if (parsed.value.startsWith("@@")) {
        parsed.kind = IniLine::Kind::Entry;
        parsed.value.remove(0, 1);
      }
    }
    lines.push_back(parsed);
  }
  return lines;
}

QString FullKey(const QString& group, const QString& key) {
  return group.isEmpty() ? key : group + '/' + key;
}

// The file a write is about to replace, when there is one to read.
QString TextBeingReplaced(const QIODevice& device) {
  const auto* file = qobject_cast<const QFileDevice*>(&device);
  if (file == nullptr || !QFileInfo(file->fileName()).isFile()) return {};
  QFile old(file->fileName());
  if (!old.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(old.readAll());
}

// Lines of the old file the reader had no use for (comments, lines without a
// key, encoded variants), each after the key it followed in its group.
struct KeptLines {
  QStringList preamble;                                   // before the first group
  QMap<QString, QList<QPair<QString, QString>>> byGroup;  // group -> (key before, line)
};

KeptLines LinesToKeep(const QString& oldText, const QSettings::SettingsMap& map) {
  KeptLines kept;
  QString anchor;
  QString group;
  for (const IniLine& line : ParseLines(oldText)) {
    if (line.group != group || line.kind == IniLine::Kind::Group) anchor.clear();
    group = line.group;
    if (line.kind == IniLine::Kind::Group) continue;
    if (line.kind == IniLine::Kind::Entry) {
      anchor = line.key;
      continue;
    }
    // A key that has a value now replaces its unreadable line.
    if (!line.key.isEmpty() && map.contains(FullKey(group, line.key))) continue;
    if (line.beforeFirstGroup) {
      kept.preamble += line.text;
    } else {
      kept.byGroup[group].append({anchor, line.text});
    }
  }
  return kept;
}

}  // namespace

bool ReadPlainIni(QIODevice& device, QSettings::SettingsMap& map) {
  for (const IniLine& line : ParseLines(QString::fromUtf8(device.readAll()))) {
    if (line.kind == IniLine::Kind::Entry) map.insert(FullKey(line.group, line.key), line.value);
  }
  return true;
}

bool WritePlainIni(QIODevice& device, const QSettings::SettingsMap& map) {
  // Never in place of a device or through a link to one.
  if (const auto* file = qobject_cast<const QFileDevice*>(&device)) {
    if (!IsReplaceableFile(file->fileName())) return false;
  }
  // Groups as Qt lays them out: the top-level keys under [General] first.
  QMap<QString, QList<QPair<QString, QString>>> groups;  // group -> (key, line)
  for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
    const qsizetype slash = it.key().indexOf('/');
    const QString group = slash < 0 ? QString() : it.key().left(slash);
    const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
    QString value = it.value().toString();
    if (value.startsWith('@')) value.prepend('@');
    groups[group].append({key, EscapedKey(key) + '=' + EscapedValue(value) + '\n'});
  }
  const KeptLines kept = LinesToKeep(TextBeingReplaced(device), map);
  for (auto it = kept.byGroup.constBegin(); it != kept.byGroup.constEnd(); ++it) {
    groups[it.key()];
  }

  QString text;
  for (const QString& line : kept.preamble) text += line + '\n';
  bool firstGroup = true;
  for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
    if (!firstGroup) text += '\n';
    firstGroup = false;
    const QString name = it.key().isEmpty()           ? QString(kTopLevelGroup)
                         : it.key() == kTopLevelGroup ? "%" + it.key()
                                                      : EscapedKey(it.key());
    text += '[' + name + "]\n";
    const QList<QPair<QString, QString>> keptHere = kept.byGroup.value(it.key());
    const auto keptAfter = [&](const QString& anchor) {
      for (const auto& [after, line] : keptHere) {
        if (after == anchor) text += line + '\n';
      }
    };
    keptAfter({});
    QSet<QString> keys;
    for (const auto& [key, line] : it.value()) {
      text += line;
      keptAfter(key);
      keys.insert(key);
    }
    // Lines that followed a key now gone close the group.
    for (const auto& [after, line] : keptHere) {
      if (!after.isEmpty() && !keys.contains(after)) text += line + '\n';
    }
  }
  const QByteArray bytes = text.toUtf8();
  return device.write(bytes) == bytes.size();
}

QSettings::Format PlainIniFormat() {
  static const QSettings::Format format =
      QSettings::registerFormat("conf", ReadPlainIni, WritePlainIni);
  return format;
}

}  // namespace selenar
