#pragma once

class QWidget;

// Where the programs' windows open: a window's frame, title bar included, is
// centred on an area of the desktop.
namespace placement {

enum class Area {
    Desktop, // the primary screen less the desktop's panels
    Screen,  // the whole primary screen
    Parent,  // the frame of the window the dialog belongs to
};

// Centres `window` on `area` now.
void centre(QWidget& window, Area area);

// Keeps `window` centred on `area`: each time the program shows it, when the
// program resizes it (a language's texts, a page of the dialog shown), and
// once the window system has put its frame around it. Where the user moves
// or resizes it, it stays.
void keepCentred(QWidget& window, Area area);

} // namespace placement
