/*
 * Registers a reset that restores the default size but keeps widthDp.
 */
#include "platform/core/Screen.h"

#include "platform/core/Reset.h"

namespace pl {
namespace {
const bool kScreenReset = Reset::add([] { Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight); });
}  // namespace
}  // namespace pl
