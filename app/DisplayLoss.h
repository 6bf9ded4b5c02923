#pragma once

#include <QString>

namespace app {

// From when the toolkit has connected: should the connection to the X
// server break (the server ended or was killed), the program prints one
// line, "lab7: lost the connection to the display :N", and ends at once
// with status 1. Without this the toolkit and Xlib each print their own
// lines and end the program through exit() with its objects still in use.
// Does nothing where X11 is not the platform.
void endOnDisplayLoss();

// Whether a toolkit message is its report of a broken X connection.
bool isDisplayLossMessage(const QString& message);

} // namespace app
