#pragma once

class QStyle;

// Fusion, with message boxes and tabs that match the program's other pictures, fields' frames and scroll bars laid down
// from a picture of each look, and the frames of tab widgets, lists, grids and group boxes filled from one. The
// application takes it.
QStyle* make_office_style();
