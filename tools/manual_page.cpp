// selenar-manpage: writes a program's manual page from its own --help, so the
// two cannot drift apart.
//
//   selenar-manpage OUTPUT PROGRAM SECTION SEE-ALSO [COMMAND...]
//
// runs PROGRAM --help, PROGRAM --version and PROGRAM help COMMAND for each
// command. The help texts keep a plain layout that this reads: a usage line,
// description lines, then sections headed "Name:" at the margin, whose
// entries are "  TERM  text" ("      --long" for a long-only option) with
// continuation lines indented further.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  if (pclose(pipe) != 0) {
    std::cerr << "selenar-manpage: " << command << " failed\n";
    std::exit(1);
  }
  return output;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Text for roff: backslashes and dashes escaped, no line taken for a request.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

std::size_t Indent(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  return first == std::string::npos ? line.size() : first;
}

std::string Upper(std::string text) {
  for (char& c : text) c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
  return text;
}

struct Help {
  std::string usage;                     // after "usage: "
  std::vector<std::string> description;  // lines up to the first section
  struct Section {
    std::string title;
    std::vector<std::string> lines;
  };
  std::vector<Section> sections;
};

Help Parse(const std::string& text) {
  Help help;
  const std::vector<std::string> lines = Lines(text);
  std::size_t i = 0;
  if (!lines.empty() && lines[0].starts_with("usage: ")) help.usage = lines[i++].substr(7);
  for (; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const bool heading = !line.empty() && line[0] != ' ' && line.back() == ':' &&
                         line.find(' ') == line.rfind(' ') && line.size() < 30;
    if (heading) {
      help.sections.push_back({line.substr(0, line.size() - 1), {}});
    } else if (help.sections.empty()) {
      help.description.push_back(line);
    } else {
      help.sections.back().lines.push_back(line);
    }
  }
  return help;
}

// Description lines as paragraphs; indented lines as they stand.
void WriteText(std::ostream& out, const std::vector<std::string>& lines) {
  bool verbatim = false;
  for (const std::string& line : lines) {
    if (line.empty()) {
      if (verbatim) out << ".fi\n";
      verbatim = false;
      out << ".PP\n";
      continue;
    }
    const bool indented = Indent(line) > 0;
    if (indented && !verbatim) out << ".nf\n";
    if (!indented && verbatim) out << ".fi\n";
    verbatim = indented;
    out << Escaped(line) << "\n";
  }
  if (verbatim) out << ".fi\n";
}

// "  TERM  text" entries as tagged paragraphs; other lines as text.
void WriteEntries(std::ostream& out, const std::vector<std::string>& lines) {
  bool inEntry = false, inText = false;
  for (const std::string& line : lines) {
    const std::size_t indent = Indent(line);
    if (line.empty()) {
      inEntry = inText = false;
      continue;
    }
    // Long-only options stand where the long names of the others do.
    const bool entry = indent == 2 || (indent <= 6 && line.compare(indent, 2, "--") == 0);
    if (entry) {
      const std::string body = line.substr(indent);
      const auto gap = body.find("  ");
      const std::string term = gap == std::string::npos ? body : body.substr(0, gap);
      out << ".TP\n.B " << Escaped(term) << "\n";
      if (gap != std::string::npos) out << Escaped(Trimmed(body.substr(gap))) << "\n";
      inEntry = true;
      inText = false;
    } else if ((indent > 2 && inEntry) || inText) {
      out << Escaped(Trimmed(line)) << "\n";
    } else {
      out << ".PP\n" << Escaped(Trimmed(line)) << "\n";
      inEntry = false;
      inText = true;
    }
  }
}

// "day [OPTIONS] [MOMENT]" with the words of the program in bold.
void WriteSynopsis(std::ostream& out, const std::string& usage) {
  const auto space = usage.find(' ');
  out << ".B " << Escaped(usage.substr(0, space)) << "\n";
  if (space != std::string::npos) out << Escaped(usage.substr(space + 1)) << "\n";
  out << ".br\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: selenar-manpage OUTPUT PROGRAM SECTION SEE-ALSO [COMMAND...]\n";
    return 2;
  }
  const std::string output = argv[1], program = argv[2], section = argv[3], seeAlso = argv[4];
  const std::vector<std::string> commands(argv + 5, argv + argc);
  const Help main = Parse(Run("'" + program + "' --help"));
  const std::string version = Lines(Run("'" + program + "' --version")).at(0);
  const std::string name = version.substr(0, version.find(' '));
  std::vector<Help> commandHelps;
  for (const std::string& command : commands) {
    commandHelps.push_back(Parse(Run("'" + program + "' help " + command)));
  }

  std::ostringstream out;
  out << ".\\\" Made by selenar-manpage from " << name << " --help; edit the help, not this.\n";
  out << ".TH " << Upper(Escaped(name)) << " " << section << " \"\" \"" << Escaped(version)
      << "\" \"User Commands\"\n";
  // The summary is the first line of the description, up to a colon or full stop.
  std::string summary = main.description.empty() ? "" : main.description[0];
  summary = summary.substr(0, summary.find_first_of(":."));
  if (!summary.empty())
    summary[0] = char(summary[0] >= 'A' && summary[0] <= 'Z' ? summary[0] + 32 : summary[0]);
  if (summary.starts_with(Upper(name.substr(0, 1)) + name.substr(1)) || summary.starts_with(name)) {
    summary =
        Trimmed(summary.substr(summary.find(' ') == std::string::npos ? 0 : summary.find(' ')));
  }
  out << ".SH NAME\n" << Escaped(name) << " \\- " << Escaped(summary) << "\n";
  out << ".SH SYNOPSIS\n";
  WriteSynopsis(out, main.usage);
  for (const Help& help : commandHelps) WriteSynopsis(out, help.usage);
  out << ".SH DESCRIPTION\n";
  WriteText(out, main.description);
  for (const Help::Section& part : main.sections) {
    out << ".SH " << Upper(Escaped(part.title)) << "\n";
    WriteEntries(out, part.lines);
    if (part.title != "Commands") continue;
    for (const Help& help : commandHelps) {
      out << ".SS \"" << Escaped(help.usage) << "\"\n";
      WriteText(out, help.description);
      for (const Help::Section& own : help.sections) WriteEntries(out, own.lines);
    }
  }
  out << ".SH \"SEE ALSO\"\n" << Escaped(seeAlso) << "\n";

  std::ofstream file(output, std::ios::binary);
  file << out.str();
  return file.flush() ? 0 : 1;
}
