#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <map>

// Tips for controls, or for areas of them, each under a number. A control with one fixed tip needs only setToolTip().
class nvo_tooltips : public QObject {
public:
    // Returns the tip's number, from 1.
    int addtool(QWidget* control, const QString& text);
    void removetool(int id) { tips_.erase(id); }
    void settiptext(int id, const QString& text);
    // Limits the tip to an area of its control.
    void updatetiprect(int id, const QRect& area);

    // Shows a tip at the point of the screen last given to settipposition(), or takes it down.
    void settrack(int id, bool shown);
    void settipposition(const QPoint& point) { position_ = point; }
    void hidetip();
    bool tipvisible() const;

    // For all its tips.
    void settiptitle(const QString& title) { title_ = title; }
    void setmaxwidth(int pixels) { max_width_ = pixels; }
    void settipbkcolor(const QColor& colour) { background_ = colour; }
    void setfont(const QFont& font) { font_ = font; }

protected:
    bool eventFilter(QObject* control, QEvent* event) override;

private:
    struct Tip {
        QPointer<QWidget> control;
        QString text;
        QRect area; // null for the whole control
    };

    void show(const Tip& tip, const QPoint& point) const;

    std::map<int, Tip> tips_;
    int next_id_ = 1;
    QPoint position_;
    QString title_;
    int max_width_ = 0;
    QColor background_;
    QFont font_;
};

// The same for tips of at most 80 bytes.
class nvo_tooltips2 : public nvo_tooltips {
public:
    int controlregister(QWidget* control, const QString& tip);
};
