// Where the child windows of the main window go: tiled, cascaded or newly opened, always inside
// the visible area; and the keyboard for the window that becomes active.
#pragma once

class QMdiArea;
class QMdiSubWindow;

namespace WindowArrangement {

// Side by side in a grid over the visible area. Windows that can be resized take their cell;
// dialog-like ones keep their size and are pulled inside. The main window keeps its size.
void Tile(QMdiArea& area);
// Overlapping, each a title bar below and to the right of the one before, the active one on top.
void Cascade(QMdiArea& area);
// Keeps a window that just opened inside the area and off the corner of every other window.
void PlaceNew(QMdiArea& area, QMdiSubWindow& window);
// Activates the window (restoring it when minimised) and gives the keyboard to the field it
// had last, or else to its first field, so that keys work in it at once.
void Activate(QMdiArea& area, QMdiSubWindow& window);

} // namespace WindowArrangement
