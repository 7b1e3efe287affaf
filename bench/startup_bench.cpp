// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of whole processes, side by side: runs each program RUNS times in
// turn and reports the median wall time from start to exit and the median
// peak resident memory, and the ratios of the first program to the second.
// Usage: startup_bench RUNS PROGRAM REFERENCE
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double milliseconds;
  long peak_kib;
};

Sample RunOnce(const char* program) {
  char* argv[] = {const_cast<char*>(program), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "startup_bench: cannot start %s\n", program);
    std::exit(2);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "startup_bench: %s failed\n", program);
    std::exit(2);
  }
  return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM REFERENCE\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<double> times[2];
  std::vector<long> peaks[2];
  RunOnce(argv[2]);  // warm the file cache for both
  RunOnce(argv[3]);
  for (int i = 0; i < runs; ++i) {
    for (int p = 0; p < 2; ++p) {
      const Sample sample = RunOnce(argv[2 + p]);
      times[p].push_back(sample.milliseconds);
      peaks[p].push_back(sample.peak_kib);
    }
  }
  for (int p = 0; p < 2; ++p) {
    std::printf("%-40s median %8.2f ms   peak RSS median %7ld KiB   (%d runs)\n", argv[2 + p],
                Median(times[p]), Median(peaks[p]), runs);
  }
  std::printf("ratio start-up %.3f   ratio peak RSS %.3f\n", Median(times[0]) / Median(times[1]),
              static_cast<double>(Median(peaks[0])) / static_cast<double>(Median(peaks[1])));
  return 0;
}
