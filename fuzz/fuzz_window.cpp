// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The planner window under a sequence of user actions.
//
// Byte 0: "," gives the window a comma as its decimal mark, anything else a point. Then up to
// kMaxActions actions, each an action byte (taken modulo 6) and its operands:
//   0 slider key   slider, key
//   1 typing       editor, count - 1 (modulo 8), characters
//   2 edit key     editor, key, repeats - 1 (modulo 16)
//   3 paste        editor, text
//   4 Startwerte   -
//   5 repaint      -   (the event loop runs, as it does between a user's actions)
// Slider, editor and key bytes are taken modulo their count. A character is a printable ASCII
// byte (0x20 to 0x7E) standing for itself, so that the dictionary's numbers reach the editors as
// they read; any other byte below 0xF0 picking from kTypedCharacters; or a byte from 0xF0 on and
// a 16-bit code unit (high byte first). A pasted text is a length byte below 0xC0 (modulo 48) and
// that many characters, or a length byte from 0xC0 on and a piece (count - 1 modulo 8, characters)
// repeated to 1600 times (byte - 0xBF) characters, at most 100000: more than an editor takes.
//
// After every action the window must agree with itself: sliders with their widgets, the model's
// inputs with the sliders, its other fields and the shown results with a fresh calculation, and
// the only errors reported are those of a text typed into a bound field.
#include <QApplication>
#include <QClipboard>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mix/inputs.h"
#include "mix/math_error.h"
#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "texts/result_texts.h"
#include "window/controls/error_report.h"
#include "window/form1.h"
#include "window/form1_inputs.h"

namespace {

using nivalor::mix::TMixModel;
using nivalor::window::Label;
using nivalor::window::LineEditor;
using nivalor::window::Slider;
using nivalor::window::TForm1;

constexpr int kMaxActions = 64;
constexpr int kActionKinds = 6;
constexpr std::uint8_t kFirstPrintable = 0x20;
constexpr std::uint8_t kLastPrintable = 0x7E;
constexpr std::uint8_t kFirstEscape = 0xF0;
constexpr std::uint8_t kFirstLongPaste = 0xC0;
constexpr qsizetype kLongPasteUnit = 1600;
constexpr qsizetype kLongestPaste = 100000;
constexpr qsizetype kLongestReport = 200;

// The input byte by byte; zeros once it is used up.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return next_ >= size_; }
  std::uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }
  std::size_t Pick(std::size_t count) { return Byte() % count; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

using nivalor::window::kInputControls;

// The errors an action may bring to the user.
enum class Told { kNothing, kWholeNumberErrors, kNumberErrors };

struct EditorUse {
  const char* name;
  LineEditor TForm1::*editor;
  Told told;
};

// The twelve bound fields in the order of the inputs, lower before upper, then the two result
// fields, which are editable but read by nothing.
const std::vector<EditorUse> kEditors = [] {
  std::vector<EditorUse> editors;
  for (const nivalor::window::InputControls& input : kInputControls) {
    const Told told = nivalor::mix::Describe(input.id).scale == nivalor::mix::SliderScale::kMetres
                          ? Told::kWholeNumberErrors
                          : Told::kNumberErrors;
    editors.push_back({input.lower.name, input.lower.member, told});
    editors.push_back({input.upper.name, input.upper.member, told});
  }
  editors.push_back({"Edit13", &TForm1::Edit13, Told::kNothing});
  editors.push_back({"Edit14", &TForm1::Edit14, Told::kNothing});
  return editors;
}();

struct Key {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

const Key kSliderKeys[] = {
    {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},
    {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
    {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
};

const Key kEditKeys[] = {
    {"Backspace", Qt::Key_Backspace},
    {"Delete", Qt::Key_Delete},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Home", Qt::Key_Home},
    {"End", Qt::Key_End},
    {"Left", Qt::Key_Left},
    {"Right", Qt::Key_Right},
};

// What numbers are typed with, the other decimal marks a user may reach for (Arabic,
// full-width) and look-alikes of digits, signs and blanks.
constexpr std::u16string_view kTypedCharacters =
    u"0123456789,.-+eE $xX\u066B\uFF10\uFF11\uFF15\uFF0C\uFF0E\u2212\u00A0\u00E9";

QChar NextCharacter(Input& in) {
  const std::uint8_t byte = in.Byte();
  if (byte >= kFirstPrintable && byte <= kLastPrintable) return QChar(byte);
  if (byte < kFirstEscape) return QChar(kTypedCharacters[byte % kTypedCharacters.size()]);
  const int high = in.Byte();
  return QChar(static_cast<char16_t>(high << 8 | in.Byte()));
}

QString NextCharacters(Input& in, std::size_t count) {
  QString text;
  for (; count > 0; --count) text += NextCharacter(in);
  return text;
}

QString NextPasteText(Input& in) {
  const std::uint8_t length = in.Byte();
  if (length < kFirstLongPaste) return NextCharacters(in, length % 48);
  const QString piece = NextCharacters(in, in.Pick(8) + 1);
  const qsizetype total = std::min((length - kFirstLongPaste + 1) * kLongPasteUnit, kLongestPaste);
  return piece.repeated(total / piece.size() + 1).left(total);
}

void TypeCharacter(QWidget* widget, QChar character) {
  if (character.unicode() >= 0x20 && character.unicode() < 0x7F) {
    QTest::keyClick(widget, static_cast<char>(character.unicode()));
  } else {
    // No key of its own (QTest knows keys for printable ASCII only): the key event an input
    // method sends.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// For failure messages: control characters and surrogates as \uXXXX.
std::string Printable(const QString& text) {
  std::string printable;
  for (const QChar character : text) {
    if (character.unicode() < 0x20 || character.isSurrogate()) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", character.unicode());
      printable += escape;
    } else {
      printable += QString(character).toStdString();
    }
  }
  return printable;
}

// A report as the user reads it: the quoted text, then what is wrong with it. A long one is
// elided in the middle, which keeps its first and last characters.
bool IsTold(const QString& report, Told told) {
  if (report.size() > kLongestReport || !report.startsWith(u'\'')) return false;
  switch (told) {
    case Told::kNothing:
      return false;
    case Told::kWholeNumberErrors:
      return report.endsWith(QStringLiteral("' ist kein gültiger Integerwert."));
    case Told::kNumberErrors:
      return report.endsWith(QStringLiteral("' ist kein gültiger Gleitkommawert.")) ||
             report.endsWith(QStringLiteral("' liegt außerhalb des zulässigen Bereichs."));
  }
  return false;
}

// One window from its activation to its last action.
class Run {
 public:
  explicit Run(char separator)
      : style_{separator}, form_([separator] { return nivalor::mix::NumberStyle{separator}; }) {}

  void Start() {
    form_.show();
    form_.activateWindow();
    if (!QTest::qWaitForWindowActive(&form_)) Fail("the window never became active", "");
    Check(Told::kNothing);
  }

  void Act(Input& in) {
    const auto positions_before = Positions();
    const Outcome outcome = Perform(in);
    // Every slider move shows fresh results, and so does every user action on a slider.
    if (outcome.shows_results || Positions() != positions_before) {
      typed_edit13_.reset();
      typed_edit14_.reset();
    }
    if (outcome.edited == &TForm1::Edit13) typed_edit13_ = form_.Edit13.Text();
    if (outcome.edited == &TForm1::Edit14) typed_edit14_ = form_.Edit14.Text();
    Check(outcome.told);
  }

 private:
  struct Outcome {
    Told told = Told::kNothing;
    bool shows_results = false;
    LineEditor TForm1::*edited = nullptr;
  };

  Outcome Perform(Input& in) {
    switch (in.Pick(kActionKinds)) {
      case 0:
        return PressSliderKey(in);
      case 1:
        return TypeInto(in);
      case 2:
        return PressEditKeys(in);
      case 3:
        return PasteInto(in);
      case 4:
        trail_ += "Startwerte; ";
        QTest::mouseClick(form_.Startwerte.Widget(), Qt::LeftButton);
        return {Told::kNothing, true};
      default:
        trail_ += "repaint; ";
        QCoreApplication::processEvents();
        return {};
    }
  }

  Outcome PressSliderKey(Input& in) {
    const auto& slider = kInputControls[in.Pick(kInputControls.size())].slider;
    const Key& key = kSliderKeys[in.Pick(std::size(kSliderKeys))];
    trail_ += std::string(slider.name) + " " + key.name + "; ";
    QTest::keyClick((form_.*slider.member).Widget(), key.key, key.modifiers);
    return {Told::kNothing, true};
  }

  Outcome TypeInto(Input& in) {
    const EditorUse& editor = kEditors[in.Pick(std::size(kEditors))];
    const QString text = NextCharacters(in, in.Pick(8) + 1);
    trail_ += std::string(editor.name) + " typed \"" + Printable(text) + "\"; ";
    for (QChar character : text) TypeCharacter((form_.*editor.editor).Widget(), character);
    return {editor.told, false, editor.editor};
  }

  Outcome PressEditKeys(Input& in) {
    const EditorUse& editor = kEditors[in.Pick(std::size(kEditors))];
    const Key& key = kEditKeys[in.Pick(std::size(kEditKeys))];
    const std::size_t repeats = in.Pick(16) + 1;
    trail_ += std::string(editor.name) + " " + key.name + " x" + std::to_string(repeats) + "; ";
    for (std::size_t i = 0; i < repeats; ++i) {
      QTest::keyClick((form_.*editor.editor).Widget(), key.key, key.modifiers);
    }
    return {editor.told, false, editor.editor};
  }

  Outcome PasteInto(Input& in) {
    const EditorUse& editor = kEditors[in.Pick(std::size(kEditors))];
    const QString text = NextPasteText(in);
    trail_ += std::string(editor.name) + " pasted " + std::to_string(text.size()) +
              " characters \"" + Printable(text.left(40)) + "\"; ";
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick((form_.*editor.editor).Widget(), Qt::Key_V, Qt::ControlModifier);
    return {editor.told, false, editor.editor};
  }

  std::array<int, kInputControls.size()> Positions() const {
    std::array<int, kInputControls.size()> positions{};
    for (std::size_t i = 0; i < kInputControls.size(); ++i) {
      positions[i] = (form_.*kInputControls[i].slider.member).Position();
    }
    return positions;
  }

  void Check(Told told) {
    for (const QString& report : reports_) {
      Expect(IsTold(report, told), "an unexpected error report", report);
    }
    reports_.clear();
    for (const nivalor::window::InputControls& input : kInputControls) CheckSlider(input);
    CheckResults();
  }

  // The slider, its widget, the model's input and the value label all hold the same value.
  void CheckSlider(const nivalor::window::InputControls& input) {
    const nivalor::mix::InputDescription& description = nivalor::mix::Describe(input.id);
    const Slider& slider = form_.*input.slider.member;
    const QSlider& widget = *slider.Widget();
    const QString shown = QStringLiteral("%1 in %2..%3, widget %4 in %5..%6")
                              .arg(slider.Position())
                              .arg(slider.Min())
                              .arg(slider.Max())
                              .arg(widget.value())
                              .arg(widget.minimum())
                              .arg(widget.maximum());
    const QString where = QString::fromLatin1(input.slider.name) + u' ' + shown;
    Expect(slider.Min() <= slider.Position() && slider.Position() <= slider.Max(),
           "a slider position outside its range", where);
    Expect(widget.value() == slider.Position() && widget.minimum() == slider.Min() &&
               widget.maximum() == slider.Max(),
           "a slider widget shows other values than its slider", where);

    const double held = nivalor::mix::ValueAt(description.scale, slider.Position());
    const double value = form_.Model().*description.field;
    Expect(value == held, "a model input differs from its slider",
           where + QStringLiteral(", model %1").arg(value, 0, 'g', 17));

    // Depths are shown whole at the start and after Startwerte, with a decimal once moved.
    const QString label = (form_.*input.value_label.member).Text();
    Expect(label == Text(nivalor::mix::FormatFixed(value, 1, style_)) ||
               label ==
                   Text(nivalor::mix::FormatFixed(value, description.start_label_decimals, style_)),
           "a value label shows another value", where + QStringLiteral(", label ") + label);
  }

  void CheckResults() {
    TMixModel fresh = form_.Model();
    try {
      nivalor::mix::Recalculate(fresh);
    } catch (const nivalor::mix::EMathError& error) {
      Fail("the window holds inputs that do not calculate", error.what());
    }
    Expect(std::memcmp(&fresh, &form_.Model(), sizeof fresh) == 0,
           "the model's results are not those of its inputs", "");
    const nivalor::texts::ResultTexts results = nivalor::texts::FormatResults(fresh, style_);
    // A result field the user typed into keeps that text until results are shown again.
    ExpectShown(form_.Edit13.Text(), typed_edit13_.value_or(Text(results.dosierung)), "Edit13");
    ExpectShown(form_.Edit14.Text(), typed_edit14_.value_or(Text(results.o2_percent)), "Edit14");
    ExpectShown(form_.Label18.Text(), Text(results.ead_min), "Label18");
    ExpectShown(form_.Label20.Text(), Text(results.ead_max), "Label20");
  }

  void ExpectShown(const QString& shown, const QString& expected, const char* name) {
    Expect(shown == expected, "a result field shows another text",
           QString::fromLatin1(name) + QStringLiteral(": \"") + shown +
               QStringLiteral("\", expected \"") + expected + u'"');
  }

  void Expect(bool holds, const char* broken, const QString& detail) {
    if (!holds) Fail(broken, Printable(detail));
  }

  [[noreturn]] void Fail(const char* broken, const std::string& detail) {
    std::fprintf(stderr, "fuzz_window: %s\n%s\nactions: %s\n", broken, detail.c_str(),
                 trail_.c_str());
    std::abort();
  }

  std::vector<QString> reports_;
  // Declared before the window so that it is in place for the activation and outlives it.
  nivalor::window::controls::ScopedErrorSink sink_{
      [this](const QString& text) { reports_.push_back(text); }};
  nivalor::mix::NumberStyle style_;
  TForm1 form_;
  std::optional<QString> typed_edit13_, typed_edit14_;
  std::string trail_;
};

}  // namespace

// The QApplication lives until the process ends, so the font configuration it loaded is never
// handed back; once Qt's own statics are gone at exit, the leak check would count it. It is
// loaded once per process, not per run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz_window";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // for the whole process, reachable through qApp
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  Run run(in.Byte() == ',' ? ',' : '.');
  run.Start();
  for (int action = 0; action < kMaxActions && !in.Empty(); ++action) run.Act(in);
  return 0;
}
