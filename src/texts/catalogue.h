#pragma once

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "mix/inputs.h"
#include "mix/loop_po2.h"
#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "mix/plan_check.h"

namespace nivalor::texts {

// The fixed texts of the main window, each written once at the start.
enum class Caption {
  kTitle,          // the heading, Label1
  kSubtitle,       // the line below it, Label2
  kProject,        // Label22
  kDisclaimer,     // Label23
  kDosingFlow,     // the caption of the dosing flow, Label9
  kDosingGas,      // the caption of the dosing gas's O2 content, Label10
  kEadLead,        // the start of the EAD line, Label17
  kStartwerte,     // the reset button
  kBeenden,        // the quit button
  kErrorBoxTitle,  // the title of the error box
};

// Which of an input's controls a screen reader describes.
enum class InputPart { kSlider, kLowerBound, kUpperBound };

// The two result fields.
enum class Result { kDosingFlow, kDosingGas };

// The two EAD results.
enum class Ead { kMin, kMax };

// When the EAD line is written: its unit texts differ between the start and a
// reset ("m  min   " against "m min   ").
enum class EadLine { kAtStart, kAfterReset };

// Every word a user reads, composed from what the calculation reports. One
// catalogue per language; the windows and nivalor-calc take theirs and write
// numbers in the style they pass.
class Catalogue {
 public:
  virtual ~Catalogue() = default;

  virtual std::string CaptionText(Caption caption) const = 0;
  // An input's name as its caption reads, without the colon: "min. Einsatztiefe [m]".
  virtual std::string InputName(mix::InputId input) const = 0;
  virtual std::string AccessibleName(mix::InputId input, InputPart part) const = 0;
  virtual std::string AccessibleDescription(mix::InputId input, InputPart part) const = 0;
  virtual std::string AccessibleName(Result result) const = 0;
  virtual std::string AccessibleDescription(Result result) const = 0;
  // The unit texts after the lowest and the highest EAD.
  virtual std::array<std::string, 2> EadUnits(EadLine line) const = 0;

  // A problem of the plan, or a notice about it, in one to three sentences.
  virtual std::string ProblemText(const mix::PlanProblem& problem,
                                  mix::NumberStyle style) const = 0;
  // What an EAD result is: at which depth and consumption.
  virtual std::string EadExplanation(Ead ead, const mix::TMixModel& model,
                                     mix::NumberStyle style) const = 0;
  // A result field the user typed into: its text is no calculated result.
  virtual std::string HandTypedResult() const = 0;
  // The loop pO2 at the four corners, a heading and a line for each.
  virtual std::string CornersText(const std::array<mix::PlanCorner, 4>& corners,
                                  mix::NumberStyle style) const = 0;
  // The message for a failure that reaches the user.
  virtual std::string ErrorMessage(const std::exception& error) const = 0;
  // The one line the window program prints when no display can be reached.
  virtual std::string NoGraphicalSession() const = 0;

  // nivalor-calc.
  virtual std::string CalcUsage() const = 0;
  // The text report: inputs, results, corners, and the warnings and notices.
  virtual std::string CalcReport(const mix::TMixModel& model,
                                 const std::vector<mix::PlanProblem>& problems,
                                 mix::NumberStyle style) const = 0;
  virtual std::string UnknownOption(const std::string& argument) const = 0;
  virtual std::string UnexpectedArgument(const std::string& argument) const = 0;
  virtual std::string MissingValue(const std::string& option) const = 0;
  virtual std::string BadOptionValue(const std::string& option,
                                     const std::string& reason) const = 0;
  virtual std::string BeyondNumberRange(const std::string& text) const = 0;
  virtual std::string CalculationFailed(const std::string& reason) const = 0;
  virtual std::string WriteFailed(const std::string& system_reason) const = 0;
};

// The German texts, the program's language.
const Catalogue& German();

}  // namespace nivalor::texts
