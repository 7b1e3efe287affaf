// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's designed layout: positions, sizes, fonts, tab order and the
// texts the controls are created with.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include "window/form1.h"
#include "window/form1_inputs.h"

namespace nivalor::window {

namespace {

// Client area of a 799 x 480 window with the classic 4 px frame and 19 px title bar.
constexpr int kClientWidth = 791;
// 480 less the title bar and the frame at top and bottom: 480 - 19 - 2 * 4 = 453.
constexpr int kClientHeight = 453;

// Metric-compatible stand-ins for the fonts the layout was drawn with.
constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";

struct FontDesign {
  const char* family;
  int pixel_size;
  bool bold = false;
  bool italic = false;
  QColor colour = QColor();  // invalid: the window-text colour
};

QFont MakeFont(const FontDesign& design) {
  QFont font(QString::fromLatin1(design.family));
  // Positions and sizes in the tables are pixels, so the font size is too: a point size would
  // scale with the screen's logical DPI and outgrow the fixed geometry.
  font.setPixelSize(design.pixel_size);
  font.setBold(design.bold);
  font.setItalic(design.italic);
  return font;
}

void ApplyFont(QWidget* widget, const FontDesign& design) {
  widget->setFont(MakeFont(design));
  // Without a colour the widget's palette stays untouched. With one, only the WindowText role
  // changes and the other roles keep their values.
  if (design.colour.isValid()) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, design.colour);
    widget->setPalette(palette);
  }
}

const FontDesign kWindowFont{kSans, 11};
const FontDesign kCaption{kSans, 13};
const FontDesign kValue{kSans, 16, true};
const FontDesign kEadValue{kSans, 13, true};
const FontDesign kResult{kSans, 13, true};

// The pointer to member lets one static table serve whichever form applies it with this->*. There
// is no size, because PlaceLabel only moves the label.
struct LabelDesign {
  Label TForm1::*label;
  const char* name;
  int x, y;
  FontDesign font;
};

// Labels 3 to 8 and 11 to 16 are absent because they belong to the inputs: Design places them from
// kInputControls. Row order has no effect on stacking, which follows the declarations in the
// class.
const LabelDesign kLabels[] = {
    {&TForm1::Label1, "Label1", 200, 0, {kSerif, 29, false, false, QColor(0, 0, 255)}},
    {&TForm1::Label2, "Label2", 232, 40, {kSerif, 19}},
    {&TForm1::Label9, "Label9", 32, 360, kValue},
    {&TForm1::Label10, "Label10", 232, 360, kValue},
    {&TForm1::Label17, "Label17", 64, 408, kCaption},
    {&TForm1::Label18, "Label18", 112, 408, kEadValue},
    {&TForm1::Label19, "Label19", 128, 408, kCaption},
    {&TForm1::Label20, "Label20", 200, 408, kEadValue},
    {&TForm1::Label21, "Label21", 232, 408, kCaption},
    {&TForm1::Label22, "Label22", 488, 416, {kSans, 11, false, true}},
    {&TForm1::Label23, "Label23", 216, 64, {kSans, 11, false, true, QColor(255, 0, 0)}},
};

// The rectangles must enclose what they group: Bevel2 spans x 32 to 736 and y 80 to 328 around the
// input controls, Bevel1 the results. Moving a control may mean resizing its frame.
struct FrameDesign {
  Frame TForm1::*frame;
  const char* name;
  int x, y, width, height;
};

const FrameDesign kFrames[] = {
    {&TForm1::Bevel1, "Bevel1", 32, 352, 433, 81},
    {&TForm1::Bevel2, "Bevel2", 32, 80, 705, 249},
};

struct EditorDesign {
  LineEditor TForm1::*editor;
  const char* name;
  int x, y, width, height;
};

// The result fields, in tab order after the bound fields.
const EditorDesign kResultFields[] = {
    {&TForm1::Edit13, "Edit13", 176, 360, 41, 24},
    {&TForm1::Edit14, "Edit14", 400, 360, 41, 24},
};

// Read twice: Design takes the name, caption and geometry, BindHandlers later takes on_click.
struct ButtonDesign {
  PushButton TForm1::*button;
  const char* name;
  texts::Caption caption;
  int x, y, width, height;
  void (TForm1::*on_click)();
};

// In tab order.
const ButtonDesign kButtons[] = {
    {&TForm1::Startwerte, "Startwerte", texts::Caption::kStartwerte, 512, 344, 73, 57,
     &TForm1::StartwerteClick},
    {&TForm1::Beenden, "Beenden", texts::Caption::kBeenden, 640, 344, 75, 57,
     &TForm1::BeendenClick},
};

// These widths fit the x positions in kInputControls. For Tmin the lower field covers x 40 to 64,
// the slider 64 to 272 and the upper field 272 to 296, so neighbours share one pixel column. A new
// width needs new positions there.
constexpr int kSliderWidth = 209;
constexpr int kSliderHeight = 33;
constexpr int kBoundWidth = 25;
constexpr int kBoundHeight = 21;

template <class Control>
void Name(const Control& control, const char* name) {
  control.Widget()->setObjectName(QString::fromLatin1(name));
}

void PlaceLabel(Label& label, const char* name, int x, int y, const FontDesign& font) {
  Name(label, name);
  ApplyFont(label.Widget(), font);
  label.Widget()->move(x, y);
  // Until the start values arrive, a label shows its own name.
  label.SetText(QString::fromLatin1(name));
}

// A field shows its own name until the start values arrive.
void PlaceEditor(LineEditor& editor, const char* name, QRect geometry) {
  Name(editor, name);
  editor.Widget()->setGeometry(geometry);
  editor.SetText(QString::fromLatin1(name));
}

}  // namespace

// Must run before BindHandlers: setting ranges and placeholder texts such as "Tmin_l" could
// otherwise fire change events into handlers that expect numbers.
void TForm1::Design() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  move(93, 211);
  // For a top-level widget, resize sets the client area without frame and title bar, hence the
  // client constants.
  resize(kClientWidth, kClientHeight);
  // Qt hands this font down to children that set none of their own; labels and result fields get
  // theirs below.
  setFont(MakeFont(kWindowFont));

  for (const LabelDesign& design : kLabels) {
    PlaceLabel(this->*design.label, design.name, design.x, design.y, design.font);
  }
  for (const InputControls& input : kInputControls) {
    PlaceLabel(this->*input.caption.member, input.caption.name, input.caption.x, input.caption.y,
               kCaption);
    PlaceLabel(this->*input.value_label.member, input.value_label.name, input.value_label.x,
               input.value_label.y, kValue);
  }
  for (const FrameDesign& design : kFrames) {
    Name(this->*design.frame, design.name);
    (this->*design.frame).Widget()->setGeometry(design.x, design.y, design.width, design.height);
  }

  QWidget* previous = nullptr;
  // Links each widget to the one passed before it, so the order of the calls below is the tab
  // order: six sliders, twelve bound fields, two result fields, two buttons. Setting up a control
  // elsewhere in this method moves it in the chain.
  const auto in_tab_order = [&previous](QWidget* widget) {
    widget->setFocusPolicy(Qt::StrongFocus);
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
  };
  for (const InputControls& input : kInputControls) {
    Slider& slider = this->*input.slider.member;
    Name(slider, input.slider.name);
    slider.Widget()->setGeometry(input.slider.x, input.slider.y, kSliderWidth, kSliderHeight);
    // The position comes first, then minimum and maximum: Tmax starts at 6 in a range of 6 to 40.
    slider.SetRange(input.designed_position, input.designed_min, input.designed_max);
    in_tab_order(slider.Widget());
  }
  // A second pass over the inputs, so that the bound fields follow all sliders in the tab order,
  // lower before upper for each input.
  for (const InputControls& input : kInputControls) {
    for (const Placed<LineEditor>& bound : {input.lower, input.upper}) {
      LineEditor& editor = this->*bound.member;
      PlaceEditor(editor, bound.name, QRect(bound.x, bound.y, kBoundWidth, kBoundHeight));
      // The narrow bound fields need every pixel for texts like "0,16".
      editor.Widget()->setTextMargins(-2, 0, -2, 0);
      in_tab_order(editor.Widget());
    }
  }
  for (const EditorDesign& design : kResultFields) {
    LineEditor& editor = this->*design.editor;
    PlaceEditor(editor, design.name, QRect(design.x, design.y, design.width, design.height));
    editor.Widget()->setFont(MakeFont(kResult));
    in_tab_order(editor.Widget());
  }
  for (const ButtonDesign& design : kButtons) {
    PushButton& button = this->*design.button;
    Name(button, design.name);
    // Buttons get their final caption here, not a placeholder name; ShowStaticCaptions does not
    // write them.
    button.SetCaption(QString::fromStdString(texts_.CaptionText(design.caption)));
    button.Widget()->setGeometry(design.x, design.y, design.width, design.height);
    in_tab_order(button.Widget());
  }
}

// Every handler goes through RunHandler, so a failure it lets through reaches the user in words. A
// handler connected directly would bypass that.
void TForm1::BindHandlers() {
  const auto run = [this](void (TForm1::*handler)()) {
    // Captures the handler by value, since the closure is stored in the control and outlives this
    // call. The captured form owns those controls as members.
    return [this, handler] { RunHandler(handler); };
  };
  for (const InputControls& input : kInputControls) {
    (this->*input.slider.member).SetOnChange(run(input.slider_change));
    (this->*input.lower.member).SetOnChange(run(input.lower_change));
    (this->*input.upper.member).SetOnChange(run(input.upper_change));
  }
  for (const ButtonDesign& design : kButtons) {
    (this->*design.button).SetOnClick(run(design.on_click));
  }
}

// Replaces the placeholder names of the fixed labels with catalogue texts. The value labels 11 to
// 16 and labels 17 to 21 are not written here and keep what they show.
void TForm1::ShowStaticCaptions() {
  const auto caption = [this](texts::Caption which) {
    return QString::fromStdString(texts_.CaptionText(which));
  };
  Label1.SetText(caption(texts::Caption::kTitle));
  Label2.SetText(caption(texts::Caption::kSubtitle));
  Label22.SetText(caption(texts::Caption::kProject));
  Label23.SetText(caption(texts::Caption::kDisclaimer));
  for (const InputControls& input : kInputControls) {
    (this->*input.caption.member).SetText(QString::fromStdString(texts_.InputCaption(input.id)));
  }
  Label9.SetText(caption(texts::Caption::kDosingFlow));
  Label10.SetText(caption(texts::Caption::kDosingGas));
}

}  // namespace nivalor::window
