#pragma once

#include <QSize>

class QString;

namespace sample {

// Has Qt draw off screen on one screen of the smallest size that an office uses, 1366 × 768 at 96 dpi, or of the size
// given. Call it before the application is made; the screen's description is written into `folder`, which must
// outlive the application. Programs started from here inherit the screen.
void use_desk_screen(const QString& folder, QSize size = {1366, 768});

} // namespace sample
