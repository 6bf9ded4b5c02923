#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace ui {

// Breaks a caption into the lines a label shows, the way the Windows word
// break does it:
// - a CR LF, a lone LF or a lone CR always starts a new line;
// - with word wrap, a line also breaks at the last run of spaces that keeps
//   the line's text, measured without its trailing spaces, within maxWidth
//   (a width exactly equal to maxWidth fits). The spaces at a wrap point are
//   dropped. A single word wider than maxWidth stands on a line of its own
//   and is never broken; only spaces are break points, not hyphens or slashes.
// Spaces at the end of a paragraph stay on its last line but never make it
// wrap.
QStringList layoutLines(const QString& text, const QFontMetrics& metrics, bool wordWrap,
                        int maxWidth);

// The caption's paragraphs: its text split at CR LF, lone LF and lone CR.
QStringList paragraphs(const QString& text);

} // namespace ui
