/*
 * Writes a file by way of a hidden temporary file beside the target. The temporary is made with
 * mkstemp, written in full, given its final mode, synced to disk and then renamed over the target.
 * On any failure the temporary is removed and an OutputError carrying the strerror text is thrown.
 */
#include "cli/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli/arguments.h"

namespace selenar::cli {

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
  throw OutputError("cannot write " + Quoted(path) + ": " + std::strerror(error));
}

bool WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    // Interrupted writes are retried, and short writes continue from where they stopped.
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a failure, so the loop cannot spin without progress.
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

mode_t NewFileMode() {
  // The umask can only be read by setting it, so it is set to 0 and put straight back.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void ReplaceFile(const std::string& path, const std::string& text) {
  const std::filesystem::path target(path);
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) Fail(path, EISDIR);
  // A regular file keeps all its mode bits, including setuid, setgid and sticky. A missing file,
  // or anything else, gets 0666 less the umask; for example, umask 022 gives 0644.
  const mode_t mode = stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
                          ? existing.st_mode & 07777
                          : NewFileMode();

  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // For example, out.ics becomes .out.ics.XXXXXX. mkstemp fills in the Xs in place, which is why
  // temporary is a writable string.
  const std::string hidden = std::string(".").append(target.filename().string()).append(".XXXXXX");
  std::string temporary = (folder / hidden).string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) Fail(path, errno);
  const bool written = WriteAll(fd, text) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  // errno is saved here because close may change it.
  const int writeError = errno;
  if (close(fd) != 0 || !written) {
    const int error = written ? errno : writeError;
    std::remove(temporary.c_str());
    Fail(path, error);
  }
  // The temporary sits in the target's own folder, so rename stays on one file system and replaces
  // the target in one step.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    std::remove(temporary.c_str());
    Fail(path, error);
  }
}

}  // namespace selenar::cli
