// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window manager is told the window is called, read back from the X
// server: run under Xvfb on the xcb platform (the test command does both).
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>

#include "window/form1.h"
#include "window/program.h"

namespace nivalor::window {
namespace {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

std::string WindowProperty(xcb_window_t window, const char* name) {
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(
      xcb_connect(nullptr, nullptr), xcb_disconnect);
  const ReplyPtr<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(
          x.get(), xcb_intern_atom(x.get(), 1, static_cast<std::uint16_t>(std::strlen(name)), name),
          nullptr),
      std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return "<no atom " + std::string(name) + ">";
  const ReplyPtr<xcb_get_property_reply_t> property(
      xcb_get_property_reply(
          x.get(),
          xcb_get_property(x.get(), 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
          nullptr),
      std::free);
  if (!property) return "<no property " + std::string(name) + ">";
  return std::string(static_cast<const char*>(xcb_get_property_value(property.get())),
                     xcb_get_property_value_length(property.get()));
}

TEST(WindowTitleOnX11, IsForm1AsTheWindowManagerReadsIt) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  IdentifyApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const auto window = static_cast<xcb_window_t>(form.winId());
  EXPECT_EQ(WindowProperty(window, "_NET_WM_NAME"), "Form1");
  EXPECT_EQ(WindowProperty(window, "WM_NAME"), "Form1");
}

}  // namespace
}  // namespace nivalor::window

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
