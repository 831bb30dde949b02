#pragma once
// A paged paint device that records what is drawn on it (texts with their rectangles and fonts,
// rectangles, lines, new pages), so printing tests compare positions in dots.
#include <QPagedPaintDevice>
