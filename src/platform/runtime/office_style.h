#pragma once

class QStyle;

// Fusion, with message boxes and tabs that match the program's other pictures, and what many windows draw alike drawn
// once and laid down from then on, where that comes out the same. The application takes it.
QStyle* make_office_style();
