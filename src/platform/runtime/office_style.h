#pragma once

class QStyle;

// Fusion, with message boxes and tabs that match the program's other pictures, and fields' frames laid down from a
// picture of each look. The application takes it.
QStyle* make_office_style();
