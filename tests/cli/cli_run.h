#pragma once
// Runs the selenar-cli binary as a script would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace selenar::cli_test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a shell command line, keeping its standard output and error apart.
inline CliRun RunShell(const std::string& line) {
  // One file per test process: ctest runs the tests of this file in parallel.
  const std::string errFile =
      ::testing::TempDir() + "selenar_cli_err_" + std::to_string(getpid()) + ".txt";
  const std::string command = "{ " + line + "; } 2>" + errFile;
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* err = fopen(errFile.c_str(), "r")) {
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), err))
      run.err.append(buffer.data(), n);
    fclose(err);
  }
  std::remove(errFile.c_str());
  return run;
}

inline CliRun RunCli(const std::string& zone, const std::string& arguments) {
  return RunShell("TZ=" + zone + " " + SELENAR_CLI_PATH + " " + arguments);
}

inline nlohmann::json Json(const CliRun& run) {
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

}  // namespace selenar::cli_test
