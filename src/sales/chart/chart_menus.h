#pragma once

#include <QMenuBar>

class Window;

// The pop-up menu of a unit's cell; it opens the window that the operator chooses.
void m_xs_twzx(const QString& unit);

// The pop-up menu of a chart editor. It answers "InsertRow", "InsertCol", "DeleteRow", "DeleteCol", "Rowpp", "Colpp",
// "Top" or "Button" (the bottom layer); "" when it is closed without a choice.
QString m_twzx_rbutton(bool offers_deleting = false);

// The menu bar of a chart editor. Each command is an event for that window.
class m_twzx final : public QMenuBar {
public:
    explicit m_twzx(Window* editor);
};
