// Where the windows go on the desktop: every window fits the available area
// of a screen, whatever its scale, and a restored position never leaves a
// window partly off the screen.
#pragma once

#include <QMargins>

class QScreen;
class QWidget;

namespace quarnelo::ui {

/// The frame the window manager draws around `w`; before the window has been
/// shown with a frame, a generous guess, so that a window sized by it fits.
QMargins Fensterrand(const QWidget* w);

/// Shrinks the window where it is larger than the available area of its
/// screen (never below its minimum size), then moves it so that its frame lies
/// within that area. A maximised or full-screen window stays as it is.
void AufSchirm(QWidget* w);

/// Fits the window to the available area of the primary screen as AufSchirm
/// does and centres it there.
void Zentrieren(QWidget* w);

}  // namespace quarnelo::ui
