/*
 * Rebuilds a list of HTML fragments as one page. Each fragment runs through libxml2's SAX HTML
 * parser, and only whitelisted elements and checked attributes are written back. One Sanitizer
 * serves all fragments: Start pushes exactly one entry on open_ per start tag and End pops one,
 * writing a closing tag only where the opening tag was written. Text escapes characters and breaks
 * over-long words. The output body, the gathered sheets and the first body style carry over
 * between fragments, while the stack and counters restart; all style text goes through SafeCss.
 */
#include "pages/html_sanitizer.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selenar {

namespace {

constexpr qsizetype kMaxStyleLength = 2048;          // one style attribute
constexpr std::size_t kMaxSheetsLength = 64 * 1024;  // all style sheets of the page
constexpr int kMaxCssNumber = 600;                   // px or pt: wider than any page
constexpr int kMaxCssFontSize = 72;
// libxml2 looks through all open elements for every stray end tag: past this
// depth, which no real page comes near, the rest of a fragment is left out.
constexpr std::size_t kMaxParserDepth = 512;

// A whitelist row: isVoid makes Start push a Void entry so that End writes no closing tag, and
// breaksWords resets the word-length counter when the element opens.
struct Allowed {
  std::string_view name;
  bool isVoid;       // no end tag
  bool breaksWords;  // starts a new line, so a word cannot run on across it
};

// What the shipped pages, the page header and the about page use, and the
// plain formatting that pages made in a word processor carry.
constexpr std::array kElements = {
    Allowed{"p", false, true},     Allowed{"b", false, false},    Allowed{"i", false, false},
    Allowed{"u", false, false},    Allowed{"em", false, false},   Allowed{"strong", false, false},
    Allowed{"font", false, false}, Allowed{"span", false, false}, Allowed{"a", false, false},
    Allowed{"div", false, true},   Allowed{"br", true, true},     Allowed{"hr", true, true},
    Allowed{"h1", false, true},    Allowed{"h2", false, true},    Allowed{"h3", false, true},
    Allowed{"h4", false, true},    Allowed{"table", false, true}, Allowed{"tr", false, true},
    Allowed{"td", false, true},    Allowed{"th", false, true},    Allowed{"ul", false, true},
    Allowed{"ol", false, true},    Allowed{"li", false, true},
};

// Gone with everything inside them; other unknown elements keep their text.
constexpr std::array<std::string_view, 20> kDroppedWithContent = {
    "script", "title",    "option",   "object",   "embed",    "applet",   "iframe",
    "frame",  "frameset", "noframes", "noscript", "template", "textarea", "select",
    "svg",    "math",     "img",      "button",   "xml",      "map"};

// Exact, linear lookup in kElements; a null result makes Start leave the tag out while keeping
// what it contains.
const Allowed* FindElement(std::string_view name) {
  for (const Allowed& element : kElements) {
    if (element.name == name) return &element;
  }
  return nullptr;
}

bool IsDropped(std::string_view name) {
  return std::find(kDroppedWithContent.begin(), kDroppedWithContent.end(), name) !=
         kDroppedWithContent.end();
}

// The leading whole number of a value, clamped to [low, high]; nothing
// when the value does not start with a digit.
std::optional<int> LeadingNumber(std::string_view value, int low, int high) {
  // Only spaces are skipped before the digits, and what follows them is ignored; e.g. " 0050px" in
  // 0..100 gives 50, and "abc" gives nothing.
  std::size_t at = 0;
  while (at < value.size() && value[at] == ' ') ++at;
  if (at == value.size() || value[at] < '0' || value[at] > '9') return std::nullopt;
  long long number = 0;
  for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
    // Accumulation stops at one billion, so a value of hundreds of digits cannot overflow before
    // the clamp.
    number = std::min(number * 10 + (value[at] - '0'), 1'000'000'000LL);
  }
  return int(std::clamp(number, (long long)low, (long long)high));
}

bool Matches(std::string_view value, const QRegularExpression& pattern) {
  return pattern.match(QString::fromUtf8(value.data(), qsizetype(value.size()))).hasMatch();
}

// Two passes over the CSS. The first sets any font-size of more than three digits or above 72 to
// 72, dropping its fraction: "font-size: 96.5pt" becomes "font-size: 72pt". The second does the
// same with 600 for any other number standing alone: "width:1200px" becomes "width:600px". The
// digits of #202020 are left alone, because each follows '#' or another word character.
QString ClampCssNumbers(QString css) {
  static const QRegularExpression fontSize("(font-size\\s*:\\s*)(\\d+)(\\.\\d*)?",
                                           QRegularExpression::CaseInsensitiveOption);
  // Not the digits of a colour (#202020) or of a name.
  static const QRegularExpression number("(?<![#\\w.])\\d+(\\.\\d*)?");
  QString result;
  qsizetype last = 0;
  for (const QRegularExpressionMatch& match : fontSize.globalMatch(css)) {
    result += QStringView(css).mid(last, match.capturedStart(2) - last);
    // The length test comes first because toInt gives 0 when the digits overflow int, which would
    // otherwise pass as small.
    const bool large = match.capturedLength(2) > 3 || match.captured(2).toInt() > kMaxCssFontSize;
    result += large ? QString::number(kMaxCssFontSize) : match.captured(2) + match.captured(3);
    last = match.capturedEnd();
  }
  result += QStringView(css).mid(last);
  css = std::move(result);
  result.clear();
  last = 0;
  for (const QRegularExpressionMatch& match : number.globalMatch(css)) {
    result += QStringView(css).mid(last, match.capturedStart() - last);
    // Only the part before a decimal point is judged; a number that is kept keeps its fraction.
    const QString digits = match.captured().section('.', 0, 0);
    const bool large = digits.size() > 4 || digits.toInt() > kMaxCssNumber;
    result += large ? QString::number(kMaxCssNumber) : match.captured();
    last = match.capturedEnd();
  }
  result += QStringView(css).mid(last);
  return result;
}

// A style attribute or sheet with every number kept in range; angle
// brackets never pass, so a sheet cannot close its own element.
std::string SafeCss(std::string_view css, qsizetype limit) {
  // The input is cut to limit bytes before decoding, and the comment markers go before the single
  // brackets: removing '<' first would leave "!--" behind.
  QString text = QString::fromUtf8(css.data(), qsizetype(std::min(css.size(), std::size_t(limit))));
  text.remove("<!--").remove("-->").remove('<').remove('>');
  return ClampCssNumbers(text).toStdString();
}

// The attribute as it may pass for the element, or nothing.
std::optional<std::string> SafeAttribute(std::string_view element, std::string_view name,
                                         std::string_view value) {
  // Each known attribute name has its own check. Words and colours must match an anchored pattern
  // and pass unchanged. Numbers are rewritten as bare digits in range, so units and trailing text
  // are lost. An href passes only on an a element and only as an http or https URL.
  static const QRegularExpression colour("^(#[0-9A-Fa-f]{3,6}|[A-Za-z]{1,20})$");
  static const QRegularExpression face("^[A-Za-z0-9 ,'\"-]{1,64}$");
  static const QRegularExpression className("^[A-Za-z0-9_ -]{1,64}$");
  static const QRegularExpression link("^https?://[^\\s\"<>]{1,2000}$");
  static const QRegularExpression align("^(left|right|center|justify)$",
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression valign("^(top|middle|bottom|baseline)$",
                                         QRegularExpression::CaseInsensitiveOption);
  const auto number = [&](int low, int high) -> std::optional<std::string> {
    const std::optional<int> n = LeadingNumber(value, low, high);
    return n ? std::optional(std::to_string(*n)) : std::nullopt;
  };
  if (name == "align")
    return Matches(value, align) ? std::optional(std::string(value)) : std::nullopt;
  if (name == "valign")
    return Matches(value, valign) ? std::optional(std::string(value)) : std::nullopt;
  if (name == "color" || name == "bgcolor") {
    return Matches(value, colour) ? std::optional(std::string(value)) : std::nullopt;
  }
  if (name == "face")
    return Matches(value, face) ? std::optional(std::string(value)) : std::nullopt;
  if (name == "class") {
    return Matches(value, className) ? std::optional(std::string(value)) : std::nullopt;
  }
  if (name == "style") return SafeCss(value, kMaxStyleLength);
  if (name == "href") {
    return element == "a" && Matches(value, link) ? std::optional(std::string(value))
                                                  : std::nullopt;
  }
  // An optional leading sign selects a relative size: "+3" stays "+3", "-10" becomes "-6", and an
  // unsigned "9" becomes "7".
  if (name == "size" && element == "font") {
    const std::string_view sign = !value.empty() && (value[0] == '+' || value[0] == '-')
                                      ? value.substr(0, 1)
                                      : std::string_view();
    const std::optional<int> n =
        LeadingNumber(value.substr(sign.size()), sign.empty() ? 1 : 0, sign.empty() ? 7 : 6);
    return n ? std::optional(std::string(sign) + std::to_string(*n)) : std::nullopt;
  }
  if (name == "size" && element == "hr") return number(1, 20);
  // A '%' anywhere marks a percentage: "150%" gives "100%", while "3000px" gives "2000".
  if (name == "width" || name == "height") {
    const bool percent = value.find('%') != std::string_view::npos;
    const std::optional<int> n = LeadingNumber(value, 0, percent ? 100 : 2000);
    return n ? std::optional(std::to_string(*n) + (percent ? "%" : "")) : std::nullopt;
  }
  if (name == "border") return number(0, 10);
  if (name == "cellspacing" || name == "cellpadding") return number(0, 30);
  if (name == "colspan" || name == "rowspan") return number(1, 50);
  // Any attribute not named above is dropped.
  return std::nullopt;
}

// Escapes the double quote too, since Start and Page put these values inside double-quoted
// attributes.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

// A null pointer gives an empty view, so names and attribute values can be compared without tests
// for null.
std::string_view View(const xmlChar* text) {
  return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text))
                         : std::string_view();
}

// Parse may be called once per fragment and Page at any time after; the output strings and
// bodySeen_ carry over between Parse calls.
class Sanitizer {
 public:
  void Parse(const QString& fragment) {
    // A lone high surrogate left at the end by the cut is removed, so the UTF-8 conversion does
    // not meet half a pair.
    QString cut = fragment.left(kMaxFragmentLength);
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
    const QByteArray utf8 = cut.toUtf8();
    // An empty fragment adds nothing, not even the newline that ends a parsed one.
    if (utf8.isEmpty()) return;
    htmlParserCtxtPtr context = htmlCreateMemoryParserCtxt(utf8.constData(), int(utf8.size()));
    if (context == nullptr) return;
    // The bytes are UTF-8 whatever the page declares: the caller decoded them.
    xmlSwitchEncoding(context, XML_CHAR_ENCODING_UTF8);
    htmlSAXHandler handler;
    // Handlers not set below stay null, so comments, doctypes and processing instructions produce
    // no output.
    std::memset(&handler, 0, sizeof handler);
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElement = [](void* self, const xmlChar* name, const xmlChar** attributes) {
      static_cast<Sanitizer*>(self)->Start(View(name), attributes);
    };
    handler.endElement = [](void* self, const xmlChar*) { static_cast<Sanitizer*>(self)->End(); };
    handler.characters = [](void* self, const xmlChar* text, int length) {
      static_cast<Sanitizer*>(self)->Text(
          std::string_view(reinterpret_cast<const char*>(text), std::size_t(length)));
    };
    handler.ignorableWhitespace = handler.characters;
    handler.cdataBlock = handler.characters;
    handler.serror = [](void*, xmlErrorPtr) {};  // hostile input is expected, not reported
    *context->sax = handler;
    context_ = context;
    context->userData = this;
    // RECOVER keeps the parser going through broken markup. NOIMPLIED and NODEFDTD stop it adding
    // html, body and a doctype. IGNORE_ENC makes it disregard declared charsets.
    htmlCtxtUseOptions(context, HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED |
                                    HTML_PARSE_NODEFDTD | HTML_PARSE_IGNORE_ENC);
    open_.clear();
    nesting_ = 0;
    dropped_ = 0;
    wordRun_ = 0;
    htmlParseDocument(context);
    htmlFreeParserCtxt(context);
    // Whatever the parser left open is closed here, one End per entry, so every written tag gets
    // its end tag and nesting_ and dropped_ return to zero.
    for (; !open_.empty(); End()) {
    }
    body_ += '\n';
  }

  // The sheets are written unescaped into the style element; SafeCss removed every angle bracket,
  // so they cannot close it.
  QString Page() const {
    std::string page = "<html><head>";
    if (!sheets_.empty()) page += "<style>" + sheets_ + "</style>";
    page += "</head><body";
    if (!bodyStyle_.empty()) {
      page += " style=\"";
      AppendEscaped(page, bodyStyle_);
      page += '"';
    }
    page += ">" + body_ + "</body></html>";
    return QString::fromUtf8(page.data(), qsizetype(page.size()));
  }

 private:
  // Emitted and Void entries had their tag written, but only Emitted needs a closing one.
  // Unwrapped lost its tag but keeps its content. Dropped suppresses all content, and Sheet
  // collects its text as CSS.
  enum class Kind { Emitted, Void, Unwrapped, Dropped, Sheet };
  struct Open {
    Kind kind;
    const Allowed* element;
  };

  // Every path pushes exactly one entry, which keeps the stack paired with the parser's end
  // callbacks.
  void Start(std::string_view name, const xmlChar** attributes) {
    // At the depth limit the parser is asked to stop, yet this element is still pushed, as
    // Dropped, so that End stays paired.
    if (open_.size() >= kMaxParserDepth) xmlStopParser(context_);
    // dropped_ counts the Dropped entries on the stack; while it is above zero, everything nested
    // is dropped as well, style elements included.
    if (dropped_ > 0 || IsDropped(name) || open_.size() >= kMaxParserDepth) {
      ++dropped_;
      open_.push_back({Kind::Dropped, nullptr});
      return;
    }
    if (name == "style") {
      open_.push_back({Kind::Sheet, nullptr});
      return;
    }
    // Only the first body of all fragments supplies the page style; the body tag itself is then
    // unwrapped, since it is not whitelisted.
    if (name == "body" && !bodySeen_) {
      bodySeen_ = true;
      for (const xmlChar** at = attributes; at != nullptr && at[0] != nullptr; at += 2) {
        if (View(at[0]) == "style") bodyStyle_ = SafeCss(View(at[1]), kMaxStyleLength);
      }
    }
    const Allowed* element = FindElement(name);
    // A breaking element ends the current word even when its tag is left out below.
    if (element != nullptr && element->breaksWords) wordRun_ = 0;
    // nesting_ counts only Emitted entries, so past kMaxNesting written levels, tags are left out
    // but their text stays.
    if (element == nullptr || nesting_ >= kMaxNesting) {
      open_.push_back({Kind::Unwrapped, nullptr});
      return;
    }
    body_ += '<';
    body_ += element->name;
    for (const xmlChar** at = attributes; at != nullptr && at[0] != nullptr; at += 2) {
      // Only attribute names that SafeAttribute knows return a value, so the name written below is
      // always one of those literals.
      const std::optional<std::string> value = SafeAttribute(name, View(at[0]), View(at[1]));
      if (!value) continue;
      body_ += ' ';
      body_ += View(at[0]);
      body_ += "=\"";
      AppendEscaped(body_, *value);
      body_ += '"';
    }
    body_ += '>';
    if (element->isVoid) {
      open_.push_back({Kind::Void, element});
    } else {
      open_.push_back({Kind::Emitted, element});
      ++nesting_;
    }
  }

  // Pops the top entry whatever the end tag's name; the pairing comes from the parser reporting
  // one end per start.
  void End() {
    if (open_.empty()) return;
    const Open top = open_.back();
    open_.pop_back();
    switch (top.kind) {
      case Kind::Emitted:
        body_ += "</";
        body_ += top.element->name;
        body_ += '>';
        --nesting_;
        break;
      case Kind::Dropped:
        --dropped_;
        break;
      case Kind::Sheet:
        // Sanitised whole: the parser hands a sheet over in pieces.
        sheets_ += SafeCss(sheet_, kMaxSheetsLength) + '\n';
        sheet_.clear();
        break;
      case Kind::Void:
      case Kind::Unwrapped:
        break;
    }
  }

  void Text(std::string_view text) {
    if (dropped_ > 0) return;
    if (!open_.empty() && open_.back().kind == Kind::Sheet) {
      // Text is added while the total is below the limit, so one piece may run past it; SafeCss
      // then cuts the sheet at kMaxSheetsLength bytes.
      if (sheets_.size() + sheet_.size() < kMaxSheetsLength) sheet_ += text;
      return;
    }
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
        wordRun_ = 0;
      } else if ((byte & 0xC0) != 0x80) {  // a character starts here
        if (wordRun_ == kMaxWordLength) {
          body_ += "\u200B";  // a break that shows no space
          wordRun_ = 0;
        }
        ++wordRun_;
      }
      switch (c) {
        case '&':
          body_ += "&amp;";
          break;
        case '<':
          body_ += "&lt;";
          break;
        case '>':
          body_ += "&gt;";
          break;
        default:
          body_ += c;
      }
    }
  }

  std::string body_;
  std::string sheets_;
  std::string sheet_;  // the one being read
  std::string bodyStyle_;
  bool bodySeen_ = false;
  htmlParserCtxtPtr context_ = nullptr;
  std::vector<Open> open_;
  int nesting_ = 0;
  int dropped_ = 0;
  // Characters since the last whitespace or breaking element, kept across text callbacks.
  int wordRun_ = 0;
};

}  // namespace

// Fragments are parsed in order into one Sanitizer, so their bodies follow each other and the
// first body style found wins.
QString SanitizedPage(const QStringList& fragments) {
  Sanitizer sanitizer;
  for (const QString& fragment : fragments) sanitizer.Parse(fragment);
  return sanitizer.Page();
}

}  // namespace selenar
