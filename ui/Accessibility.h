#pragma once

// What assistive technology (a screen reader through AT-SPI or UI
// Automation) reads of the window's controls and how it works them:
//
// - the window is named by its caption; a page is a grouping named by its
//   caption, neither visible nor showing while its width is 0, and its
//   controls are then not showing; frames are decoration and left out;
// - push and step buttons are push buttons named by their captions, with a
//   press action that clicks them as the mouse does (a disabled one ignores
//   it) and never moves the focus;
// - labels are static text with a text interface; a label that captions an
//   entry field is its label (labelled-by / label-for);
// - pictures are images named and described by what they show;
// - entry fields are editable text named by their caption label and
//   described by their verdict while it is shown; text given through the
//   interface is typed character by character, through the field's key
//   hook and maximum length, so nothing reaches a field that typing could
//   not put there.

namespace ui {

// Installs the interfaces; once is enough, more calls change nothing.
void installAccessibility();

} // namespace ui
