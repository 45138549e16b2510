#pragma once

class QStyle;

// Fusion, with message boxes and tabs that match the program's other pictures. The application takes it.
QStyle* make_office_style();
