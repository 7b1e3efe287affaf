// The window's designed layout: positions, sizes, fonts, tab order and the
// texts the controls are created with.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "window/form1.h"

namespace nivalor::window {

namespace {

// Client area of a 799 x 480 window with the classic 4 px frame and 19 px title bar.
constexpr int kClientWidth = 791;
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
  font.setPixelSize(design.pixel_size);
  font.setBold(design.bold);
  font.setItalic(design.italic);
  return font;
}

void ApplyFont(QWidget* widget, const FontDesign& design) {
  widget->setFont(MakeFont(design));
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

struct LabelDesign {
  Label TForm1::*label;
  const char* name;
  int x, y;
  FontDesign font;
};

const LabelDesign kLabels[] = {
    {&TForm1::Label1, "Label1", 200, 0, {kSerif, 29, false, false, QColor(0, 0, 255)}},
    {&TForm1::Label2, "Label2", 232, 40, {kSerif, 19}},
    {&TForm1::Label3, "Label3", 72, 88, kCaption},
    {&TForm1::Label4, "Label4", 488, 88, kCaption},
    {&TForm1::Label5, "Label5", 72, 176, kCaption},
    {&TForm1::Label6, "Label6", 488, 176, kCaption},
    {&TForm1::Label7, "Label7", 72, 264, kCaption},
    {&TForm1::Label8, "Label8", 496, 264, kCaption},
    {&TForm1::Label9, "Label9", 32, 360, kValue},
    {&TForm1::Label10, "Label10", 232, 360, kValue},
    {&TForm1::Label11, "Label11", 208, 88, kValue},
    {&TForm1::Label12, "Label12", 624, 88, kValue},
    {&TForm1::Label13, "Label13", 232, 176, kValue},
    {&TForm1::Label14, "Label14", 656, 176, kValue},
    {&TForm1::Label15, "Label15", 232, 264, kValue},
    {&TForm1::Label16, "Label16", 656, 264, kValue},
    {&TForm1::Label17, "Label17", 64, 408, kCaption},
    {&TForm1::Label18, "Label18", 112, 408, kEadValue},
    {&TForm1::Label19, "Label19", 128, 408, kCaption},
    {&TForm1::Label20, "Label20", 200, 408, kEadValue},
    {&TForm1::Label21, "Label21", 232, 408, kCaption},
    {&TForm1::Label22, "Label22", 488, 416, {kSans, 11, false, true}},
    {&TForm1::Label23, "Label23", 216, 64, {kSans, 11, false, true, QColor(255, 0, 0)}},
};

struct FrameDesign {
  Frame TForm1::*frame;
  const char* name;
  int x, y, width, height;
};

const FrameDesign kFrames[] = {
    {&TForm1::Bevel1, "Bevel1", 32, 352, 433, 81},
    {&TForm1::Bevel2, "Bevel2", 32, 80, 705, 249},
};

struct SliderDesign {
  Slider TForm1::*slider;
  const char* name;
  int x, y, min, max, position;
  void (TForm1::*on_change)();
};

// In tab order.
const SliderDesign kSliders[] = {
    {&TForm1::Tmin, "Tmin", 64, 112, 0, 20, 0, &TForm1::TminChange},
    {&TForm1::Tmax, "Tmax", 480, 112, 6, 40, 6, &TForm1::TmaxChange},
    {&TForm1::overmin, "overmin", 64, 200, 0, 10, 0, &TForm1::overminChange},
    {&TForm1::overmax, "overmax", 480, 200, 0, 20, 0, &TForm1::overmaxChange},
    {&TForm1::pomin, "pomin", 64, 288, 0, 10, 0, &TForm1::pominChange},
    {&TForm1::pomax, "pomax", 480, 288, 0, 16, 0, &TForm1::pomaxChange},
};

struct EditorDesign {
  LineEditor TForm1::*editor;
  const char* name;
  int x, y, width, height;
  void (TForm1::*on_change)();  // none for the result fields
};

// In tab order.
const EditorDesign kEditors[] = {
    {&TForm1::Tmin_l, "Tmin_l", 40, 112, 25, 21, &TForm1::Tmin_lChange},
    {&TForm1::Tmin_h, "Tmin_h", 272, 112, 25, 21, &TForm1::Tmin_hChange},
    {&TForm1::Tmax_l, "Tmax_l", 456, 112, 25, 21, &TForm1::Tmax_lChange},
    {&TForm1::Tmax_h, "Tmax_h", 688, 112, 25, 21, &TForm1::Tmax_hChange},
    {&TForm1::overmi_l, "overmi_l", 40, 200, 25, 21, &TForm1::overmi_lChange},
    {&TForm1::overmi_h, "overmi_h", 272, 200, 25, 21, &TForm1::overmi_hChange},
    {&TForm1::overma_l, "overma_l", 456, 200, 25, 21, &TForm1::overma_lChange},
    {&TForm1::overma_h, "overma_h", 688, 200, 25, 21, &TForm1::overma_hChange},
    {&TForm1::pomi_l, "pomi_l", 40, 288, 25, 21, &TForm1::pomi_lChange},
    {&TForm1::pomi_h, "pomi_h", 272, 288, 25, 21, &TForm1::pomi_hChange},
    {&TForm1::poma_l, "poma_l", 456, 288, 25, 21, &TForm1::poma_lChange},
    {&TForm1::poma_h, "poma_h", 688, 288, 25, 21, &TForm1::poma_hChange},
    {&TForm1::Edit13, "Edit13", 176, 360, 41, 24, nullptr},
    {&TForm1::Edit14, "Edit14", 400, 360, 41, 24, nullptr},
};

struct ButtonDesign {
  PushButton TForm1::*button;
  const char* name;
  int x, y, width, height;
  void (TForm1::*on_click)();
};

// In tab order.
const ButtonDesign kButtons[] = {
    {&TForm1::Startwerte, "Startwerte", 512, 344, 73, 57, &TForm1::StartwerteClick},
    {&TForm1::Beenden, "Beenden", 640, 344, 75, 57, &TForm1::BeendenClick},
};

constexpr int kSliderWidth = 209;
constexpr int kSliderHeight = 33;

}  // namespace

void TForm1::Design() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  move(93, 211);
  resize(kClientWidth, kClientHeight);
  setFont(MakeFont(kWindowFont));

  for (const LabelDesign& design : kLabels) {
    Label& label = this->*design.label;
    label.Widget()->setObjectName(QString::fromLatin1(design.name));
    ApplyFont(label.Widget(), design.font);
    label.Widget()->move(design.x, design.y);
    label.SetText(QString::fromLatin1(design.name));
  }
  for (const FrameDesign& design : kFrames) {
    QFrame* frame = (this->*design.frame).Widget();
    frame->setObjectName(QString::fromLatin1(design.name));
    frame->setGeometry(design.x, design.y, design.width, design.height);
  }

  QWidget* previous = nullptr;
  const auto in_tab_order = [&previous](QWidget* widget) {
    widget->setFocusPolicy(Qt::StrongFocus);
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
  };
  for (const SliderDesign& design : kSliders) {
    Slider& slider = this->*design.slider;
    slider.Widget()->setObjectName(QString::fromLatin1(design.name));
    slider.Widget()->setGeometry(design.x, design.y, kSliderWidth, kSliderHeight);
    slider.SetRange(design.position, design.min, design.max);
    in_tab_order(slider.Widget());
  }
  for (const EditorDesign& design : kEditors) {
    LineEditor& editor = this->*design.editor;
    editor.Widget()->setObjectName(QString::fromLatin1(design.name));
    editor.Widget()->setGeometry(design.x, design.y, design.width, design.height);
    if (design.on_change == nullptr) {
      editor.Widget()->setFont(MakeFont(kResult));
    } else {
      // The narrow bound fields need every pixel for texts like "0,16".
      editor.Widget()->setTextMargins(-2, 0, -2, 0);
    }
    editor.SetText(QString::fromLatin1(design.name));
    in_tab_order(editor.Widget());
  }
  for (const ButtonDesign& design : kButtons) {
    QPushButton* button = (this->*design.button).Widget();
    button->setObjectName(QString::fromLatin1(design.name));
    button->setGeometry(design.x, design.y, design.width, design.height);
    in_tab_order(button);
  }
}

void TForm1::BindHandlers() {
  for (const SliderDesign& design : kSliders) {
    (this->*design.slider).SetOnChange([this, handler = design.on_change] { (this->*handler)(); });
  }
  for (const EditorDesign& design : kEditors) {
    if (design.on_change == nullptr) continue;
    (this->*design.editor).SetOnChange([this, handler = design.on_change] { (this->*handler)(); });
  }
  for (const ButtonDesign& design : kButtons) {
    (this->*design.button).SetOnClick([this, handler = design.on_click] { (this->*handler)(); });
  }
}

void TForm1::ShowStaticCaptions() {
  Label1.SetText(QStringLiteral("Nivalor für aktive SCR"));
  Label2.SetText(QStringLiteral("(mit konstanter Massenstromdosierung)    "));
  Label22.SetText(QStringLiteral("Ein Programm des Nivalor-Projekts"));
  Label23.SetText(QStringLiteral("TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!"));
  Label3.SetText(QStringLiteral("min. Einsatztiefe [m]:"));
  Label4.SetText(QStringLiteral("max. Einsatztiefe [m]:"));
  Label5.SetText(QStringLiteral("min. O2 Verbrauch [l/min]:"));
  Label6.SetText(QStringLiteral("max. O2 Verbrauch [l/min]:"));
  Label7.SetText(QStringLiteral("min. tolerierter pO2 [bar]:"));
  Label8.SetText(QStringLiteral("max. tolerierter pO2 [bar]:"));
  Label9.SetText(QStringLiteral("Dosierung [l/min]:"));
  Label10.SetText(QStringLiteral(" %O2 Dosiergas [%]:"));
}

}  // namespace nivalor::window
