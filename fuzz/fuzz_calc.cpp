// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// nivalor-calc and the calculation core under arbitrary input.
//
// First byte "," or ".": the rest are nivalor-calc's arguments, separated by NUL
// bytes, run with that decimal mark for the result texts (and two saved setups,
// "a" and "Dolphin 40", for --setup), in a folder of its own: every "/" in an
// argument becomes "_", so that a chart or card it asks for lands there and
// nowhere else. Any other first byte:
// the next 48 bytes (zeros past the end) are the bit patterns of the six inputs.
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_run.h"
#include "mix/inputs.h"
#include "mix/loop_po2.h"
#include "mix/math_error.h"
#include "mix/mix_model.h"
#include "settings/setup_store.h"
#include "texts/result_texts.h"

namespace {

using nivalor::mix::TMixModel;

constexpr std::size_t kMaxArguments = 16;

[[noreturn]] void Fail(const char* broken, const std::string& detail) {
  std::fprintf(stderr, "fuzz_calc: %s\n%s\n", broken, detail.c_str());
  std::abort();
}

void Expect(bool holds, const char* broken, const std::string& detail) {
  if (!holds) Fail(broken, detail);
}

bool ShowsNonFinite(const std::string& text) {
  for (const char* word : {"inf", "nan", "INF", "NAN"}) {
    if (text.find(word) != std::string::npos) return true;
  }
  return false;
}

// The fuzzer's own folder, with two saved setups for --setup to find.
struct Folder {
  QTemporaryDir dir;
  nivalor::settings::SetupStore setups{dir.filePath("setups.ini")};
};

const Folder& OwnFolder() {
  static const Folder folder = [] {
    Folder made;
    Expect(made.dir.isValid(), "no folder of its own", made.dir.path().toStdString());
    made.setups.Put({"a", 0.32, 12, 5, 200, 50});
    made.setups.Put({"Dolphin 40", 0.4, 10.5, 4, 200, 30});
    return made;
  }();
  return folder;
}

// Works in the fuzzer's own folder for one run, and goes back to where libFuzzer
// reads its corpus and writes its findings by relative names.
class InOwnFolder {
 public:
  explicit InOwnFolder(const Folder& folder) {
    Expect(::getcwd(back_, sizeof back_) != nullptr, "no working folder", "");
    Expect(::chdir(folder.dir.path().toLocal8Bit().constData()) == 0, "cannot enter its folder",
           folder.dir.path().toStdString());
  }
  ~InOwnFolder() {
    if (::chdir(back_) != 0) Fail("cannot go back to the working folder", back_);
  }
  InOwnFolder(const InOwnFolder&) = delete;
  InOwnFolder& operator=(const InOwnFolder&) = delete;

 private:
  char back_[4096];
};

std::vector<std::string> SplitArguments(std::string_view rest) {
  std::vector<std::string> args;
  if (rest.empty()) return args;
  for (std::size_t start = 0; args.size() < kMaxArguments;) {
    const std::size_t end = std::min(rest.find('\0', start), rest.size());
    args.emplace_back(rest.substr(start, end - start));
    std::replace(args.back().begin(), args.back().end(), '/', '_');
    if (end == rest.size()) break;
    start = end + 1;
  }
  return args;
}

std::string Describe(const std::vector<std::string>& args, const std::string& out,
                     const std::string& err) {
  std::string text = "arguments:";
  for (const std::string& arg : args) text += " [" + arg + "]";
  return text + "\nstdout:\n" + out + "\nstderr:\n" + err;
}

void FuzzCalc(char separator, std::string_view rest) {
  const Folder& folder = OwnFolder();
  const std::vector<std::string> args = SplitArguments(rest);
  std::ostringstream out_stream, err_stream;
  int status;
  {
    const InOwnFolder here(folder);
    status = nivalor::cli::RunCalc(args, nivalor::mix::NumberStyle{separator}, folder.setups,
                                   out_stream, err_stream);
  }
  const std::string out = out_stream.str(), err = err_stream.str();
  const std::string detail = Describe(args, out, err);
  if (status == nivalor::cli::kExitOk || status == nivalor::cli::kExitPlanProblem) {
    Expect(err.empty(), "a report came with stderr output", detail);
    Expect(!out.empty(), "no report written", detail);
    Expect(!ShowsNonFinite(out), "output shows a non-finite number", detail);
  } else if (status == nivalor::cli::kExitBadInput) {
    Expect(out.empty(), "bad input wrote to stdout", detail);
    Expect(err.starts_with("nivalor-calc: ") && err.ends_with('\n') &&
               err.find('\n') == err.size() - 1,
           "bad input did not give exactly one error line", detail);
  } else {
    Fail("unknown exit status", std::to_string(status) + "\n" + detail);
  }
}

std::string DescribeModel(const TMixModel& m) {
  std::string text;
  for (const nivalor::mix::ModelField& field : nivalor::mix::kModelFields) {
    char value[64];
    std::snprintf(value, sizeof value, " %s %a", field.name, m.*field.field);
    text += value;
  }
  return text;
}

bool AllFinite(const TMixModel& m) {
  for (const nivalor::mix::ModelField& field : nivalor::mix::kModelFields) {
    if (!std::isfinite(m.*field.field)) return false;
  }
  return true;
}

// A successful calculation holds only finite values, and so do its corners and texts.
void CheckRecalculated(const TMixModel& model) {
  const std::string detail = DescribeModel(model);
  Expect(AllFinite(model), "a recalculated field is not finite", detail);
  try {
    for (const nivalor::mix::PlanCorner& corner : nivalor::mix::PlanCorners(model)) {
      Expect(!corner.po2 || std::isfinite(*corner.po2), "a corner pO2 is not finite", detail);
    }
  } catch (const nivalor::mix::EMathError&) {
    // An overflowing corner is reported, never shown.
  }
  const nivalor::texts::ResultTexts texts =
      nivalor::texts::FormatResults(model, nivalor::mix::NumberStyle{','});
  Expect(!ShowsNonFinite(texts.dosierung + texts.o2_percent + texts.ead_min + texts.ead_max),
         "a result text shows a non-finite number", detail);
}

void FuzzRecalculate(std::string_view rest) {
  double inputs[nivalor::mix::kInputs.size()] = {};
  std::memcpy(inputs, rest.data(), std::min(rest.size(), sizeof inputs));
  TMixModel model;
  for (const nivalor::mix::InputDescription& input : nivalor::mix::kInputs) {
    model.*input.field = inputs[static_cast<std::size_t>(input.id)];
  }
  try {
    nivalor::mix::Recalculate(model);
  } catch (const nivalor::mix::EMathError&) {
    return;  // inputs beyond what the calculation can hold
  }
  CheckRecalculated(model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    if (data[0] == ',' || data[0] == '.') {
      FuzzCalc(static_cast<char>(data[0]), rest);
    } else {
      FuzzRecalculate(rest);
    }
  } catch (const std::exception& error) {
    Fail("unexpected exception", error.what());
  }
  return 0;
}
