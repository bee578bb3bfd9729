// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headers nearly every window's source includes, compiled once per build
// (when QUORBEL_PCH is on) instead of once per source: most of a window
// source's compile time is spent reading Qt's headers. Nothing here may
// depend on a macro that differs between the sources that use it.

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
