#pragma once

#include <QWidget>

// The plain text beside a field, shown as a QLabel of that text shows it and taking the same room, for less: its size
// is measured once for each font while the program runs, where a label lays its text out again in every window.
class Caption : public QWidget {
public:
    explicit Caption(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
};
