#pragma once

#include <QWidget>
#include <array>
#include <functional>

class QScrollBar;
class uo_xp_textbox;

// A colour as it is stored: red + 256 green + 65536 blue. Higher bits are dropped.
inline QColor colour_of(int stored) {
    return {stored & 0xff, stored >> 8 & 0xff, stored >> 16 & 0xff};
}

// A patch of one stored colour.
class ColourPatch : public QWidget {
public:
    int colour() const { return colour_; }
    void set_colour(int colour);
    QSize sizeHint() const override { return {72, 26}; }

    std::function<void()> on_double_click;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    int colour_ = 0;
};

// Mixes a colour from its red, green and blue, each slid or typed.
class u_color_selection : public QWidget {
public:
    u_color_selection();

    // Does not call `color_changed`.
    void uf_set_rgb(int al_rgb);
    int uf_get_rgb() const;

    // The operator changed a component.
    std::function<void()> color_changed;

private:
    struct Component {
        uo_xp_textbox* edit = nullptr;
        QScrollBar* bar = nullptr;
    };
    void take_typed(const Component& component);
    void show_colour();
    void announce();

    std::array<Component, 3> components_;
    ColourPatch* preview_;
};
