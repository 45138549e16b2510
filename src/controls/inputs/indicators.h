#pragma once

#include <QLabel>

// A progress bar of green segments.
class uo_prgbar : public QWidget {
public:
    explicit uo_prgbar(QWidget* parent = nullptr);

    // Shows `value` out of `max`. With a `max` of 0 there is nothing to do, and the bar is full.
    void of_setvalue(qint64 value);
    int percent() const { return percent_; }

    QSize sizeHint() const override { return {240, fontMetrics().height()}; }

    qint64 max = 0;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int percent_ = 0;
};

using uo_prgbar_2 = uo_prgbar;

// A text that lets whatever its parent paints show through.
class uo_statictext : public QLabel {
public:
    explicit uo_statictext(const QString& text = {}, QWidget* parent = nullptr) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
    }
};
