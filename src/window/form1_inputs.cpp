// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1_inputs.h"

#include "mix/keyed_table.h"

namespace nivalor::window {

// clang-format off
constexpr std::array<InputControls, mix::kInputs.size()> kInputControls = {{
    {mix::InputId::kTMin,
     {&TForm1::Label3, "Label3", 72, 88}, {&TForm1::Label11, "Label11", 208, 88},
     {&TForm1::Tmin, "Tmin", 64, 112},
     {&TForm1::Tmin_l, "Tmin_l", 40, 112}, {&TForm1::Tmin_h, "Tmin_h", 272, 112},
     &TForm1::TminChange, &TForm1::Tmin_lChange, &TForm1::Tmin_hChange, 0, 20, 0},
    {mix::InputId::kTMax,
     {&TForm1::Label4, "Label4", 488, 88}, {&TForm1::Label12, "Label12", 624, 88},
     {&TForm1::Tmax, "Tmax", 480, 112},
     {&TForm1::Tmax_l, "Tmax_l", 456, 112}, {&TForm1::Tmax_h, "Tmax_h", 688, 112},
     &TForm1::TmaxChange, &TForm1::Tmax_lChange, &TForm1::Tmax_hChange, 6, 40, 6},
    {mix::InputId::kVo2Min,
     {&TForm1::Label5, "Label5", 72, 176}, {&TForm1::Label13, "Label13", 232, 176},
     {&TForm1::overmin, "overmin", 64, 200},
     {&TForm1::overmi_l, "overmi_l", 40, 200}, {&TForm1::overmi_h, "overmi_h", 272, 200},
     &TForm1::overminChange, &TForm1::overmi_lChange, &TForm1::overmi_hChange, 0, 10, 0},
    {mix::InputId::kVo2Max,
     {&TForm1::Label6, "Label6", 488, 176}, {&TForm1::Label14, "Label14", 656, 176},
     {&TForm1::overmax, "overmax", 480, 200},
     {&TForm1::overma_l, "overma_l", 456, 200}, {&TForm1::overma_h, "overma_h", 688, 200},
     &TForm1::overmaxChange, &TForm1::overma_lChange, &TForm1::overma_hChange, 0, 20, 0},
    {mix::InputId::kPo2Min,
     {&TForm1::Label7, "Label7", 72, 264}, {&TForm1::Label15, "Label15", 232, 264},
     {&TForm1::pomin, "pomin", 64, 288},
     {&TForm1::pomi_l, "pomi_l", 40, 288}, {&TForm1::pomi_h, "pomi_h", 272, 288},
     &TForm1::pominChange, &TForm1::pomi_lChange, &TForm1::pomi_hChange, 0, 10, 0},
    {mix::InputId::kPo2Max,
     {&TForm1::Label8, "Label8", 496, 264}, {&TForm1::Label16, "Label16", 656, 264},
     {&TForm1::pomax, "pomax", 480, 288},
     {&TForm1::poma_l, "poma_l", 456, 288}, {&TForm1::poma_h, "poma_h", 688, 288},
     &TForm1::pomaxChange, &TForm1::poma_lChange, &TForm1::poma_hChange, 0, 16, 0},
}};
// clang-format on

static_assert(mix::KeyedInIdOrder(kInputControls, mix::kInputs.size()),
              "the controls of each input, in the inputs' order");

}  // namespace nivalor::window
