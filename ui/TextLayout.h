#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace ui {

// Breaks a caption into the lines a label shows: a CR LF (or a lone LF)
// always starts a new line; with word wrap, a line also breaks at the last
// space that keeps it within maxWidth (a single word wider than that stands
// on its own line). The spaces at a wrap point are dropped.
QStringList layoutLines(const QString& text, const QFontMetrics& metrics, bool wordWrap, int maxWidth);

} // namespace ui
