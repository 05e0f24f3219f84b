// Times (CPU) one ShowHtml with the whole page laid out and painted: for a
// shipped page (budget 10 ms), and for hostile packages, one page per
// fragment (budget 1 s each, on the 2-core reference machine). Then one page
// from a package of a million members (budget 2 s: the archive is opened once
// per page), and FntSize over 4 MiB of "8pt" (budget 100 ms: it is linear).
// Usage: selenar-page-timing [members of the large package, default 1000000]
#include <zip.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include "pages/description_page.h"
#include "pages/font_size.h"

using namespace selenar;

namespace {

bool WriteZip(const QString& path, const std::vector<std::pair<QByteArray, QByteArray>>& members) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  for (const auto& [name, bytes] : members) {
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), bytes.size(), 0);
    if (zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_RAW) < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

// CPU time of this process, which a busy machine does not inflate.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// CPU milliseconds for one page of the first topic in the folder, laid out
// and painted; the page file goes to `work`.
double PageMilliseconds(const QString& folder, const QString& work) {
  QWidget host;
  host.resize(600, 500);
  HighlightFrames frames(&host, Qt::yellow, Qt::blue);
  auto* page = new DescriptionPage(&host, &frames, work + "/Current_page.html");
  page->FillTopics(folder, 0);
  host.show();
  const double start = CpuMilliseconds();
  page->ShowHtml({1, 1, 1, 1, 1}, "15.03.2006");
  page->WebBrowser1->document()->documentLayout()->documentSize();
  page->WebBrowser1->viewport()->grab();
  return CpuMilliseconds() - start;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int manyMembers = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
  QTemporaryDir root;
  bool withinBudget = true;

  // A shipped page, sanitised like any other.
  PageMilliseconds(SELENAR_BUILT_DATA, root.filePath("warm-up"));
  const double shippedMs = PageMilliseconds(SELENAR_BUILT_DATA, root.filePath("shipped"));
  withinBudget = withinBudget && shippedMs < 10;
  std::printf("%-30s %8.1f ms (budget 10 ms)\n", "a shipped page", shippedMs);

  const std::vector<std::pair<const char*, QByteArray>> fragments = {
      {"700 nested tables", QByteArray("<table><tr><td>").repeated(700) + "deep"},
      {"300 nested tables", QByteArray("<table border=1><tr><td>x").repeated(300)},
      {"cellpadding 1000000000", "<table cellpadding=\"1000000000\"><tr><td>x</td></tr></table>"},
      {"20k nested div", QByteArray("<div>").repeated(20000) + "deep"},
      {"100k nested li", QByteArray("<li>").repeated(100000) + "deep"},
      {"a single 1 MiB word", QByteArray(1024 * 1024, 'w')},
      {"4 MiB of 8pt", QByteArray("8pt").repeated(4 * 1024 * 1024 / 3)},
      {"deep div, then stray closers",
       QByteArray("<div>").repeated(26000) + QByteArray("</span>").repeated(18000)},
      {"huge margins and fonts",
       QByteArray("<p style=\"margin:99999999px; font-size:99999pt\">x</p>").repeated(5000)},
      {"many attributes", "<p " + QByteArray("a=1 ").repeated(60000) + ">x</p>"},
  };
  for (const auto& [name, fragment] : fragments) {
    const QString folder = root.filePath(name);
    QDir().mkpath(folder);
    WriteZip(folder + "/Topic.spk", {{"md_01.htm", fragment}, {"z_01.htm", "<p>after</p>"}});
    const double ms = PageMilliseconds(folder, folder + "/user");
    withinBudget = withinBudget && ms < 1000;
    std::printf("%-30s %8.1f ms (budget 1000 ms)\n", name, ms);
  }

  const QString large = root.filePath("large");
  QDir().mkpath(large);
  std::vector<std::pair<QByteArray, QByteArray>> members;
  for (int i = 0; i < manyMembers; ++i) members.emplace_back("x" + QByteArray::number(i), "");
  members.emplace_back("md_01.htm", "<p>day</p>");
  WriteZip(large + "/Topic.spk", members);
  const double largeMs = PageMilliseconds(large, large + "/user");
  withinBudget = withinBudget && largeMs < 2000;
  std::printf("%-30s %8.1f ms (budget 2000 ms)\n",
              qPrintable(QString("package of %1 members").arg(manyMembers)), largeMs);

  const QByteArray eights = QByteArray("8pt").repeated(4 * 1024 * 1024 / 3);
  const double start = CpuMilliseconds();
  const QByteArray rewritten = FntSize(eights, 12, 4);
  const double fntMs = CpuMilliseconds() - start;
  withinBudget = withinBudget && fntMs < 100 && rewritten.size() > eights.size();
  std::printf("%-30s %8.1f ms (budget 100 ms)\n", "FntSize over 4 MiB of 8pt", fntMs);
  return withinBudget ? 0 : 1;
}
